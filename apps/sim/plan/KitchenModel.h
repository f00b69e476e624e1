#pragma once
// A quick forward model of a kitchen for the planning test player. From
// what the screen shows it plays actions ahead in time: the walk the route
// table gives, the arrival at the target (pick, load, take, serve, throw
// away), the units cooking and burning by their cook times, the customers'
// patience running out. It knows no customer that has not come yet and no
// random draw; a plan is scored by what the model says it earns.
#include <array>
#include <vector>

#include "sim/plan/KitchenSnapshot.h"
#include "game/kitchen/HeroineHands.h"
#include "game/kitchen/KitchenTables.h"
#include "game/kitchen/StationUnit.h"

namespace sim {

inline constexpr double kNever = 1e9;

// What the level asks of the player, read off its targets panel.
struct LevelAims {
  bool noDustbin = false;
  bool noLostCustomer = false;
  int coinsMissing = 0;
  int customersMissing = 0;
  int dishMissing = 0;
  kitchen::DishId targetDish = kitchen::kNoDish;
  float patienceRate = 2.5f;  // percent a second when no bar has been measured
  double meanWalk = 2;        // seconds, over the kitchen's routes
};

struct ModelUnit {
  const kitchen::StationDef* station = nullptr;
  kitchen::UnitState state = kitchen::UnitState::UNIT_EMPTY;
  kitchen::DishId dish = kitchen::kNoDish;
  double readyAt = kNever;  // while cooking
  double burnAt = kNever;   // while cooking or ready, at a station that burns
  bool usable = true;       // its tool is unlocked, as far as the player knows
};

struct ModelCustomer {
  int character = 0;
  int seat = 0;
  double servableFrom = 0;  // its taps are taken from here on
  double drainFrom = 0;     // its bar runs down from here on
  float patience0 = 100;    // the bar at drainFrom
  float rate = 0;           // percent a second
  std::array<kitchen::DishId, 3> slot{};  // [1..2] still wanted
  int bill = 0;
  bool done = false;  // served in full
  bool gone = false;  // its patience ran out

  float patienceAt(double t) const;
  double leavesAt() const;
  bool wants(kitchen::DishId dish) const { return slot[1] == dish || slot[2] == dish; }
  bool present(double t) const { return !done && !gone && t < leavesAt(); }
};

struct ModelTally {
  double coins = 0;
  int served = 0;      // customers served in full
  int targetDishes = 0;
  int lost = 0;
  int burnt = 0;
  int thrown = 0;
};

// Which item in the kitchen goes to each order slot shown: the most pressing
// customer first takes what the hands hold, then what the units cook, then
// the tea, each item only where it can still arrive in time.
enum class SupplyKind { None, Hand, Unit, Tea };
struct SlotCover {
  std::size_t customer = 0;  // index into KitchenModel::customers()
  kitchen::DishId dish = kitchen::kNoDish;
  SupplyKind kind = SupplyKind::None;
  int index = 0;  // the hand or the unit
};
struct Coverage {
  std::vector<SlotCover> slots;
  std::array<bool, 3> handUsed{};
  std::vector<bool> unitUsed;
  bool teaUsed = false;
};

class KitchenModel {
 public:
  KitchenModel(const kitchen::KitchenTables& tables, const KitchenSnapshot& seen, const LevelAims& aims,
               const std::vector<bool>& usableUnits);

  const kitchen::KitchenTables& tables() const { return *tables_; }
  const LevelAims& aims() const { return aims_; }
  double now() const { return t_; }
  int point() const { return point_; }
  const kitchen::HeroineHands& hands() const { return hands_; }
  int freeHands() const { return (hands_.busy(1) ? 0 : 1) + (hands_.busy(2) ? 0 : 1); }
  const std::vector<ModelUnit>& units() const { return units_; }
  const std::vector<ModelCustomer>& customers() const { return customers_; }
  TeaState tea() const { return tea_; }
  double teaReadyAt() const { return teaReadyAt_; }
  const ModelTally& tally() const { return tally_; }

  // Seconds of the walk from the stop point she stands on to the target.
  double walkTo(kitchen::ActionCode code) const;
  int pointOf(kitchen::ActionCode code) const;
  // Plays one action: the walk, then its arrival.
  void act(kitchen::ActionCode code);
  // Lets time pass with the heroine standing.
  void waitUntil(double t);
  // The next moment something changes by itself, or kNever.
  double nextEvent() const;
  Coverage coverage() const;
  // What the model's future is worth: coins earned, what is under way for
  // the orders shown, less what was lost, burnt or thrown away.
  double value() const;

 private:
  void advance(double t);
  void arriveAtUnit(int unitIndex);
  void arriveAtCustomer(int character);
  void pickUp(kitchen::DishId dish);
  void throwAway();
  double itemWorth(kitchen::DishId dish, kitchen::FoodStage stage, bool onUnit) const;

  const kitchen::KitchenTables* tables_;
  LevelAims aims_;
  double t_ = 0;
  int point_ = 0;
  kitchen::HeroineHands hands_;
  std::vector<ModelUnit> units_;
  std::vector<ModelCustomer> customers_;
  kitchen::DishId teaDish_ = kitchen::kNoDish;
  TeaState tea_ = TeaState::None;
  double teaReadyAt_ = kNever;
  double teaBrewSeconds_ = 0;
  ModelTally tally_;
};

// --- recipe knowledge from the kitchen's tables ---

// The station that takes the dish at this stage, with the stage it leaves
// at; nothing when the dish is not cooked further from there.
struct CookStep {
  const kitchen::StationDef* station = nullptr;
  kitchen::FoodStage leavesAt = kitchen::FoodStage::STAGE_COOKED;
};
CookStep cookStepFor(const kitchen::KitchenTables& tables, kitchen::DishId dish, kitchen::FoodStage stage);
// Station passes still needed before the dish can be served (0: servable);
// -1 when it never can be (burnt, or no station takes it).
int passesLeft(const kitchen::KitchenTables& tables, kitchen::DishId dish, kitchen::FoodStage stage);
// The code where a raw dish is picked up (its panel, the tray, the tea
// machine), or 0.
kitchen::ActionCode sourceOf(const kitchen::KitchenTables& tables, kitchen::DishId dish);
// The stage a dish comes off this station at when it is ready.
kitchen::FoodStage leavesStation(const kitchen::StationDef& station, kitchen::DishId dish);
// The cycle of a unit loaded now in normal play.
kitchen::CookTimeline normalCycle(const kitchen::StationDef& station);
// Seconds of the walk between two stop points (0 at the same point).
double walkSeconds(const kitchen::KitchenTables& tables, int from, int to);

}  // namespace sim
