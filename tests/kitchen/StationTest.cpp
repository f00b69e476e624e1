// Station units in both kitchens: the cook mode a load takes, the cycle's
// timeline in every mode, the unit's states, the load's choice of dish and
// hand, and dishes that pass through two stations.
#include <gtest/gtest.h>

#include "KitchenTestSupport.h"
#include "game/kitchen/Prices.h"
#include "game/kitchen/StationUnit.h"

using namespace kitchen;
using namespace kitchen::test;

namespace {
using CM = CookMode;
using SK = StationKind;

const StationDef& station(const KitchenTables& t, SK kind) { return *t.station(kind); }

// Three plain bools in a fixed order: tutorial hint, no-burning, quick. flags(false, true, true)
// is both boosts without the tutorial.
CookFlags flags(bool hint, bool noBurning, bool quick) { return {hint, noBurning, quick}; }

// A null result from cookTiming means the station has no times for that mode. The failure is
// recorded and an empty timeline returned, so the calling test goes on without dereferencing it.
CookTimeline timelineOf(const KitchenTables& t, SK kind, CM mode) {
  const CookTiming* times = cookTiming(station(t, kind), mode);
  EXPECT_TRUE(times) << "no cook times";
  return times ? cookTimeline(*times) : CookTimeline{};
}
}  // namespace

TEST(CookMode, FirstThatHoldsAndThatTheStationHas) {
  struct Case {
    const KitchenTables* t;
    SK station;
    CookFlags flags;
    CM mode;
  };
  // The order of preference is tutorial, no-burning, quick, normal, and a mode without times at
  // the station is passed over. With both boosts on, the stove cooks by the no-burning times,
  // while the mixer skips that mode and takes quick.
  const Case cases[] = {
      {&first(), SK::STATION_STOVE, flags(false, false, false), CM::COOK_NORMAL},
      {&first(), SK::STATION_STOVE, flags(true, true, true), CM::COOK_TUTORIAL},
      {&first(), SK::STATION_STOVE, flags(false, true, false), CM::COOK_NO_BURNING},
      {&first(), SK::STATION_STOVE, flags(false, false, true), CM::COOK_QUICK},
      {&first(), SK::STATION_STOVE, flags(false, true, true), CM::COOK_NO_BURNING},
      // The mixer and the board never burn: no-burning leaves them alone.
      {&first(), SK::STATION_MIXTURE, flags(false, true, false), CM::COOK_NORMAL},
      {&first(), SK::STATION_MIXTURE, flags(false, true, true), CM::COOK_QUICK},
      {&first(), SK::STATION_CHOPB, flags(false, true, true), CM::COOK_QUICK},
      {&first(), SK::STATION_CHOPB, flags(true, false, false), CM::COOK_TUTORIAL},
      {&second(), SK::STATION_OVEN, flags(false, true, true), CM::COOK_NO_BURNING},
      // The soup has no-burning times of its own, the normal ones.
      {&second(), SK::STATION_SOUP, flags(false, true, true), CM::COOK_NO_BURNING},
      {&second(), SK::STATION_SOUP, flags(false, false, true), CM::COOK_QUICK},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chooseCookMode(station(*c.t, c.station), c.flags), c.mode)
        << c.t->name << " " << station(*c.t, c.station).name;
  }
}

