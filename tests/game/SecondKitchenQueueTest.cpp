// The second kitchen's action queue and level clock: taps queued while the
// heroine walks run in tap order from where the last walk ended, a queued
// target takes no second tap, and the clock's minute boundaries.
#include <string>
#include <vector>

#include "SecondKitchenFixture.h"

namespace kitchen::scenario {
namespace {

class SecondKitchenQueue : public SecondKitchenTest {
 protected:
  // A level that neither a dustbin throw nor a lost customer ends early.
  static int ForgivingLevel() {
    for (int level = 3; level <= 50; ++level) {
      if (!game::ISTARGETON[level][4] && !game::ISTARGETON[level][5]) return level;
    }
    return 0;
  }
  bool TickShown(int n) { return N("TapTick_" + std::to_string(n))->isVisible(); }
  engine::Vec2 Point(int p) { return cp().tables().walk.WayPoint[static_cast<std::size_t>(p)]; }
  bool RunsUntilFront(ActionCode code) {
    return FramesUntil([&] { return cp().ActionQueue.front() == code; }, kFps * 10) >= 0;
  }
};

TEST_F(SecondKitchenQueue, TapsQueuedDuringAWalkRunInTapOrderEachFromTheLastGoal) {
  const int level = ForgivingLevel();
  ASSERT_GT(level, 0);
  OpenSecond({.level = level});
  Step(F(0.2f));
  // Grill unit 1 (point 3), dish 3's panel (point 4), the dustbin (point 1).
  for (const char* target : {"UnitNode_1", "FoodPanel_3", "Dustbin"}) TapNode(target);
  const std::vector<ActionCode> queued{cp::ACT_GRILL_1, cp::ACT_PICK_FOOD_3, cp::ACT_DUSTBIN};
  EXPECT_EQ(cp().ActionQueue.codes(), queued);
  for (ActionCode code : queued) EXPECT_TRUE(TickShown(code)) << code;

  // A queued target takes no second tap, and plays no sound for it.
  audio().clear();
  TapNode("UnitNode_1");
  EXPECT_EQ(cp().ActionQueue.codes(), queued);
  EXPECT_EQ(effectsPlayed("Tap Button.mp3"), 0);

  ASSERT_TRUE(RunsUntilFront(cp::ACT_PICK_FOOD_3));
  EXPECT_EQ(cp().GirlPos, Point(3));
  EXPECT_FALSE(TickShown(cp::ACT_GRILL_1));
  EXPECT_TRUE(TickShown(cp::ACT_PICK_FOOD_3));
  // Once its arrival has run the unit can be queued again, behind the rest.
  TapNode("UnitNode_1");
  EXPECT_EQ(cp().ActionQueue.codes(),
            (std::vector<ActionCode>{cp::ACT_PICK_FOOD_3, cp::ACT_DUSTBIN, cp::ACT_GRILL_1}));

  ASSERT_TRUE(RunsUntilFront(cp::ACT_DUSTBIN));
  EXPECT_EQ(cp().GirlPos, Point(4));
  EXPECT_EQ(cp().Hands.food(1), 3);

  ASSERT_TRUE(RunsUntilFront(cp::ACT_GRILL_1));
  EXPECT_EQ(cp().GirlPos, Point(1));
  EXPECT_EQ(cp().Hands.girlHands(), HandsState::HANDS_EMPTY);

  ASSERT_GE(FramesUntilIdle(), 0);
  EXPECT_EQ(cp().GirlPos, Point(3));
  for (ActionCode code : queued) EXPECT_FALSE(TickShown(code)) << code;
}

TEST_F(SecondKitchenQueue, TheClockHoldsEachMinuteBoundaryForASecondTick) {
  struct Reading {
    float at;
    const char* label;
    bool timeUp;
  };
  struct ClockCase {
    int seconds;
    std::vector<Reading> readings;
  };
  const std::vector<ClockCase> cases = {
      {60, {{0.5f, "00:00", false}, {1.5f, "00:00", false}, {2.5f, "00:59", false}, {3.5f, "00:58", false}}},
      {95,
       {{0.5f, "00:00", false},
        {1.5f, "01:34", false},
        {35.5f, "01:00", false},
        {36.5f, "01:00", false},
        {37.5f, "00:59", false},
        {96.5f, "00:00", false},
        {97.5f, "00:00", true}}},
  };
  const int level = ForgivingLevel();
  ASSERT_GT(level, 0);
  for (const ClockCase& c : cases) {
    OpenSecond({.level = level, .seconds = c.seconds});
    float now = 0;
    for (const Reading& r : c.readings) {
      Step(F(r.at - now));
      now = r.at;
      EXPECT_EQ(Text("ClockLabel"), r.label) << c.seconds << " s at " << r.at;
      EXPECT_EQ(shift().clock().TimeUp(), r.timeUp) << c.seconds << " s at " << r.at;
    }
  }
}

TEST_F(SecondKitchenQueue, HiddenFlamesFlickerFromTheStartSoAShownFlameIsAlreadyAlight) {
  OpenSecond();
  struct Flame {
    const char* node;
    const char* first;
    const char* second;
    bool hidden;
  };
  const std::vector<Flame> flames = {
      {"UnitFire_3", "27_8_19_VKT_CP_MomoVFire1.png", "27_8_19_VKT_CP_MomoVFire2.png", true},
      {"UnitFire_4", "27_8_19_VKT_CP_MomoVFire1.png", "27_8_19_VKT_CP_MomoVFire2.png", true},
      {"UnitFire_5", "27_8_19_VKT_CP_FPanFire1.png", "27_8_19_VKT_CP_FPanFire2.png", true},
      {"UnitFire_6", "27_8_19_VKT_CP_FPanFire1.png", "27_8_19_VKT_CP_FPanFire2.png", true},
      {"SoupFire", "27_8_19_VKT_CP_MomoVFire1.png", "27_8_19_VKT_CP_MomoVFire2.png", false},
  };
  const auto pictureIs = [&](const Flame& f, const char* picture) {
    return Picture(f.node).ends_with(picture);
  };
  for (const Flame& f : flames) {
    EXPECT_TRUE(pictureIs(f, f.first)) << f.node;
    EXPECT_EQ(N(f.node)->isVisible(), !f.hidden) << f.node;
  }
  Step(F(0.35f));
  for (const Flame& f : flames) EXPECT_TRUE(pictureIs(f, f.second)) << f.node << " " << Picture(f.node);
  Step(F(0.25f));
  for (const Flame& f : flames) EXPECT_TRUE(pictureIs(f, f.first)) << f.node << " " << Picture(f.node);
}

}  // namespace
}  // namespace kitchen::scenario
