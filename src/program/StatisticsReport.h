#pragma once
// The statistics window's texts from the counts: the month labels and the
// lines of totals.
#include <cstdint>
#include <string>

#include "history/Statistics.h"

namespace zvk {

// "1996/05".
std::u16string MonthLabel(YearMonth month);
// Digits grouped by three with ",": 1234567 -> "1,234,567".
std::u16string GroupedNumber(std::uint64_t value);
// The totals line: records, distinct forums, total File Size.
std::u16string StatisticsTotalsText(const DownloadStatistics& stats);
// What was not counted in the charts, or empty when every cell was read.
std::u16string StatisticsApartText(const DownloadStatistics& stats);

}  // namespace zvk
