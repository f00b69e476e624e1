// The heroine's walks in the built kitchen: the arrival comes exactly when
// the route's legs add up, the right figure shows each leg, mirrored or
// not, GirlPos follows the legs and the figures' depth the rows.
#include "KitchenFixture.h"
#include "game/shell/ScreenShape.h"

using namespace kitchen;
using namespace kitchen::scenario;

namespace {

struct Probe {
  float at;            // seconds after the tap
  const char* shown;   // the one figure on screen
  float scaleX;
  int girlPos;         // stop point GirlPos holds
  int depth;           // of every figure
};

struct WalkCase {
  const char* name;
  int from, to;
  float seconds;  // from the tap to the arrival
  std::vector<Probe> probes;
  float standScaleX;  // how she stands at the goal
  int standDepth;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class KitchenWalk : public KitchenTest, public ::testing::WithParamInterface<WalkCase> {};

constexpr const char* kFigures[] = {"GirlStand", "GirlFront", "GirlSide", "GirlBack"};

}  // namespace

TEST_P(KitchenWalk, ArrivesWhenTheLegsAddUpOnTheRightFigures) {
  const WalkCase& c = GetParam();
  Open();
  WalkTo(c.from);
  TapNode(kTargetAt[c.to]);
  int elapsed = 0;
  for (const Probe& p : c.probes) {
    const int at = F(p.at);
    Step(at - elapsed);
    elapsed = at;
    SCOPED_TRACE(::testing::Message() << c.name << " at " << p.at << " s");
    for (const char* view : kFigures) {
      const bool onScreen = N(view)->position() != game::ParkPosition;
      EXPECT_EQ(onScreen, std::string(view) == p.shown) << view;
      EXPECT_EQ(N(view)->localDepth(), p.depth) << view;
    }
    EXPECT_FLOAT_EQ(N(p.shown)->scaleX(), p.scaleX);
    EXPECT_EQ(area().GirlPos, area().tables().walk.WayPoint[static_cast<std::size_t>(p.girlPos)]);
  }
  EXPECT_FALSE(area().ActionQueue.empty()) << "arrived early";
  EXPECT_EQ(FramesUntilIdle(), std::max(F(c.seconds), 1) - elapsed);
  EXPECT_EQ(N("GirlStand")->position(), area().tables().walk.WayPoint[static_cast<std::size_t>(c.to)]);
  EXPECT_FLOAT_EQ(N("GirlStand")->scaleX(), c.standScaleX);
  for (const char* view : kFigures) EXPECT_EQ(N(view)->localDepth(), c.standDepth) << view;
}

INSTANTIATE_TEST_SUITE_P(
    Routes, KitchenWalk,
    ::testing::Values(
        // Up 8-4 in 1.0 s, then left 4-3 in 1.5 s (not 1.0 s).
        WalkCase{"8to3", 8, 3, 2.5f,
                 {{0.5f, "GirlBack", 1, 8, 6}, {1.0f, "GirlSide", -1, 4, 3}, {2.0f, "GirlSide", -1, 4, 3}}, -1, 3},
        // By 5 and 1 although by 8 and 4 would take as long.
        WalkCase{"7to2", 7, 2, 3.5f,
                 {{0.5f, "GirlSide", -1, 7, 6}, {2.0f, "GirlBack", 1, 5, 6}, {3.0f, "GirlSide", 1, 1, 3}}, 1, 3},
        // By 8 and 4.
        WalkCase{"6to3", 6, 3, 3.5f,
                 {{1.0f, "GirlSide", 1, 6, 6}, {2.0f, "GirlBack", 1, 8, 6}, {3.0f, "GirlSide", -1, 4, 3}}, -1, 3},
        // Right along the upper row, then down; she stands mirrored at 8.
        WalkCase{"1to8", 1, 8, 3.0f,
                 {{1.0f, "GirlSide", 1, 1, 3}, {2.5f, "GirlFront", 1, 4, 3}}, -1, 6},
        // Already there: the arrival comes in the next frame (0 s counts as one frame below).
        WalkCase{"atTheCurrentPoint", 6, 6, 0.0f, {}, 1, 6}));

TEST_F(KitchenWalk, TheFirstWalkStartsAtPointFiveAndAnEmptyHandedOneEndsWithTheRestAnimation) {
  Open();
  EXPECT_EQ(area().GirlPos, (engine::Vec2{225, 45}));
  Step(kFps);  // the idle cycle has started
  ASSERT_TRUE(area().isScheduled("CharRandAnim"));
  TapNode("UnitNode_15");  // 5 to 6, empty hands: nothing to load
  EXPECT_EQ(FramesUntilIdle(), F(1.0f));
  const auto track = figure("GirlStand")->trackState(kKitchenTrack);
  ASSERT_TRUE(track);
  EXPECT_EQ(track->animation, "Idle_eb_happy");
  EXPECT_FALSE(track->loop);
  EXPECT_TRUE(area().isScheduled("CharRandAnim"));
  // Walking figures run the empty-handed run.
  EXPECT_EQ(figure("GirlSide")->currentAnimation(kKitchenTrack), "Plat_run_normal");
}

TEST_F(KitchenWalk, AWalkWithSomethingInHandRunsWithItAndKeepsTheStandingPose) {
  Open();
  TapNode("FoodPanel_2");
  ASSERT_EQ(FramesUntilIdle(), F(1.0f));
  TapNode("UnitNode_16");  // 1 to 6; unit 2 of the stove loads the dish 2 on arrival
  Step(1);
  EXPECT_EQ(figure("GirlBack")->currentAnimation(kKitchenTrack), "Plat_run_l_hand");
  EXPECT_EQ(figure("GirlStand")->currentAnimation(kKitchenTrack), "Plat_l_hand_idle_eb");
}
