// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a history holds, counted: downloads per month over the span of the
// DL dates, the forums with most downloads, and the totals. Cells that do
// not read as a date or a size are counted apart, never guessed at.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/HistoryFile.h"

namespace zvk {

class ColumnLayout;
class HistoryTable;

struct YearMonth {
  int year = 0;   // four digits
  int month = 0;  // 1..12
  auto operator<=>(const YearMonth&) const = default;
};

struct MonthCount {
  YearMonth month;
  int downloads = 0;
  bool operator==(const MonthCount&) const = default;
};

struct ForumCount {
  std::u16string forum;
  int downloads = 0;
  bool operator==(const ForumCount&) const = default;
};

struct DownloadStatistics {
  int records = 0;
  // Every month from the first dated record's to the last one's, in order,
  // months without downloads included; empty when no record has a date.
  std::vector<MonthCount> per_month;
  int dates_empty = 0;       // blank DL date
  int dates_unreadable = 0;  // a DL date that reads as no month
  // The forums with most downloads, most first, names in code order among
  // equals; at most kTopForums. A blank forum name is no forum.
  std::vector<ForumCount> top_forums;
  int distinct_forums = 0;
  int forums_empty = 0;
  // The sum of every File Size that is a plain number of bytes.
  std::uint64_t total_size = 0;
  int sizes_empty = 0;
  int sizes_unreadable = 0;  // not digits only, or too big to add up
  bool operator==(const DownloadStatistics&) const = default;
};

inline constexpr std::size_t kTopForums = 15;

// The month of a DL date "YY/MM/DD" (parts of one or two digits; a year of
// four digits is taken as it is). Two-digit years 80..99 are 19xx, 00..79
// 20xx: the logs are of the 1980s and 1990s and the dates after them were
// written by this program. Blanks around it are ignored.
std::optional<YearMonth> MonthOfDate(std::u16string_view date);
// A File Size of digits only (blanks around it ignored) as bytes.
std::optional<std::uint64_t> SizeInBytes(std::u16string_view size);

// Records in a file's column order, whose fields the layout names.
DownloadStatistics CountDownloads(std::span<const RecordTexts> records, const ColumnLayout& layout);
// The table's records, rows 1..RecordCount().
DownloadStatistics CountDownloads(const HistoryTable& table);

}  // namespace zvk