struct TimingCase {
  // A function rather than a table pointer, so the tables are fetched when a case runs or is
  // printed, not when the list of cases is built.
  const KitchenTables* (*kitchen)();
  SK station;
  CM mode;
  float readyAt;
  std::optional<float> burntAt;
  float bubbleGoneAt;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// TimingCase. It lets a failing case be read by kitchen, station and mode.
void PrintTo(const TimingCase& c, std::ostream* os) {
  const StationDef& s = *c.kitchen()->station(c.station);
  *os << c.kitchen()->name << "_" << s.name << "_mode" << static_cast<int>(c.mode);
}

class CookTimelines : public ::testing::TestWithParam<TimingCase> {};

TEST_P(CookTimelines, ReadyBurntAndBubbleMoments) {
  const TimingCase& c = GetParam();
  const CookTimeline tl = timelineOf(*c.kitchen(), c.station, c.mode);
  EXPECT_FLOAT_EQ(tl.timerStart, 0.5f);
  EXPECT_NEAR(tl.readyAt, c.readyAt, 1e-5);
  ASSERT_EQ(tl.burntAt.has_value(), c.burntAt.has_value());
  if (c.burntAt) {
    EXPECT_NEAR(*tl.burntAt, *c.burntAt, 1e-5);
  }
  EXPECT_NEAR(tl.bubbleGoneAt, c.bubbleGoneAt, 1e-5);
}

const KitchenTables* firstPtr() { return &firstKitchenTables(); }
const KitchenTables* secondPtr() { return &secondKitchenTables(); }

// In these rows a dish that burns does so 7 s after it is ready, and the bubble goes 0.5 s after
// the last moment: after the burn if there is one, otherwise after ready. Normal stove: 3.5, then
// 10.5, then 11.0. Quick shortens the cooking alone: 2.0, then 9.0.
INSTANTIATE_TEST_SUITE_P(
    FirstKitchen, CookTimelines,
    ::testing::Values(TimingCase{firstPtr, SK::STATION_STOVE, CM::COOK_TUTORIAL, 2.0f, std::nullopt, 2.5f},
                      TimingCase{firstPtr, SK::STATION_STOVE, CM::COOK_NO_BURNING, 3.5f, std::nullopt, 4.0f},
                      TimingCase{firstPtr, SK::STATION_STOVE, CM::COOK_QUICK, 2.0f, 9.0f, 9.5f},
                      TimingCase{firstPtr, SK::STATION_STOVE, CM::COOK_NORMAL, 3.5f, 10.5f, 11.0f},
                      TimingCase{firstPtr, SK::STATION_DEEPFRY, CM::COOK_NORMAL, 3.5f, 10.5f, 11.0f},
                      TimingCase{firstPtr, SK::STATION_TANDOOR, CM::COOK_QUICK, 2.0f, 9.0f, 9.5f},
                      TimingCase{firstPtr, SK::STATION_MIXTURE, CM::COOK_QUICK, 2.0f, std::nullopt, 2.5f},
                      TimingCase{firstPtr, SK::STATION_MIXTURE, CM::COOK_NORMAL, 3.5f, std::nullopt, 4.0f},
                      TimingCase{firstPtr, SK::STATION_CHOPB, CM::COOK_TUTORIAL, 1.5f, std::nullopt, 2.0f},
                      TimingCase{firstPtr, SK::STATION_CHOPB, CM::COOK_NORMAL, 3.5f, std::nullopt, 4.0f}));

// The 7 s between ready and burnt hold here too, but the bubble's delay depends on station and
// mode: 0 for the soup and the tutorial grill, 0.5 s for STATION_FPAN and the normal grill, 1 s
// for STATION_MOMO and the oven in normal mode.
INSTANTIATE_TEST_SUITE_P(
    SecondKitchen, CookTimelines,
    ::testing::Values(TimingCase{secondPtr, SK::STATION_GRILL, CM::COOK_TUTORIAL, 2.0f, std::nullopt, 2.0f},
                      TimingCase{secondPtr, SK::STATION_FPAN, CM::COOK_NO_BURNING, 3.5f, std::nullopt, 4.0f},
                      TimingCase{secondPtr, SK::STATION_MOMO, CM::COOK_QUICK, 2.0f, 9.0f, 9.5f},
                      TimingCase{secondPtr, SK::STATION_GRILL, CM::COOK_NORMAL, 3.5f, 10.5f, 11.0f},
                      TimingCase{secondPtr, SK::STATION_FPAN, CM::COOK_NORMAL, 3.5f, 10.5f, 11.0f},
                      TimingCase{secondPtr, SK::STATION_MOMO, CM::COOK_NORMAL, 3.5f, 10.5f, 11.5f},
                      TimingCase{secondPtr, SK::STATION_OVEN, CM::COOK_NORMAL, 3.5f, 10.5f, 11.5f},
                      TimingCase{secondPtr, SK::STATION_SOUP, CM::COOK_TUTORIAL, 2.7f, std::nullopt, 2.7f},
                      TimingCase{secondPtr, SK::STATION_SOUP, CM::COOK_NORMAL, 3.7f, std::nullopt, 3.7f}));

TEST(CookTimelines, ReadyBlinkEndsJustBeforeTheBurn) {
  const CookTimeline tl = timelineOf(first(), SK::STATION_STOVE, CM::COOK_NORMAL);
  EXPECT_TRUE(tl.readyBlink);
  // The blink stops 0.2 s before the burn at 10.5. The two modes checked below have no burn and no
  // ready blink; the tutorial sets its own hint instead.
  EXPECT_NEAR(tl.blinkEndsAt, 10.3f, 1e-5);
  EXPECT_FLOAT_EQ(tl.mark, 70);
  EXPECT_FALSE(timelineOf(first(), SK::STATION_STOVE, CM::COOK_NO_BURNING).readyBlink);
  EXPECT_FALSE(timelineOf(first(), SK::STATION_STOVE, CM::COOK_TUTORIAL).readyBlink);
  EXPECT_TRUE(timelineOf(first(), SK::STATION_STOVE, CM::COOK_TUTORIAL).tutorialHint);
}

TEST(CookTimelines, AnUntouchedStoveDishCooksTurnsReadyAndBurns) {
  const CookTimeline tl = timelineOf(first(), SK::STATION_STOVE, CM::COOK_NORMAL);
  // Both limits belong to the later state: at 3.5 the dish is already ready and at 10.5 already
  // burnt. Without a burn moment the ready state has no end, checked here at 1000 s.
  EXPECT_EQ(tl.stateAt(3.49f), UnitState::UNIT_COOKING);
  EXPECT_EQ(tl.stateAt(3.5f), UnitState::UNIT_READY);
  EXPECT_EQ(tl.stateAt(10.49f), UnitState::UNIT_READY);
  EXPECT_EQ(tl.stateAt(10.5f), UnitState::UNIT_BURNT);
  const CookTimeline safe = timelineOf(first(), SK::STATION_STOVE, CM::COOK_NO_BURNING);
  EXPECT_EQ(safe.stateAt(1000.0f), UnitState::UNIT_READY);
}

TEST(CookTimelines, MixtureFramesAreFasterInTheTutorialAndQuickModes) {
  EXPECT_FLOAT_EQ(timelineOf(first(), SK::STATION_MIXTURE, CM::COOK_QUICK).workFrameSeconds, 0.25f);
  EXPECT_FLOAT_EQ(timelineOf(first(), SK::STATION_MIXTURE, CM::COOK_NORMAL).workFrameSeconds, 0.5f);
}

TEST(Boosts, QuickCookingAndNoBurningTogether) {
  // The burning stations take the no-burning times, the others quick ones.
  const CookFlags both = flags(false, true, true);
  HeroineHands hands;
  hands.put(2, RAW);
  hands.put(3, RAW);
  StationUnit stove(station(first(), SK::STATION_STOVE));
  StationUnit mixer(station(first(), SK::STATION_MIXTURE));
  // Dish 2 goes to the stove and dish 3 to the mixer. The same flags serve both visits, since
  // visitUnit picks the mode by station.
  const VisitResult s = visitUnit(stove, hands, both);
  const VisitResult m = visitUnit(mixer, hands, both);
  ASSERT_EQ(s.kind, VisitKind::Loaded);
  ASSERT_EQ(m.kind, VisitKind::Loaded);
  EXPECT_FLOAT_EQ(s.timeline.readyAt, 3.5f);
  EXPECT_FALSE(s.timeline.burntAt);
  EXPECT_FLOAT_EQ(m.timeline.readyAt, 2.0f);
  // A no-burning cycle refuses to burn even when asked.
  ASSERT_TRUE(stove.markReady());
  // The unit is ready at this point, a state from which a burn is otherwise accepted, so the
  // refusal comes from the mode it was loaded with.
  EXPECT_FALSE(stove.markBurnt());
  EXPECT_EQ(stove.state(), UnitState::UNIT_READY);
}

TEST(Boosts, QuickCookingAloneStillBurns) {
  HeroineHands hands;
  hands.put(4, RAW);
  StationUnit tandoor(station(first(), SK::STATION_TANDOOR));
  const VisitResult r = visitUnit(tandoor, hands, flags(false, false, true));
  EXPECT_EQ(r.mode, CM::COOK_QUICK);
  // Quick mode keeps the 7 s between ready and burnt: 2 + 7 = 9.
  EXPECT_FLOAT_EQ(r.timeline.readyAt, 2.0f);
  EXPECT_FLOAT_EQ(*r.timeline.burntAt, 9.0f);
}

TEST(StationUnitStates, LoadCookReadyBurnTake) {
  StationUnit stove(station(first(), SK::STATION_STOVE));
  // The states must be passed in order: empty, cooking, ready, burnt. markReady on an empty unit
  // and markBurnt on a cooking one return false and leave the state as it was.
  EXPECT_FALSE(stove.markReady());
  EXPECT_FALSE(stove.load(3, CM::COOK_NORMAL));  // the stove takes dish 2 only
  ASSERT_TRUE(stove.load(2, CM::COOK_NORMAL));
  EXPECT_EQ(stove.state(), UnitState::UNIT_COOKING);
  EXPECT_FALSE(stove.load(2, CM::COOK_NORMAL));  // busy
  EXPECT_FALSE(stove.markBurnt());
  EXPECT_FALSE(stove.canTake());
  ASSERT_TRUE(stove.markReady());
  ASSERT_TRUE(stove.markBurnt());
  EXPECT_EQ(stove.state(), UnitState::UNIT_BURNT);
  // take hands over the dish with the stage that matches the state, burnt here, and empties the
  // unit, so a second take finds nothing.
  const std::optional<TakenDish> taken = stove.take();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->dish, 2);
  EXPECT_EQ(taken->stage, BURNT);
  EXPECT_EQ(stove.state(), UnitState::UNIT_EMPTY);
  EXPECT_FALSE(stove.take());
}

