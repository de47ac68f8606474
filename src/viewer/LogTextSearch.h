// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The string search across logs: which logs of which directory, in which
// order, the loop over them with its stop flag, and what it shows. The
// search window and zvk grep both run it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/ArchiveError.h"
#include "common/FileStatus.h"
#include "common/TextEncoding.h"
#include "viewer/ArchivedLog.h"

namespace zvk {

// A directory (with its final "/") and the file pattern of its logs.
struct SearchFolder {
  std::u16string directory;
  std::u16string pattern;
  bool operator==(const SearchFolder&) const = default;
};

// The folder the search window takes from the search path when it opens:
// split at the last "/" (a "." in a directory name does not matter); the
// pattern is "*." and what follows the last "." of the last part, or every
// file when that part has no ".". Without a "/", every file of
// `current_directory`.
SearchFolder FolderOfSearchPath(std::u16string_view search_path,
                                std::u16string_view current_directory);

// The logs of a folder, named as the log listing names them (hidden files
// left out, letters of the pattern matched without regard to case), sorted
// by name as shown (ShownPath): letters without regard to case first, then
// as they are. With
// kSearched, the folder's LZH archives (".LZH" in any letter case) too, in
// the same order: their members whose names (without stored directories)
// match the pattern are searched after the logs, and an archive the
// pattern matches is no log of its own then.
enum class ArchiveMembers { kSearched, kLeftOut };
struct LogsToSearch {
  std::u16string directory;  // with its final "/"
  std::vector<std::u16string> names;
  std::vector<std::u16string> archives;
  std::u16string pattern;  // what member names are matched against
  FileStatus status;       // the listing's first error; the names are then incomplete
  int count() const { return static_cast<int>(names.size() + archives.size()); }
};
LogsToSearch ListLogsToSearch(const SearchFolder& folder,
                              ArchiveMembers members = ArchiveMembers::kSearched);

// A line of the hit list: five blanks and the name; the name again from the
// sixth character of the line, nothing trimmed otherwise.
std::u16string HitLine(std::u16string_view name);
std::u16string NameOfHitLine(std::u16string_view line);

// "検索中．． 3/ 10" for the third of ten logs.
std::u16string LogSearchProgressText(int index, int count);
// The search-file panel of the main window while a log is read.
std::u16string LogReadingText(std::u16string_view path);
// "検索結果: 3 件", "検索結果:該当無し", each followed by " (読めないファイル 1)"
// when logs could not be read.
std::u16string LogSearchResultText(int hits, int unreadable);

// Set by the stop button; the loop ends after the log it is reading.
class StopFlag {
 public:
  void Set() { set_ = true; }
  void Clear() { set_ = false; }
  bool IsSet() const { return set_; }

 private:
  bool set_ = false;
};

// What the loop tells whoever runs it, in this order for each log.
class LogSearchObserver {
 public:
  virtual ~LogSearchObserver() = default;
  // `index` counts from 1, over the logs and then the archives (`path`).
  virtual void StartingLog(int index, int count, std::u16string_view path) = 0;
  virtual void LogMatched(std::u16string_view name, std::u16string_view path) = 0;
  // A member of an archive holds the string; unless told otherwise, as a log
  // named ArchivedLogName at ArchivedLogPath.
  virtual void MemberMatched(const LogInArchive& log) {
    LogMatched(ArchivedLogName(log), ArchivedLogPath(log));
  }
  // The log could not be read: passed over and counted apart.
  virtual void LogUnreadable(std::u16string_view path, const FileStatus& status) = 0;
  // An archive (`path`), or a member of it (`path` as ArchivedLogPath),
  // could not be read: passed over from there as an unreadable log is, and
  // counted with them. `error` names no file: `path` says which.
  virtual void ArchiveUnreadable(std::u16string_view /*path*/, const lzh::ArchiveError& /*error*/) {
  }
  // After each log but the last, and after each member read of an archive:
  // pending window events run here, the stop button's among them.
  virtual void BetweenLogs() {}
};

struct LogSearchOutcome {
  int searched = 0;  // logs looked at, the unreadable ones among them
  int hits = 0;
  int unreadable = 0;
  bool stopped = false;
  std::u16string ResultText() const { return LogSearchResultText(hits, unreadable); }
};

// Reads each log in pieces, one after another, and tells which hold
// `search_string` in their decoded text (exactly: letter case counts, the log
// text is never converted; an empty string is found in no log); then the
// members of each archive, read into memory one at a time, as logs. The
// stop flag is read after each log and each member, and cleared at the end.
// A log in another encoding is searched as its CP932 form; `encoding` takes
// every log to be in that one instead of detecting it.
LogSearchOutcome SearchLogs(const LogsToSearch& logs, std::u16string_view search_string,
                            StopFlag& stop, LogSearchObserver& observer,
                            std::optional<TextEncoding> encoding = std::nullopt);

}  // namespace zvk
