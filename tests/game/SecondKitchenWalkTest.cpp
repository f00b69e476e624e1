// The heroine's walks on the second kitchen's six-point path: every walk
// of the route table leg by leg on the view that matches its direction,
// GirlPos following the legs' ends, the standing view at the goal, the run
// animation by hands and the rest animation after an empty-handed walk.
#include <cmath>

#include "SecondKitchenFixture.h"

namespace kitchen::scenario {
namespace {

// Checks each walk as a list of legs, where a leg names the view shown, the point it ends on, its
// duration and its mirroring. The parameterised test starts a walk with SetMove, looks at the view
// halfway through each leg and at GirlPos just after its end, then checks the standing view at the
// goal. Further tests cover calls that start no walk, the animations chosen by the hands, and the
// exact corners of a long walk. Unused views sit at the park position, so whichever is elsewhere
// is on screen.
struct Leg {
  const char* view;
  int to;  // the stop point the leg ends on
  float seconds;
  float scaleX;
};

struct Walk {
  int from, to;
  std::vector<Leg> legs;
  float standScaleX;
};

// gtest finds this by its name and argument type and uses it to print the parameter, so a failing
// walk reads as 6to1.
void PrintTo(const Walk& w, std::ostream* os) { *os << w.from << "to" << w.to; }

constexpr const char* kViews[] = {"GirlStand", "GirlFront", "GirlSide", "GirlBack"};

class SecondKitchenWalk : public SecondKitchenTest, public ::testing::WithParamInterface<Walk> {
 protected:
  engine::Vec2 Point(int p) { return cp().tables().walk.WayPoint[static_cast<std::size_t>(p)]; }
  // The one view on screen, or "" when none or several are.
  std::string Shown() {
    std::string shown;
    for (const char* view : kViews) {
      if (N(view)->position() == game::ParkPosition) continue;
      // A second view away from the park position gives "", which matches no leg, so overlapping
      // views fail the test too.
      if (!shown.empty()) return "";
      shown = view;
    }
    return shown;
  }
};

TEST_P(SecondKitchenWalk, TakesEachLegOnItsViewAndStandsAtTheGoal) {
  const Walk& w = GetParam();
  OpenSecond();
  // A freshly opened kitchen has her at point 2, so only other starts need placing.
  if (w.from != 2) StandAt(w.from);
  float total = 0;
  for (const Leg& leg : w.legs) total += leg.seconds;

  // SetMove answers with the length of the whole walk, which must equal the sum of its legs.
  EXPECT_NEAR(cp().SetMove(0, w.to), total, 1e-4);
  float start = 0;
  int elapsed = 0;
  for (const Leg& leg : w.legs) {
    SCOPED_TRACE(::testing::Message() << "leg on " << leg.view << " to " << leg.to);
    // Halfway is far from both ends of the leg, so rounding to frames cannot land on a change of
    // view.
    const int middle = F(start + leg.seconds / 2);
    Step(middle - elapsed);
    elapsed = middle;
    EXPECT_EQ(Shown(), leg.view);
    EXPECT_FLOAT_EQ(N(leg.view)->scaleX(), leg.scaleX);
    // Rounded up and one frame more, so that the end of the leg has surely been handled and the
    // next view is in place.
    const int end = static_cast<int>(std::ceil((start + leg.seconds) * kFps)) + 1;
    Step(end - elapsed);
    elapsed = end;
    start += leg.seconds;
    // Both sums add the same values in the same order, so they are exactly equal after the last
    // leg. Its end is the goal, checked below the loop.
    if (start < total) {
      EXPECT_EQ(cp().GirlPos, Point(leg.to));
    }
  }
  EXPECT_EQ(Shown(), "GirlStand");
  EXPECT_EQ(N("GirlStand")->position(), Point(w.to));
  EXPECT_FLOAT_EQ(N("GirlStand")->scaleX(), w.standScaleX);
  EXPECT_EQ(cp().GirlPos, Point(w.to));
}

constexpr const char* F_ = "GirlFront";
constexpr const char* S_ = "GirlSide";
constexpr const char* B_ = "GirlBack";

// Neighbouring points on the row are 0.7 s apart, so 2 to 5 takes 3 x 0.7 = 2.1 s, and each climb
// or descent takes 0.3 s. The side view is mirrored with -1 when she goes back along the row; at
// points 4 and 6 she stands mirrored.
INSTANTIATE_TEST_SUITE_P(
    EveryWalk, SecondKitchenWalk,
    ::testing::Values(Walk{2, 1, {{B_, 1, 0.3f, 1}}, 1}, Walk{3, 1, {{S_, 2, 0.7f, -1}, {B_, 1, 0.3f, 1}}, 1},
                      Walk{4, 1, {{S_, 2, 1.4f, -1}, {B_, 1, 0.3f, 1}}, 1},
                      Walk{6, 1, {{F_, 5, 0.3f, 1}, {S_, 2, 2.1f, -1}, {B_, 1, 0.3f, 1}}, 1},
                      Walk{1, 3, {{F_, 2, 0.3f, 1}, {S_, 3, 0.7f, 1}}, 1}, Walk{2, 3, {{S_, 3, 0.7f, 1}}, 1},
                      Walk{4, 3, {{S_, 3, 0.7f, -1}}, 1}, Walk{6, 3, {{F_, 5, 0.3f, 1}, {S_, 3, 1.4f, -1}}, 1},
                      Walk{1, 4, {{F_, 2, 0.3f, 1}, {S_, 4, 1.4f, 1}}, -1}, Walk{2, 4, {{S_, 4, 1.4f, 1}}, -1},
                      Walk{3, 4, {{S_, 4, 0.7f, 1}}, -1}, Walk{6, 4, {{F_, 5, 0.3f, 1}, {S_, 4, 0.7f, -1}}, -1},
                      Walk{1, 6, {{F_, 2, 0.3f, 1}, {S_, 5, 2.1f, 1}, {B_, 6, 0.3f, 1}}, -1},
                      Walk{2, 6, {{S_, 5, 2.1f, 1}, {B_, 6, 0.3f, 1}}, -1},
                      Walk{3, 6, {{S_, 5, 1.4f, 1}, {B_, 6, 0.3f, 1}}, -1},
                      Walk{4, 6, {{S_, 5, 0.7f, 1}, {B_, 6, 0.3f, 1}}, -1}));

class SecondKitchenStay : public SecondKitchenTest {};

TEST_F(SecondKitchenStay, NoWalkToWhereSheStandsOrToAPointThatIsNoGoal) {
  OpenSecond();
  StandAt(3);
  // Point 3 is where she already stands; 0, 2 and 5 are not goals, the last two being corners that
  // walks merely pass.
  for (int point : {3, 0, 2, 5}) {
    SCOPED_TRACE(point);
    cp().SetFood(1, RAW);  // the run animations still follow the hands
    EXPECT_EQ(cp().SetMove(0, point), 0.0f);
    EXPECT_EQ(N("GirlStand")->position(), (engine::Vec2{340, 20}));
    EXPECT_EQ(figure("GirlSide")->currentAnimation(kKitchenTrack), "Plat_run_l_hand");
    EXPECT_EQ(N("GirlSide")->position(), game::ParkPosition);
    cp().Hands.empty(1);
  }
}

TEST_F(SecondKitchenStay, RunsByHandsAndRestsOnlyAfterAnEmptyHandedWalk) {
  OpenSecond();
  struct Case {
    std::vector<DishId> held;
    const char* run;
  };
  for (const Case& c : {Case{{}, "Plat_run_normal"}, Case{{1}, "Plat_run_l_hand"}, Case{{1, 2}, "Plat_run_2_hand"}}) {
    for (DishId d : c.held) cp().SetFood(d, RAW);
    // The goal alternates between 3 and 4, so each case has a real walk to make; a call to her own
    // place would start none.
    const bool atThree = cp().GirlPos == cp().tables().walk.WayPoint[3];
    cp().SetMove(0, atThree ? 4 : 3);
    for (const char* view : {"GirlFront", "GirlSide", "GirlBack"}) {
      EXPECT_EQ(figure(view)->currentAnimation(kKitchenTrack), c.run) << view;
    }
    // Longer than the 0.7 s of each walk here, so the animation read next is the one after
    // arrival.
    Step(F(1.5f));
    const std::string resting = figure("GirlStand")->currentAnimation(kKitchenTrack);
    if (c.held.empty()) {
      EXPECT_EQ(resting, "Idle_eb_happy");
    } else {
      EXPECT_NE(resting, "Idle_eb_happy");
    }
    for (int hand = 1; hand <= 2; ++hand) cp().Hands.empty(hand);
  }
}

TEST_F(SecondKitchenStay, ACornerCrossingWalkPassesThroughBothCorners) {
  OpenSecond();
  StandAt(6);
  // 6 -> 1: down to (1020, 20), across to (0, 20), up to (0, 130).
  EXPECT_NEAR(cp().SetMove(0, 1), 2.7f, 1e-4);
  // The extra frame lets the first leg finish, and it carries over, so the later steps also end
  // just past their corners.
  Step(F(0.3f) + 1);
  EXPECT_EQ(cp().GirlPos, (engine::Vec2{1020, 20}));
  EXPECT_EQ(N("GirlFront")->position(), game::ParkPosition);
  EXPECT_NE(N("GirlSide")->position(), game::ParkPosition);
  Step(F(2.1f));
  EXPECT_EQ(cp().GirlPos, (engine::Vec2{0, 20}));
  Step(F(0.3f));
  EXPECT_EQ(cp().GirlPos, (engine::Vec2{0, 130}));
}

}  // namespace
}  // namespace kitchen::scenario
