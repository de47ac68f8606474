// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/LogFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "common/CommonTexts.h"
#include "common/Cp932.h"
#include "common/SettingKeys.h"
#include "common/SettingRules.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "scan/ScanTexts.h"

namespace zvk {

namespace {

// Turns a search path into a sorted list of log files, each with a stamp made of its shown path
// and its local modification time. ListLogFiles splits the path at its last slash, ListDirectory
// walks that directory and filters the names through MatchesPattern, and the result replaces the
// caller's lists only when the whole listing succeeded. Failures come back as a FileStatus, whose
// kind decides between a message and silence. The search path and the lists belong to the caller;
// nothing is remembered here between calls.
char16_t UpperAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? c - u'a' + u'A' : c; }

// A path the searched-log file can hold as one quoted item on one line.
bool FitsSearchedLogFile(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) {
    return c != u'"' && c != u'\r' && c != u'\n' && cp932::CanEncode(c);
  });
}

// Closes a directory stream on every way out.
class DirStream {
 public:
  // Null is accepted, since ListDirectory wraps the result of opendir before testing it; the
  // destructor then closes nothing.
  explicit DirStream(DIR* dir) : dir_(dir) {}
  ~DirStream() {
    if (dir_) ::closedir(dir_);
  }
  // A copy or a move would leave two objects closing the same stream.
  DirStream(const DirStream&) = delete;
  DirStream& operator=(const DirStream&) = delete;
  DirStream(DirStream&&) = delete;
  DirStream& operator=(DirStream&&) = delete;
  [[nodiscard]] DIR* get() const { return dir_; }

 private:
  DIR* dir_;
};

// The directory cannot be found or reached (rather than failing on the way).
bool IsUnreachable(const FileStatus& status) {
  // The kind alone is not enough: an access refusal with another errno gets the shared message,
  // and the search path is then kept.
  return status.IsNotFound() || (status.kind == ErrorKind::kAccessDenied &&
                                 (status.sys_errno == EACCES || status.sys_errno == EPERM));
}

