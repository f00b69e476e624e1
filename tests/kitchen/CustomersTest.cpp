// Customers in both kitchens: who comes, where and when, what they order,
// their patience and animations, and that each seating is a visit of its
// own which a stale expiry, departure or service cannot touch.
#include <gtest/gtest.h>

#include "ShiftTestSupport.h"

using namespace kitchen;
using namespace kitchen::test;

namespace {
using Range = std::pair<int, int>;

const UnlockState kTea = dishesUnlocked({14});
const UnlockState kSome = dishesUnlocked({2, 5, 9, 14});
}  // namespace

TEST(Arrival, DrawsSeatCharacterAndDishAndPlacesTheCustomer) {
  Shift s(first(), levelNo(1), kSome);
  // Seat 2, character 3, dish draws 7 (locked) then 9.
  const Arrival a = s.arrive({2, 3, 7, 9});
  EXPECT_EQ(s.draws.asked, (std::vector<Range>{{1, 3}, {1, 3}, {1, 14}, {1, 14}}));
  EXPECT_EQ(a.seat, 2);
  EXPECT_EQ(a.character, 3);
  EXPECT_EQ(a.order.slot[1], 9);
  EXPECT_EQ(a.order.slot[2], kNoDish);
  EXPECT_EQ(a.order.wanted(), 1);
  EXPECT_EQ(a.figure, (engine::Vec2{520, 475}));
  EXPECT_EQ(a.hitBox, (engine::Vec2{520, 600}));
  EXPECT_EQ(a.bubble, (engine::Vec2{430, 655}));
  EXPECT_EQ(a.patienceSeconds, 30.0f);
  EXPECT_EQ(orderPicture(first(), 9), "25_6_19_VKT_PA_ThinkFood_9.png");
  EXPECT_TRUE(s.shift.customers().seatBusy(2));
  EXPECT_TRUE(s.shift.customers().present(3));
  EXPECT_TRUE(s.shift.customers().tapLocked(3));
}

TEST(Arrival, RedrawsBusySeatsAndPresentCharacters) {
  Shift s(first(), levelNo(3), kTea);
  s.arrive({1, 2, 14});
  // Seat 1 is taken, then seat 3; character 2 is present, then 1.
  const Arrival a = s.arrive({1, 3, 2, 1, 14});
  EXPECT_EQ(a.seat, 3);
  EXPECT_EQ(a.character, 1);
  EXPECT_EQ(a.patienceSeconds, 40.0f);
}

TEST(Arrival, NobodyComesToAFullCounter) {
  Shift s(second(), levelNo(5), dishesUnlocked({10}));
  s.arrive({1, 1, 10});
  s.arrive({2, 2, 10});
  s.arrive({3, 3, 10});
  EXPECT_FALSE(s.shift.SetCustomer().has_value());
  EXPECT_EQ(s.draws.asked.size(), 9u);  // the full counter drew nothing
}

TEST(Arrival, CharactersByLevel) {
  struct Case {
    int level;
    int characters;
  };
  for (const Case c : {Case{1, 3}, Case{15, 3}, Case{16, 4}, Case{30, 4}, Case{31, 5}, Case{50, 5}}) {
    for (const KitchenTables* t : {&first(), &second()}) {
      Shift s(*t, levelNo(c.level), dishesUnlocked({1}));
      s.draws.add({1, 1, 1});
      ASSERT_TRUE(s.shift.SetCustomer().has_value());
      EXPECT_EQ(s.draws.asked[1], (Range{1, c.characters})) << t->name << " level " << c.level;
    }
  }
}

TEST(Arrival, GivesUpWhenNothingCanQualify) {
  // Outside the levels no character can come; with no dish unlocked no
  // order can be made. Neither leaves a seat taken.
  for (int level : {0, 51}) {
    Shift s(first(), levelNo(level), kTea);
    s.draws.add({2});
    EXPECT_FALSE(s.shift.SetCustomer().has_value()) << "level " << level;
    EXPECT_FALSE(s.shift.customers().seatBusy(2));
  }
  Shift s(first(), levelNo(4), UnlockState{});
  s.draws.add({2, 1});
  EXPECT_FALSE(s.shift.SetCustomer().has_value());
  EXPECT_FALSE(s.shift.customers().seatBusy(2));
  EXPECT_FALSE(s.shift.customers().present(1));
}

TEST(Orders, OneDishOnTheFirstLevelsAndWithOneDishUnlocked) {
  Shift early(first(), levelNo(2), kSome);
  EXPECT_EQ(early.arrive({1, 1, 5}).order.dishCount(), 1);
  Shift single(second(), levelNo(3), dishesUnlocked({10}));
  EXPECT_EQ(single.arrive({1, 1, 10}).order.dishCount(), 1);  // no draw for the count
}

