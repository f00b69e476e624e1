#pragma once
// The reward wheel's data: the prize under the pointer for each stop angle
// and the stop angles a spin may draw, by the spins already made in the
// current cycle of 12. The wheel art places each prize so that a clockwise
// turn by its stop angle brings it under the pointer.
#include <span>

#include "game/shell/GameState.h"

namespace game {

struct WheelPrize {
  int stopAngle;  // degrees turned clockwise; a multiple of 60
  int amount;
  CurrencyKind kind;
  const char* light;   // the glow behind the prize panel
  const char* number;  // the amount's picture on the prize panel
  float tailTargetX;   // where the flying tail meets the top bar's icon
};

// The prize of the band the angle falls in: [60k, 60k + 60) for k = 1..5;
// below 60 and from 360 on it is the 50 coins of angle 360.
const WheelPrize& WheelPrizeAt(float stopAngle);

// The stop angles the wheel may draw from, in table order (2, 4 or 6 of
// them), for a spin count 0..12 (clamped).
std::span<const int> AllowedStopAngles(int spinCount);

}  // namespace game
