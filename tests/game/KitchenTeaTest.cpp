// The tea machine and the butter-milk tray in the first kitchen: the brew
// that starts at the tap, its ready moment by mode, the queued fetch, the
// tray's glasses, and a brew that ends after the level end has begun.
#include "KitchenFixture.h"
#include "game/kitchen/ActionCodes.h"
#include "sim/KitchenBot.h"

namespace kitchen::scenario {
namespace {

constexpr ActionCode kTea = pa::ACT_PICK_TEA;
constexpr ActionCode kTray = pa::ACT_PICK_BUTTERMILK;
constexpr const char* kTapSound = "Tap Button.mp3";
constexpr const char* kReadyBeep = "25_6_19_VKT_ReadyBeep.mp3";
constexpr const char* kLightOn = "25_6_19_VKT_PA_TeaMchnOn.png";
constexpr const char* kLightOff = "25_6_19_VKT_PA_TeaMchnOff.png";

class KitchenTea : public KitchenTest {
 protected:
  engine::Node* machine() { return N("TeaMachine"); }
  std::string light() { return dynamic_cast<engine::Sprite*>(N("TeaLight"))->pictureName(); }
  bool teaLocked() { return area().TapLock.isLocked(kTea); }

  // Taps the idle machine and waits for its ready step.
  void BrewReady() {
    TapNode("TeaMachine");
    ASSERT_GE(FramesUntil([this] { return !teaLocked(); }), 0);
  }
  // Fills both hands with raw dishes 1 and 2.
  void FillHands() {
    TapNode("FoodPanel_1");
    TapNode("FoodPanel_2");
    ASSERT_GE(FramesUntilIdle(), 0);
    ASSERT_EQ(area().Hands.girlHands(), HandsState::HANDS_BOTH);
  }
};

struct ReadyCase {
  const char* name;
  std::vector<int> boosts;
  bool tutorial;
  float seconds;
};

class KitchenTeaReady : public KitchenTea, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(KitchenTeaReady, TheTapBrewsAtOnceAndTheTeaIsReadyAfterItsTime) {
  const ReadyCase& c = GetParam();
  Open({.boosts = c.boosts, .tutorial = c.tutorial, .tutorialDish = 14});
  const engine::Vec2 start = area().GirlPos;
  if (c.tutorial) {
    game::HINTTOUCHNO = toInt(TutorialStep::STEP_TAP_FOOD);
    area().TeaTutorialTap();
  } else {
    TapNode("TeaMachine");
  }
  // Nothing is queued and she does not move: the machine brews by itself.
  EXPECT_TRUE(area().ActionQueue.empty());
  EXPECT_EQ(effectsPlayed(kTapSound), 1);
  EXPECT_EQ(machine()->tag(), 1);
  EXPECT_EQ(light(), kLightOn);
  EXPECT_TRUE(teaLocked());