TEST(Orders, TwoDishesNeverRepeat) {
  Shift s(first(), levelNo(3), kSome);
  // Count 2; dish 5; the second draw repeats 5, then gives 2.
  const Arrival a = s.arrive({1, 1, 2, 5, 5, 2});
  EXPECT_EQ(a.order.slot[1], 5);
  EXPECT_EQ(a.order.slot[2], 2);
  EXPECT_EQ(a.order.wanted(), 2);
  EXPECT_EQ(s.draws.asked[2], (Range{1, 2}));
  // Count 1.
  EXPECT_EQ(s.arrive({2, 2, 1, 9}).order.dishCount(), 1);
}

TEST(Orders, TheFoodTargetForcesItsDishUntilItHasBeenForcedEnough) {
  KitchenLevel level = levelNo(5);
  level.enableTarget(TargetKind::TARGET_FOOD, 2);
  level.RECIPETYPE3 = 5;
  const KitchenTables& t = first();
  ScriptedDraws draws;
  const DrawInt draw = draws.source();
  int forced = 0;
  const FoodDraw food{t, level, kSome, forced, draw};
  struct Step {
    std::initializer_list<int> draws;  // margin, then the roll and a dish as they come
    DishId dish;
    int forcedAfter;
  };
  const Step steps[] = {
      // An even roll forces dish 5; an odd one draws a dish.
      {{1, 2}, 5, 1},
      {{2, 3, 9}, 9, 1},
      {{1, 4}, 5, 2},
      // Forced goal + 1 times: either margin still lets the roll force.
      {{1, 2}, 5, 3},
      {{1, 4}, 5, 4},
      // Forced goal + 2 times: a margin of 1 draws a dish at once, a
      // margin of 2 lets the roll force once more.
      {{1, 14}, 14, 4},
      {{2, 2}, 5, 5},
      // More than goal + 2: every draw is a plain one.
      {{2, 9}, 9, 5},
      {{1, 2}, 2, 5},
  };
  for (const Step& step : steps) {
    draws.add(step.draws);
    EXPECT_EQ(GetRandFood(food), step.dish);
    EXPECT_EQ(forced, step.forcedAfter);
  }
  EXPECT_TRUE(draws.used());
}

TEST(Orders, ALockedTargetDishIsForcedInVainAndStillCounted) {
  KitchenLevel level = levelNo(5);
  level.enableTarget(TargetKind::TARGET_FOOD, 1);
  level.RECIPETYPE3 = 3;  // locked
  ScriptedDraws draws;
  const DrawInt draw = draws.source();
  int forced = 0;
  const FoodDraw food{second(), level, dishesUnlocked({10}), forced, draw};
  draws.add({2, 2, 1, 5, 10});
  EXPECT_EQ(GetRandFood(food), 10);
  EXPECT_EQ(forced, 1);
  EXPECT_EQ(draws.asked.back(), (Range{1, 10}));
}

TEST(Tutorial, OneCustomerOnSeatThreeOrderingTheTaughtDishWithoutCountdown) {
  KitchenLevel level = levelNo(1);
  level.hintActive = true;
  level.HINTACTIVENO = 14;
  Shift s(first(), level, kTea);
  const Arrival a = s.arrive({});
  EXPECT_EQ(a.seat, 3);
  EXPECT_EQ(a.character, 1);
  EXPECT_EQ(a.order.slot[1], 14);
  EXPECT_FALSE(a.patienceSeconds.has_value());
  EXPECT_TRUE(a.tutorial);
  EXPECT_FALSE(s.shift.SetCustomer().has_value());
  // No other call comes until the customer has been served.
  EXPECT_TRUE(s.shift.arrivalsDue(60).empty());
}

TEST(Patience, PatienceBombHoldsTheBar) {
  KitchenLevel level = levelNo(20);
  level.patienceBomb = true;
  Shift s(second(), level, dishesUnlocked({1}));
  EXPECT_FALSE(s.arrive({1, 1, 1}).patienceSeconds.has_value());
}

TEST(Greeting, TimedAnimationsByGroupAndKitchen) {
  const auto seconds = [](std::string_view anim) {
    return anim == "Hii_s_1" ? 1.25f : anim == "Hii_s_2" ? 0.75f : anim == "Hii" ? 1.5f : 100.0f;
  };
  EXPECT_FLOAT_EQ(greetingSeconds(greetingOf(first(), 3), seconds), 2.0f);
  EXPECT_FLOAT_EQ(greetingSeconds(greetingOf(first(), 4), seconds), 1.5f);  // "Hii" queued twice, timed once
  EXPECT_EQ(greetingOf(first(), 5).anims, (std::vector<std::string_view>{"Hii", "Hii"}));
  EXPECT_FLOAT_EQ(greetingSeconds(greetingOf(second(), 1), seconds), 1.5f);
  EXPECT_FLOAT_EQ(greetingSeconds(greetingOf(second(), 5), seconds), 1.5f);
}

