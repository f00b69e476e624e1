#pragma once
// The local calendar clock: the only engine service that reads real time
// (game time runs on frames). Fields follow struct tm: month is 0..11 and
// year counts years since 1900.
//
// By default it answers the real local time. Tests and the headless host
// set() it to a calendar time; it then stays frozen there until advanced or
// set again. Set times are plain wall-clock calendar values (no time zone or
// daylight-saving shifts); advance() keeps the calendar right across days,
// months, leap years and years. Out-of-range fields given to set() are
// normalised the way mktime does (day 32 of January is 1 February).
#include <cstdint>
#include <optional>

namespace engine {

struct CalendarTime {
  int second = 0;      // 0..59 (60 only from a real leap second)
  int minute = 0;      // 0..59
  int hour = 0;        // 0..23
  int dayOfMonth = 1;  // 1..31
  int month = 0;       // 0..11
  int year = 70;       // years since 1900

  bool operator==(const CalendarTime&) const = default;
};

class LocalClock {
 public:
  CalendarTime now() const;

  void set(const CalendarTime& time);
  // Moves a set clock by `seconds` (may be negative). A real clock is first
  // frozen at the current real time, then moved.
  void advance(std::int64_t seconds);
  void useRealTime() { fixed_.reset(); }
  bool isSet() const { return fixed_.has_value(); }

 private:
  // Seconds since 1970-01-01 00:00 on the wall-clock calendar.
  std::optional<std::int64_t> fixed_;
};

}  // namespace engine