TEST(StationUnitStates, StationsThatNeverBurnStayReady) {
  StationUnit mixer(station(first(), SK::STATION_MIXTURE));
  ASSERT_TRUE(mixer.load(3, CM::COOK_NORMAL));
  ASSERT_TRUE(mixer.markReady());
  EXPECT_FALSE(mixer.markBurnt());
  // Taking the dish empties the mixer first, so the load refused next fails because of its mode
  // and not because the unit is busy.
  EXPECT_EQ(mixer.take()->stage, COOKED);
  // A mode the station has no times for is refused.
  EXPECT_FALSE(mixer.load(3, CM::COOK_NO_BURNING));
}

TEST(StationVisit, AReadyDishWaitsWhileBothHandsAreFull) {
  HeroineHands hands;
  StationUnit fryer(station(first(), SK::STATION_DEEPFRY));
  ASSERT_TRUE(fryer.load(6, CM::COOK_NORMAL));
  ASSERT_TRUE(fryer.markReady());
  hands.put(1, RAW);
  hands.put(7, RAW);
  // Raw dish 1 is something this fryer accepts, but the unit holds a dish already, so the visit
  // cannot load. With no free hand it cannot take either, and the dish stays put.
  EXPECT_EQ(visitUnit(fryer, hands, {}).kind, VisitKind::Nothing);
  EXPECT_EQ(fryer.state(), UnitState::UNIT_READY);
  EXPECT_TRUE(fryer.markBurnt());  // and goes on burning on schedule
  hands.empty(2);
  const VisitResult r = visitUnit(fryer, hands, {});
  EXPECT_EQ(r.kind, VisitKind::Took);
  EXPECT_EQ(r.hand, 2);
  EXPECT_EQ(hands.food(2), 6);
  EXPECT_EQ(hands.stage(2), BURNT);
}

