/*
 * Holds the wheel's fixed data and two lookups: stop angle to prize, and spins made in the cycle
 * to the angles on offer. Both return views of constant tables, so callers may keep them.
 */
#include "game/screens/WheelSpineTables.h"

#include <array>
#include <cmath>

#include "game/shell/ValueRanges.h"

namespace game {
namespace {

constexpr const char* kCoinLight = "25_6_19_VKT_SpineCoinligth.png";
constexpr const char* kDiamondLight = "25_6_19_VKT_SpineDimondligth.png";
constexpr const char* kGroceryLight = "25_6_19_VKT_SpineGrocligth.png";
constexpr float kCoinIconX = 385;
constexpr float kDiamondIconX = 545;
constexpr float kGroceryIconX = 705;
constexpr int kBandDegrees = 60;

// Indexed by band: band 0 is the full turn.
constexpr std::array<WheelPrize, 6> kPrizeByBand{{
    {360, 50, CURRENCY_COINS, kCoinLight, "25_6_19_VKT_SpinecollectNum1.png", kCoinIconX},
    {60, 10, CURRENCY_DIAMONDS, kDiamondLight, "25_6_19_VKT_SpinecollectNum2.png", kDiamondIconX},
    {120, 20, CURRENCY_GROCERY, kGroceryLight, "25_6_19_VKT_SpinecollectNum3.png", kGroceryIconX},
    {180, 100, CURRENCY_COINS, kCoinLight, "25_6_19_VKT_SpinecollectNum4.png", kCoinIconX},
    {240, 10, CURRENCY_GROCERY, kGroceryLight, "25_6_19_VKT_SpinecollectNum5.png", kGroceryIconX},
    {300, 5, CURRENCY_DIAMONDS, kDiamondLight, "25_6_19_VKT_SpinecollectNum6.png", kDiamondIconX},
}};

// Each row has room for six angles, but only the first `count` are real; the rest are zeros.
struct AllowedAngles {
  int lastSpinCount;  // the row serves spin counts up to this one
  std::array<int, 6> angles;
  int count;
};

// Rows must stay in rising order because the first match wins: 4 spins take the first row, 5 the
// second, 9 the third.
constexpr std::array<AllowedAngles, 3> kAllowedBySpinCount{{
    {4, {180, 360}, 2},
    {8, {180, 240, 300, 360}, 4},
    {12, {60, 120, 180, 240, 300, 360}, 6},
}};

}  // namespace

// The negated test also sends NaN to band 0. An angle of 240 gives 240 / 60 = 4, the 10 groceries.
const WheelPrize& WheelPrizeAt(float stopAngle) {
  if (!(stopAngle >= 0) || stopAngle >= 360) return kPrizeByBand[0];
  return kPrizeByBand[static_cast<std::size_t>(std::floor(stopAngle / kBandDegrees))];
}

std::span<const int> AllowedStopAngles(int spinCount) {
  const int count = ClampSpinCount(spinCount);
  for (const AllowedAngles& row : kAllowedBySpinCount) {
    if (count <= row.lastSpinCount) return {row.angles.data(), static_cast<std::size_t>(row.count)};
  }
  return {};
}

}  // namespace game
