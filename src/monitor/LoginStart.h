// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting VESKORA when the user logs in: an entry of the desktop's
// autostart directory ($XDG_CONFIG_HOME/autostart, the same configuration
// directory the settings file lives in), written when the user switches it
// on in the interval dialog and removed when they switch it off.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/FileStatus.h"

namespace zvk {

// <config_dir>/autostart/veskora.desktop
std::filesystem::path LoginStartEntryPath(const std::filesystem::path& config_dir);

// Whether the entry is there and not switched off inside ("Hidden=true",
// "X-GNOME-Autostart-enabled=false", as desktops write it).
bool IsLoginStartOn(const std::filesystem::path& entry);

// The program a login entry starts for the VESKORA of `program_dir`: for an
// installed one (PREFIX/lib/zoveka) the link PREFIX/bin/VESKORA when that
// leads to it, so the entry names the path users know and the package owns;
// else the program in `program_dir`.
std::filesystem::path LoginStartProgram(const std::filesystem::path& program_dir);

// Writes the entry to start `program` (made with the autostart directory
// when that is missing), or removes it. Removing an entry that is not there
// is no failure.
FileStatus SetLoginStart(const std::filesystem::path& entry, bool on,
                         const std::filesystem::path& program);

// The entry's text for `program` (also its TryExec, so that an entry left
// behind once the program is removed does nothing); nothing for a path no entry can hold (a
// line break in it).
std::optional<std::string> LoginStartEntryText(const std::filesystem::path& program);

// `path` as the program of a desktop entry's Exec key: quoted when it holds
// a blank or another reserved character, with the escapes the entry format
// asks for ("%" doubled, backslashes doubled once for the quoting and once
// for the value).
std::string DesktopExecProgram(std::string_view path);

}  // namespace zvk
