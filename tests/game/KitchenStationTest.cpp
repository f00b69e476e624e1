// The stations in the built kitchen: which hand a load takes, the cooking
// cycle's ready and burnt moments in every cook mode, the ready beep and
// blink, a dish that burns while the heroine walks, the chopping board and
// fryer for dish 10, the stations' own parts, and the guided cooking's
// pointer.
#include "KitchenFixture.h"
#include "engine/content/ProgressBar.h"
#include "game/kitchen/ActionCodes.h"
#include "game/shell/ScreenShape.h"

using namespace kitchen;
using namespace kitchen::scenario;

namespace {

constexpr const char* kBeep = "25_6_19_VKT_ReadyBeep.mp3";

// A unit node carries its state in its tag, so the tests read the state from the scene itself.
UnitState stateOf(engine::Node* unitNode) { return static_cast<UnitState>(unitNode->tag()); }

// Visit() steps frames while she walks, and those frames also run the cooking on every other unit.
// Time stepped after it counts from the arrival, which is the moment of a load.
class KitchenStation : public KitchenTest {
 protected:
  // Queues a visit and steps to its arrival; the frames it took.
  int Visit(ActionCode code) {
    // Queued by code, without a tap on the unit's node.
    area().QueueTarget(code);
    return FramesUntilIdle();
  }
  std::string picture(const std::string& name) { return dynamic_cast<engine::Sprite*>(N(name))->pictureName(); }
};

}  // namespace

// Hand 1 holds dish 11 and hand 2 holds dish 1. The fryer takes dish 1, so the choice does not go
// by hand number.
TEST_F(KitchenStation, TheListOrderDecidesWhichHandTheFryerTakes) {
  Open();
  area().SetFood(11, RAW);
  area().SetFood(1, RAW);
  TapNode("UnitNode_19");
  ASSERT_GE(FramesUntilIdle(), 0);
  EXPECT_EQ(stateOf(N("UnitNode_19")), UnitState::UNIT_COOKING);
  // Unit numbers differ from action codes: the fryer with code 19 is unit 5.
  EXPECT_EQ(area().unit(5).food(), 1);
  EXPECT_EQ(area().Hands.food(1), 11);
  EXPECT_FALSE(area().Hands.busy(2));
  EXPECT_EQ(shownSlots("GirlStand"), slots({"P_1_Food_11_un"}));
  EXPECT_EQ(figure("GirlStand")->currentAnimation(kKitchenTrack), "Plat_l_hand_idle_eb");
  EXPECT_TRUE(N("UnitDish_19")->isVisible());
  EXPECT_EQ(picture("UnitDish_19"), "25_6_19_VKT_PA_Food1UseAn1.png");
  EXPECT_TRUE(N("UnitSmoke_19")->isVisible());
}

TEST_F(KitchenStation, TwoStovesTakeTwoDishesHandByHand) {
  Open();
  area().SetFood(2, RAW);
  area().SetFood(2, RAW);
  Visit(pa::ACT_STOVE_1);
  EXPECT_FALSE(area().Hands.busy(1));
  EXPECT_TRUE(area().Hands.busy(2));
  EXPECT_EQ(figure("GirlStand")->currentAnimation(kKitchenTrack), "Plat_r_hand_idle_eb");
  // The second stove needs tool 1, so this relies on a plain Open() providing it.
  Visit(pa::ACT_STOVE_2);
  EXPECT_EQ(area().Hands.girlHands(), HandsState::HANDS_EMPTY);
  EXPECT_TRUE(shownSlots("GirlStand").empty());
  EXPECT_EQ(stateOf(N("UnitNode_16")), UnitState::UNIT_COOKING);
}

