// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which logs a search looks at: the search path (a directory and one file
// pattern), the listed logs with their stamps, and the two other lists a
// normal search works from. State the main program keeps for its whole run.
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/FileStatus.h"
#include "scan/GivenDownloads.h"

namespace zvk {

class Settings;
class UserInterface;

using LogClock = std::chrono::system_clock;

// One listed log.
struct LogFileEntry {
  // Directory, "/", the name as the listing gives it: the file is opened by
  // this (a name that is not UTF-8 keeps its bytes, see PathTextFromBytes).
  std::u16string path;
  // LogStamp: ShownPath(path) followed by FileTimestampText, upper-cased;
  // compared only, and the form ReadFile.zvk holds.
  std::u16string stamp;
  bool operator==(const LogFileEntry&) const = default;
};

// What the two status-bar panels show; nothing until a count was first shown.
struct LogCounts {
  std::optional<int> logs;       // panel 1, "ログファイル："
  std::optional<int> unscanned;  // panel 2, "未検索ログファイル："
  bool operator==(const LogCounts&) const = default;
};

struct LogLists {
  // LogFileList: the logs of the search path, ascending by stamp.
  std::vector<LogFileEntry> log_files;
  // SearchedLogList: path + FileTimestampText of every scanned log, in the
  // order read and added; compared upper-cased. Duplicates allowed.
  std::vector<std::u16string> searched;
  // UnscannedLogList: paths of listed logs a normal search is to scan, in
  // log_files order.
  std::vector<std::u16string> unscanned;
  // What the logs read before gave (LogDownloads.zvk), so that a log read
  // again adds only the downloads it has not given.
  GivenDownloads given;
  // The logs of the last listing that no searched-log entry could name (a
  // quote, a line break, a character Shift-JIS has not), as shown: not read,
  // but told by the search.
  std::vector<std::u16string> unnamed;
  LogCounts shown;
};

// "ログファイル：" / "未検索ログファイル：" followed by NumberText(count).
std::u16string LogCountText(int count);
std::u16string UnscannedCountText(int count);

// The stored search path split at its last "/": the directory with that "/",
// and the pattern after it. Nothing without a "/". (Splitting at the first
// "." went wrong for directories with a dot in their name.)
struct SearchPathParts {
  std::u16string directory;
  std::u16string pattern;
};
std::optional<SearchPathParts> SplitSearchPath(std::u16string_view search_path);

// "*" any run, "?" any one character; letters match without regard to case,
// so "*.LOG" takes "a.log" as it did on a file system that ignores case.
bool MatchesPattern(std::u16string_view name, std::u16string_view pattern);

// Local time as "YY/MM/DD H:MM:SS"; the date alone at exactly 0:00:00.
std::u16string TimestampText(std::time_t time);
// Last-modified time in whole seconds; nothing when the file cannot be stat'ed.
std::optional<std::time_t> LastModified(const std::filesystem::path& path);
// FileTimestampText: TimestampText of the file's last-modified time.
std::optional<std::u16string> FileTimestampText(const std::filesystem::path& path);
// Upper-cased path followed by the timestamp text.
std::u16string LogStamp(std::u16string_view path, std::u16string_view timestamp_text);
// Whether `time` falls on the local date of `now`.
bool IsSameLocalDate(std::time_t time, LogClock::time_point now);

// Result of listing a directory by a pattern.
struct LogListing {
  FileStatus status;                    // the first error met; the entries are then incomplete
  std::vector<LogFileEntry> entries;    // ascending by stamp
  std::vector<std::u16string> unnamed;  // matching names the searched-log file cannot hold, shown
};
// The regular files of `directory` (given with or without its final "/")
// whose names match `pattern`, with their stamps. Hidden files are left out,
// and so are names the searched-log file could not hold even as shown (a
// character Shift-JIS has not, a quote, a line break), which go to
// `unnamed`; a name that is not UTF-8 is listed (ShownPath). A file that is gone by the time it is
// looked at is skipped, and so is a symbolic link that leads to no file (dangling, a loop, a target
// in a directory that cannot be entered).
LogListing ListDirectory(std::u16string_view directory, std::u16string_view pattern);

// ListLogFiles: lists the search path's logs into lists.log_files and shows
// their count. Without a "/" in the search path nothing is listed and the list
// stays as it was. A directory that cannot be found or reached: the warning
// sound, kLogDirectoryNotFound titled with the trimmed search path, and the
// search path becomes empty; an input/output error, a device not ready or a
// refused file: the warning sound and the shared message; after these the
// list and the count stay as they were. Any other error is passed over: the
// list stays and its count is shown. The error is returned.
FileStatus ListLogFiles(std::u16string& search_path, LogLists& lists, UserInterface& ui);

// "Clear search directory": the search path empties; the listed logs and the
// status-bar counts stay.
void ClearSearchDirectory(std::u16string& search_path);

// The stored [File] SearchFile (empty when none is set), and storing it.
std::u16string ReadSearchPathSetting(const Settings& settings);
FileStatus WriteSearchPathSetting(Settings& settings, std::u16string_view search_path);
// "Clear search file".
void ClearTargetLogFile(std::u16string& target_log_file);

}  // namespace zvk