TEST(IdleCycle, ImpatientListAtOrBelowAQuarterByGroup) {
  struct Case {
    const KitchenTables* t;
    int character;
    float patience;
    int pick;
    std::string_view anim;
    int listSize;
  };
  const Case cases[] = {
      {&first(), 1, 26, 2, "wow", 7},     {&first(), 1, 25, 2, "Sad_2_s_2", 4}, {&first(), 3, 0, 0, "Angry_1", 4},
      {&first(), 4, 26, 1, "Lughf", 5},   {&first(), 5, 25, 2, "Sad", 3},       {&second(), 4, 80, 3, "Lughf", 7},
      {&second(), 4, 20, 1, "Sad_s_2", 3}, {&second(), 5, 20, 2, "No", 3},      {&second(), 5, 30, 0, "Yes", 5},
  };
  for (const Case& c : cases) {
    ScriptedDraws draws;
    draws.add({c.pick});
    EXPECT_EQ(customerIdleAnimation(*c.t, c.character, c.patience, draws.source()), c.anim) << c.t->name << " " << c.character;
    EXPECT_EQ(draws.asked.front(), (Range{0, c.listSize - 1}));
  }
}

TEST(Visits, TapLockedUntilTheOrderShowsAndFromTheMomentItLeaves) {
  // Characters 4 and 5 too: every greeting is locked.
  Shift s(first(), levelNo(31), kTea);
  const VisitId v = s.arrive({1, 5, 14}).visit;
  EXPECT_TRUE(s.shift.customers().tapLocked(5));
  EXPECT_TRUE(s.shift.orderShown(v));
  EXPECT_FALSE(s.shift.customers().tapLocked(5));
  EXPECT_FALSE(s.shift.orderShown(v));
  EXPECT_TRUE(s.shift.expire(v).expired);
  EXPECT_TRUE(s.shift.customers().tapLocked(5));
}

TEST(Visits, RefreshedLockStaysWhileQueuedOrNotWaiting) {
  Shift s(first(), levelNo(3), kTea);
  TapLocks locks(first());
  ActionQueue queue;
  const VisitId v = s.arrive({1, 2, 14}).visit;
  s.shift.refreshTapLock(locks, queue, 2);
  EXPECT_TRUE(locks.isLocked(pa::ACT_CUSTOMER_2));
  s.shift.orderShown(v);
  s.shift.refreshTapLock(locks, queue, 2);
  EXPECT_FALSE(locks.isLocked(pa::ACT_CUSTOMER_2));
  queueTarget(locks, queue, pa::ACT_CUSTOMER_2);
  s.shift.refreshTapLock(locks, queue, 2);
  EXPECT_TRUE(locks.isLocked(pa::ACT_CUSTOMER_2));
  // The visit's finish part clears the lock; a leaving customer keeps it.
  s.shift.expire(v);
  finishAction(locks, queue, pa::ACT_CUSTOMER_2, false);
  s.shift.refreshTapLock(locks, queue, 2);
  EXPECT_TRUE(locks.isLocked(pa::ACT_CUSTOMER_2));
}

TEST(Visits, ExpiredOnEarlyLevelsAbsentAtOnceLaterOnlyWhenGone) {
  struct Case {
    const KitchenTables* t;
    int level;
    bool absentAtOnce;
  };
  for (const Case c : {Case{&first(), 1, true}, Case{&first(), 2, true}, Case{&first(), 3, false},
                       Case{&second(), 1, false}, Case{&second(), 2, false}}) {
    Shift s(*c.t, levelNo(c.level), dishesUnlocked({1}));
    const VisitId v = s.waiting({1, 2, 1});
    const ExpiryResult e = s.shift.expire(v);
    EXPECT_TRUE(e.expired);
    EXPECT_EQ(e.absentNow, c.absentAtOnce) << c.t->name << " level " << c.level;
    EXPECT_EQ(s.shift.customers().present(2), !c.absentAtOnce) << c.t->name << " level " << c.level;
    EXPECT_TRUE(s.shift.customers().seatBusy(1));
    const DepartureResult d = s.shift.depart(v, 10);
    EXPECT_TRUE(d.departed);
    EXPECT_TRUE(d.parkFigure);
    EXPECT_EQ(d.seat, 1);
    EXPECT_FALSE(s.shift.customers().seatBusy(1));
    EXPECT_FALSE(s.shift.customers().present(2));
    EXPECT_FALSE(e.lost);  // no target: nothing counted
    EXPECT_EQ(s.shift.score().LostCount, 0);
  }
}

