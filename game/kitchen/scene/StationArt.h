#pragma once
// What a station shows beyond the steps every station shares. The shared
// scene sets the unit's state and tag, its dish pictures, smoke, bubble and
// timer, the ready beep and blink; a station's art adds its own parts (the
// stove's pan and flame, the mixer's frames and shaking, the board's knife)
// at the moments of a cycle.
#include <string>

#include "engine/core/Geometry.h"
#include "game/kitchen/KitchenTables.h"
#include "game/kitchen/StationUnit.h"
#include "game/kitchen/scene/KitchenNodes.h"

namespace kitchen {

struct UnitView {
  const KitchenTables& tables;
  const KitchenNodes& nodes;
  const std::string& packPath;  // prefix of the pack's pictures (second kitchen)
  const StationDef& station;
  int unitIndex = 0;
  int unitInStation = 0;  // 1 or 2
  DishId dish = kNoDish;
  CookTiming times{};  // the running cycle's times (at the load and after)
  CookMode mode = CookMode::COOK_NORMAL;  // the running cycle's mode

  engine::Node* node(std::string_view field) const { return nodes.find(field, unitIndex); }
  // A station part indexed 1..2 within its station (StovePan, ChopKnife).
  engine::Node* part(std::string_view field) const { return nodes.find(field, unitInStation); }
  // Where the layout put a node at the build.
  engine::Vec2 restPosition(std::string_view field, int index) const;
};

class StationArt {
 public:
  virtual ~StationArt() = default;
  // The dish is on the unit, its raw picture shown.
  virtual void loaded(const UnitView& /*unit*/) const {}
  // The timer starts (0.5 s after the load).
  virtual void started(const UnitView& /*unit*/) const {}
  // The dish is ready, its ready picture shown.
  virtual void ready(const UnitView& /*unit*/) const {}
  // The dish is being taken, before it is handed over.
  virtual void taken(const UnitView& /*unit*/) const {}
};

}  // namespace kitchen
