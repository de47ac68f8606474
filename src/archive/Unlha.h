#pragma once
// The archiver's one entry point for the dialogs, with the command lines
// of the original archiver library:
//   a ARCHIVE FILE...    pack FILEs into ARCHIVE (".LZH" appended when it
//                        has no extension), see AddToArchive
//   e ARCHIVE DESTDIR/   extract every member into DESTDIR, see ExtractArchive
// Items are separated by blanks; blanks inside double quotes ("...") belong
// to the item, and the quotes are dropped ("/my logs"/ is /my logs/). The structured calls behind
// it are in ArchiveWriter.h and Extract.h.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Extract.h"

namespace zvk::lzh {

struct ArchiveCommand {
  char16_t verb = 0;  // u'a' or u'e'
  std::u16string archive;
  std::vector<std::u16string> names;  // "a": the files; "e": the destination
};

// Nothing when the line is not one of the two commands.
std::optional<ArchiveCommand> ParseArchiveCommand(std::u16string_view command_line);

// `name` as an item of a command line: quoted when it holds a blank.
// Nothing for a name with a double quote, which no item can hold; such a
// file needs the structured calls.
std::optional<std::u16string> CommandLineItem(std::u16string_view name);

// Runs the command: 0 on success, otherwise the number of the
// ArchiveErrorKind, and the reason in `reason` when given. "e" asks
// `extract`'s questions (a file of a member's name already there: kept
// without one; a member far larger than its packed size: refused without
// one); files kept are no failure, a stop is kCancelled.
int Unlha(std::u16string_view command_line, std::u16string* reason = nullptr,
          const ExtractOptions& extract = {});

}  // namespace zvk::lzh
