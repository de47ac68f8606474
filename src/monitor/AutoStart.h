// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// VESKORA's rules: the [AutoStart] values it keeps, the day arithmetic in
// local dates, and whether the start-up check asks ZOVEKA for a search.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/FileStatus.h"

namespace zvk {

class Settings;

using LocalDate = std::chrono::year_month_day;

// What VESKORA reads of [AutoStart] at its start and writes from the
// interval dialog's OK. Both are kept as text, as stored.
struct MonitorSettings {
  // The first ten characters of LastTimeSearch; empty when it is absent.
  std::u16string last_search_date;
  // NextSpace; empty when it is absent.
  std::u16string start_interval;
};

MonitorSettings ReadMonitorSettings(const Settings& settings);
// LastSearchDate of a stored LastTimeSearch: its first ten characters.
std::u16string LastSearchDate(std::u16string_view last_time_search);
// LastTimeSearch := last_search_date, then NextSpace := start_interval. Both
// writes are made; the first failure is returned.
FileStatus WriteMonitorSettings(Settings& settings, const MonitorSettings& values);

// The local date of `now`.
LocalDate LocalDateOf(std::chrono::system_clock::time_point now);
// A date written MM-DD-YYYY, as scan/SearchRun.h writes LastTimeSearch (one
// or two digits for month and day, "-" or "/" between the parts, blanks
// around it aside), that exists in the calendar; nothing for any other text.
std::optional<LocalDate> ReadDateText(std::u16string_view text);

// The number a StartInterval begins with: its leading decimal digits, 0
// when it begins with no digit. Too many digits for the type count as the
// largest number.
std::int64_t IntervalDays(std::u16string_view start_interval);

enum class AutoStartDecision {
  kNoLastSearch,    // LastTimeSearch absent: no automatic start
  kNoInterval,      // NextSpace absent, or no number: no automatic start
  kUnreadableDate,  // LastTimeSearch is no date: no automatic start
  kNotYet,          // fewer days have passed than the interval asks
  kStart,           // ask ZOVEKA for a search and start it
};

struct AutoStartCheck {
  AutoStartDecision decision = AutoStartDecision::kNoLastSearch;
  // Today minus the last search, in whole days (negative when the last
  // search lies in the future); set once both values are there and the
  // date can be read.
  std::int64_t days_since_search = 0;
};

// The start-up check's decision: a search is due once at least the
// interval's days have passed since the last search.
AutoStartCheck DecideAutoStart(const MonitorSettings& values, LocalDate today);

}  // namespace zvk
