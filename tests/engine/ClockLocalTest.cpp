/*
 * Checks a clock that either follows the real local time or stands at a time given to it. set()
 * and advance() both freeze it, advance() moves it by seconds with calendar carry, and
 * useRealTime() lets it run again. The tests write dates through at(), which turns everyday
 * numbers into the offsets that CalendarTime shares with struct tm.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <ostream>
#include <string>

#include "engine/services/LocalClock.h"

using engine::CalendarTime;
using engine::LocalClock;

namespace {
// March 2024 becomes month 2 and year 124. Values are passed on unchecked, which lets a test hand
// over 32 January.
CalendarTime at(int year, int month, int day, int hour, int minute, int second) {
  return {.second = second, .minute = minute, .hour = hour, .dayOfMonth = day, .month = month - 1, .year = year - 1900};
}
}  // namespace

TEST(LocalClock, ASetClockAnswersWhatWasSetUntilMoved) {
  LocalClock clock;
  EXPECT_FALSE(clock.isSet());
  clock.set(at(2024, 3, 15, 10, 30, 5));
  EXPECT_TRUE(clock.isSet());
  EXPECT_EQ(clock.now(), at(2024, 3, 15, 10, 30, 5));
  EXPECT_EQ(clock.now().month, 2);  // struct tm months count from 0
  EXPECT_EQ(clock.now().year, 124);
}

struct AdvanceCase {
  // Serves as the printed case and as the test name, so it must be unique and use only letters,
  // digits and underscores.
  const char* what;
  CalendarTime from;
  long long seconds;
  CalendarTime to;
};

void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.what; }

class LocalClockAdvance : public testing::TestWithParam<AdvanceCase> {};

TEST_P(LocalClockAdvance, KeepsTheCalendarRight) {
  LocalClock clock;
  clock.set(GetParam().from);
  clock.advance(GetParam().seconds);
  EXPECT_EQ(clock.now(), GetParam().to) << GetParam().what;
}

// From ten seconds past midnight on 1 March 2024, 11 seconds back lands on 29 February at
// 23:59:59. The year 2100 divides by 100 but not by 400, so it has no 29 February.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalClockAdvance,
    testing::Values(AdvanceCase{"minute", at(2024, 1, 1, 0, 0, 59), 1, at(2024, 1, 1, 0, 1, 0)},
                    AdvanceCase{"midnight", at(2024, 1, 31, 23, 59, 30), 30, at(2024, 2, 1, 0, 0, 0)},
                    AdvanceCase{"leap_day", at(2024, 2, 28, 12, 0, 0), 86400, at(2024, 2, 29, 12, 0, 0)},
                    AdvanceCase{"no_leap_day", at(2023, 2, 28, 12, 0, 0), 86400, at(2023, 3, 1, 12, 0, 0)},
                    AdvanceCase{"new_year", at(2023, 12, 31, 23, 0, 0), 3600, at(2024, 1, 1, 0, 0, 0)},
                    AdvanceCase{"backwards_over_a_month", at(2024, 3, 1, 0, 0, 10), -11, at(2024, 2, 29, 23, 59, 59)},
                    AdvanceCase{"a_year_of_days", at(2024, 1, 1, 0, 0, 0), 366LL * 86400, at(2025, 1, 1, 0, 0, 0)},
                    AdvanceCase{"century_rule", at(2100, 2, 28, 0, 0, 0), 86400, at(2100, 3, 1, 0, 0, 0)}),
    [](const testing::TestParamInfo<AdvanceCase>& info) { return std::string(info.param.what); });

TEST(LocalClock, SetNormalisesOutOfRangeFields) {
  LocalClock clock;
  // 32 January carries to 1 February, and hour 24 then carries to the 2nd.
  clock.set(at(2024, 1, 32, 24, 0, 0));  // 32 January, hour 24
  EXPECT_EQ(clock.now(), at(2024, 2, 2, 0, 0, 0));
  clock.set({.second = 0, .minute = 0, .hour = 0, .dayOfMonth = 1, .month = 12, .year = 124});  // month 13
  EXPECT_EQ(clock.now(), at(2025, 1, 1, 0, 0, 0));
}

TEST(LocalClock, RealByDefaultAndAdvancingFreezesIt) {
  LocalClock clock;
  const std::time_t before = std::time(nullptr);
  const CalendarTime now = clock.now();
  std::tm asked{};
  asked.tm_sec = now.second;
  asked.tm_min = now.minute;
  asked.tm_hour = now.hour;
  asked.tm_mday = now.dayOfMonth;
  asked.tm_mon = now.month;
  asked.tm_year = now.year;
  // -1 leaves it to mktime to work out whether daylight saving applies. A fixed 0 could shift the
  // result by an hour in summer.
  asked.tm_isdst = -1;
  // mktime reads the fields as local time, so this also fails if the clock answers in another
  // zone. Five seconds leave room for a slow run.
  EXPECT_LE(std::abs(std::difftime(std::mktime(&asked), before)), 5.0);

  clock.advance(60);
  EXPECT_TRUE(clock.isSet());
  const CalendarTime frozen = clock.now();
  EXPECT_EQ(clock.now(), frozen);
  clock.useRealTime();
  EXPECT_FALSE(clock.isSet());
}