TEST_F(KitchenStation, AVisitFindingNothingToLoadOrACookingUnitChangesNothing) {
  Open();
  area().SetFood(5, RAW);  // the stove takes only dish 2
  Visit(pa::ACT_STOVE_1);
  EXPECT_EQ(stateOf(N("UnitNode_15")), UnitState::UNIT_EMPTY);
  EXPECT_EQ(area().Hands.food(1), 5);
  // Hand 1 still holds dish 5, so this dish goes into hand 2, and again after the stove has
  // emptied that hand.
  area().SetFood(2, RAW);
  Visit(pa::ACT_STOVE_1);
  ASSERT_EQ(stateOf(N("UnitNode_15")), UnitState::UNIT_COOKING);
  area().SetFood(2, RAW);
  Visit(pa::ACT_STOVE_1);  // cooking: nothing
  EXPECT_EQ(area().Hands.food(2), 2);
  EXPECT_EQ(stateOf(N("UnitNode_15")), UnitState::UNIT_COOKING);
}

// One cooking cycle from load to end. Both times count from the load, and a burntAt of 0 selects
// the branch that expects the dish to stay ready. Judging by the expected times, boost 4 shortens
// the cooking and boost 2 stops the burning.
struct CycleCase {
  const char* name;
  ActionCode code;
  DishId dish;
  std::vector<int> boosts;
  bool tutorial;
  float readyAt;  // seconds after the load
  float burntAt;  // 0: never
  bool blinks;
};

// Kept beside CycleCase in the same namespace so that GoogleTest finds it and prints the name.
void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

class KitchenCycle : public KitchenStation, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(KitchenCycle, ReadyAndBurntAtTheirMoments) {
  const CycleCase& c = GetParam();
  Open({.boosts = c.boosts, .tutorial = c.tutorial, .tutorialDish = c.dish});
  const CodeTarget& target = *area().tables().target(c.code);
  // Two numberings meet here: the code leads to a unit number, which names the unit node, and the
  // unit's table entry gives the slot, which names the bubble and the timer.
  const int slot = area().tables().unit(target.number)->UnitSlot;
  engine::Node* unitNode = area().node("UnitNode", target.number);
  engine::Node* bubble = area().node("UnitBubble", slot);
  auto* timer = dynamic_cast<engine::ProgressBar*>(area().node("UnitTimer", slot));
  area().SetFood(c.dish, RAW);
  ASSERT_GE(Visit(c.code), 0);
  ASSERT_EQ(stateOf(unitNode), UnitState::UNIT_COOKING);
  EXPECT_TRUE(bubble->isVisible());

  // One frame short of the moment, then exactly on it: for 3.5 s the dish still cooks at F(3.5f) -
  // 1 and is ready one frame later. A shift of a single frame in either direction fails.
  Step(F(c.readyAt) - 1);
  EXPECT_EQ(stateOf(unitNode), UnitState::UNIT_COOKING);
  EXPECT_EQ(effectsPlayed(kBeep), 0);
  Step(1);
  EXPECT_EQ(stateOf(unitNode), UnitState::UNIT_READY);
  EXPECT_EQ(effectsPlayed(kBeep), 1);
  EXPECT_EQ(area().unit(target.number).mode() == CookMode::COOK_TUTORIAL, c.tutorial);

  Step(F(0.2f));
  // A blink shows as a visible bubble narrowed below 0.95. It is expected just where the dish can
  // burn, as a warning.
  EXPECT_EQ(bubble->isVisible() && bubble->scaleX() < 0.95f, c.blinks) << "blinking";
  if (c.burntAt > 0) {
    // The 0.2 s of the blink check have already run and are taken off. For 3.5 s and 10.5 s that
    // leaves 7.0 s less 0.2 s less one frame, and the next frame burns the dish.
    Step(F(c.burntAt - c.readyAt) - F(0.2f) - 1);
    EXPECT_EQ(stateOf(unitNode), UnitState::UNIT_READY);
    EXPECT_TRUE(bubble->isVisible());  // up until the dish burns
    Step(1);
    EXPECT_EQ(stateOf(unitNode), UnitState::UNIT_BURNT);
    EXPECT_FLOAT_EQ(timer->percentage(), 100.0f);
    Step(F(0.5f));
    EXPECT_FALSE(bubble->isVisible());
  } else {
    // Well past the 7.0 s after which a dish that can burn would have done so.
    Step(F(20.0f));
    EXPECT_EQ(stateOf(unitNode), UnitState::UNIT_READY);
    EXPECT_FALSE(bubble->isVisible());  // the bubble does not stay up
  }
  // Checked at the very end, so neither the blinking nor the burning may beep again.
  EXPECT_EQ(effectsPlayed(kBeep), 1);
}

