/*
 * Reads a whole text as one finite number, holds it against a range, and words a refusal from that
 * same range. readInt narrows the caller's range to int and goes through readNumber, so both share
 * one set of checks and one form of message.
 */
#include "hostlib/NumberArgs.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace sim {
namespace {

std::string bound(double value) {
  // Whole bounds are printed as integers because %g keeps six significant digits: 4294967295 would
  // read 4.29497e+09.
  if (value == std::trunc(value) && std::fabs(value) < 1e15) return std::to_string(std::int64_t(value));
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string described(const NumberRange& range) {
  return std::string(range.whole ? "a whole number" : "a number") + " in " + bound(range.low) + ".." +
         bound(range.high);
}

}  // namespace

std::optional<double> readNumber(std::string_view text, const NumberRange& range, std::string& why) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops quietly at trailing text ("12x") and accepts inf and nan, so both need their
  // own test.
  const bool parsed = !text.empty() && error == std::errc() && stop == end && std::isfinite(value);
  if (parsed && value >= range.low && value <= range.high && (!range.whole || value == std::trunc(value)))
    return value;
  why = std::string(text) + " is not " + described(range);
  return std::nullopt;
}

std::optional<int> readInt(std::string_view text, const NumberRange& range, std::string& why) {
  const NumberRange inInt{std::fmax(range.low, kIntRange.low), std::fmin(range.high, kIntRange.high), true};
  const std::optional<double> value = readNumber(text, inInt, why);
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace sim
