// Taps and the action queue in the built kitchen: pick-ups into the hands,
// the lock and tick of a queued target, the order of the queue, the tool
// and dish gates, and a level end that freezes the kitchen.
#include "KitchenFixture.h"
#include "game/kitchen/ActionCodes.h"

using namespace kitchen;
using namespace kitchen::scenario;

namespace {

constexpr const char* kTapSound = "Tap Button.mp3";
// The figures that must show the carried dishes alike. GirlFinale is left out because its slots
// stay empty after a pick-up.
constexpr const char* kCarrying[] = {"GirlStand", "GirlFront", "GirlSide", "GirlBack"};

class KitchenQueue : public KitchenTest {};

}  // namespace

TEST_F(KitchenQueue, TheFirstPickUpGoesIntoHandOneAndShowsOnEveryFigure) {
  Open();
  TapNode("FoodPanel_2");
  EXPECT_TRUE(N("TapTick_2")->isVisible());
  EXPECT_TRUE(area().TapLock.isLocked(2));
  EXPECT_EQ(effectsPlayed(kTapSound), 1);
  // Counted from the tap, so the number is the walk alone. A Step() placed before it would shorten
  // the count and break the equality.
  EXPECT_EQ(FramesUntilIdle(), F(1.0f));  // 5 to 1
  EXPECT_EQ(area().Hands.food(1), 2);
  EXPECT_EQ(area().Hands.stage(1), RAW);
  EXPECT_EQ(area().Hands.girlHands(), HandsState::HANDS_LEFT);
  // A slot name reads hand, dish, stage: P_1_Food_2_un is dish 2, raw, in hand 1.
  for (const char* view : kCarrying) EXPECT_EQ(shownSlots(view), slots({"P_1_Food_2_un"})) << view;
  EXPECT_TRUE(shownSlots("GirlFinale").empty());
  EXPECT_EQ(figure("GirlStand")->currentAnimation(kKitchenTrack), "Plat_l_hand_idle_eb");
  EXPECT_FALSE(N("TapTick_2")->isVisible());
  EXPECT_FALSE(area().TapLock.isLocked(2));
}

TEST_F(KitchenQueue, ThreePickUpsFillTwoHandsAndTheThirdTakesNothing) {
  Open();
  TapNode("FoodPanel_1");
  TapNode("FoodPanel_2");
  TapNode("FoodPanel_3");
  // Read before any frame runs, because an arrival takes its code off the queue.
  EXPECT_EQ(area().ActionQueue.codes(), (std::vector<ActionCode>{1, 2, 3}));
  ASSERT_GE(FramesUntilIdle(), 0);
  EXPECT_EQ(area().Hands.food(1), 1);
  EXPECT_EQ(area().Hands.food(2), 2);
  EXPECT_EQ(area().Hands.girlHands(), HandsState::HANDS_BOTH);
  EXPECT_EQ(shownSlots("GirlStand"), slots({"P_1_Food_1_un", "P_2_Food_2_un"}));
  EXPECT_EQ(figure("GirlStand")->currentAnimation(kKitchenTrack), "Plat_idle_eb");
  // Code 3 belongs in the loop although its pick-up found both hands full: a fruitless visit must
  // still clear the tick and the lock, or the panel would stay dead to later taps.
  for (int code = 1; code <= 3; ++code) {
    EXPECT_FALSE(N("TapTick_" + std::to_string(code))->isVisible()) << code;
    EXPECT_FALSE(area().TapLock.isLocked(code)) << code;
  }
}

TEST_F(KitchenQueue, ADoubleTapQueuesOnceUntilTheHeroineHasBeenThere) {
  Open();
  TapNode("FoodPanel_2");
  TapNode("FoodPanel_2");
  // The first tap locks target 2 until the arrival, so the second neither queues nor sounds.
  EXPECT_EQ(area().ActionQueue.size(), 1u);
  EXPECT_EQ(effectsPlayed(kTapSound), 1);
  ASSERT_GE(FramesUntilIdle(), 0);
  TapNode("FoodPanel_2");  // free again once she has been there
  EXPECT_EQ(area().ActionQueue.size(), 1u);
  EXPECT_EQ(FramesUntilIdle(), 1);  // already standing at it
  // The same dish may be held twice. Hand 1 still has the first one, so this pick-up lands in hand
  // 2.
  EXPECT_EQ(area().Hands.food(2), 2);
}

TEST_F(KitchenQueue, TheQueueWorksThroughItsTargetsInTapOrder) {
  Open();
  TapNode("FoodPanel_5");   // point 2: 5-1-2, 2.0 s
  TapNode("FoodPanel_10");  // point 4: 2-4, 1.5 s
  TapNode("UnitNode_15");   // point 6: 4-8-6, 2.5 s
  EXPECT_EQ(area().ActionQueue.codes(), (std::vector<ActionCode>{5, 10, 15}));
  EXPECT_EQ(effectsPlayed(kTapSound), 3);
  for (const char* tick : {"TapTick_5", "TapTick_10", "TapTick_15"}) EXPECT_TRUE(N(tick)->isVisible()) << tick;

  // Each wait starts where the last one ended, so every leg is timed alone: arrivals come at 2.0
  // s, 3.5 s and 6.0 s after the taps.
  EXPECT_EQ(FramesUntil([&] { return area().Hands.busy(1); }), F(2.0f));
  EXPECT_EQ(area().Hands.food(1), 5);
  // A code stays in the queue during the walk and leaves it on arrival, together with its tick.
  EXPECT_EQ(area().ActionQueue.codes(), (std::vector<ActionCode>{10, 15}));
  EXPECT_FALSE(N("TapTick_5")->isVisible());
  EXPECT_TRUE(N("TapTick_10")->isVisible());

  EXPECT_EQ(FramesUntil([&] { return area().Hands.busy(2); }), F(1.5f));
  EXPECT_EQ(area().Hands.food(2), 10);
  EXPECT_EQ(area().ActionQueue.codes(), (std::vector<ActionCode>{15}));

  // Both hands are full of dishes the stove does not load, so this visit changes no hand. It still
  // has to end and leave the queue empty.
  EXPECT_EQ(FramesUntilIdle(), F(2.5f));
  EXPECT_EQ(area().GirlPos, (engine::Vec2{450, 45}));
}