// Every case that burns does so 7.0 s after it is ready, with or without the quick boost. With
// both boosts the stove keeps its normal 3.5 s, because no-burning wins over quick, while the
// mixer, which does not burn anyway, still gets the quick 2.0 s. The guided mode wins over a quick
// boost too: the stove is ready at 2.0 s and does not burn.
INSTANTIATE_TEST_SUITE_P(
    Modes, KitchenCycle,
    ::testing::Values(CycleCase{"StoveNormal", pa::ACT_STOVE_1, 2, {}, false, 3.5f, 10.5f, true},
                      CycleCase{"StoveQuick", pa::ACT_STOVE_1, 2, {4}, false, 2.0f, 9.0f, true},
                      CycleCase{"StoveNoBurning", pa::ACT_STOVE_1, 2, {2}, false, 3.5f, 0, false},
                      CycleCase{"StoveBothBoosts", pa::ACT_STOVE_1, 2, {2, 4}, false, 3.5f, 0, false},
                      CycleCase{"StoveTutorial", pa::ACT_STOVE_1, 2, {4}, true, 2.0f, 0, false},
                      CycleCase{"FryerNormal", pa::ACT_DEEPFRY_1, 7, {}, false, 3.5f, 10.5f, true},
                      CycleCase{"TandoorQuick", pa::ACT_TANDOOR_2, 8, {4}, false, 2.0f, 9.0f, true},
                      CycleCase{"MixtureNormal", pa::ACT_MIXTURE_2, 3, {}, false, 3.5f, 0, false},
                      CycleCase{"MixtureWithBothBoosts", pa::ACT_MIXTURE_2, 3, {2, 4}, false, 2.0f, 0, false},
                      CycleCase{"MixtureWithNoBurningOnly", pa::ACT_MIXTURE_1, 3, {2}, false, 3.5f, 0, false},
                      CycleCase{"ChopBoardQuick", pa::ACT_CHOPB_1, 9, {4}, false, 2.0f, 0, false},
                      CycleCase{"ChopBoardTutorial", pa::ACT_CHOPB_1, 9, {}, true, 1.5f, 0, false}));