// The result is a view into `text`, so it lives no longer than the string passed in. Full-width
// spaces and tabs stay.
std::u16string_view TrimAsciiSpaces(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::u16string LogCountText(int count) { return Format(msg::kLogCountLabel, {NumberText(count)}); }

std::u16string UnscannedCountText(int count) {
  return Format(msg::kUnscannedCountLabel, {NumberText(count)});
}

std::optional<SearchPathParts> SplitSearchPath(std::u16string_view search_path) {
  const std::size_t slash = search_path.rfind(u'/');
  if (slash == std::u16string_view::npos) return std::nullopt;
  return SearchPathParts{std::u16string(search_path.substr(0, slash + 1)),
                         std::u16string(search_path.substr(slash + 1))};
}

bool MatchesPattern(std::u16string_view name, std::u16string_view pattern) {
  // Greedy walk that goes back to the last "*" on a mismatch.
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t star = std::u16string_view::npos;
  std::size_t star_n = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == u'?' || UpperAscii(pattern[p]) == UpperAscii(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      // The star first stands for nothing; its place and the current name position are kept so
      // that a later mismatch can widen it.
      star = p++;
      star_n = n;
    } else if (star != std::u16string_view::npos) {
      // The star takes one character more and the rest of the pattern starts over. With "*.LOG"
      // and "a.b.log", the first "." matches but "b" fails against "L", so the star grows until it
      // covers "a.b". Going back to the last star is enough, because a longer run for an earlier
      // one would only leave less of the name.
      p = star + 1;
      n = ++star_n;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  // Pattern left over here means the name ended too soon, as "a.lo" does against "*.LOG".
  return p == pattern.size();
}

std::u16string TimestampText(std::time_t time) {
  std::tm tm{};
  ::localtime_r(&time, &tm);
  char buf[32];
  int len =
      std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", tm.tm_year % 100, tm.tm_mon + 1, tm.tm_mday);
  // 7:04:09 on 5 March 2024 gives "24/03/05 7:04:09", and midnight that day "24/03/05". Stamps are
  // compared as text, so another format would no longer match those already stored.
  if (tm.tm_hour != 0 || tm.tm_min != 0 || tm.tm_sec != 0) {
    len += std::snprintf(buf + len, sizeof buf - len, " %d:%02d:%02d", tm.tm_hour, tm.tm_min,
                         tm.tm_sec);
  }
  return FromUtf8(std::string_view(buf, len));
}

std::optional<std::time_t> LastModified(const std::filesystem::path& path) {
  struct stat st {};
  // A symbolic link is followed, so the time is that of the file it leads to.
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return st.st_mtim.tv_sec;
}

std::optional<std::u16string> FileTimestampText(const std::filesystem::path& path) {
  const auto time = LastModified(path);
  if (!time) return std::nullopt;
  return TimestampText(*time);
}

std::u16string LogStamp(std::u16string_view path, std::u16string_view timestamp_text) {
  std::u16string stamp(path);
  stamp += timestamp_text;
  return ToUpperAscii(stamp);
}

bool IsSameLocalDate(std::time_t time, LogClock::time_point now) {
  const std::time_t now_time = LogClock::to_time_t(now);
  std::tm a{};
  std::tm b{};
  ::localtime_r(&time, &a);
  ::localtime_r(&now_time, &b);
  // Calendar fields are compared rather than the distance in time: 23:59 and 0:01 are two minutes
  // apart but fall on different dates.
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

LogListing ListDirectory(std::u16string_view directory, std::u16string_view pattern) {
  LogListing listing;
  std::u16string dir_text(directory);
  // An empty directory becomes "/", the root. The slash also separates directory and name in each
  // entry's path.
  if (dir_text.empty() || dir_text.back() != u'/') dir_text += u'/';
  const std::filesystem::path dir_path = ToPath(dir_text);

  DirStream dir(::opendir(dir_path.c_str()));
  if (!dir.get()) {
    listing.status = FileStatus::FromErrno(errno, dir_path);
    return listing;
  }
  const int dir_fd = ::dirfd(dir.get());
  for (;;) {
    // A null from readdir means either the end or an error, and only errno tells which. Without
    // the reset, a value left by a failed fstatat on a skipped link would pass for a read error.
    errno = 0;
    const dirent* ent = ::readdir(dir.get());
    if (!ent) {
      if (errno != 0) listing.status = FileStatus::FromErrno(errno, dir_path);
      break;
    }
    const std::string_view raw(ent->d_name);
    if (raw.starts_with('.')) continue;  // hidden, and "." / ".."
    // A name that is not UTF-8 keeps its bytes (a Shift-JIS name from an
    // old disk); it is matched, shown and stamped as ShownPath reads it.
    const std::u16string name = PathTextFromBytes(raw);
    if (!MatchesPattern(ShownPath(name), pattern)) continue;
    std::u16string path = dir_text + name;
    const std::u16string shown = ShownPath(path);
    // The whole path is tested, not just the name, so one character in the directory that cannot
    // be encoded sends every matching name to `unnamed`.
    if (!FitsSearchedLogFile(shown)) {
      listing.unnamed.push_back(shown);
      continue;
    }

    struct stat st {};
    // The name is looked up relative to the open directory, and links are followed, so `st`
    // describes the target.
    if (::fstatat(dir_fd, ent->d_name, &st, 0) != 0) {
      // Saved because the second fstatat below may overwrite errno.
      const int err = errno;
      if (err == ENOENT) continue;  // gone since, or a dangling link: not a log present
      // A link that leads to no file (a loop, a target out of reach) is no
      // log either; one stray link must not stop the listing.
      struct stat link {};
      if (::fstatat(dir_fd, ent->d_name, &link, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISLNK(link.st_mode)) {
        continue;
      }
      listing.status = FileStatus::FromErrno(err, ToPath(path));
      break;
    }
    // Drops subdirectories, FIFOs and devices; a link to a regular file passes.
    if (!S_ISREG(st.st_mode)) continue;
    std::u16string stamp = LogStamp(shown, TimestampText(st.st_mtim.tv_sec));
    listing.entries.push_back({std::move(path), std::move(stamp)});
  }
  std::sort(listing.unnamed.begin(), listing.unnamed.end());
  // Two names differing only in case can share a stamp; the path keeps the order fixed.
  std::sort(listing.entries.begin(), listing.entries.end(), [](const auto& a, const auto& b) {
    return a.stamp != b.stamp ? a.stamp < b.stamp : a.path < b.path;
  });
  return listing;
}

FileStatus ListLogFiles(std::u16string& search_path, LogLists& lists, UserInterface& ui) {
  const auto parts = SplitSearchPath(search_path);
  if (!parts) {
    lists.shown.logs = static_cast<int>(lists.log_files.size());
    return FileStatus::Ok();
  }
  LogListing listing = ListDirectory(parts->directory, parts->pattern);
  // Still valid after the moves below, which take other members of `listing`.
  const FileStatus& status = listing.status;
  if (status.ok()) {
    lists.log_files = std::move(listing.entries);
    lists.unnamed = std::move(listing.unnamed);
    lists.shown.logs = static_cast<int>(lists.log_files.size());
    return status;
  }
  // The caller still receives the error, although the user is shown nothing.
  if (status.kind == ErrorKind::kOther) {
    // Not one of the named errors: passed over, the list stays as it was.
    lists.shown.logs = static_cast<int>(lists.log_files.size());
    return status;
  }
  ui.PlayWarningSound();
  if (IsUnreachable(status)) {
    // The title is a view into `search_path`, so the message has to be shown before the path is
    // cleared. With the path empty, the next call finds no "/" and returns Ok without repeating
    // the warning.
    ui.ShowMessage(msg::kLogDirectoryNotFound, TrimAsciiSpaces(search_path), MessageIcon::kQuestion,
                   MessageButtons::kOk);
    search_path.clear();
  } else {
    ui.ShowMessage(msg::ForError(status.kind), msg::kTitleCaution, MessageIcon::kQuestion,
                   MessageButtons::kOk);
  }
  return status;
}

void ClearSearchDirectory(std::u16string& search_path) { search_path.clear(); }

std::u16string ReadSearchPathSetting(const Settings& settings) {
  return settings.Read(setting::kSearchFile);
}

FileStatus WriteSearchPathSetting(Settings& settings, std::u16string_view search_path) {
  return settings.Write(setting::kSearchFile, search_path);
}

void ClearTargetLogFile(std::u16string& target_log_file) { target_log_file.clear(); }

}  // namespace zvk