TEST(StationVisit, ACookingUnitIgnoresTheVisit) {
  HeroineHands hands;
  hands.put(2, RAW);
  StationUnit stove(station(first(), SK::STATION_STOVE));
  ASSERT_EQ(visitUnit(stove, hands, {}).kind, VisitKind::Loaded);
  hands.put(2, RAW);
  EXPECT_EQ(visitUnit(stove, hands, {}).kind, VisitKind::Nothing);
  EXPECT_EQ(hands.food(1), 2);
}

TEST(StationLoad, TheListOrderDecidesBeforeTheHand) {
  struct Case {
    const KitchenTables* t;
    SK station;
    std::pair<DishId, FoodStage> hand1, hand2;
    std::optional<std::pair<DishId, int>> chosen;  // dish, hand
  };
  // The station's list is walked first and the hands second, and an entry asks for a dish at a set
  // stage. In the first row dish 1 stands before 11 in the fryer's list, so hand 2 wins; with dish
  // 2 in both hands, hand 1 is looked at first. At STATION_MOMO the cooked dish 2 in hand 1 does
  // not count and the raw one in hand 2 is taken.
  const Case cases[] = {
      {&first(), SK::STATION_DEEPFRY, {11, RAW}, {1, RAW}, std::pair{1, 2}},
      {&first(), SK::STATION_STOVE, {2, RAW}, {2, RAW}, std::pair{2, 1}},
      {&first(), SK::STATION_DEEPFRY, {10, RAW}, {6, COOKED}, std::nullopt},  // neither raw 10 nor cooked 6
      {&first(), SK::STATION_DEEPFRY, {6, COOKED}, {10, CHOPPED}, std::pair{10, 2}},
      {&first(), SK::STATION_CHOPB, {10, CHOPPED}, {9, RAW}, std::pair{9, 2}},
      {&first(), SK::STATION_TANDOOR, {8, RAW}, {5, RAW}, std::pair{5, 2}},
      {&second(), SK::STATION_GRILL, {6, RAW}, {1, RAW}, std::pair{1, 2}},
      {&second(), SK::STATION_FPAN, {7, RAW}, {4, RAW}, std::pair{4, 2}},
      {&second(), SK::STATION_MOMO, {2, COOKED}, {2, RAW}, std::pair{2, 2}},
      {&second(), SK::STATION_SOUP, {8, RAW}, {1, RAW}, std::pair{8, 1}},
  };
  for (const Case& c : cases) {
    HeroineHands hands;
    hands.put(c.hand1.first, c.hand1.second);
    hands.put(c.hand2.first, c.hand2.second);
    const std::optional<LoadChoice> got = chooseLoad(station(*c.t, c.station), hands);
    ASSERT_EQ(got.has_value(), c.chosen.has_value()) << station(*c.t, c.station).name;
    if (got) {
      EXPECT_EQ(got->dish, c.chosen->first) << station(*c.t, c.station).name;
      EXPECT_EQ(got->hand, c.chosen->second) << station(*c.t, c.station).name;
    }
  }
}

