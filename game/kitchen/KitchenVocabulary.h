#pragma once
// The words both kitchens speak: dish ids, action codes, the stages of a
// carried dish, the states of a station unit, the heroine's hands, patience
// bands, customer states, tutorial steps, cook modes and station kinds.
// The numbers are fixed: they live in node tags and index the price tables.
#include <type_traits>

namespace kitchen {

// A tappable target. Each kitchen numbers its own (kitchen::pa, kitchen::cp).
using ActionCode = int;

// Dishes are numbered from 1; 0 is "no dish" (an empty hand, a served slot).
using DishId = int;
inline constexpr DishId kNoDish = 0;

enum class FoodStage : int {
  STAGE_RAW = 1,      // "_un": as picked
  STAGE_COOKED = 2,   // "_fry": taken from a ready unit
  STAGE_BURNT = 3,    // "_brn": taken from a burnt unit; matches no order
  STAGE_CHOPPED = 4,  // "_chp": dish 10 off the chopping board (first kitchen only)
};

// Held in the tag of the unit's node.
enum class UnitState : int {
  UNIT_EMPTY = 0,
  UNIT_COOKING = 1,
  UNIT_READY = 2,
  UNIT_BURNT = 3,
};

// (hand 1 busy ? 1 : 0) + (hand 2 busy ? 2 : 0); hand 1 is the left hand.
enum class HandsState : int {
  HANDS_EMPTY = 0,
  HANDS_LEFT = 1,
  HANDS_RIGHT = 2,
  HANDS_BOTH = 3,
};

// Column of the price table.
enum class PatienceBand : int {
  BAND_HIGH = 1,  // patience above 60 %
  BAND_MID = 2,   // above 30 % and at most 60 %
  BAND_LOW = 3,   // at most 30 %
};

// Not stored: read from the customer's tag, lock and bubble.
enum class CustState { CUST_ABSENT, CUST_GREETING, CUST_WAITING, CUST_LEAVING };

// The values of the guided first cooking's step counter.
enum class TutorialStep : int {
  STEP_TAP_FOOD = 0,
  STEP_TAP_STATION = 1,
  STEP_TAP_FRYER = 3,  // first kitchen only: dish 10 after chopping
  STEP_TAP_CUSTOMER = 5,
  STEP_WAIT = 100,
};

// Listed in precedence order: the first that holds (and that the station has
// timings for) wins when a unit is loaded.
enum class CookMode { COOK_TUTORIAL, COOK_NO_BURNING, COOK_QUICK, COOK_NORMAL };

enum class StationKind {
  // first kitchen
  STATION_STOVE,
  STATION_MIXTURE,
  STATION_DEEPFRY,
  STATION_TANDOOR,
  STATION_CHOPB,
  // second kitchen
  STATION_GRILL,
  STATION_MOMO,
  STATION_FPAN,
  STATION_OVEN,
  STATION_SOUP,
};

// The heroine's four figures: standing and acting, walking down, along a
// row, walking up.
enum class GirlView { GirlStand, GirlFront, GirlSide, GirlBack };

template <class E>
requires std::is_enum_v<E>
constexpr int toInt(E e) { return static_cast<int>(e); }

// A dish taken from a unit gets the stage of the unit's state number.
constexpr FoodStage stageTakenFrom(UnitState s) { return static_cast<FoodStage>(toInt(s)); }

constexpr HandsState handsStateOf(bool hand1Busy, bool hand2Busy) {
  return static_cast<HandsState>((hand1Busy ? 1 : 0) + (hand2Busy ? 2 : 0));
}

}  // namespace kitchen
