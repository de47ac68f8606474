// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How zvk prints text that came from a file (a log, an archive, a history,
// the settings, a directory listing): never raw, so that a name or a field
// cannot move the cursor, set the terminal's title or forge an output line.
//
// Shown escaped: a backslash as \\, TAB as \t, LF as \n, CR as \r, and every
// other control character (U+0000-U+001F, U+007F, U+0080-U+009F) as \xHH,
// two lower-case hex digits of its code point. Every other character is
// printed as it is, in UTF-8. The output is unambiguous: undoing the
// escapes gives the text back.
#include <filesystem>
#include <string>
#include <string_view>

namespace zvk::cli {

// One field, name or cell: after it, the text holds no control character
// at all, so a TAB or a line end in the output is always zvk's own.
std::string TerminalText(std::u16string_view text);
std::string TerminalPath(const std::filesystem::path& path);
// Bytes meant to be ASCII (an archive's method id): any other byte as \xHH.
std::string TerminalBytes(std::string_view bytes);

// A message of several lines for stderr: its line breaks (LF) stay, all the
// rest as TerminalText. For messages of the shared code, whose line breaks
// are their own.
std::string TerminalMessage(std::u16string_view text);

}  // namespace zvk::cli