TEST(StationLoad, TheLoadEmptiesTheChosenHandOnly) {
  HeroineHands hands;
  hands.put(11, RAW);
  hands.put(1, RAW);
  StationUnit fryer(station(first(), SK::STATION_DEEPFRY));
  // chooseLoad just names a dish and a hand; visitUnit also loads the unit and empties that hand.
  // Hand 1 keeps dish 11, which girlHands reports as HANDS_LEFT.
  const VisitResult r = visitUnit(fryer, hands, {});
  ASSERT_EQ(r.kind, VisitKind::Loaded);
  EXPECT_EQ(fryer.food(), 1);
  EXPECT_FALSE(hands.busy(2));
  EXPECT_EQ(hands.food(1), 11);
  EXPECT_EQ(hands.girlHands(), HandsState::HANDS_LEFT);
}

TEST(DishTen, ChoppedOnTheBoardThenFriedThenServed) {
  const KitchenTables& t = first();
  HeroineHands hands;
  StationUnit board(station(t, SK::STATION_CHOPB));
  StationUnit fryer(station(t, SK::STATION_DEEPFRY));
  hands.put(10, RAW);
  EXPECT_EQ(visitUnit(fryer, hands, {}).kind, VisitKind::Nothing);  // the fryer wants it chopped
  ASSERT_EQ(visitUnit(board, hands, {}).kind, VisitKind::Loaded);
  ASSERT_TRUE(board.markReady());
  EXPECT_FALSE(board.markBurnt());
  // The dish leaves the board as chopped, a stage the fryer accepts and the customer does not. The
  // trip runs raw, chopped, cooked, with one load, one markReady and one taking visit at each
  // station.
  VisitResult r = visitUnit(board, hands, {});
  ASSERT_EQ(r.kind, VisitKind::Took);
  EXPECT_EQ(hands.food(1), 10);
  EXPECT_EQ(hands.stage(1), CHOPPED);
  EXPECT_FALSE(servesAt(t, 10, CHOPPED));
  EXPECT_EQ(visitUnit(board, hands, {}).kind, VisitKind::Nothing);  // the board will not take it back
  ASSERT_EQ(visitUnit(fryer, hands, {}).kind, VisitKind::Loaded);
  ASSERT_TRUE(fryer.markReady());
  r = visitUnit(fryer, hands, {});
  ASSERT_EQ(r.kind, VisitKind::Took);
  EXPECT_EQ(hands.stage(1), COOKED);
  EXPECT_TRUE(servesAt(t, 10, COOKED));
  EXPECT_EQ(unitDishPicture(fryer.station(), 10, UnitState::UNIT_READY), "25_6_19_VKT_PA_Food10UseAn2.png");
}