  EXPECT_EQ(FramesUntil([this] { return !teaLocked(); }), F(c.seconds));
  EXPECT_EQ(area().GirlPos, start);
  EXPECT_EQ(machine()->tag(), 1);  // ready, not idle
  EXPECT_EQ(light(), kLightOff);
  EXPECT_EQ(effectsPlayed(kReadyBeep), 1);
  if (c.tutorial) {
    EXPECT_EQ(game::HINTTOUCHNO, toInt(TutorialStep::STEP_TAP_STATION));
    EXPECT_EQ(N("HintHand")->position(), machine()->position());
  }
}

INSTANTIATE_TEST_SUITE_P(ByMode, KitchenTeaReady,
                         ::testing::Values(ReadyCase{"Normal", {}, false, 3.0f},
                                           ReadyCase{"QuickCooking", {game::BOOST_QUICK_COOKING}, false, 2.0f},
                                           ReadyCase{"NoBurningChangesNothing", {game::BOOST_NO_BURNING}, false, 3.0f},
                                           ReadyCase{"GuidedCooking", {}, true, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitchenTea, ATapWhileBrewingDoesNothing) {
  Open();
  TapNode("TeaMachine");
  Step(F(1.0f));
  TapNode("TeaMachine");
  EXPECT_TRUE(area().ActionQueue.empty());
  EXPECT_EQ(effectsPlayed(kTapSound), 1);
  // The first brew's ready moment stands: 3 s from the first tap.
  EXPECT_EQ(FramesUntil([this] { return !teaLocked(); }), F(2.0f));
}

TEST_F(KitchenTea, TheFetchPutsTheTeaInAHandAndFreesTheMachine) {
  Open();
  BrewReady();
  TapNode("TeaMachine");
  EXPECT_EQ(area().ActionQueue.codes(), std::vector<ActionCode>{kTea});
  EXPECT_TRUE(teaLocked());
  EXPECT_TRUE(N("TapTick_14")->isVisible());
  EXPECT_EQ(machine()->tag(), 1);  // both hands were free: idle only at the take
  ASSERT_GE(FramesUntilIdle(), 0);

  EXPECT_EQ(area().Hands.food(1), 14);
  EXPECT_EQ(area().Hands.stage(1), RAW);
  EXPECT_EQ(machine()->tag(), 0);
  EXPECT_EQ(N("TeaCupFill")->opacity(), 0);
  EXPECT_FALSE(teaLocked());
  EXPECT_FALSE(N("TapTick_14")->isVisible());

  // Free again: the next tap brews.
  TapNode("TeaMachine");
  EXPECT_TRUE(area().ActionQueue.empty());
  EXPECT_EQ(machine()->tag(), 1);
  EXPECT_TRUE(teaLocked());
}

TEST_F(KitchenTea, AFetchWithOneHandFullFreesTheMachineAtTheTap) {
  Open();
  TapNode("FoodPanel_1");
  ASSERT_GE(FramesUntilIdle(), 0);
  BrewReady();
  TapNode("TeaMachine");
  EXPECT_EQ(machine()->tag(), 0);
  ASSERT_GE(FramesUntilIdle(), 0);
  EXPECT_EQ(area().Hands.food(2), 14);
}

TEST_F(KitchenTea, AFetchWithBothHandsFullTakesNothingAndTheTeaStaysReady) {
  Open();
  FillHands();
  BrewReady();
  TapNode("TeaMachine");
  ASSERT_GE(FramesUntilIdle(), 0);
  EXPECT_EQ(area().Hands.food(1), 1);
  EXPECT_EQ(area().Hands.food(2), 2);
  EXPECT_EQ(machine()->tag(), 1);
  EXPECT_FALSE(teaLocked());
  EXPECT_EQ(N("TeaCupFill")->opacity(), 255);
  // The next tap queues another fetch rather than a brew.
  TapNode("TeaMachine");
  EXPECT_EQ(area().ActionQueue.codes(), std::vector<ActionCode>{kTea});
}

TEST_F(KitchenTea, TheTrayGivesAGlassAtEveryVisitWithAFreeHand) {
  Open();
  for (int hand = 1; hand <= 2; ++hand) {
    TapNode("TrayPlate");
    EXPECT_EQ(area().ActionQueue.codes(), std::vector<ActionCode>{kTray}) << hand;
    EXPECT_TRUE(N("TapTick_13")->isVisible());
    ASSERT_GE(FramesUntilIdle(), 0);
    EXPECT_EQ(area().Hands.food(hand), 13);
    EXPECT_EQ(area().Hands.stage(hand), RAW);
    EXPECT_FALSE(area().TapLock.isLocked(kTray));
    EXPECT_FALSE(N("TapTick_13")->isVisible());
  }
  // Both hands full: the visit takes nothing.
  TapNode("TrayPlate");
  ASSERT_GE(FramesUntilIdle(), 0);
  EXPECT_EQ(area().Hands.girlHands(), HandsState::HANDS_BOTH);
  EXPECT_EQ(effectsPlayed(kTapSound), 3);
}

TEST_F(KitchenTea, TheTrayIsLockedWhileButterMilkIs) {
  Open({.dishes = range(1, 12)});
  ASSERT_NE(N("TrayLock"), nullptr);
  TapNode("TrayPlate");
  EXPECT_TRUE(area().ActionQueue.empty());
  EXPECT_EQ(effectsPlayed(kTapSound), 0);
}

TEST_F(KitchenTea, ABrewFinishingAfterTheLevelEndChangesNothing) {
  Open();
  TapNode("TeaMachine");
  Step(F(1.0f));
  area().BeginLevelEnd();
  Step(F(3.0f));
  EXPECT_TRUE(teaLocked());
  EXPECT_EQ(light(), kLightOn);
  EXPECT_EQ(effectsPlayed(kReadyBeep), 0);
}

TEST_F(KitchenTea, EachBrewKeepsOneSteamEmitter) {
  Open();
  for (int brew = 0; brew < 3; ++brew) {
    BrewReady();
    TapNode("TeaMachine");
    ASSERT_GE(FramesUntilIdle(), 0);
    area().Hands.empty(1);
  }
  EXPECT_EQ(N("TeaFront")->children().size(), 1u);
}

TEST_F(KitchenTea, GuidedCookingTapsOnTheMachineOtherwiseChangeNothing) {
  Open({.tutorial = true, .tutorialDish = 14});
  game::HINTTOUCHNO = toInt(TutorialStep::STEP_TAP_CUSTOMER);
  area().TeaTutorialTap();
  EXPECT_EQ(machine()->tag(), 0);
  EXPECT_FALSE(teaLocked());
  EXPECT_TRUE(area().ActionQueue.empty());

  game::HINTTOUCHNO = toInt(TutorialStep::STEP_TAP_FOOD);
  area().TeaTutorialTap();
  ASSERT_GE(FramesUntil([this] { return !teaLocked(); }), 0);
  area().TeaTutorialTap();  // the fetch, now that the pointer is on the machine
  EXPECT_EQ(area().ActionQueue.codes(), std::vector<ActionCode>{kTea});
  EXPECT_EQ(game::HINTTOUCHNO, toInt(TutorialStep::STEP_WAIT));

  // At the take the pointer moves on to the customer.
  ASSERT_GE(FramesUntilIdle(), 0);
  EXPECT_EQ(area().Hands.food(1), 14);
  EXPECT_EQ(game::HINTTOUCHNO, toInt(TutorialStep::STEP_TAP_CUSTOMER));
  EXPECT_EQ(N("HintHand")->position(), N("CustHitBox_1")->position());
}

// The test player brews and fetches the tea and takes butter milk like any
// other dish, and the level is won with them on the menu.
TEST_F(KitchenTea, TheTestPlayerServesTeaAndButterMilk) {
  Open({.level = 3, .seconds = 60});
  const int tea = game::TOTALFOODSERVED[14], milk = game::TOTALFOODSERVED[13];
  const std::unique_ptr<sim::KitchenBot> bot = PlayWithBot();
  ASSERT_TRUE(bot->result().has_value());
  EXPECT_TRUE(bot->result()->won) << bot->result()->line();
  EXPECT_GT(game::TOTALFOODSERVED[14] - tea + game::TOTALFOODSERVED[13] - milk, 0);
}

}  // namespace
}  // namespace kitchen::scenario