TEST_F(KitchenQueue, AFourthTapWhileThreeWaitOnlyAppends) {
  Open();
  for (const char* panel : {"FoodPanel_1", "FoodPanel_5", "FoodPanel_6"}) TapNode(panel);
  // Half a second in, the first walk is still under way, so code 1 is still at the front when the
  // fourth tap comes.
  Step(F(0.5f));
  TapNode("FoodPanel_10");
  EXPECT_EQ(area().ActionQueue.codes(), (std::vector<ActionCode>{1, 5, 6, 10}));
  EXPECT_EQ(area().ActionQueue.front(), 1);
}

// One tap on one target. dishes and tools are what the level starts with, code is the action code
// behind node, and queued tells whether the tap must be accepted.
struct GateCase {
  const char* name;
  const char* node;
  ActionCode code;
  std::vector<int> dishes;
  std::vector<int> tools;
  bool queued;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of GateCase. Failures then show the case's name.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class KitchenGate : public KitchenTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(KitchenGate, TapsOnGatedTargetsDoNothing) {
  const GateCase& c = GetParam();
  Open({.dishes = c.dishes, .tools = c.tools});
  TapNode(c.node);
  // A refused target is left unlocked: the gate works at the tap and does not use the lock. Lock,
  // tick, queue entry and sound come together or not at all.
  EXPECT_EQ(area().TapLock.isLocked(c.code), c.queued);
  EXPECT_EQ(N("TapTick_" + std::to_string(c.code))->isVisible(), c.queued);
  EXPECT_EQ(area().ActionQueue.size(), c.queued ? 1u : 0u);
  EXPECT_EQ(effectsPlayed(kTapSound), c.queued ? 1 : 0);
}

// Each refused tool case owns every tool from 1 to 5 except the one that matters, so it fails if
// the gate looks at the wrong tool. Stove 2 is refused with {2, 3, 4, 5} and accepted with {1}.
// The mixers run the other way round from the stoves: code 17 needs a tool and code 18 does not.
INSTANTIATE_TEST_SUITE_P(
    Gates, KitchenGate,
    ::testing::Values(GateCase{"Stove2WithoutTool1", "UnitNode_16", 16, range(1, 14), {2, 3, 4, 5}, false},
                      GateCase{"Stove2WithTool1", "UnitNode_16", 16, range(1, 14), {1}, true},
                      GateCase{"Mixture1WithoutTool2", "UnitNode_17", 17, range(1, 14), {1, 3, 4, 5}, false},
                      GateCase{"Mixture2NeedsNoTool", "UnitNode_18", 18, range(1, 14), {}, true},
                      GateCase{"DeepFry2WithoutTool3", "UnitNode_20", 20, range(1, 14), {1, 2, 4, 5}, false},
                      GateCase{"Tandoor2WithoutTool4", "UnitNode_22", 22, range(1, 14), {1, 2, 3, 5}, false},
                      GateCase{"ChopB2WithoutTool5", "UnitNode_24", 24, range(1, 14), {1, 2, 3, 4}, false},
                      GateCase{"ChopB1NeedsNoTool", "UnitNode_23", 23, range(1, 14), {}, true},
                      GateCase{"LockedDishPanel", "FoodPanel_5", 5, {1, 2, 3, 4, 6, 14}, {}, false},
                      GateCase{"UnlockedDishPanel", "FoodPanel_5", 5, {5}, {}, true},
                      GateCase{"TrayWhileDish13Locked", "TrayPlate", 13, range(1, 12), {}, false},
                      GateCase{"TrayWithDish13", "TrayPlate", 13, {13}, {}, true}));

TEST_F(KitchenQueue, NoKitchenTargetReactsWhileAPopupCoversTheKitchen) {
  Open();
  // Set after Open(), so the kitchen is built as usual and the flag alone stops two targets that
  // other tests show to be open.
  game::ISPOPOPEN = true;
  TapNode("FoodPanel_2");
  TapNode("UnitNode_15");
  EXPECT_TRUE(area().ActionQueue.empty());
  EXPECT_EQ(effectsPlayed(kTapSound), 0);
}

TEST_F(KitchenQueue, CustomersAreLockedWhileNoOneSitsThere) {
  Open();
  // The five customer codes follow one another, so customer c has the code ACT_CUSTOMER_1 + c - 1.
  for (int c = 1; c <= 5; ++c) EXPECT_TRUE(area().TapLock.isLocked(pa::ACT_CUSTOMER_1 + c - 1)) << c;
}

TEST_F(KitchenQueue, OnceTheLevelEndHasBegunAPendingArrivalChangesNothing) {
  Open();
  TapNode("FoodPanel_2");
  TapNode("FoodPanel_3");
  Step(F(0.5f));
  area().BeginLevelEnd();
  // The walk to panel 2 takes 1.0 s and half of it has run, so 3.0 s more is well past the
  // arrival. The queue must be frozen as it stood, neither worked off nor cleared.
  Step(F(3.0f));
  EXPECT_FALSE(area().Hands.busy(1));
  EXPECT_EQ(area().ActionQueue.codes(), (std::vector<ActionCode>{2, 3}));
  EXPECT_TRUE(N("TapTick_2")->isVisible());
}