TEST_F(KitchenStation, AReadyStoveDishBurnsWhileTheHeroineWalksAndIsTakenBurnt) {
  Open();
  TapNode("FoodPanel_2");
  TapNode("UnitNode_15");
  // 1.0 s to the panel and 2.0 s on to the stove. This arrival is the zero of the times noted
  // below.
  ASSERT_EQ(FramesUntil([&] { return stateOf(N("UnitNode_15")) == UnitState::UNIT_COOKING; }), F(3.0f));
  Step(F(6.0f));
  TapNode("FoodPanel_10");  // 6 to 4, 2.5 s: there at 8.5 s
  // Hand 1 is free again because the stove took the raw dish, so it turning busy marks the pick-up
  // of dish 10.
  ASSERT_EQ(FramesUntil([&] { return area().Hands.busy(1); }), F(2.5f));
  EXPECT_EQ(stateOf(N("UnitNode_15")), UnitState::UNIT_READY);
  TapNode("UnitNode_15");  // back, 2.5 s: there at 11.0 s, burnt at 10.5 s
  // 8.5 s plus 2.0 s is 10.5 s, the very frame of the burn, with the heroine still 0.5 s away.
  Step(F(2.0f));
  EXPECT_EQ(stateOf(N("UnitNode_15")), UnitState::UNIT_BURNT);
  EXPECT_EQ(picture("UnitDish_15"), "25_6_19_VKT_PA_Food2UseAn3.png");
  ASSERT_EQ(FramesUntilIdle(), F(0.5f));
  EXPECT_EQ(area().Hands.food(2), 2);
  EXPECT_EQ(area().Hands.stage(2), BURNT);
  EXPECT_EQ(shownSlots("GirlStand"), slots({"P_1_Food_10_un", "P_2_Food_2_brn"}));
  EXPECT_EQ(stateOf(N("UnitNode_15")), UnitState::UNIT_EMPTY);
  // The stove is back at rest.
  EXPECT_FALSE(N("UnitDish_15")->isVisible());
  EXPECT_FALSE(N("StoveFlame_1")->isVisible());
  EXPECT_FALSE(N("UnitSmoke_15")->isVisible());
  EXPECT_FALSE(N("UnitBubble_1")->isVisible());
  // Cooking moves the pan and the dish, so both must return to their exact rest points with no
  // action left running. Otherwise the next cycle would start from a shifted place.
  EXPECT_EQ(N("StovePan_1")->position(), (engine::Vec2{10, -20}));
  EXPECT_EQ(N("StovePan_1")->runningActionCount(), 0);
  EXPECT_EQ(N("UnitDish_15")->position(), (engine::Vec2{60, 73}));
  EXPECT_FLOAT_EQ(N("UnitDish_15")->rotation(), 0);
}

TEST_F(KitchenStation, AReadyDishWaitsWhileBothHandsAreFullAndATakeBeforeTheBurnStopsIt) {
  Open();
  area().SetFood(2, RAW);
  Visit(pa::ACT_STOVE_1);
  Step(F(3.5f));
  ASSERT_EQ(stateOf(N("UnitNode_15")), UnitState::UNIT_READY);
  // The hands are filled after the dish is ready, so the next visit finds something to take and
  // nowhere to put it.
  area().SetFood(1, RAW);
  area().SetFood(4, RAW);
  Visit(pa::ACT_STOVE_1);  // both hands full: the dish stays
  EXPECT_EQ(stateOf(N("UnitNode_15")), UnitState::UNIT_READY);
  area().Hands.empty(2);
  Visit(pa::ACT_STOVE_1);
  EXPECT_EQ(area().Hands.food(2), 2);
  EXPECT_EQ(area().Hands.stage(2), COOKED);
  EXPECT_EQ(shownSlots("GirlStand"), slots({"P_1_Food_1_un", "P_2_Food_2_fry"}));
  // The burn would have come 7.0 s after the ready moment. Taking the dish must cancel that step,
  // or it would mark an empty stove as burnt.
  Step(F(10.0f));  // no burnt step runs for that cycle
  EXPECT_EQ(stateOf(N("UnitNode_15")), UnitState::UNIT_EMPTY);
  EXPECT_EQ(area().Hands.stage(2), COOKED);
}

