// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two choosers of logs decide, so that their windows only show and
// forward: the search-directory dialog and the open-file dialog of "choose
// search file".
//
// Search-directory dialog: a directory tree, a file list (disabled: it only
// shows SearchDirectoryFiles of the chosen directory and pattern) and the
// pattern list kSearchPatterns with nothing selected at first, placed
// kSearchDialogOffsetTwips right of and below the main window's top-left
// corner. A directory chosen in the tree goes through CheckSearchDirectory.
// OK, and a double-click on a pattern, call ChooseSearchDirectory and close
// the dialog when it says so. Cancel and the close box change nothing.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scan/LogFiles.h"

namespace zvk {

class UserInterface;

inline constexpr std::array<std::u16string_view, 3> kSearchPatterns = {u"*.LOG", u"*.TXT",
                                                                       u"*.DOC"};
inline constexpr int kSearchDialogOffsetTwips = 300;

// The names the file list shows: the regular files of `directory` matching
// `pattern` (without regard to case), ascending; none when it cannot be read.
std::vector<std::u16string> SearchDirectoryFiles(std::u16string_view directory,
                                                 std::u16string_view pattern);

// Where the tree starts: the directory of the search path when it is one,
// otherwise the program's directory.
std::filesystem::path SearchDirectoryDialogStart(std::u16string_view search_path,
                                                 const std::filesystem::path& program_dir);

// What the file list shows before a pattern is chosen: every file.
inline constexpr std::u16string_view kAllFilesPattern = u"*";

// A directory chosen in the tree: true when it can be read. Otherwise the
// dialog beeps, shows kDriveNotReady and goes back to the program's
// directory, as it went back to the program's drive.
bool CheckSearchDirectory(const std::filesystem::path& directory, UserInterface& ui);

// OK. Without a selected pattern: the warning sound, kChoosePattern, and the
// dialog stays (false). Otherwise the search path becomes the directory (a
// "/" added when it lacks one) followed by the pattern, its logs are listed
// into lists.log_files, panel 1 shows their count, the unscanned logs are
// recounted (0 when there is none) and the dialog closes (true). The
// searched list is not touched.
bool ChooseSearchDirectory(std::u16string_view directory,
                           std::optional<std::u16string_view> pattern, std::u16string& search_path,
                           LogLists& lists, UserInterface& ui,
                           LogClock::time_point now = LogClock::now());

// The open-file dialog of "choose search file": its title is
// kTargetLogDialogTitle and these are its filters, in this order. Patterns
// match without regard to case, as MatchesPattern does.
struct FileFilter {
  std::u16string_view label;
  std::vector<std::u16string_view> patterns;
};
std::vector<FileFilter> TargetLogFilters();

// A pattern that matches without regard to case for a file dialog that
// matches case-sensitively: each letter becomes a set of both cases
// ("*.LOG" -> "*.[lL][oO][gG]").
std::u16string CaselessPattern(std::u16string_view pattern);

// The file name the dialog starts with: the search path when one is set,
// otherwise the target chosen before.
std::u16string TargetLogDialogStart(std::u16string_view search_path,
                                    std::u16string_view target_log_file);

// ChooseTargetLogFile with what the dialog returned: a chosen file becomes
// the target log; Cancel (nothing) leaves the target as it was rather than
// turning the dialog's starting text, a pattern, into a target.
void ChooseTargetLogFile(std::u16string& target_log_file,
                         const std::optional<std::u16string>& chosen);

}  // namespace zvk
