// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Logs kept in the LZH archives of the log folder: which files are archives,
// how a member is named where a log would be, and reading one into memory
// for a viewer window. Nothing of an archive is ever written out.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "viewer/ViewerLog.h"

namespace zvk {

class UserInterface;

// A member of an archive, as the string search found it: carried as it is
// from the hit to the viewer, never parsed back from a name (a log's own
// name may hold a ':').
struct LogInArchive {
  std::u16string archive;  // the archive's path
  std::u16string member;   // the member's name as stored, directories joined with '/'
  std::size_t index = 0;   // its place among the archive's members, from 0
  bool operator==(const LogInArchive&) const = default;
};

// A file the string search reads as an archive: ".LZH" in any letter case.
bool IsArchiveName(std::u16string_view name);
// The member's name without the directories stored with it.
std::u16string MemberFileName(std::u16string_view stored);
// "ARC.LZH:MEMBER.LOG": the archive's file name, ':' and the member's file
// name. The hit list shows it where it shows a log's name.
std::u16string ArchivedLogName(const LogInArchive& log);
// The same with the archive's directory before it ("/log/ARC.LZH:MEMBER.LOG"),
// where a log's path would be: zvk grep's line, the viewer window's title.
std::u16string ArchivedLogPath(const LogInArchive& log);

// Reads the member as LoadViewerLog reads a log: its encoding and line ends
// detected, the bytes as their CP932 CR LF form, file_size the member's
// unpacked size. With extraction's limits: a member that would unpack to
// more than 10,000 times its packed size is not read. On failure: the
// warning sound and a message (title 「注意」) saying which archive and why,
// and nothing comes back.
std::optional<ViewerLogBytes> LoadArchivedLog(const LogInArchive& log, UserInterface& ui);

}  // namespace zvk
