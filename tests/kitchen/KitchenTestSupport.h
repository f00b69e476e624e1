/*
 * Gives the kitchen tests short stage constants and accessors that return each kitchen's tables by
 * reference, so a case row can store &first() as a pointer.
 */
#pragma once
// Short names the kitchen tests share.
#include "game/kitchen/KitchenTables.h"

namespace kitchen::test {

inline constexpr FoodStage RAW = FoodStage::STAGE_RAW;
inline constexpr FoodStage COOKED = FoodStage::STAGE_COOKED;
inline constexpr FoodStage BURNT = FoodStage::STAGE_BURNT;
inline constexpr FoodStage CHOPPED = FoodStage::STAGE_CHOPPED;

inline const KitchenTables& first() { return firstKitchenTables(); }
inline const KitchenTables& second() { return secondKitchenTables(); }

}  // namespace kitchen::test
