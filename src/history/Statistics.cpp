// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/Statistics.h"

#include <algorithm>
#include <limits>
#include <map>

#include "history/Columns.h"
#include "history/HistoryTable.h"

namespace zvk {
namespace {

// Sums up a history by calendar month, by forum and by total size. Both CountDownloads overloads
// feed one Tally, a record at a time, and then take its Result, which empties it. Blank cells,
// ideographic spaces included, are set apart before the parsers run, because MonthOfDate and
// SizeInBytes give none for blank and for unreadable text alike.
std::u16string_view TrimmedBlanks(std::u16string_view text) {
  const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A run of 1..max_digits digits at the front of text, taken off it.
std::optional<int> TakeNumber(std::u16string_view& text, std::size_t max_digits) {
  std::size_t n = 0;
  int value = 0;
  while (n < text.size() && IsDigit(text[n])) {
    // A run longer than max_digits fails as a whole instead of being cut, and text is left as it
    // was. With a limit of 2, "123/" gives none, not 12. The limit also keeps value within an int.
    if (++n > max_digits) return std::nullopt;
    value = value * 10 + (text[n - 1] - u'0');
  }
  if (n == 0) return std::nullopt;
  text.remove_prefix(n);
  return value;
}

bool TakeSlash(std::u16string_view& text) {
  if (text.empty() || text.front() != u'/') return false;
  text.remove_prefix(1);
  return true;
}

// Counts by field: each record's date, forum and size cell go through here.
class Tally {
 public:
  void Add(std::u16string_view date, std::u16string_view forum, std::u16string_view size) {
    ++stats_.records;
    if (TrimmedBlanks(date).empty()) {
      ++stats_.dates_empty;
    } else if (const auto month = MonthOfDate(date)) {
      ++months_[*month];
    } else {
      ++stats_.dates_unreadable;
    }
    const std::u16string_view name = TrimmedBlanks(forum);
    if (name.empty()) {
      ++stats_.forums_empty;
    } else {
      ++forums_[std::u16string(name)];
    }
    // The room left is compared before adding, since an unsigned sum would wrap around silently. A
    // size that no longer fits counts as unreadable and leaves the total as it was; a smaller one
    // later can still be added.
    if (TrimmedBlanks(size).empty()) {
      ++stats_.sizes_empty;
    } else if (const auto bytes = SizeInBytes(size);
               bytes && *bytes <= std::numeric_limits<std::uint64_t>::max() - stats_.total_size) {
      stats_.total_size += *bytes;
    } else {
      ++stats_.sizes_unreadable;
    }
  }

  // Callable on an rvalue only, because it moves stats_ out: call it once, after the last Add.
  DownloadStatistics Result() && {
    if (!months_.empty()) {
      YearMonth at = months_.begin()->first;
      const YearMonth last = months_.rbegin()->first;
      // Steps month by month so that gaps appear with 0: records in 1998/11 and 1999/2 give 11,
      // 12, 1 and 2, the middle two with 0. The map's order puts the first key at or before the
      // last, so the walk always reaches its end.
      for (;;) {
        const auto found = months_.find(at);
        stats_.per_month.push_back({at, found == months_.end() ? 0 : found->second});
        if (at == last) break;
        at = at.month == 12 ? YearMonth{at.year + 1, 1} : YearMonth{at.year, at.month + 1};
      }
    }
    stats_.distinct_forums = static_cast<int>(forums_.size());
    std::vector<ForumCount> forums;
    forums.reserve(forums_.size());
    for (auto& [name, count] : forums_) forums.push_back({name, count});
    // forums_ is ordered by name, so a stable sort keeps names in order among equals.
    std::stable_sort(forums.begin(), forums.end(), [](const ForumCount& a, const ForumCount& b) {
      return a.downloads > b.downloads;
    });
    if (forums.size() > kTopForums) forums.resize(kTopForums);
    stats_.top_forums = std::move(forums);
    return std::move(stats_);
  }

 private:
  DownloadStatistics stats_;
  std::map<YearMonth, int> months_;
  std::map<std::u16string, int> forums_;
};

}  // namespace

std::optional<YearMonth> MonthOfDate(std::u16string_view date) {
  std::u16string_view rest = TrimmedBlanks(date);
  // Only counts the digits; TakeNumber removes them. Three digits get the limit of 2 and so fail:
  // "199/1/1" is no date.
  const std::size_t year_digits =
      std::find_if_not(rest.begin(), rest.end(), IsDigit) - rest.begin();
  const auto year = TakeNumber(rest, year_digits == 4 ? 4 : 2);
  if (!year || !TakeSlash(rest)) return std::nullopt;
  const auto month = TakeNumber(rest, 2);
  if (!month || *month < 1 || *month > 12 || !TakeSlash(rest)) return std::nullopt;
  const auto day = TakeNumber(rest, 2);
  if (!day || *day < 1 || *day > 31 || !rest.empty()) return std::nullopt;
  int full_year = *year;
  // The digits written decide, not the value: "80" becomes 1980 and "79" becomes 2079, while
  // "0099" stays 99.
  if (year_digits <= 2) full_year += *year >= 80 ? 1900 : 2000;
  return YearMonth{full_year, *month};
}

std::optional<std::uint64_t> SizeInBytes(std::u16string_view size) {
  const std::u16string_view digits = TrimmedBlanks(size);
  if (digits.empty() || digits.size() > 19) return std::nullopt;  // 19 digits always fit
  std::uint64_t value = 0;
  for (const char16_t c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - u'0');
  }
  return value;
}

DownloadStatistics CountDownloads(std::span<const RecordTexts> records,
                                  const ColumnLayout& layout) {
  Tally tally;
  // Layout columns count from 1, the record's array from 0. The view points into the record, which
  // outlives the Add call.
  const auto cell = [&layout](const RecordTexts& record, Field field) -> std::u16string_view {
    return record[static_cast<std::size_t>(layout.ColumnOfField(field) - 1)];
  };
  for (const RecordTexts& record : records) {
    tally.Add(cell(record, kFieldDate), cell(record, kFieldForum), cell(record, kFieldFileSize));
  }
  return std::move(tally).Result();
}

DownloadStatistics CountDownloads(const HistoryTable& table) {
  Tally tally;
  const ColumnLayout& layout = table.Columns();
  for (int row = 1; row <= table.RecordCount(); ++row) {
    tally.Add(table.Cell(row, layout.ColumnOfField(kFieldDate)),
              table.Cell(row, layout.ColumnOfField(kFieldForum)),
              table.Cell(row, layout.ColumnOfField(kFieldFileSize)));
  }
  return std::move(tally).Result();
}

}  // namespace zvk