TEST(Visits, AStaleDepartureAfterAReseatOnLevelsOneAndTwoLeavesTheNewVisitAlone) {
  for (int level : {1, 2}) {
    Shift s(first(), levelNo(level), kTea);
    const VisitId old = s.waiting({1, 2, 14});
    ASSERT_TRUE(s.shift.expire(old).absentNow);
    // Within the half second before the old departure character 2 sits
    // down again, on seat 3.
    const Arrival again = s.arrive({1, 3, 2, 14});
    ASSERT_EQ(again.character, 2);
    ASSERT_NE(again.visit, old);

    const DepartureResult d = s.shift.depart(old, 5);
    EXPECT_TRUE(d.departed);
    EXPECT_EQ(d.seat, 1);
    EXPECT_FALSE(d.parkFigure) << "the figure belongs to the new visit";
    EXPECT_FALSE(s.shift.customers().seatBusy(1));
    EXPECT_TRUE(s.shift.customers().seatBusy(3));
    EXPECT_TRUE(s.shift.customers().present(2));
    EXPECT_EQ(s.shift.customers().visitOf(2), again.visit);

    // The same departure once more, or a departure named for the waiting
    // new visit, does nothing.
    EXPECT_FALSE(s.shift.depart(old, 5).departed);
    EXPECT_TRUE(s.shift.orderShown(again.visit));
    EXPECT_FALSE(s.shift.depart(again.visit, 5).departed);
    EXPECT_TRUE(s.shift.customers().seatBusy(3));
    // So does an expiry meant for the old visit.
    EXPECT_FALSE(s.shift.expire(old).expired);
    EXPECT_EQ(s.shift.customers().visit(again.visit)->stage, VisitStage::Waiting);
  }
}

TEST(Visits, FromLevelThreeAnExpiredCharacterCannotBeSeatedBeforeItLeaves) {
  Shift s(first(), levelNo(3), kTea);
  const VisitId v = s.waiting({1, 2, 14});
  s.shift.expire(v);
  const Arrival a = s.arrive({2, 2, 3, 14});  // character 2 is redrawn
  EXPECT_EQ(a.character, 3);
}

TEST(Visits, AServiceQueuedBeforeTheExpiryServesNothingAndDepartsNothing) {
  Shift s(first(), levelNo(3), kTea);
  const VisitId v = s.waiting({1, 2, 14});
  s.shift.expire(v);
  HeroineHands hands = holding({{14, RAW}});
  const ServeResult r = s.shift.CustomerTapMacro(v, hands, 0);
  EXPECT_FALSE(r.waiting);
  EXPECT_TRUE(hands.busy(1));
  EXPECT_EQ(s.shift.score().LevelCoins, 0);
  EXPECT_TRUE(s.shift.depart(v, 3).departed);
  EXPECT_FALSE(s.shift.depart(v, 3.75).departed);
}

TEST(Visits, DepartureCallsTheNextCustomerFiveSecondsLater) {
  Shift s(first(), levelNo(3), kTea);
  s.draws.add({1, 1, 14});
  ASSERT_EQ(s.shift.arrivalsDue(1).size(), 1u);
  const VisitId v = s.shift.customers().visitOf(1);
  s.shift.orderShown(v);
  s.shift.expire(v);
  s.shift.depart(v, 6);
  s.draws.add({2, 2, 14});
  EXPECT_EQ(s.shift.arrivalsDue(9).size(), 1u);  // the 8 s call
  EXPECT_TRUE(s.shift.arrivalsDue(10.9).empty());
  s.draws.add({3, 3, 14});
  const std::vector<Arrival> after = s.shift.arrivalsDue(11);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].seat, 3);
}

TEST(Visits, ArrivalsAtOneNineAndSeventeenSecondsThenAFullCounterWaits) {
  Shift s(second(), levelNo(10), dishesUnlocked({4}));
  std::vector<double> seatedAt;
  int seat = 0;
  for (double t = 0; t <= 26; t += 0.25) {
    if (t == 1 || t == 9 || t == 17) {
      ++seat;
      s.draws.add({seat, seat, 4});
    }
    for (const Arrival& a : s.shift.arrivalsDue(t)) {
      EXPECT_EQ(a.seat, seat);
      seatedAt.push_back(t);
    }
  }
  EXPECT_EQ(seatedAt, (std::vector<double>{1, 9, 17}));
  EXPECT_TRUE(s.draws.used());  // the call at 25 s drew nothing
}
