// SPDX-License-Identifier: GPL-3.0-or-later
#include "monitor/AutoStart.h"

#include <ctime>
#include <limits>

#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "scan/SearchRun.h"

namespace zvk {

namespace {

// Decides at start-up whether enough days have passed since the last search to ask for a new one.
// The settings are read as plain text, and DecideAutoStart interprets them: it checks that both
// values are there, parses the date, and compares the days gone by with the interval. Nothing here
// keeps state, and the caller passes in today's date, so the same input gives the same decision.
constexpr std::size_t kDateLength = 10;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// One to `max_digits` digits at `pos`; moves `pos` past them.
std::optional<int> ReadNumber(std::u16string_view text, std::size_t& pos, std::size_t min_digits,
                              std::size_t max_digits) {
  int value = 0;
  std::size_t digits = 0;
  // The digit limit also keeps `value` from overflowing. With a limit of 2, "123" stops at 12 and
  // leaves "3" for the caller, which finds no separator there and rejects the text.
  while (pos < text.size() && IsDigit(text[pos]) && digits < max_digits) {
    value = value * 10 + (text[pos] - u'0');
    ++pos;
    ++digits;
  }
  if (digits < min_digits) return std::nullopt;
  return value;
}

}  // namespace

MonitorSettings ReadMonitorSettings(const Settings& settings) {
  MonitorSettings values;
  values.last_search_date = LastSearchDate(ReadLastTimeSearch(settings));
  values.start_interval = settings.Read(setting::kNextSpace);
  return values;
}

std::u16string LastSearchDate(std::u16string_view last_time_search) {
  // A shorter text is taken whole and an empty one stays empty, which DecideAutoStart reads as no
  // last search.
  return std::u16string(last_time_search.substr(0, kDateLength));
}

FileStatus WriteMonitorSettings(Settings& settings, const MonitorSettings& values) {
  SettingsWriter writer(settings);
  writer.Write(setting::kLastTimeSearch, values.last_search_date);
  writer.Write(setting::kNextSpace, values.start_interval);
  return writer.FirstFailure();
}

LocalDate LocalDateOf(std::chrono::system_clock::time_point now) {
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  ::localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 4 become May 2024.
  return LocalDate{std::chrono::year{local.tm_year + 1900},
                   std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                   std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::optional<LocalDate> ReadDateText(std::u16string_view text) {
  text = TrimBlanks(text);
  std::size_t pos = 0;
  const auto month = ReadNumber(text, pos, 1, 2);
  if (!month || pos >= text.size() || (text[pos] != u'-' && text[pos] != u'/')) return {};
  const char16_t separator = text[pos++];
  const auto day = ReadNumber(text, pos, 1, 2);
  // Both separators must match: "05-01/2024" is refused.
  if (!day || pos >= text.size() || text[pos] != separator) return {};
  ++pos;
  const auto year = ReadNumber(text, pos, 4, 4);
  // Text left after the fourth year digit, such as a time or a fifth digit, makes the whole date
  // unreadable.
  if (!year || pos != text.size()) return {};
  const LocalDate date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                       std::chrono::day{static_cast<unsigned>(*day)}};
  // Rejects dates that parse but do not exist, such as 02-30-2024.
  if (!date.ok()) return {};
  return date;
}

std::int64_t IntervalDays(std::u16string_view start_interval) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t days = 0;
  for (char16_t c : start_interval) {
    if (!IsDigit(c)) break;
    const int digit = c - u'0';
    // Tested before multiplying, because signed overflow is undefined.
    if (days > (kMax - digit) / 10) return kMax;
    days = days * 10 + digit;
  }
  return days;
}

AutoStartCheck DecideAutoStart(const MonitorSettings& values, LocalDate today) {
  AutoStartCheck check;
  if (values.last_search_date.empty()) {
    check.decision = AutoStartDecision::kNoLastSearch;
    return check;
  }
  // An interval that begins with no number (typed by hand, "abc") is no
  // interval: it would otherwise count as 0 and ask for a search at every
  // start.
  const std::u16string_view interval = TrimBlanks(values.start_interval);
  if (interval.empty() || !IsDigit(interval.front())) {
    check.decision = AutoStartDecision::kNoInterval;
    return check;
  }
  const std::optional<LocalDate> last = ReadDateText(values.last_search_date);
  if (!last) {
    check.decision = AutoStartDecision::kUnreadableDate;
    return check;
  }
  // Whole calendar days are subtracted, so the time of day and clock changes play no part.
  check.days_since_search = (std::chrono::sys_days{today} - std::chrono::sys_days{*last}).count();
  // With interval 3 and a last search on 05-01, 05-03 gives 3 > 2, not yet; 05-04 gives 3 > 3,
  // which is false, so it starts.
  check.decision = IntervalDays(interval) > check.days_since_search ? AutoStartDecision::kNotYet
                                                                    : AutoStartDecision::kStart;
  return check;
}

}  // namespace zvk
