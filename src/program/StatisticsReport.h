// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics window's texts from the counts: the month labels and the
// lines of totals.
#include <cstdint>
#include <string>

#include "history/Statistics.h"

namespace zvk {

// "1996/05".
std::u16string MonthLabel(YearMonth month);
// The totals line: records, distinct forums, total File Size.
std::u16string StatisticsTotalsText(const DownloadStatistics& stats);
// A count axis of whole numbers: from 0 to `top` in steps of `step` (1, 2
// or 5 times a power of ten), at most eight steps, `top` at or above the
// largest count and at least 1.
struct CountScale {
  int top = 1;
  int step = 1;
  bool operator==(const CountScale&) const = default;
};
CountScale CountScaleFor(int largest);

// What was not counted in the charts, or empty when every cell was read.
std::u16string StatisticsApartText(const DownloadStatistics& stats);

}  // namespace zvk
