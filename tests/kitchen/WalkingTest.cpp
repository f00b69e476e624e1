// Walks on both kitchens' paths: routes, leg times and totals, figures,
// mirroring, depths and where GirlPos stands during a walk.
#include <gtest/gtest.h>

#include "KitchenTestSupport.h"
#include "game/kitchen/Walking.h"

using namespace kitchen;
using namespace kitchen::test;

namespace {

// Plans walks with planWalk on both kitchens' tables and compares the resulting legs, total time,
// standing figure and animation with expected values. A start position and a goal number go in,
// and the helpers turn point numbers into positions and a plan back into the points it passes.
// Most expected numbers are written out, while two tests work out each leg time from the points,
// so a changed table entry has to agree with both. The last tests read the route tables directly
// and check that their entries fit together.
engine::Vec2 point(const KitchenTables& t, int i) { return t.walk.WayPoint[static_cast<std::size_t>(i)]; }

// Starts exactly on the table position of `from`, because planWalk takes a position and works out
// the stop point itself. `from` indexes WayPoint unchecked and must be in range; `to` is passed on
// untouched, so a test may hand in 0, 9 or -1.
WalkPlan walk(const KitchenTables& t, int from, int to, HandsState hands = HandsState::HANDS_EMPTY) {
  return planWalk(t, point(t, from), to, hands);
}

// Takes the first leg's start and then each leg's end, so legs 8-4 and 4-3 give {8, 4, 3}. A plan
// without legs gives an empty list, which the standing-still cases expect.
std::vector<int> stops(const WalkPlan& p) {
  std::vector<int> v;
  if (p.legs.empty()) return v;
  v.push_back(p.legs.front().from);
  for (const WalkLeg& l : p.legs) v.push_back(l.to);
  return v;
}

struct LegShape {
  GirlView view;
  float scaleX;
  float startTime;
  float duration;
  // Empty when the leg itself sets no depth, as on the vertical legs of the first kitchen and on
  // the legs of the second.
  std::optional<int> depth;
};

// Uses EXPECT, so one run reports each wrong field of a leg. The times get a tolerance because
// values such as 2.4 can come from adding 0.3 and 2.1 in float. Callers assert the number of legs
// before they index one.
void expectLeg(const WalkLeg& leg, const LegShape& want) {
  EXPECT_EQ(leg.view, want.view) << "leg " << leg.from << "-" << leg.to;
  EXPECT_FLOAT_EQ(leg.scaleX, want.scaleX) << "leg " << leg.from << "-" << leg.to;
  EXPECT_NEAR(leg.startTime, want.startTime, 1e-5) << "leg " << leg.from << "-" << leg.to;
  EXPECT_NEAR(leg.duration, want.duration, 1e-5) << "leg " << leg.from << "-" << leg.to;
  EXPECT_EQ(leg.depth, want.depth) << "leg " << leg.from << "-" << leg.to;
}

}  // namespace

struct WalkCase {
  int from, to;
  float T;
  std::vector<int> route;
};

// GoogleTest finds this through the argument's type, so it has to stay in the namespace of
// WalkCase. A failing row then reads 8to3 instead of a dump of bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.from << "to" << c.to; }

// The rows are registered as NamedWalks/FirstKitchenWalk, so the plain TEST cases below can use
// the same name without mixing two fixture classes in one suite.
class FirstKitchenWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(FirstKitchenWalk, TakesTheRouteAndTimeOfTheTable) {
  const WalkCase& c = GetParam();
  const WalkPlan p = walk(first(), c.from, c.to);
  EXPECT_FLOAT_EQ(p.T, c.T);
  EXPECT_EQ(stops(p), c.route);
}

