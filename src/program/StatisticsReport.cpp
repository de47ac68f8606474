// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/StatisticsReport.h"

#include <algorithm>
#include <string>

#include "common/Text.h"
#include "program/ProgramTexts.h"

namespace zvk {
namespace {

// Turns the counts of the history into texts and an axis scale for the statistics window. The
// functions keep no state and depend only on their arguments, so they can be called in any order.
std::u16string Number(std::int64_t value) { return FromUtf8(std::to_string(value)); }

}  // namespace

std::u16string MonthLabel(YearMonth month) {
  std::u16string text = Number(month.year) + u"/";
  if (month.month < 10) text += u'0';
  return text + Number(month.month);
}

// Tries steps 1, 2, 5, 10, 20, 50 and so on, and takes the first that needs at most eight. For 37,
// step 1 needs 37 and step 2 needs 19, but step 5 needs 8, giving a top of 40. A largest count of
// 0 is raised to 1, giving top 1 and step 1.
CountScale CountScaleFor(int largest) {
  constexpr int kMostSteps = 8;
  largest = std::max(largest, 1);
  long long power = 1;
  for (;;) {
    for (const long long factor : {1, 2, 5}) {
      const long long step = factor * power;
      const long long steps = (largest + step - 1) / step;
      if (steps <= kMostSteps) {
        return {static_cast<int>(steps * step), static_cast<int>(step)};
      }
    }
    power *= 10;
  }
}

std::u16string StatisticsTotalsText(const DownloadStatistics& stats) {
  return Format(msg::kStatisticsTotals,
                {GroupedNumber(stats.records), GroupedNumber(stats.distinct_forums),
                 GroupedNumber(stats.total_size)});
}

std::u16string StatisticsApartText(const DownloadStatistics& stats) {
  std::u16string text;
  const auto add = [&text](std::u16string_view what, int count) {
    // Zero counts add neither text nor separator, so the result stays empty when nothing was left
    // out.
    if (count == 0) return;
    if (!text.empty()) text += msg::kStatisticsApartSeparator;
    text += Format(what, {GroupedNumber(count)});
  };
  add(msg::kStatisticsDatesEmpty, stats.dates_empty);
  add(msg::kStatisticsDatesUnreadable, stats.dates_unreadable);
  add(msg::kStatisticsForumsEmpty, stats.forums_empty);
  add(msg::kStatisticsSizesEmpty, stats.sizes_empty);
  add(msg::kStatisticsSizesUnreadable, stats.sizes_unreadable);
  if (text.empty()) return text;
  return Format(msg::kStatisticsApart, {text});
}

}  // namespace zvk