TEST_F(KitchenStation, DishTenIsChoppedOnTheBoardThenFried) {
  Open();
  TapNode("FoodPanel_10");
  TapNode("UnitNode_23");  // the board, at point 7
  ASSERT_GE(FramesUntilIdle(), 0);
  ASSERT_EQ(stateOf(N("UnitNode_23")), UnitState::UNIT_COOKING);
  EXPECT_EQ(picture("UnitDish_23"), "25_6_19_VKT_PA_Food10CutAn1.png");
  EXPECT_FALSE(N("ChopKnife_1")->isVisible());
  Step(F(0.5f));
  EXPECT_TRUE(N("ChopKnife_1")->isVisible());  // chopping from the timer's start
  // With the 0.5 s above this makes 3.5 s, so the delay before the knife shows is part of the
  // cooking time and not added to it.
  Step(F(3.0f));
  EXPECT_EQ(stateOf(N("UnitNode_23")), UnitState::UNIT_READY);
  EXPECT_FALSE(N("ChopKnife_1")->isVisible());
  EXPECT_EQ(picture("UnitDish_23"), "25_6_19_VKT_PA_Food10CutAn2.png");

  // The board's dish does not burn, so the time until she comes back does not matter.
  TapNode("UnitNode_23");
  ASSERT_GE(FramesUntilIdle(), 0);
  EXPECT_EQ(area().Hands.food(1), 10);
  // The board hands dish 10 back as CHOPPED, not COOKED. That stage is what lets the fryer accept
  // it next.
  EXPECT_EQ(area().Hands.stage(1), CHOPPED);
  EXPECT_EQ(shownSlots("GirlFront"), slots({"P_1_Food_10_chp"}));

  TapNode("UnitNode_19");  // the fryer takes it chopped
  ASSERT_GE(FramesUntilIdle(), 0);
  ASSERT_EQ(stateOf(N("UnitNode_19")), UnitState::UNIT_COOKING);
  EXPECT_EQ(picture("UnitDish_19"), "25_6_19_VKT_PA_Food10UseAn1.png");
  Step(F(3.5f));
  TapNode("UnitNode_19");
  ASSERT_GE(FramesUntilIdle(), 0);
  EXPECT_EQ(area().Hands.food(1), 10);
  EXPECT_EQ(area().Hands.stage(1), COOKED);
  EXPECT_EQ(shownSlots("GirlStand"), slots({"P_1_Food_10_fry"}));
}

TEST_F(KitchenStation, TheFryerRefusesRawDishTenAndTheBoardChoppedDishTen) {
  Open();
  area().SetFood(10, RAW);
  Visit(pa::ACT_DEEPFRY_1);
  EXPECT_EQ(stateOf(N("UnitNode_19")), UnitState::UNIT_EMPTY);
  // Frees hand 1 so that the chopped dish is the only one the board could load. Without this the
  // raw one, which the board does take, would be loaded.
  area().Hands.empty(1);
  area().SetFood(10, CHOPPED);
  Visit(pa::ACT_CHOPB_1);
  EXPECT_EQ(stateOf(N("UnitNode_23")), UnitState::UNIT_EMPTY);
  EXPECT_EQ(area().Hands.stage(1), CHOPPED);
}

TEST_F(KitchenStation, TheMixerShakesWhileItRunsAndStandsAtItsRestWhenReady) {
  Open();
  area().SetFood(3, RAW);
  Visit(pa::ACT_MIXTURE_2);
  EXPECT_EQ(picture("MixtureOnOff_2"), "25_6_19_VKT_PA_MixtureOff.png");
  // The mixer starts 0.5 s after the load. The extra 0.05 s lets the shake move the unit, since it
  // may still be at its rest point on the first frame.
  Step(F(0.5f) + F(0.05f));
  EXPECT_EQ(picture("MixtureOnOff_2"), "25_6_19_VKT_PA_MixtureOn.png");
  EXPECT_NE(N("UnitNode_18")->position(), (engine::Vec2{785, 310}));
  Step(F(0.5f));  // the working frames, 0.5 s each in normal play
  EXPECT_EQ(picture("UnitDish_18"), "25_6_19_VKT_PA_Food3UseAn2.png");
  // The steps add up to the ready moment: 0.5 + 0.05 + 0.5 + 2.5 - 0.05 = 3.5 s.
  Step(F(2.5f) - F(0.05f));
  EXPECT_EQ(stateOf(N("UnitNode_18")), UnitState::UNIT_READY);
  EXPECT_EQ(N("UnitNode_18")->position(), (engine::Vec2{785, 310}));
  // A shake left running would carry the unit away from its rest point again after this frame.
  EXPECT_EQ(N("UnitNode_18")->runningActionCount(), 0);
  EXPECT_EQ(picture("MixtureOnOff_2"), "25_6_19_VKT_PA_MixtureOff.png");
  EXPECT_EQ(picture("UnitDish_18"), "25_6_19_VKT_PA_Food3UseAn6.png");
  Visit(pa::ACT_MIXTURE_2);
  EXPECT_EQ(area().Hands.food(1), 3);
  EXPECT_EQ(area().Hands.stage(1), COOKED);
  EXPECT_FALSE(N("UnitDish_18")->isVisible());
}