// Each row is start, goal, total seconds and the points passed. 8 to 3 takes 1.0 s up to point 4
// and then 1.5 s to point 3, which makes 2.5. In the last two rows the start is the goal, so there
// is no route and no time.
INSTANTIATE_TEST_SUITE_P(NamedWalks, FirstKitchenWalk,
                         ::testing::Values(WalkCase{8, 3, 2.5f, {8, 4, 3}}, WalkCase{7, 2, 3.5f, {7, 5, 1, 2}},
                                           WalkCase{6, 3, 3.5f, {6, 8, 4, 3}}, WalkCase{1, 8, 3.0f, {1, 4, 8}},
                                           WalkCase{2, 6, 3.0f, {2, 1, 5, 6}}, WalkCase{5, 1, 1.0f, {5, 1}},
                                           WalkCase{4, 4, 0.0f, {}}, WalkCase{5, 5, 0.0f, {}}));

// Compares all 64 pairs. The table is not symmetric: 8 to 3 takes 2.5 s but 3 to 8 takes 2.0 s, so
// one half can't be filled in from the other.
TEST(FirstKitchenWalk, EveryTotalMatchesTheRouteTable) {
  // Rows: from 1..8, columns: to 1..8 (the diagonal is the heroine already there).
  constexpr float total[8][8] = {
      {0, 1.0f, 1.5f, 2.0f, 1.0f, 2.0f, 2.5f, 3.0f}, {1.0f, 0, 1.0f, 1.5f, 2.0f, 3.0f, 3.5f, 2.5f},
      {1.5f, 1.0f, 0, 1.0f, 2.5f, 3.5f, 3.0f, 2.0f}, {2.0f, 1.5f, 1.0f, 0, 3.0f, 2.5f, 2.0f, 1.0f},
      {1.0f, 2.0f, 2.5f, 3.0f, 0, 1.0f, 1.5f, 2.0f}, {2.0f, 3.0f, 3.5f, 2.5f, 1.0f, 0, 1.0f, 1.5f},
      {2.5f, 3.5f, 3.0f, 2.0f, 1.5f, 1.0f, 0, 1.0f}, {3.0f, 2.5f, 2.5f, 1.0f, 2.0f, 1.5f, 1.0f, 0},
  };
  for (int from = 1; from <= 8; ++from) {
    for (int to = 1; to <= 8; ++to) {
      EXPECT_FLOAT_EQ(walk(first(), from, to).T, total[from - 1][to - 1]) << from << " -> " << to;
    }
  }
}

TEST(FirstKitchenWalk, LegTimesFollowTheLegKindsWithTheOneException) {
  // Along a row 1.0, 1.5, 2.0 s for one, two, three columns; vertical 1.0 s;
  // only the walk 8 -> 3 takes 1.5 s for its leg 4 -> 3.
  const auto column = [](int p) { return (p - 1) % 4; };
  for (const WalkRoute& r : first().walk.RouteTable) {
    // Written as i + 1 < size() because size() - 1 would wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < r.points.size(); ++i) {
      const int a = r.points[i], b = r.points[i + 1];
      // The rows join only at their ends, 1-5 and 4-8. Any other leg has to stay in one row, which
      // (p - 1) / 4 tells: 4 gives 0 and 5 gives 1.
      const bool vertical = (a == 1 && b == 5) || (a == 5 && b == 1) || (a == 4 && b == 8) || (a == 8 && b == 4);
      ASSERT_TRUE(vertical || (a - 1) / 4 == (b - 1) / 4) << "leg " << a << "-" << b << " joins no row";
      // 6 to 8 spans two columns, so 0.5 + 0.5 * 2 = 1.5 s.
      float expected = vertical ? 1.0f : 0.5f + 0.5f * static_cast<float>(std::abs(column(a) - column(b)));
      // Tests the route as well as the leg: on the walk 6 to 3 the same leg 4-3 keeps its 1.0 s.
      if (r.from == 8 && r.to == 3 && a == 4 && b == 3) expected = 1.5f;
      EXPECT_FLOAT_EQ(r.legSeconds[i], expected) << r.from << " -> " << r.to << " leg " << a << "-" << b;
    }
  }
}

