// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/LogFilesDialogs.h"

#include <dirent.h>

#include <algorithm>

#include "common/CommonTexts.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "scan/ScanTexts.h"
#include "scan/SearchedLogs.h"

namespace zvk {

// Makes the decisions behind the two log choosers, while their windows are left to the caller. For
// the search directory, it finds where the tree starts, tests a picked directory by opening it,
// and on acceptance builds the new search path, lists its logs and has the unscanned ones
// recounted. For the single target log, it supplies filters and a starting text and takes over the
// chosen name. The preview and the accepted list both come from ListDirectory, so they follow the
// same matching rules.
std::vector<std::u16string> SearchDirectoryFiles(std::u16string_view directory,
                                                 std::u16string_view pattern) {
  std::vector<std::u16string> names;
  for (const LogFileEntry& log : ListDirectory(directory, pattern).entries) {
    // ListDirectory puts a "/" in every path, so rfind finds one: "/logs/a.log" gives "a.log".
    names.push_back(log.path.substr(log.path.rfind(u'/') + 1));
  }
  // The entries arrive ordered by stamp, so the bare names are sorted again by name.
  std::sort(names.begin(), names.end(), [](const std::u16string& a, const std::u16string& b) {
    return ComesBeforeByName(a, b);
  });
  return names;
}

std::filesystem::path SearchDirectoryDialogStart(std::u16string_view search_path,
                                                 const std::filesystem::path& program_dir) {
  if (const auto parts = SplitSearchPath(search_path)) {
    std::filesystem::path directory = ToPath(parts->directory);
    std::error_code error;
    // With the error_code form, a directory that cannot be examined leads to the program's
    // directory instead of an exception.
    if (std::filesystem::is_directory(directory, error)) {
      // "/logs/" and "/logs" are one directory; the tree knows the latter.
      if (directory.has_relative_path() && !directory.has_filename()) {
        // The root "/" never gets here, as it has no relative part.
        directory = directory.parent_path();
      }
      return directory;
    }
  }
  return program_dir;
}

bool CheckSearchDirectory(const std::filesystem::path& directory, UserInterface& ui) {
  // Opening also proves that the directory may be read, which its mere existence would not.
  if (DIR* dir = ::opendir(directory.c_str())) {
    ::closedir(dir);
    return true;
  }
  ui.Beep();
  ui.ShowMessage(msg::kDriveNotReady, msg::kTitleConfirmSpaced, MessageIcon::kQuestion,
                 MessageButtons::kOk);
  return false;
}

bool ChooseSearchDirectory(std::u16string_view directory,
                           std::optional<std::u16string_view> pattern, std::u16string& search_path,
                           LogLists& lists, UserInterface& ui, LogClock::time_point now) {
  // Tested before anything is changed, so a false return leaves the search path and the lists as
  // they were.
  if (!pattern) {
    ui.PlayWarningSound();
    ui.ShowMessage(msg::kChoosePattern, msg::kTitleCaution, MessageIcon::kQuestion,
                   MessageButtons::kOk);
    return false;
  }
  std::u16string path(directory);
  if (path.empty() || path.back() != u'/') path += u'/';
  path += *pattern;
  // `directory` and `pattern` are read again for the listing, so they must not be views into
  // `search_path`, which is overwritten here.
  search_path = path;
  // The file list shows what could be read; so does the new list.
  lists.log_files = ListDirectory(directory, *pattern).entries;
  lists.shown.logs = static_cast<int>(lists.log_files.size());
  RecountUnscannedLogs(lists, ui, now);
  return true;
}

std::vector<FileFilter> TargetLogFilters() {
  return {
      {u"LOG (*.LOG;*.TXT;*DOC)", {u"*.LOG", u"*.TXT", u"*.DOC"}},
      {u"EXE(*.EXE)", {u"*.EXE"}},
  };
}

std::u16string CaselessPattern(std::u16string_view pattern) {
  std::u16string out;
  for (const char16_t c : pattern) {
    const bool lower = c >= u'a' && c <= u'z';
    const bool upper = c >= u'A' && c <= u'Z';
    if (!lower && !upper) {
      out += c;
      continue;
    }
    const char16_t l = lower ? c : static_cast<char16_t>(c - u'A' + u'a');
    // Both cases give the same set: "G" and "g" each become "[gG]".
    out += {u'[', l, static_cast<char16_t>(l - u'a' + u'A'), u']'};
  }
  return out;
}

std::u16string TargetLogDialogStart(std::u16string_view search_path,
                                    std::u16string_view target_log_file) {
  return std::u16string(search_path.empty() ? target_log_file : search_path);
}

void ChooseTargetLogFile(std::u16string& target_log_file,
                         const std::optional<std::u16string>& chosen) {
  // An empty name counts as Cancel too.
  if (chosen && !chosen->empty()) target_log_file = *chosen;
}

}  // namespace zvk
