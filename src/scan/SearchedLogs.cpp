// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/SearchedLogs.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "common/CommonTexts.h"
#include "common/FileIo.h"
#include "common/ProgramPaths.h"
#include "common/QuotedItems.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "scan/ScanTexts.h"

namespace zvk {

namespace {

// Passes a percentage on only when it changes: the walks below run once per
// entry, thousands of times.
class Progress {
 public:
  explicit Progress(UserInterface& ui) : ui_(ui) {}
  void Set(int percent) {
    if (percent == last_) return;
    last_ = percent;
    ui_.SetProgress(percent);
  }

 private:
  UserInterface& ui_;
  // No percentage is -1, so the first Set goes through even when it is 0.
  int last_ = -1;
};

// `whole` must not be zero; the callers compute it only inside loops over `whole` items, so an
// empty list never gets here. The product is formed in 64 bits before the division, which rounds
// down: part 1 of 3 at scale 50 gives 16.
int Percent(std::size_t part, std::size_t whole, int scale) {
  return static_cast<int>(static_cast<std::uint64_t>(part) * scale / whole);
}

// The stamps of the listed logs in one text, so that finding the first stamp
// from a position on that contains an entry is one search, not one per stamp:
// an entry whose log is gone would otherwise be compared with every stamp.
class StampText {
 public:
  explicit StampText(const std::vector<LogFileEntry>& logs) {
    for (const LogFileEntry& log : logs) {
      // The offsets are noted before each stamp is appended, so starts_ is ascending, which the
      // upper_bound in FindFrom needs, and starts_[i] belongs to logs[i].
      starts_.push_back(text_.size());
      text_ += log.stamp;
      text_ += kSeparator;
    }
  }

  // Index of the first stamp at or after `from` that contains `entry`.
  [[nodiscard]] std::optional<std::size_t> FindFrom(std::size_t from,
                                                    std::u16string_view entry) const {
    // No stamp holds the separator, so a match never spans two stamps.
    if (entry.find(kSeparator) != std::u16string_view::npos) return std::nullopt;
    // `from` must be the index of an existing stamp. ReconcileSearchedLogs keeps to that: it
    // doesn't search when no log is listed, and its position is either 0 or an index returned from
    // here.
    const auto first = text_.begin() + static_cast<std::ptrdiff_t>(starts_[from]);
    const std::boyer_moore_horspool_searcher searcher(entry.begin(), entry.end());
    const auto hit = searcher(first, text_.end()).first;
    if (hit == text_.end()) return std::nullopt;
    const std::size_t at = static_cast<std::size_t>(hit - text_.begin());
    // The owner of offset `at` is the last stamp starting at or before it. With starts 0, 20, 45
    // and a hit at 23, upper_bound points to index 2, so the result is 1. A hit right at 20 gives
    // 1 as well.
    return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), at) -
                                    starts_.begin()) -
           1;
  }

 private:
  static constexpr char16_t kSeparator = u'\0';
  std::u16string text_;
  std::vector<std::size_t> starts_;
};

}  // namespace

std::filesystem::path SearchedLogFilePath(const std::filesystem::path& save_dir) {
  return JoinPath(save_dir, kSearchedLogFile);
}

std::vector<std::u16string> ParseSearchedLogText(std::u16string_view text) {
  std::vector<std::u16string> entries;
  for (std::u16string_view line : SplitLines(text)) {
    std::vector<std::u16string> items = ReadQuotedItems(line);
    // Only the first quoted item of a line counts; further ones are dropped. The empty check also
    // keeps front() from being called on a line without items.
    if (!items.empty()) entries.push_back(std::move(items.front()));
  }
  return entries;
}

std::u16string SearchedLogText(const std::vector<std::u16string>& entries) {
  std::u16string text;
  for (const std::u16string& entry : entries) {
    text += u'"';
    text += entry;
    text += u"\"\r\n";
  }
  return text;
}