// Going up shows the back view and sets no depth, so depth 3 first comes with the leg along the
// upper row. The scale of -1 mirrors the side view for walking left.
TEST(FirstKitchenWalk, EightToThreeGoesUpThenLeftOnTheUpperRow) {
  const WalkPlan p = walk(first(), 8, 3);
  ASSERT_EQ(p.legs.size(), 2u);
  expectLeg(p.legs[0], {GirlView::GirlBack, 1, 0, 1.0f, std::nullopt});
  expectLeg(p.legs[1], {GirlView::GirlSide, -1, 1.0f, 1.5f, 3});
  EXPECT_EQ(p.standDepth, 3);
  EXPECT_FLOAT_EQ(p.standScaleX, -1);
}

// The last leg has scale 1 but the figure stands at -1, so the standing scale can't be a copy of
// the last leg's. The depth is similar: the downward leg has none, and 6 comes only with standing.
TEST(FirstKitchenWalk, OneToEightRunsRightThenDownAndStandsMirrored) {
  const WalkPlan p = walk(first(), 1, 8);
  ASSERT_EQ(p.legs.size(), 2u);
  expectLeg(p.legs[0], {GirlView::GirlSide, 1, 0, 2.0f, 3});
  expectLeg(p.legs[1], {GirlView::GirlFront, 1, 2.0f, 1.0f, std::nullopt});
  EXPECT_EQ(p.goalPos, (engine::Vec2{950, 45}));
  EXPECT_FLOAT_EQ(p.standScaleX, -1);
  EXPECT_EQ(p.standDepth, 6);
}

TEST(FirstKitchenWalk, WorkedWalkTwoToSix) {
  const WalkPlan p = walk(first(), 2, 6);
  ASSERT_EQ(p.legs.size(), 3u);
  expectLeg(p.legs[0], {GirlView::GirlSide, -1, 0, 1.0f, 3});
  expectLeg(p.legs[1], {GirlView::GirlFront, 1, 1.0f, 1.0f, std::nullopt});
  expectLeg(p.legs[2], {GirlView::GirlSide, 1, 2.0f, 1.0f, 6});
  EXPECT_FLOAT_EQ(p.standScaleX, 1);
  EXPECT_EQ(p.standDepth, 6);
  // GirlPos is the end of the last finished leg.
  const engine::Vec2 start = point(first(), 2);
  // While a leg runs, GirlPos stays where that leg began, so 0.5 s still gives the start. The end
  // time itself counts as finished: at exactly 1.0 s the answer is already point 1.
  EXPECT_EQ(p.girlPosAt(0.5f, start), start);
  EXPECT_EQ(p.girlPosAt(1.0f, start), point(first(), 1));
  EXPECT_EQ(p.girlPosAt(2.0f, start), point(first(), 5));
  EXPECT_EQ(p.girlPosAt(3.0f, start), point(first(), 6));
}

// The only leg carries no depth, so the upper row's 3 reaches the caller through standDepth alone.
TEST(FirstKitchenWalk, FiveToOneShowsTheBackAndLeavesTheDepthToTheEnd) {
  const WalkPlan p = walk(first(), 5, 1);
  ASSERT_EQ(p.legs.size(), 1u);
  expectLeg(p.legs[0], {GirlView::GirlBack, 1, 0, 1.0f, std::nullopt});
  EXPECT_EQ(p.standDepth, 3);
}

// Two WayPoint entries share this position, and the lookup must answer 5, because routes are keyed
// by stop points 1 to 8 and none would start at 0.
TEST(FirstKitchenWalk, TheFirstWalkStartsAtStopPointFive) {
  // The build's spot is both the start point 0 and stop point 5.
  EXPECT_EQ(stopPointAt(first().walk, {225, 45}), 5);
  const WalkPlan p = planWalk(first(), {225, 45}, 6, HandsState::HANDS_EMPTY);
  EXPECT_FLOAT_EQ(p.T, 1.0f);
  EXPECT_EQ(stops(p), (std::vector<int>{5, 6}));
}