TEST(DishNine, ComesOffTheBoardReadyToServe) {
  HeroineHands hands;
  StationUnit board(station(first(), SK::STATION_CHOPB));
  hands.put(9, RAW);
  ASSERT_EQ(visitUnit(board, hands, {}).kind, VisitKind::Loaded);
  ASSERT_TRUE(board.markReady());
  // The stage the board gives depends on the dish: 9 comes off as COOKED, while 10 comes off as
  // CHOPPED. Serving compares stages, so this is what lets 9 go straight to a customer.
  EXPECT_EQ(visitUnit(board, hands, {}).stage, COOKED);
  EXPECT_TRUE(servesAt(first(), 9, hands.stage(1)));
}

TEST(UnitArt, PicturesByStateAndDish) {
  // The last number in the name follows the state: 1 cooking, 2 ready, 3 burnt. The board's
  // picture says Cut where the other stations here say Use.
  EXPECT_EQ(unitDishPicture(station(first(), SK::STATION_DEEPFRY), 6, UnitState::UNIT_COOKING),
            "25_6_19_VKT_PA_Food6UseAn1.png");
  EXPECT_EQ(unitDishPicture(station(first(), SK::STATION_STOVE), 2, UnitState::UNIT_BURNT),
            "25_6_19_VKT_PA_Food2UseAn3.png");
  EXPECT_EQ(unitDishPicture(station(first(), SK::STATION_CHOPB), 9, UnitState::UNIT_READY),
            "25_6_19_VKT_PA_Food9CutAn2.png");
  EXPECT_EQ(unitDishPicture(station(second(), SK::STATION_GRILL), 6, UnitState::UNIT_BURNT),
            "27_8_19_VKT_CP_Food6UseAn3.png");
  EXPECT_EQ(unitDishPicture(station(first(), SK::STATION_MIXTURE), 3, UnitState::UNIT_BURNT), "");
}

TEST(TeaTimes, ModesOfTheTeaMachine) {
  const KitchenTables& t = first();
  EXPECT_FLOAT_EQ(teaTiming(t, flags(false, false, false))->readyAfter, 3.0f);
  EXPECT_FLOAT_EQ(teaTiming(t, flags(false, false, true))->readyAfter, 2.0f);
  EXPECT_FLOAT_EQ(teaTiming(t, flags(false, true, false))->readyAfter, 3.0f);  // no-burning changes nothing
  // Tutorial and quick are both on and the tutorial time wins, 1.5 against 2.0, the same
  // preference as at the stations.
  const TeaTiming* tutorial = teaTiming(t, flags(true, false, true));
  EXPECT_FLOAT_EQ(tutorial->readyAfter, 1.5f);
  EXPECT_FALSE(tutorial->bubbleHold);
  // A null result means no tea machine, so a caller must check it before reading the times. The
  // calls above read it directly because the first kitchen has one.
  EXPECT_EQ(teaTiming(second(), {}), nullptr);  // the second kitchen has no tea machine
}
