#pragma once
// One station unit's life, the same at every station of both kitchens:
// loaded from a hand, cooking, ready, burning, burnt, taken. The cook mode is
// fixed at the load and gives the cycle's timeline from the station's cook
// times; the scene runs that timeline on the unit's nodes and reports the
// ready and burnt moments back here.
#include <optional>
#include <string>

#include "game/kitchen/HeroineHands.h"
#include "game/kitchen/KitchenFlags.h"
#include "game/kitchen/KitchenTables.h"

namespace kitchen {

// Shared timings of every cycle.
inline constexpr float kTimerDelay = 0.5f;  // the bubble grows; then the timer starts
inline constexpr float kBubbleScaleSeconds = 0.5f;
inline constexpr int kReadyBlinkPulses = 17;
inline constexpr float kReadyBlinkHalfPulse = 0.2f;  // to 0.9, then back to 1

// The first mode of the precedence (tutorial, no burning, quick, normal)
// whose flag holds and for which the station has cook times.
CookMode chooseCookMode(const StationDef& station, const CookFlags& flags);
const CookTiming* cookTiming(const StationDef& station, CookMode mode);

// The tea machine's times for the brew that starts now (no-burning does not
// touch the tea).
const TeaTiming* teaTiming(const KitchenTables& tables, const CookFlags& flags);

// One cycle, in seconds from the load.
struct CookTimeline {
  float timerStart = kTimerDelay;
  float readyAt = 0;
  std::optional<float> burntAt = std::nullopt;
  float bubbleFullUntil = 0;  // the bubble is at full size from timerStart until here
  float bubbleGoneAt = 0;
  float mark = 100;  // where the timer stands at the ready moment
  bool readyBlink = false;
  float blinkEndsAt = 0;  // 0 without a blink
  bool tutorialHint = false;
  float workFrameSeconds = 0;

  // The state of a unit nobody takes from.
  UnitState stateAt(float secondsSinceLoad) const;
};

CookTimeline cookTimeline(const CookTiming& times);

// Which dish a load takes, and from which hand: the station's dishes in
// their list order decide first, then hand 1 before hand 2.
struct LoadChoice {
  DishId dish = kNoDish;
  int hand = 0;
};
std::optional<LoadChoice> chooseLoad(const StationDef& station, const HeroineHands& hands);

struct TakenDish {
  DishId dish = kNoDish;
  FoodStage stage = FoodStage::STAGE_COOKED;
};

class StationUnit {
 public:
  explicit StationUnit(const StationDef& station) : station_(&station) {}

  const StationDef& station() const { return *station_; }
  UnitState state() const { return state_; }
  DishId food() const { return food_; }
  std::optional<CookMode> mode() const { return mode_; }

  // EMPTY -> COOKING with a dish the station accepts; false otherwise.
  bool load(DishId dish, CookMode mode);
  // COOKING -> READY.
  bool markReady();
  // READY -> BURNT, only where the cycle's mode has a burn phase.
  bool markBurnt();
  // Ready, or burnt at a station that burns.
  bool canTake() const;
  // READY or BURNT -> EMPTY: the dish at the stage it leaves at.
  std::optional<TakenDish> take();

 private:
  const StationFood* loadedFood() const;

  const StationDef* station_;
  UnitState state_ = UnitState::UNIT_EMPTY;
  DishId food_ = kNoDish;
  std::optional<CookMode> mode_;
};

// The picture of a unit's dish in a state: raw while cooking (the first
// frame where the dish animates), then ready, then burnt; "" where the
// station has none.
std::string unitDishPicture(const StationDef& station, DishId dish, UnitState state);

// The station visit at the end of a walk to a unit.
enum class VisitKind { Took, Loaded, Nothing };
struct VisitResult {
  VisitKind kind = VisitKind::Nothing;
  int hand = 0;  // the hand that received or gave the dish
  DishId dish = kNoDish;
  FoodStage stage{};                      // Took: the stage the dish came off at
  CookMode mode = CookMode::COOK_NORMAL;  // Loaded: the cycle's mode
  CookTimeline timeline;                  // Loaded: the cycle to run
};

// The take: the dish goes into the first free hand when the unit can give
// it and a hand is free; otherwise nothing changes.
VisitResult takeFromUnit(StationUnit& unit, HeroineHands& hands);
// The station's load operation: an empty unit takes the first dish of its
// list that a hand holds at the stage it needs (hand 1 before hand 2), and
// that hand empties; otherwise nothing changes.
VisitResult loadUnit(StationUnit& unit, HeroineHands& hands, const CookFlags& flags);

// Takes the dish with a free hand when the unit can give it; loads it when
// it is empty and a hand holds a dish it accepts; otherwise changes nothing.
VisitResult visitUnit(StationUnit& unit, HeroineHands& hands, const CookFlags& flags);

}  // namespace kitchen