// A plan without legs still names a run animation, so that name is no sign that a walk takes
// place; moves() and T are.
TEST(FirstKitchenWalk, GoalsOutsideTheStopPointsMoveNothingButStillSetTheRunAnimation) {
  for (int goal : {0, 9, -1}) {
    const WalkPlan p = walk(first(), 3, goal, HandsState::HANDS_RIGHT);
    EXPECT_FLOAT_EQ(p.T, 0) << goal;
    EXPECT_FALSE(p.moves());
    EXPECT_EQ(p.runAnimation, "Plat_run_r_hand");
  }
}

// No stop point lies at {1, 2}. An unknown start gives a plan of zero time instead of snapping to
// the nearest point.
TEST(FirstKitchenWalk, AWalkFromNowhereMovesNothing) {
  const WalkPlan p = planWalk(first(), {1, 2}, 3, HandsState::HANDS_EMPTY);
  EXPECT_FLOAT_EQ(p.T, 0);
  EXPECT_FALSE(p.moves());
}

// The idle restart needs both empty hands and a real walk: 1 to 2 has it only with HANDS_EMPTY,
// and 2 to 2 lacks it even then.
TEST(FirstKitchenWalk, RunAnimationAndIdleRestartFollowTheHands) {
  struct Case {
    HandsState hands;
    std::string_view run;
    bool idleRestart;
  };
  const Case cases[] = {{HandsState::HANDS_EMPTY, "Plat_run_normal", true},
                        {HandsState::HANDS_LEFT, "Plat_run_l_hand", false},
                        {HandsState::HANDS_RIGHT, "Plat_run_r_hand", false},
                        {HandsState::HANDS_BOTH, "Plat_run_2_hand", false}};
  for (const Case& c : cases) {
    const WalkPlan p = walk(first(), 1, 2, c.hands);
    EXPECT_EQ(p.runAnimation, c.run);
    EXPECT_EQ(p.idleRestart, c.idleRestart) << c.run;
  }
  EXPECT_FALSE(walk(first(), 2, 2).idleRestart);  // no walk, no restart
}

// The standing scale goes with the goal and not with the direction walked: 1 to 3 and 6 to 3 both
// end at 1, while goals 4 and 6 end at -1. No depth is set in this kitchen, neither on a leg nor
// for standing.
TEST(SecondKitchenWalk, EveryWalkOfTheTable) {
  struct Case {
    int from, to;
    float T;
    float standX;
  };
  const Case cases[] = {{2, 1, 0.3f, 1},  {3, 1, 1.0f, 1},  {4, 1, 1.7f, 1},  {6, 1, 2.7f, 1},
                        {1, 3, 1.0f, 1},  {2, 3, 0.7f, 1},  {4, 3, 0.7f, 1},  {6, 3, 1.7f, 1},
                        {1, 4, 1.7f, -1}, {2, 4, 1.4f, -1}, {3, 4, 0.7f, -1}, {6, 4, 1.0f, -1},
                        {1, 6, 2.7f, -1}, {2, 6, 2.4f, -1}, {3, 6, 1.7f, -1}, {4, 6, 1.0f, -1}};
  for (const Case& c : cases) {
    const WalkPlan p = walk(second(), c.from, c.to);
    EXPECT_NEAR(p.T, c.T, 1e-5) << c.from << " -> " << c.to;
    EXPECT_FLOAT_EQ(p.standScaleX, c.standX) << c.from << " -> " << c.to;
    EXPECT_FALSE(p.standDepth);
    for (const WalkLeg& l : p.legs) EXPECT_FALSE(l.depth);
  }
}

TEST(SecondKitchenWalk, LegTimesArePointThreeUpOrDownAndPointSevenAStep) {
  for (const WalkRoute& r : second().walk.RouteTable) {
    for (std::size_t i = 0; i + 1 < r.points.size(); ++i) {
      const engine::Vec2 a = point(second(), r.points[i]), b = point(second(), r.points[i + 1]);
      // A step is 340 units wide, so crossing 1020 units takes 0.7 * 3 = 2.1 s. Equal x marks a
      // vertical leg, which needs both points to hold exactly the same value.
      const float expected = a.x == b.x ? 0.3f : 0.7f * std::abs(b.x - a.x) / 340.0f;
      EXPECT_NEAR(r.legSeconds[i], expected, 1e-5) << r.from << " -> " << r.to;
    }
  }
}

