/*
 * Turns calendar fields into one count of wall-clock seconds and back, so that moving the clock is
 * plain addition. Setting stores the count, advancing adds to it, and reading expands it into
 * fields again; with no count stored, reading asks the operating system for local time.
 */
#include "engine/services/LocalClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

using namespace std::chrono;

constexpr std::int64_t kSecondsPerDay = 86400;

// Rounds down where plain division rounds towards zero, so times before 1970 fall on the right
// day: floorDiv(-1, 86400) is -1, not 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::int64_t toWallSeconds(const CalendarTime& t) {
  // Normalise the month first, then let day, hour, minute and second carry.
  std::int64_t months = std::int64_t{t.year} * 12 + t.month;
  const int y = static_cast<int>(floorDiv(months, 12)) + 1900;
  // Month 12 of year 125 makes months 1512, which gives y = 2026 and m = 1, the following January.
  const unsigned m = static_cast<unsigned>(months - floorDiv(months, 12) * 12) + 1;
  const sys_days firstOfMonth{year{y} / month{m} / day{1}};
  // The day is added as a count, so day 0 is the last day of the month before.
  const std::int64_t days = firstOfMonth.time_since_epoch().count() + (t.dayOfMonth - 1);
  return days * kSecondsPerDay + std::int64_t{t.hour} * 3600 + std::int64_t{t.minute} * 60 + t.second;
}

CalendarTime fromWallSeconds(std::int64_t s) {
  const std::int64_t days = floorDiv(s, kSecondsPerDay);
  const std::int64_t rest = s - days * kSecondsPerDay;
  const year_month_day date{sys_days{std::chrono::days{days}}};
  CalendarTime t;
  t.year = static_cast<int>(date.year()) - 1900;
  t.month = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  t.dayOfMonth = static_cast<int>(static_cast<unsigned>(date.day()));
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest % 3600 / 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

CalendarTime realLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_sec, local.tm_min, local.tm_hour, local.tm_mday, local.tm_mon, local.tm_year};
}

}  // namespace

CalendarTime LocalClock::now() const { return fixed_ ? fromWallSeconds(*fixed_) : realLocalTime(); }

void LocalClock::set(const CalendarTime& time) { fixed_ = toWallSeconds(time); }

void LocalClock::advance(std::int64_t seconds) {
  if (!fixed_) fixed_ = toWallSeconds(realLocalTime());
  *fixed_ += seconds;
}

}  // namespace engine
