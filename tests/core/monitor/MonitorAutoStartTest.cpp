// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up check's rules: dates as MM-DD-YYYY in local time, the number
// an interval begins with, and the decision across month and year ends.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "common/Text.h"
#include "monitor/AutoStart.h"

namespace zvk {
namespace {

using namespace std::chrono;

// Runs the start-up check on fixed dates, with no clock involved. The stored texts go through
// DecideAutoStart, which gives a decision and a day count, while IntervalDays is tried alone for
// the number it takes from a text. LocalDateOf supplies the "today" of such a decision, and its
// result depends on the process's TZ, so LocalZone sets that variable for one block and puts it
// back. Dates built here take year, month, day, unlike the month-first texts beside them.
constexpr LocalDate Date(int y, unsigned m, unsigned d) {
  return LocalDate{year{y}, month{m}, day{d}};
}

TEST(MonitorAutoStart, DecisionAcrossMonthAndYearEnds) {
  // The rows also fix the order of the checks. With both texts empty the missing date is reported,
  // and a future date with interval "x" gives kNoInterval, so an unusable interval is found before
  // any days are compared.
  struct Case {
    const char* name;
    std::u16string last_search;
    std::u16string interval;
    LocalDate today;
    AutoStartDecision decision;
    // Signed, since a last search after today counts backwards: 01-05-2025 seen from 12-31-2024 is
    // -5, which is below even interval 0. It stays 0 when no count was made, so 0 means "the same
    // day" only beside kStart or kNotYet.
    std::int64_t days;
  } cases[] = {
      {"three days, one asked", u"05-18-2024", u"1", Date(2024, 5, 21), AutoStartDecision::kStart,
       3},
      {"exactly the interval", u"05-18-2024", u"3", Date(2024, 5, 21), AutoStartDecision::kStart,
       3},
      {"one day short", u"05-18-2024", u"4", Date(2024, 5, 21), AutoStartDecision::kNotYet, 3},
      {"year end", u"12-31-2023", u"1", Date(2024, 1, 1), AutoStartDecision::kStart, 1},
      {"month end of 31 days", u"01-31-2024", u"2", Date(2024, 2, 1), AutoStartDecision::kNotYet,
       1},
      {"February of a leap year", u"02-28-2024", u"2", Date(2024, 3, 1), AutoStartDecision::kStart,
       2},
      {"February of a common year", u"02-28-2023", u"2", Date(2023, 3, 1),
       AutoStartDecision::kNotYet, 1},
      {"from the leap day", u"02-29-2024", u"365", Date(2025, 2, 28), AutoStartDecision::kStart,
       365},
      {"over a leap day", u"12-31-2023", u"366", Date(2024, 12, 31), AutoStartDecision::kStart,
       366},
      {"the same day, interval 0", u"06-01-2024", u"0", Date(2024, 6, 1), AutoStartDecision::kStart,
       0},
      {"the same day, interval 1", u"06-01-2024", u"1", Date(2024, 6, 1),
       AutoStartDecision::kNotYet, 0},
      {"no digit is no interval", u"06-01-2024", u"abc", Date(2024, 6, 3),
       AutoStartDecision::kNoInterval, 0},
      {"a minus sign is no interval", u"06-01-2024", u"-3", Date(2024, 6, 3),
       AutoStartDecision::kNoInterval, 0},
      {"digits then text", u"06-01-2024", u"7日毎", Date(2024, 6, 7), AutoStartDecision::kNotYet,
       6},
      {"a blank before the digits", u"06-01-2024", u" 1", Date(2024, 6, 7),
       AutoStartDecision::kStart, 6},
      {"in the future", u"01-05-2025", u"0", Date(2024, 12, 31), AutoStartDecision::kNotYet, -5},
      {"in the future, no digit", u"01-05-2025", u"x", Date(2024, 12, 31),
       AutoStartDecision::kNoInterval, 0},
      {"an interval beyond any count", u"01-01-1900", u"99999999999999999999999", Date(2024, 1, 1),
       AutoStartDecision::kNotYet, 45290},
      {"one- and two-digit parts", u"1-2-2024", u"1", Date(2024, 1, 3), AutoStartDecision::kStart,
       1},
      {"slashes", u"01/02/2024", u"1", Date(2024, 1, 3), AutoStartDecision::kStart, 1},
      {"no last search", u"", u"1", Date(2024, 1, 3), AutoStartDecision::kNoLastSearch, 0},
      {"no interval", u"01-02-2024", u"", Date(2024, 1, 3), AutoStartDecision::kNoInterval, 0},
      {"neither", u"", u"", Date(2024, 1, 3), AutoStartDecision::kNoLastSearch, 0},
      {"no such day", u"02-29-2023", u"1", Date(2024, 1, 3), AutoStartDecision::kUnreadableDate, 0},
      {"no such month", u"13-01-2024", u"1", Date(2024, 1, 3), AutoStartDecision::kUnreadableDate,
       0},
      {"year first", u"2024-01-02", u"1", Date(2024, 1, 3), AutoStartDecision::kUnreadableDate, 0},
      {"mixed separators", u"01-02/2024", u"1", Date(2024, 1, 3),
       AutoStartDecision::kUnreadableDate, 0},
      {"two-digit year", u"01-02-24", u"1", Date(2024, 1, 3), AutoStartDecision::kUnreadableDate,
       0},
      {"words", u"yesterday", u"0", Date(2024, 1, 3), AutoStartDecision::kUnreadableDate, 0},
      {"full-width digits", u"０１-０２-２０２４", u"0", Date(2024, 1, 3),
       AutoStartDecision::kUnreadableDate, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Date first, then interval: both are strings, so swapping them would still compile.
    const AutoStartCheck check = DecideAutoStart({c.last_search, c.interval}, c.today);
    EXPECT_EQ(check.decision, c.decision);
    EXPECT_EQ(check.days_since_search, c.days);
  }
}

// Reading stops at the first character that is not an ASCII digit, so "3.5" gives 3 and " 5" gives
// 0. A result of 0 does not tell "0" from "abc", yet DecideAutoStart starts on the one and answers
// kNoInterval to the other.
TEST(MonitorAutoStart, IntervalIsTheNumberItBeginsWith) {
  // Larger numbers stop here instead of wrapping: 9223372036854775808 is one above and gives the
  // same value. A wrapped, negative interval would look as if it had already passed.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const std::pair<std::u16string, std::int64_t> cases[] = {
      {u"", 0},
      {u"0", 0},
      {u"7", 7},
      {u"007", 7},
      {u"12abc", 12},
      {u"abc12", 0},
      {u"-3", 0},
      {u"3.5", 3},
      {u"１", 0},
      {u" 5", 0},
      {u"9223372036854775807", kMax},
      {u"9223372036854775808", kMax},
      {u"123456789012345678901234567890", kMax},
  };
  for (const auto& [text, days] : cases) EXPECT_EQ(IntervalDays(text), days) << ToUtf8(text);
}

// "Today" is the local date: the same instant is another day elsewhere.
class LocalZone {
 public:
  explicit LocalZone(const char* tz) {
    // Copied before setenv runs, which may overwrite the storage getenv points to.
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~LocalZone() {
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  // Empty means TZ was not set at all, which is not the same as set to an empty text, so the
  // destructor removes the variable in that case.
  std::optional<std::string> old_;
};

TEST(MonitorAutoStart, TodayIsTheLocalDate) {
  // 2024-02-29 15:30 UTC.
  const system_clock::time_point instant = sys_days{Date(2024, 2, 29)} + 15h + 30min;
  {
    // POSIX counts offsets westward, so "JST-9" is nine hours ahead of UTC and 15:30 becomes 00:30
    // on March 1.
    LocalZone zone("JST-9");
    EXPECT_EQ(LocalDateOf(instant), Date(2024, 3, 1));
  }
  {
    LocalZone zone("UTC0");
    EXPECT_EQ(LocalDateOf(instant), Date(2024, 2, 29));
  }
  {
    // Five hours behind UTC: 03:00 on January 1 is still 22:00 on December 31, in the year before.
    LocalZone zone("EST5");
    EXPECT_EQ(LocalDateOf(sys_days{Date(2025, 1, 1)} + 3h), Date(2024, 12, 31));
  }
}

}  // namespace
}  // namespace zvk