// The legs take 0.3, 2.1 and 0.3 s, 2.7 in all, and the positions are read at the moment each one
// ends.
TEST(SecondKitchenWalk, SixToOneGoesDownAcrossAndUp) {
  const WalkPlan p = walk(second(), 6, 1);
  ASSERT_EQ(p.legs.size(), 3u);
  expectLeg(p.legs[0], {GirlView::GirlFront, 1, 0, 0.3f, std::nullopt});
  expectLeg(p.legs[1], {GirlView::GirlSide, -1, 0.3f, 2.1f, std::nullopt});
  expectLeg(p.legs[2], {GirlView::GirlBack, 1, 2.4f, 0.3f, std::nullopt});
  const engine::Vec2 start = point(second(), 6);
  EXPECT_EQ(p.girlPosAt(0.3f, start), (engine::Vec2{1020, 20}));
  EXPECT_EQ(p.girlPosAt(2.4f, start), (engine::Vec2{0, 20}));
  EXPECT_EQ(p.girlPosAt(2.7f, start), (engine::Vec2{0, 130}));
}

// Point 2 can start a walk, but as a goal it gives zero time, as do 0, 5 and 7.
TEST(SecondKitchenWalk, StartsOnTheLeftCornerAndNeverWalksToACorner) {
  EXPECT_EQ(stopPointAt(second().walk, {0, 20}), 2);
  for (int goal : {0, 2, 5, 7}) {
    EXPECT_FLOAT_EQ(planWalk(second(), {0, 20}, goal, HandsState::HANDS_EMPTY).T, 0) << goal;
  }
  EXPECT_FLOAT_EQ(walk(second(), 3, 3).T, 0);
}

TEST(SecondKitchenWalk, EveryWalkStartsTheIdleRestartWithEmptyHands) {
  EXPECT_TRUE(walk(second(), 3, 4).idleRestart);  // the shortest, 0.7 s
  EXPECT_FALSE(walk(second(), 3, 4, HandsState::HANDS_LEFT).idleRestart);
}

TEST(WalkTables, RoutesAreUnbrokenChainsOfStopPoints) {
  for (const KitchenTables* t : {&first(), &second()}) {
    for (const WalkRoute& r : t->walk.RouteTable) {
      // Asserted first, because front() and back() on an empty list are undefined.
      ASSERT_GE(r.points.size(), 2u);
      EXPECT_EQ(r.points.front(), r.from);
      EXPECT_EQ(r.points.back(), r.to);
      // One time for each gap between points: {8, 4, 3} needs two.
      EXPECT_EQ(r.legSeconds.size() + 1, r.points.size());
      EXPECT_TRUE(goalRule(t->walk, r.to)) << t->name << " route to " << r.to;
      for (std::size_t i = 0; i + 1 < r.points.size(); ++i) {
        const engine::Vec2 a = point(*t, r.points[i]), b = point(*t, r.points[i + 1]);
        EXPECT_TRUE(a.x == b.x || a.y == b.y) << t->name << ": a leg must be straight";
      }
    }
  }
}

TEST(WalkTables, EveryStartAndGoalPairHasARoute) {
  // The first kitchen walks between all eight points; the second between
  // its four goals and from its start corner.
  for (int from = 1; from <= 8; ++from) {
    for (int to = 1; to <= 8; ++to) {
      if (from != to) {
        EXPECT_TRUE(findRoute(first().walk, from, to)) << from << " -> " << to;
      }
    }
  }
  // 2 is listed only as a start. Equal pairs are skipped below, since standing still needs no
  // route.
  for (int from : {1, 2, 3, 4, 6}) {
    for (int to : {1, 3, 4, 6}) {
      if (from != to) {
        EXPECT_TRUE(findRoute(second().walk, from, to)) << from << " -> " << to;
      }
    }
  }
}