bool ReconcileSearchedLogs(LogLists& lists, UserInterface& ui) {
  const std::size_t count = lists.searched.size();
  // The work is done on upper-cased copies and on indices into them, so lists.searched keeps its
  // spelling and order unless an entry has to go.
  std::vector<std::u16string> upper(count);
  std::transform(lists.searched.begin(), lists.searched.end(), upper.begin(),
                 [](const std::u16string& e) { return ToUpperAscii(e); });
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return upper[a] < upper[b]; });

  const StampText stamps(lists.log_files);
  const bool any_log = !lists.log_files.empty();
  std::vector<bool> keep(count, true);
  bool removed = false;
  std::size_t position = 0;
  Progress progress(ui);
  for (std::size_t k = 0; k < count; ++k) {
    // Counting from k + 1 lets the last entry reach exactly 50: four entries give 12, 25, 37, 50.
    progress.Set(Percent(k + 1, count, 50));
    if (!any_log) continue;
    const std::size_t entry = order[k];
    if (auto found = stamps.FindFrom(position, upper[entry])) {
      // The position stays on the matched stamp instead of moving past it, so the next entry may
      // match the same log. As it never moves back, the stamps have to stand in the same ascending
      // order as the sorted entries.
      position = *found;
    } else {
      // The position is left alone, so an entry without a log doesn't cost the following entries
      // any stamps.
      keep[entry] = false;
      removed = true;
    }
  }
  if (removed) {
    std::vector<std::u16string> rest;
    for (std::size_t entry : order) {
      // Each index occurs once in `order`, so moving the string out is harmless; `upper` isn't
      // read afterwards.
      if (keep[entry]) rest.push_back(std::move(upper[entry]));
    }
    lists.searched = std::move(rest);
  }
  return removed;
}

FileStatus LoadSearchedLogList(const std::filesystem::path& save_dir, LogLists& lists,
                               UserInterface& ui, LogClock::time_point now) {
  TextReadResult read = ReadTextFile(SearchedLogFilePath(save_dir));
  if (!read.status.ok()) return read.status;
  ui.SetProgress(0);
  lists.searched = ParseSearchedLogText(read.text);
  ReconcileSearchedLogs(lists, ui);
  // With an empty searched list the reconciling reports no progress at all, so the halfway mark is
  // set here before the recount goes on from 50.
  ui.SetProgress(50);
  RecountUnscannedLogs(lists, ui, now);
  return FileStatus::Ok();
}

void RecountUnscannedLogs(LogLists& lists, UserInterface& ui, LogClock::time_point now) {
  lists.unscanned.clear();
  std::vector<std::u16string> searched(lists.searched.size());
  std::transform(lists.searched.begin(), lists.searched.end(), searched.begin(),
                 [](const std::u16string& e) { return ToUpperAscii(e); });
  std::sort(searched.begin(), searched.end());

  // The first equal entry from the kept position on, found by halving: the
  // entries are sorted, so equal ones stand together.
  auto position = searched.begin();
  Progress progress(ui);
  const std::size_t n = lists.log_files.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The share is taken before the log is handled: four logs show 50, 62, 75, 87.
    progress.Set(Percent(i, n, 50) + 50);
    const LogFileEntry& log = lists.log_files[i];
    // The terminal program may still be writing today's log.
    const auto modified = LastModified(ToPath(log.path));
    // A log whose modification time can't be read isn't skipped; it is still looked up by its
    // stamp.
    if (modified && IsSameLocalDate(*modified, now)) continue;
    // The search starts at `position`, so log_files has to be ascending by stamp: a stamp smaller
    // than one already matched would miss its entry. The stamp is compared as it stands with
    // upper-cased entries.
    const auto it = std::lower_bound(position, searched.end(), log.stamp);
    if (it != searched.end() && *it == log.stamp) {
      // Stepping past the match uses the entry up: two logs with equal stamps need two equal
      // entries, or the second one counts as unscanned.
      position = it + 1;
    } else {
      lists.unscanned.push_back(log.path);
    }
  }
  progress.Set(0);
  lists.shown.unscanned = static_cast<int>(lists.unscanned.size());
}

