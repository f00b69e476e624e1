#pragma once
// The planning test player's eyes on a running kitchen. The nodes it reads
// are looked up once, when the kitchen is handed over; each look then
// reads what they show into a KitchenSnapshot: the heroine's figure and the
// items her hands show, each unit's state (its tag, as its art shows it),
// the dish picture on it and its timer bubble, the customers' hit boxes,
// order bubbles, dish pictures, ticks and patience bars, the tea machine,
// the targets panel, the clock and the star bar. It also knows where each
// target can be tapped without touching another one.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "sim/plan/KitchenSnapshot.h"
#include "engine/core/Node.h"
#include "game/kitchen/KitchenTables.h"

namespace engine {
class Sprite;
class SkeletonNode;
class Label;
class Progressable;
}  // namespace engine

namespace kitchen {
class KitchenScene;
}

namespace sim {

class KitchenScreen {
 public:
  explicit KitchenScreen(kitchen::KitchenScene& kitchen);

  const kitchen::KitchenTables& tables() const { return tables_; }

  // What the screen shows now; `now` counts the player's seconds.
  KitchenSnapshot look(double now);
  // The tick of a queued target shows (a customer's: the tick of its seat).
  bool tickShown(kitchen::ActionCode code) const;
  // The tea machine is busy (brewing, or its cup ready).
  bool teaBusy() const;
  // A brew the player started now: its cup is ready after the table's time.
  void brewStarted(double now);
  // A point in world space inside the target's tap area and inside no other
  // target's, nor any button of the heads-up display; none when there is
  // no such point or the target is off screen.
  std::optional<engine::Vec2> tapPoint(kitchen::ActionCode code) const;

 private:
  struct CustomerNodes {
    engine::Ref<engine::Node> hitBox;
    engine::Ref<engine::Node> bubble;
    engine::Ref<engine::Node> bar;
    std::array<engine::Ref<engine::Node>, 3> slot;
    std::array<engine::Ref<engine::Node>, 3> tick;
  };
  struct UnitNodes {
    engine::Ref<engine::Node> unit;
    engine::Ref<engine::Node> dish;
    engine::Ref<engine::Node> timer;
  };
  // A customer's patience bar as it was first seen running.
  struct PatienceMark {
    int seat = 0;
    double at = 0;
    float percent = 0;
  };

  void readHands(KitchenSnapshot& seen) const;
  void readUnits(KitchenSnapshot& seen) const;
  void readCustomers(KitchenSnapshot& seen);
  void readTea(KitchenSnapshot& seen) const;
  void readTargetKinds();
  void readTargets(KitchenSnapshot& seen) const;
  int seatOf(int character) const;
  std::vector<engine::Rect> tapAreas(kitchen::ActionCode code) const;

  const kitchen::KitchenTables& tables_;
  engine::Ref<engine::Node> kitchen_;
  engine::Ref<engine::Node> girl_;
  std::vector<engine::Ref<engine::Node>> ticks_;  // [tick number]
  std::vector<UnitNodes> units_;                  // [unit index]
  std::vector<CustomerNodes> customers_;          // [character]
  engine::Ref<engine::Node> teaMachine_;
  engine::Ref<engine::Node> clock_;
  engine::Ref<engine::Node> starBar_;
  std::array<engine::Ref<engine::Node>, 3> targetSlot_, targetIcon_, targetLabel_;
  std::vector<engine::Ref<engine::Node>> avoid_;  // heads-up buttons
  // [code] the tap area and its second node (a customer's order bubble)
  std::vector<std::array<engine::Ref<engine::Node>, 2>> areas_;

  std::map<std::string, std::tuple<int, kitchen::DishId, kitchen::FoodStage>> handSlots_;
  std::map<std::string, kitchen::DishId, std::less<>> orderPictures_;
  std::vector<std::map<std::string, kitchen::DishId, std::less<>>> unitPictures_;  // [unit index]
  std::array<int, 3> targetKinds_{};  // [panel slot] the kind it counts, 0 for none
  kitchen::DishId targetDish_ = kitchen::kNoDish;
  std::vector<PatienceMark> patience_;  // [character]
  std::optional<double> brewReadyAt_;
  kitchen::ActionCode teaCode_ = 0;
};

}  // namespace sim
