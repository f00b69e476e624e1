#pragma once
// Numbers typed on a host's command line or in its scripts. One rule for
// every command and option: a finite decimal (never nan or inf) inside the
// range that command takes, and whole where it counts or indexes. Anything
// else is refused with a message naming the value and the range, so that a
// script line fails as a bad line instead of acting on a value no one meant.
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

struct NumberRange {
  double low;
  double high;
  bool whole;
};

inline constexpr NumberRange kIntRange{std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), true};
// The random seed: an unsigned 32-bit number.
inline constexpr NumberRange kSeedRange{0, 4294967295.0, true};
// For comparing values, not for acting on them.
inline constexpr NumberRange kAnyNumber{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                                        false};

// The number `text` holds, or nothing with `why` saying, e.g.,
// "1e10 is not a whole number in -2147483648..2147483647".
std::optional<double> readNumber(std::string_view text, const NumberRange& range, std::string& why);
// The same for a whole range inside int.
std::optional<int> readInt(std::string_view text, const NumberRange& range, std::string& why);

}  // namespace sim
