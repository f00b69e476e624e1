#pragma once
// The heroine's walk from the stop point she stands on to a goal, planned
// from the kitchen's tables: the legs in time order, each with the figure
// that shows it, its mirroring, its start time and duration and the depth
// it sets, then how she stands at the goal. The scene turns a plan into
// timed sequences on the four figures; `T` is what SetMove returns.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/kitchen/KitchenTables.h"

namespace kitchen {

struct WalkLeg {
  int from = 0;
  int to = 0;
  engine::Vec2 start{};
  engine::Vec2 end{};
  GirlView view = GirlView::GirlSide;
  float scaleX = 1;  // -1: GirlSide walking left
  float startTime = 0;
  float duration = 0;
  std::optional<int> depth = std::nullopt;  // set on all four figures when the leg starts
};

struct WalkPlan {
  float T = 0;  // the walk's length; 0 when nothing moves
  // Started on the three walking figures at every call, whatever else
  // happens.
  std::string_view runAnimation;
  std::vector<WalkLeg> legs;  // empty when nothing moves
  int goal = 0;
  engine::Vec2 goalPos{};
  float standScaleX = 1;
  std::optional<int> standDepth = std::nullopt;
  // The rest animation is played once on GirlStand when the walk ends.
  bool idleRestart = false;

  bool moves() const { return !legs.empty(); }
  // Where GirlPos stands `t` seconds after the call: the end of the last
  // finished leg (`before` until the first leg ends).
  engine::Vec2 girlPosAt(float t, engine::Vec2 before) const;
};

// The stop point (1..N, never the start point 0) at exactly this spot, or 0.
int stopPointAt(const WalkTables& walk, engine::Vec2 girlPos);

const GoalRule* goalRule(const WalkTables& walk, int point);
const WalkRoute* findRoute(const WalkTables& walk, int from, int to);

// SetMove: the walk from GirlPos to `goal`. Nothing moves (T = 0) when the
// goal is not a goal of this kitchen, when she already stands there, or when
// she stands on no stop point the table knows.
WalkPlan planWalk(const KitchenTables& tables, engine::Vec2 girlPos, int goal, HandsState hands);

}  // namespace kitchen