FileStatus RelistLogFiles(std::u16string& search_path, LogLists& lists, UserInterface& ui,
                          LogClock::time_point now) {
  // Set aside because RecountUnscannedLogs clears lists.unscanned; a failed listing puts it back.
  std::vector<std::u16string> waiting = std::move(lists.unscanned);
  FileStatus listed = ListLogFiles(search_path, lists, ui);
  if (!listed.ok()) {
    lists.unscanned = std::move(waiting);
    return listed;
  }
  RecountUnscannedLogs(lists, ui, now);
  // The set holds views into the strings of `waiting` and lists.unscanned, so neither may change
  // until the loop below is done. That is why the result is built in `in_order` and assigned last.
  std::unordered_set<std::u16string_view> unscanned(waiting.begin(), waiting.end());
  unscanned.insert(lists.unscanned.begin(), lists.unscanned.end());
  std::vector<std::u16string> in_order;
  // Walking the listing gives its order, drops paths that are gone and merges duplicates: waiting
  // A, C, X and recounted B, C with A, B, C listed give A, B, C.
  for (const LogFileEntry& log : lists.log_files) {
    if (unscanned.contains(log.path)) in_order.push_back(log.path);
  }
  lists.unscanned = std::move(in_order);
  lists.shown.unscanned = static_cast<int>(lists.unscanned.size());
  return listed;
}

void TakeAllLogsAsUnscanned(LogLists& lists) {
  if (lists.log_files.empty()) return;
  lists.unscanned.clear();
  for (const LogFileEntry& log : lists.log_files) lists.unscanned.push_back(log.path);
  lists.shown.unscanned = static_cast<int>(lists.unscanned.size());
}

void AddSearchedLog(LogLists& lists, std::u16string_view path) {
  if (auto timestamp = FileTimestampText(ToPath(path))) {
    // The entry is stored without upper-casing; ReconcileSearchedLogs and RecountUnscannedLogs
    // upper-case their own copies before comparing.
    lists.searched.push_back(ShownPath(path) + *timestamp);
  }
  // `path` must not view a string inside lists.unscanned, since erasing moves those strings while
  // they are compared with it. The path leaves the list even when no timestamp was found.
  // lists.shown.unscanned isn't updated here.
  std::erase(lists.unscanned, path);
}

FileStatus LoadGivenDownloads(const std::filesystem::path& save_dir, LogLists& lists) {
  TextReadResult read = ReadTextFile(GivenDownloadsFilePath(save_dir));
  // A failed read replaces whatever lists.given held before, so no records from an earlier load
  // remain.
  lists.given = read.status.ok() ? GivenDownloads::FromText(read.text) : GivenDownloads();
  return read.status;
}

StagedFile StageSearchedLogList(const std::filesystem::path& save_dir, const LogLists& lists) {
  // What the logs gave goes first: a kill between the two renames leaves
  // logs to be read again whose downloads are known, never logs taken as
  // read whose downloads are not.
  StagedFile staged;
  if (!lists.given.empty()) {
    staged = StagedFile::WriteText(GivenDownloadsFilePath(save_dir), lists.given.Text());
  }
  if (!lists.searched.empty()) {
    staged.Then(
        StagedFile::WriteText(SearchedLogFilePath(save_dir), SearchedLogText(lists.searched)));
  }
  return staged;
}

FileStatus PutSearchedLogListInPlace(StagedFile& staged, UserInterface& ui) {
  FileStatus status = staged.PutInPlace();
  if (!status.ok()) {
    ui.ShowMessage(msg::FileFailure(msg::kSearchedLogSaveFailed, status), msg::kTitleError,
                   MessageIcon::kStop, MessageButtons::kOk);
  }
  return status;
}

FileStatus SaveSearchedLogList(const std::filesystem::path& save_dir, const LogLists& lists,
                               UserInterface& ui) {
  StagedFile staged = StageSearchedLogList(save_dir, lists);
  return PutSearchedLogListInPlace(staged, ui);
}

}  // namespace zvk
