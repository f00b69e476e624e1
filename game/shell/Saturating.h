#pragma once
// Every saved counter the game raises or lowers (currencies, lifetime totals,
// stocks) changes through this helper: a damaged or hand-edited store may
// hold a counter at the int limit, and the sum must stop there instead of
// overflowing.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

constexpr int SaturatingAdd(int value, std::int64_t delta) {
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  // Any delta wider than the int range saturates alike; clamping it first
  // keeps the 64-bit sum itself from overflowing.
  const std::int64_t step = std::clamp(delta, kMin - kMax, kMax - kMin);
  return static_cast<int>(std::clamp(std::int64_t{value} + step, kMin, kMax));
}

}  // namespace game
