/*
 * Plans a walk by looking up the ready-made route between two stop points and laying its legs end
 * to end on one clock. planWalk finds where she stands with stopPointAt, takes the route from
 * findRoute, and gives each leg its view, mirroring, depth and start time. The plan is plain data;
 * girlPosAt later reads it to tell how far she has got.
 */
#include "game/kitchen/Walking.h"

#include <algorithm>

namespace kitchen {
namespace {

// Legs along a row run sideways; vertical legs show the back going up and
// the front coming down.
void chooseView(WalkLeg& leg) {
  if (leg.start.y == leg.end.y) {
    leg.view = GirlView::GirlSide;
    leg.scaleX = leg.end.x < leg.start.x ? -1.0f : 1.0f;
  } else {
    leg.view = leg.end.y > leg.start.y ? GirlView::GirlBack : GirlView::GirlFront;
    leg.scaleX = 1.0f;
  }
}

// Matches the row by exact y. A vertical leg, or a height the table does not list, gives nothing,
// and that leg then sets no depth.
std::optional<int> rowDepth(const WalkTables& walk, const WalkLeg& leg) {
  if (leg.view != GirlView::GirlSide) return std::nullopt;
  for (const RowDepth& r : walk.rowDepth) {
    if (r.y == leg.start.y) return r.depth;
  }
  return std::nullopt;
}

}  // namespace

engine::Vec2 WalkPlan::girlPosAt(float t, engine::Vec2 before) const {
  engine::Vec2 at = before;
  for (const WalkLeg& leg : legs) {
    // The small tolerance absorbs rounding in the summed times: with legs of 0.5 and 0.25 s, t =
    // 0.5 gives the first leg's end and t = 0.75 the second's.
    if (t + 1e-6f < leg.startTime + leg.duration) break;
    at = leg.end;
  }
  return at;
}

int stopPointAt(const WalkTables& walk, engine::Vec2 girlPos) {
  for (std::size_t i = 1; i < walk.WayPoint.size(); ++i) {
    // Exact comparison works for positions copied from WayPoint, as the leg ends are; a spot
    // between two points yields 0.
    if (walk.WayPoint[i] == girlPos) return static_cast<int>(i);
  }
  return 0;
}

const GoalRule* goalRule(const WalkTables& walk, int point) {
  const auto it =
      std::find_if(walk.goals.begin(), walk.goals.end(), [&](const GoalRule& g) { return g.point == point; });
  return it == walk.goals.end() ? nullptr : &*it;
}

const WalkRoute* findRoute(const WalkTables& walk, int from, int to) {
  const auto it = std::find_if(walk.RouteTable.begin(), walk.RouteTable.end(),
                               [&](const WalkRoute& r) { return r.from == from && r.to == to; });
  return it == walk.RouteTable.end() ? nullptr : &*it;
}

WalkPlan planWalk(const KitchenTables& tables, engine::Vec2 girlPos, int goal, HandsState hands) {
  const WalkTables& walk = tables.walk;
  WalkPlan plan;
  plan.runAnimation = tables.heroine.runByHands[static_cast<std::size_t>(toInt(hands))];

  const GoalRule* rule = goalRule(walk, goal);
  if (!rule) return plan;
  const engine::Vec2 goalPos = walk.WayPoint[static_cast<std::size_t>(goal)];
  if (girlPos == goalPos) return plan;
  const WalkRoute* route = findRoute(walk, stopPointAt(walk, girlPos), goal);
  // Each leg joins two neighbouring points, so 4 points need 3 durations; a route that breaks this
  // gives a plan without legs.
  if (!route || route->points.size() != route->legSeconds.size() + 1) return plan;

  float t = 0;
  for (std::size_t i = 0; i + 1 < route->points.size(); ++i) {
    WalkLeg leg;
    leg.from = route->points[i];
    leg.to = route->points[i + 1];
    leg.start = walk.WayPoint[static_cast<std::size_t>(leg.from)];
    leg.end = walk.WayPoint[static_cast<std::size_t>(leg.to)];
    chooseView(leg);
    leg.depth = rowDepth(walk, leg);
    leg.startTime = t;
    leg.duration = route->legSeconds[i];
    t += leg.duration;
    plan.legs.push_back(leg);
  }
  plan.T = t;
  plan.goal = goal;
  plan.goalPos = goalPos;
  plan.standScaleX = rule->standScaleX;
  plan.standDepth = rule->standDepth;
  plan.idleRestart = hands == HandsState::HANDS_EMPTY && plan.T >= walk.idleRestartMinSeconds;
  return plan;
}

}  // namespace kitchen
