// The second kitchen's stations: what each shows while it holds food (the
// flames, the oven door, the frying pan's dish by unit and dish), the
// cooking times by mode, which raw dish a load takes from which hand, and
// the soup pot's ladle, bowl and timing.
#include <functional>

#include "SecondKitchenFixture.h"
#include "engine/content/ProgressBar.h"

namespace kitchen::scenario {
namespace {

// Loads dishes into the cooking stations and follows them from raw to ready to burnt, at times
// counted in frames from the load. SetFood fills a hand, a MakeIn call moves a fitting dish onto a
// unit, and QueueTarget sends the heroine to collect it. A unit's state is read from the tag of
// its node, and what the player sees is checked beside it. Times are tested just before and just
// after a change, so a shift in either direction fails.
class SecondKitchenStation : public SecondKitchenTest {
 protected:
  int Tag(int unit) { return N("UnitNode_" + std::to_string(unit))->tag(); }
  // Node tags are plain integers, so the state is converted before the two are compared.
  static int State(UnitState s) { return toInt(s); }
  // Steps to `seconds` after the moment counted from (in frames).
  void StepTo(float seconds, int& elapsed) {
    // Each target is converted from the load onward, so rounding does not add up over many steps.
    // Times must be given in rising order, since the difference is what gets stepped.
    const int at = F(seconds);
    Step(at - elapsed);
    elapsed = at;
  }
  // Empties both hands as a serve would.
  void EmptyHands() {
    // Needed between the parts of a test, because a dish left in a hand would change which one the
    // next load takes.
    for (int hand = 1; hand <= 2; ++hand) cp().Hands.empty(hand);
  }
};

// One load and what it should look like. Units are numbered across the stations: grill 1 and 2,
// momo 3 and 4, pan 5 and 6, oven 7 and 8, so the second oven is unit 8.
struct StationCase {
  const char* name;
  std::function<void(CP_PlayArea&)> load;
  int unit;
  DishId dish;
  float bubbleGone;           // normal play: the bubble has shrunk away
  const char* shownWhileFull;  // a part shown only while the unit holds food
  engine::Vec2 dishAt;
};

TEST_F(SecondKitchenStation, EachStationShowsItsPartsCooksReadyAndBurns) {
  const std::string pack = PackFolder();
  // Pan 2 appears twice because the place of the dish depends on the dish as well as the unit:
  // dish 5 lies at (285, 510), dish 7 at (280, 520).
  const StationCase cases[] = {
      {"grill 2", [](CP_PlayArea& k) { k.MakeInGril(2); }, 2, 6, 11.0f, "UnitSmoke_2", {595, 440}},
      {"momo 1", [](CP_PlayArea& k) { k.MakeInMomo(1); }, 3, 2, 11.5f, "UnitFire_3", {36, 461}},
      {"pan 1, dish 4", [](CP_PlayArea& k) { k.MakeInFPan(1); }, 5, 4, 11.0f, "UnitFire_5", {240, 420}},
      {"pan 2, dish 5", [](CP_PlayArea& k) { k.MakeInFPan(2); }, 6, 5, 11.0f, "UnitFire_6", {285, 510}},
      {"pan 2, dish 7", [](CP_PlayArea& k) { k.MakeInFPan(2); }, 6, 7, 11.0f, "UnitFire_6", {280, 520}},
      {"oven 2", [](CP_PlayArea& k) { k.MakeInOven(2); }, 8, 3, 11.5f, "UnitSmoke_1", {1074, 258}},
  };
  for (const StationCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenSecond();
    audio().clear();
    const std::string u = std::to_string(c.unit);
    // The picture name ends in the cooking stage: 1 while cooking, 2 when ready, 3 when burnt.
    const std::string food = pack + "27_8_19_VKT_CP_Food" + std::to_string(c.dish) + "UseAn";
    cp().SetFood(c.dish, RAW);
    c.load(cp());
    int elapsed = 0;
    EXPECT_EQ(Tag(c.unit), State(UnitState::UNIT_COOKING));
    EXPECT_FALSE(cp().Hands.busy(1));
    EXPECT_EQ(Picture("UnitDish_" + u), food + "1.png");
    EXPECT_EQ(N("UnitDish_" + u)->position(), c.dishAt);
    // Ovens change the picture of their door, while the other stations show an extra node, so the
    // two are checked differently.
    const bool oven = c.unit >= 7;
    if (oven) {
      EXPECT_EQ(Picture("OvenDoor_2"), pack + "27_8_19_VKT_CP_OvenOn.png");
    } else {
      EXPECT_TRUE(N(c.shownWhileFull)->isVisible());
    }

    // This and the next step close in on 3.5 s, the normal cooking time.
    StepTo(3.45f, elapsed);
    EXPECT_EQ(Tag(c.unit), State(UnitState::UNIT_COOKING));
    StepTo(3.55f, elapsed);
    EXPECT_EQ(Tag(c.unit), State(UnitState::UNIT_READY));
    EXPECT_EQ(Picture("UnitDish_" + u), food + "2.png");
    EXPECT_EQ(effectsPlayed("25_6_19_VKT_ReadyBeep.mp3"), 1);
    // Burning follows 7 s after ready, at 3.5 + 7 = 10.5 s.
    StepTo(10.45f, elapsed);
    EXPECT_EQ(Tag(c.unit), State(UnitState::UNIT_READY));
    StepTo(10.55f, elapsed);
    EXPECT_EQ(Tag(c.unit), State(UnitState::UNIT_BURNT));
    EXPECT_EQ(Picture("UnitDish_" + u), food + "3.png");
    // The bubble outlives the moment of burning and shrinks away at a time that differs by
    // station, here 11.0 or 11.5 s.
    StepTo(c.bubbleGone - 0.1f, elapsed);
    EXPECT_TRUE(N("UnitBubble_" + u)->isVisible());
    StepTo(c.bubbleGone + 0.1f, elapsed);
    EXPECT_FALSE(N("UnitBubble_" + u)->isVisible());

    // The visit takes the burnt dish and clears the unit.
    cp().QueueTarget(cp::ACT_GRILL_1 + c.unit - 1);
    ASSERT_GE(FramesUntilIdle(), 0);
    EXPECT_EQ(Tag(c.unit), State(UnitState::UNIT_EMPTY));
    EXPECT_EQ(cp().Hands.food(1), c.dish);
    EXPECT_EQ(cp().Hands.stage(1), BURNT);
    EXPECT_FALSE(N("UnitDish_" + u)->isVisible());
    if (oven) {
      EXPECT_EQ(Picture("OvenDoor_2"), pack + "27_8_19_VKT_CP_OvenOff.png");
    } else {
      EXPECT_FALSE(N(c.shownWhileFull)->isVisible());
    }
  }
}

TEST_F(SecondKitchenStation, TheModeAtTheLoadSetsReadyAndBurnTimes) {
  struct Case {
    const char* name;
    SecondPlay play;
    float ready;
    float burnt;  // 0: never
  };
  // Quick cooking shortens only the wait for ready: 2.0 + 7 = 9.0 s to burnt. With both boosts the
  // no-burning one decides, and the dish takes the normal 3.5 s.
  const Case cases[] = {
      {"tutorial", {.tutorial = true, .tutorialDish = 1}, 2.0f, 0},
      {"no burning", {.boosts = {2}}, 3.5f, 0},
      {"quick", {.boosts = {4}}, 2.0f, 9.0f},
      {"both boosts", {.boosts = {2, 4}}, 3.5f, 0},
      {"normal", {}, 3.5f, 10.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenSecond(c.play);
    cp().SetFood(1, RAW);
    cp().MakeInGril(1);
    int elapsed = 0;
    StepTo(c.ready - 0.05f, elapsed);
    EXPECT_EQ(Tag(1), State(UnitState::UNIT_COOKING));
    StepTo(c.ready + 0.05f, elapsed);
    EXPECT_EQ(Tag(1), State(UnitState::UNIT_READY));
    // A dish that never burns is watched until 30 s, far past the latest burn time of 10.5 s.
    StepTo(c.burnt > 0 ? c.burnt + 0.05f : 30.0f, elapsed);
    EXPECT_EQ(Tag(1), State(c.burnt > 0 ? UnitState::UNIT_BURNT : UnitState::UNIT_READY));
  }
}

TEST_F(SecondKitchenStation, ALoadTakesTheFirstDishOfTheStationListFromEitherHand) {
  OpenSecond();
  // The grill prefers dish 1 to dish 6, whichever hand holds it.
  cp().SetFood(6, RAW);
  cp().SetFood(1, RAW);
  // Dish 6 is in hand 1 and dish 1 in hand 2, so taking dish 1 shows that the station's list comes
  // before the order of the hands.
  cp().MakeInGril(1);
  EXPECT_EQ(cp().unit(1).food(), 1);
  EXPECT_EQ(cp().Hands.food(1), 6);
  EXPECT_FALSE(cp().Hands.busy(2));
  EXPECT_EQ(figure("GirlStand")->currentAnimation(kKitchenTrack), "Plat_l_hand_idle_eb");
  EmptyHands();

  // Two raw momos: hand 1's goes first, the other unit takes hand 2's.
  cp().SetFood(2, RAW);
  cp().SetFood(2, RAW);
  cp().MakeInMomo(1);
  // With equal dishes the list cannot decide, and hand 1 goes first.
  EXPECT_FALSE(cp().Hands.busy(1));
  EXPECT_TRUE(cp().Hands.busy(2));
  cp().MakeInMomo(2);
  EXPECT_EQ(cp().Hands.girlHands(), HandsState::HANDS_EMPTY);
  EXPECT_EQ(Tag(4), State(UnitState::UNIT_COOKING));

  // A cooked dish is never loaded again; a dish of another station neither.
  cp().SetFood(3, COOKED);
  cp().SetFood(1, RAW);
  // The oven takes dish 3 but only raw, and the pan has no use for dish 1, so both calls leave the
  // hands and units as they are.
  cp().MakeInOven(1);
  cp().MakeInFPan(1);
  EXPECT_EQ(Tag(7), State(UnitState::UNIT_EMPTY));
  EXPECT_EQ(Tag(5), State(UnitState::UNIT_EMPTY));
  EXPECT_EQ(cp().Hands.girlHands(), HandsState::HANDS_BOTH);
}

TEST_F(SecondKitchenStation, ADishTakenBeforeItBurnsIsCookedAndStopsTheBurn) {
  OpenSecond();
  cp().SetFood(4, RAW);
  cp().MakeInFPan(1);
  // Five seconds fall between ready at 3.5 s and burnt at 10.5 s.
  Step(F(5.0f));
  cp().QueueTarget(cp::ACT_FPAN_1);
  ASSERT_GE(FramesUntilIdle(), 0);
  EXPECT_EQ(cp().Hands.food(1), 4);
  EXPECT_EQ(cp().Hands.stage(1), COOKED);
  EXPECT_EQ(Tag(5), State(UnitState::UNIT_EMPTY));
  EXPECT_FALSE(N("UnitBubble_5")->isVisible());
  // Clearing the unit must also stop its timer, or the old burn would strike an empty unit or the
  // next dish.
  EXPECT_EQ(N("UnitTimer_5")->runningActionCount(), 0);
  // Together with the 5 s before, this passes the moment when the dish would have burnt.
  Step(F(10.0f));
  EXPECT_EQ(Tag(5), State(UnitState::UNIT_EMPTY));

  // With both hands full a ready dish stays on its unit and burns on.
  cp().SetFood(1, RAW);
  cp().MakeInGril(1);
  // The pan's dish is still in hand 1, so this one fills hand 2.
  cp().SetFood(1, RAW);
  Step(F(4.0f));
  ASSERT_EQ(cp().Hands.girlHands(), HandsState::HANDS_BOTH);
  // She walks there, but with no free hand the visit takes nothing and leaves the timer running.
  cp().QueueTarget(cp::ACT_GRILL_1);
  ASSERT_GE(FramesUntilIdle(), 0);
  EXPECT_EQ(Tag(1), State(UnitState::UNIT_READY));
  // At least 4 + 8 = 12 s since the load, past the 10.5 s burn time.
  Step(F(8.0f));
  EXPECT_EQ(Tag(1), State(UnitState::UNIT_BURNT));
}

TEST_F(SecondKitchenStation, TheSoupIsPouredByTheLadleAndNeverBurns) {
  struct Case {
    const char* name;
    std::vector<int> boosts;
    float pause, fade, ready;
  };
  // The quick boost takes one second off the pause over the bowl, which moves the fade and the
  // ready moment by the same second.
  for (const Case& c : {Case{"normal", {}, 1.5f, 2.0f, 3.7f}, Case{"quick", {4}, 0.5f, 1.0f, 2.7f}}) {
    SCOPED_TRACE(c.name);
    OpenSecond({.boosts = c.boosts});
    audio().clear();
    engine::Node* ladle = N("SoupLadle");
    cp().SetFood(8, RAW);
    cp().MakeInSoup(0);
    int elapsed = 0;
    EXPECT_EQ(Tag(9), State(UnitState::UNIT_COOKING));
    EXPECT_TRUE(N("UnitNode_9")->isVisible());
    EXPECT_TRUE(N("SoupBowlFill")->isVisible());
    // The bowl starts visible but fully transparent, so the soup can fade in while it fades out of
    // the ladle.
    EXPECT_EQ(N("SoupBowlFill")->opacity(), 0);
    EXPECT_EQ(N("SoupLadleFill")->opacity(), 255);
    EXPECT_FALSE(cp().Hands.busy(1));

    StepTo(0.2f, elapsed);
    EXPECT_FALSE(N("SoupLadleRest")->isVisible());
    EXPECT_NE(ladle->position(), (engine::Vec2{71170, 41110}));
    StepTo(1.05f, elapsed);
    EXPECT_NEAR(ladle->position().x, 785, 0.01);
    EXPECT_NEAR(ladle->position().y, 460, 0.01);
    // At 3.0 s in normal play and 2.0 s in quick play the ladle is still tilted.
    StepTo(1.5f + c.pause, elapsed);  // tilted over the bowl for the pause
    EXPECT_FLOAT_EQ(ladle->rotation(), -25.0f);
    // The pouring is a cross-fade, complete at 3.05 s or 2.05 s: the bowl opaque, the ladle empty.
    StepTo(1.05f + c.fade, elapsed);
    EXPECT_EQ(N("SoupBowlFill")->opacity(), 255);
    EXPECT_EQ(N("SoupLadleFill")->opacity(), 0);
    StepTo(c.ready - 0.05f, elapsed);
    EXPECT_EQ(Tag(9), State(UnitState::UNIT_COOKING));
    StepTo(c.ready + 0.05f, elapsed);
    EXPECT_EQ(Tag(9), State(UnitState::UNIT_READY));
    EXPECT_EQ(ladle->position(), game::ParkPosition);
    EXPECT_TRUE(N("SoupLadleRest")->isVisible());
    // Soup has no burn stage, so there is no warning bubble and the timer bar stays full.
    EXPECT_FALSE(N("UnitBubble_9")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ProgressBar*>(N("UnitTimer_9"))->percentage(), 100.0f);
    EXPECT_EQ(effectsPlayed("25_6_19_VKT_ReadyBeep.mp3"), 1);
    StepTo(30.0f, elapsed);
    EXPECT_EQ(Tag(9), State(UnitState::UNIT_READY));

    cp().QueueTarget(cp::ACT_SOUP);
    ASSERT_GE(FramesUntilIdle(), 0);
    EXPECT_EQ(cp().Hands.food(1), 8);
    EXPECT_EQ(cp().Hands.stage(1), COOKED);
    EXPECT_EQ(Tag(9), State(UnitState::UNIT_EMPTY));
    EXPECT_FALSE(N("UnitNode_9")->isVisible());
    EXPECT_FALSE(N("SoupBowlFill")->isVisible());
  }
}

}  // namespace
}  // namespace kitchen::scenario