TEST_F(KitchenStation, TheStovePanBouncesAndItsFlameShowsWhileItCooks) {
  Open({.tools = {}});
  area().SetFood(2, RAW);
  Visit(pa::ACT_STOVE_1);
  EXPECT_TRUE(N("StoveFlame_1")->isVisible());
  EXPECT_TRUE(N("UnitSmoke_15")->isVisible());
  // A moment within the bounce, when pan and dish are both above their rest heights of -20 and 73.
  Step(F(0.15f));
  EXPECT_GT(N("StovePan_1")->position().y, -20.0f);
  EXPECT_GT(N("UnitDish_15")->position().y, 73.0f);
  EXPECT_FALSE(N("StovePan_2")->isVisible());  // no second stove without its tool
}

TEST_F(KitchenStation, TheGuidedCookingsPointerFollowsTheStations) {
  Open({.dishes = {2, 10, 14}, .tutorial = true, .tutorialDish = 2});
  area().SetFood(2, RAW);
  Visit(pa::ACT_STOVE_1);
  // The guided stove is ready after 2.0 s, and the pointer moves to it at that moment.
  Step(F(2.0f));
  EXPECT_EQ(game::HINTTOUCHNO, toInt(TutorialStep::STEP_TAP_STATION));
  EXPECT_EQ(N("HintHand")->position(), N("UnitNode_15")->position());
  Visit(pa::ACT_STOVE_1);
  EXPECT_EQ(game::HINTTOUCHNO, toInt(TutorialStep::STEP_TAP_CUSTOMER));
  EXPECT_EQ(N("HintHand")->position(), N("CustHitBox_1")->position());
}

TEST_F(KitchenStation, TheGuidedCookingOfDishTenGoesFromTheBoardToTheFryer) {
  Open({.dishes = {10, 14}, .tutorial = true, .tutorialDish = 10});
  area().SetFood(10, RAW);
  Visit(pa::ACT_CHOPB_1);
  Step(F(1.5f));
  EXPECT_EQ(game::HINTTOUCHNO, toInt(TutorialStep::STEP_TAP_STATION));
  EXPECT_EQ(N("HintHand")->position(), N("UnitNode_23")->position());
  Visit(pa::ACT_CHOPB_1);
  // From the board the pointer goes on to the fryer and not to the customer, because dish 10 is
  // only chopped so far.
  EXPECT_EQ(game::HINTTOUCHNO, toInt(TutorialStep::STEP_TAP_FRYER));
  EXPECT_EQ(N("HintHand")->position(), N("UnitNode_19")->position());
  Visit(pa::ACT_DEEPFRY_1);
  EXPECT_EQ(game::HINTTOUCHNO, toInt(TutorialStep::STEP_WAIT));  // the fryer's load ends the wait
  Step(F(2.0f));
  EXPECT_EQ(game::HINTTOUCHNO, toInt(TutorialStep::STEP_TAP_FRYER));
}

TEST_F(KitchenStation, OnceTheLevelEndHasBegunAStationEventChangesNothing) {
  Open();
  area().SetFood(2, RAW);
  Visit(pa::ACT_STOVE_1);
  area().BeginLevelEnd();
  // 12.0 s is past both the ready moment at 3.5 s and the burn at 10.5 s, so a unit still cooking
  // shows that neither step took effect.
  Step(F(12.0f));
  EXPECT_EQ(stateOf(N("UnitNode_15")), UnitState::UNIT_COOKING);
  EXPECT_EQ(effectsPlayed(kBeep), 0);
}
