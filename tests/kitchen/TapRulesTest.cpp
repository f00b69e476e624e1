// Taps in both kitchens: unlock gates, tap locks, the hit-test order, the
// action queue, stop points and ticks by code.
#include <gtest/gtest.h>

#include <set>

#include "KitchenTestSupport.h"
#include "game/kitchen/ActionCodes.h"
#include "game/kitchen/TapRules.h"

using namespace kitchen;
using namespace kitchen::test;

namespace {

// Exercises the path of a tap: hit codes are filtered by unlock gates and tap locks, the surviving
// targets are locked and queued, and finishing an action frees its target and yields the next
// code. UnlockState, TapLocks and ActionQueue are separate objects that each test builds afresh,
// so a test can vary one while the others stay neutral. The last tests check the lookups from a
// target to its code, and from a code to its stop point and tick. This helper opens every dish and
// tool, so that a refused tap must come from something other than a gate.
UnlockState allUnlocked() {
  UnlockState u;
  for (int d = 1; d <= UnlockState::kMaxDishes; ++d) u.setFoodUnlocked(d, true);
  for (int t = 1; t <= UnlockState::kMaxTools; ++t) u.setToolUnlocked(t, true);
  return u;
}

// Stands in for the geometry: a code counts as hit when it is in the set. The set keeps no trace
// of the order in which a test lists the codes, so the order of the result comes from tapTargets
// alone.
std::vector<ActionCode> tap(const KitchenTables& t, const UnlockState& u, const TapLocks& locks,
                            std::set<ActionCode> hit) {
  return tapTargets(t, u, locks, [&](ActionCode c) { return hit.count(c) > 0; });
}
}  // namespace

TEST(ToolGates, EachSecondUnitNeedsItsToolAndTheMixturesFirst) {
  struct Case {
    const KitchenTables* t;
    ActionCode code;
    int tool;  // 0: always open
  };
  // The mixtures run against the pattern of the other stations: the first one needs tool 2 and the
  // second is open from the start.
  const Case cases[] = {
      {&first(), pa::ACT_STOVE_1, 0},   {&first(), pa::ACT_STOVE_2, 1},   {&first(), pa::ACT_MIXTURE_1, 2},
      {&first(), pa::ACT_MIXTURE_2, 0}, {&first(), pa::ACT_DEEPFRY_1, 0}, {&first(), pa::ACT_DEEPFRY_2, 3},
      {&first(), pa::ACT_TANDOOR_1, 0}, {&first(), pa::ACT_TANDOOR_2, 4}, {&first(), pa::ACT_CHOPB_1, 0},
      {&first(), pa::ACT_CHOPB_2, 5},   {&second(), cp::ACT_GRILL_1, 0},  {&second(), cp::ACT_GRILL_2, 1},
      {&second(), cp::ACT_MOMO_1, 0},   {&second(), cp::ACT_MOMO_2, 2},   {&second(), cp::ACT_FPAN_1, 0},
      {&second(), cp::ACT_FPAN_2, 3},   {&second(), cp::ACT_OVEN_1, 0},   {&second(), cp::ACT_OVEN_2, 4},
  };
  for (const Case& c : cases) {
    UnlockState none;
    // With nothing unlocked, exactly the units marked 0 may pass.
    EXPECT_EQ(passesGate(*c.t, c.code, none), c.tool == 0) << c.t->name << " code " << c.code;
    if (c.tool == 0) continue;
    // Tested from both sides: all unlocked except this tool must stay closed, and this tool alone
    // must open the unit. Together they show that the gate depends on this tool and on no other
    // tool or dish.
    UnlockState others = allUnlocked();
    others.setToolUnlocked(c.tool, false);
    EXPECT_FALSE(passesGate(*c.t, c.code, others)) << c.t->name << " code " << c.code;
    UnlockState only;
    only.setToolUnlocked(c.tool, true);
    EXPECT_TRUE(passesGate(*c.t, c.code, only)) << c.t->name << " code " << c.code;
  }
}

TEST(FoodGates, PanelsTrayTeaAndSoupNeedTheirDish) {
  struct Case {
    const KitchenTables* t;
    ActionCode code;
    int dish;
  };
  // The gate goes by the dish number, which can differ from the code: the soup station has code 19
  // but waits for dish 8.
  const Case cases[] = {{&first(), pa::ACT_PICK_FOOD_5, 5},      {&first(), pa::ACT_PICK_FOOD_12, 12},
                        {&first(), pa::ACT_PICK_BUTTERMILK, 13}, {&first(), pa::ACT_PICK_TEA, 14},
                        {&second(), cp::ACT_PICK_FOOD_10, 10},   {&second(), cp::ACT_SOUP, 8}};
  for (const Case& c : cases) {
    UnlockState u;
    EXPECT_FALSE(passesGate(*c.t, c.code, u));
    u.setFoodUnlocked(c.dish, true);
    EXPECT_TRUE(passesGate(*c.t, c.code, u));
  }
  // The dustbin and customers have no gate, so they pass with an empty state. Whether a customer
  // can be tapped is decided by the locks instead.
  EXPECT_TRUE(passesGate(first(), pa::ACT_DUSTBIN, {}));
  EXPECT_TRUE(passesGate(second(), cp::ACT_CUSTOMER_3, {}));
  // Numbers outside the code table stay closed whatever is unlocked. 31 is one past the fifth
  // customer, whose code is 30.
  EXPECT_FALSE(passesGate(first(), 31, allUnlocked()));
  EXPECT_FALSE(passesGate(second(), 0, allUnlocked()));
}

TEST(TapLocks, EveryCustomerStartsLockedAndTheRestFree) {
  for (const KitchenTables* t : {&first(), &second()}) {
    // The constructor takes the tables because the customer codes it locks start at a different
    // number in each kitchen.
    const TapLocks locks(*t);
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(locks.isLocked(t->firstCustomerCode + c)) << t->name;
    for (ActionCode code = 1; code < t->firstCustomerCode; ++code) EXPECT_FALSE(locks.isLocked(code)) << t->name;
  }
}

TEST(TapLocks, AQueuedTargetIgnoresTapsUntilItsArrival) {
  TapLocks locks(first());
  ActionQueue queue;
  const UnlockState u = allUnlocked();
  EXPECT_EQ(tap(first(), u, locks, {pa::ACT_PICK_FOOD_3}), (std::vector<ActionCode>{3}));
  // Queues the code and locks its target in one call. True means the queue was empty, so the
  // caller has to start this action itself.
  EXPECT_TRUE(queueTarget(locks, queue, pa::ACT_PICK_FOOD_3));
  EXPECT_TRUE(tap(first(), u, locks, {pa::ACT_PICK_FOOD_3}).empty());
  locks.unlock(pa::ACT_PICK_FOOD_3);  // the arrival
  EXPECT_EQ(tap(first(), u, locks, {pa::ACT_PICK_FOOD_3}), (std::vector<ActionCode>{3}));
}

TEST(FirstKitchenHits, AUnitTheHitPanelsAndOneOfTheRest) {
  TapLocks locks(first());
  const UnlockState u = allUnlocked();
  // One unit at most, then every panel hit, then the first of the rest.
  EXPECT_EQ(tap(first(), u, locks, {pa::ACT_STOVE_1, pa::ACT_STOVE_2, 5, 7, pa::ACT_PICK_BUTTERMILK, pa::ACT_DUSTBIN}),
            (std::vector<ActionCode>{pa::ACT_STOVE_1, 5, 7, pa::ACT_PICK_BUTTERMILK}));
  // A gated unit does not stop the test: the next unit hit is taken.
  UnlockState noTool2 = u;
  noTool2.setToolUnlocked(2, false);
  EXPECT_EQ(tap(first(), noTool2, locks, {pa::ACT_MIXTURE_1, pa::ACT_MIXTURE_2}),
            (std::vector<ActionCode>{pa::ACT_MIXTURE_2}));
  // A locked dish's panel queues nothing.
  UnlockState noDish5 = u;
  noDish5.setFoodUnlocked(5, false);
  EXPECT_TRUE(tap(first(), noDish5, locks, {5}).empty());
}

TEST(FirstKitchenHits, ALockedCustomerPassesTheTapToTheNext) {
  TapLocks locks(first());
  locks.unlock(pa::ACT_CUSTOMER_2);
  // Customer 1 is still locked from construction, so the hit on it is skipped rather than
  // swallowing the tap.
  EXPECT_EQ(tap(first(), allUnlocked(), locks, {pa::ACT_CUSTOMER_1, pa::ACT_CUSTOMER_2}),
            (std::vector<ActionCode>{pa::ACT_CUSTOMER_2}));
  locks.lock(pa::ACT_CUSTOMER_2);
  EXPECT_TRUE(tap(first(), allUnlocked(), locks, {pa::ACT_CUSTOMER_1, pa::ACT_CUSTOMER_2}).empty());
}

TEST(SecondKitchenHits, TheFirstTargetInOrderTakesTheTap) {
  TapLocks locks(second());
  locks.unlock(cp::ACT_CUSTOMER_1);
  locks.unlock(cp::ACT_CUSTOMER_2);
  const UnlockState u = allUnlocked();
  // Here a tap yields one target at most, even when a unit and a panel are both hit, whereas the
  // first kitchen would return both.
  EXPECT_EQ(tap(second(), u, locks, {cp::ACT_PICK_FOOD_1, cp::ACT_GRILL_1}),
            (std::vector<ActionCode>{cp::ACT_GRILL_1}));
  // Customers are tested before panels and in ascending number, so customer 1 wins over both other
  // hits.
  EXPECT_EQ(tap(second(), u, locks, {cp::ACT_CUSTOMER_2, cp::ACT_CUSTOMER_1, cp::ACT_PICK_FOOD_1}),
            (std::vector<ActionCode>{cp::ACT_CUSTOMER_1}));
  EXPECT_EQ(tap(second(), u, locks, {cp::ACT_PICK_FOOD_2, cp::ACT_PICK_FOOD_1}),
            (std::vector<ActionCode>{cp::ACT_PICK_FOOD_1}));
  UnlockState noSoup = u;
  noSoup.setFoodUnlocked(8, false);
  // The gate is checked as part of the search: the closed soup station does not use up the tap,
  // and panel 9 behind it receives it.
  EXPECT_EQ(tap(second(), noSoup, locks, {cp::ACT_SOUP, cp::ACT_PICK_FOOD_9}),
            (std::vector<ActionCode>{cp::ACT_PICK_FOOD_9}));
}

TEST(HelpButton, TheFirstKitchenGoesOnWithThePanelsTheSecondStops) {
  TapLocks firstLocks(first());
  const std::set<ActionCode> firstHit{pa::ACT_STOVE_1, pa::ACT_PICK_FOOD_2, pa::ACT_DUSTBIN};
  // The final argument says the help button was hit. It takes the place of the station unit, so
  // the stove is left out, while the panel and the dustbin still count.
  EXPECT_EQ(tapTargets(
                first(), allUnlocked(), firstLocks, [&](ActionCode c) { return firstHit.count(c) > 0; }, true),
            (std::vector<ActionCode>{pa::ACT_PICK_FOOD_2, pa::ACT_DUSTBIN}));
  TapLocks secondLocks(second());
  const std::set<ActionCode> secondHit{cp::ACT_GRILL_1, cp::ACT_PICK_FOOD_2};
  // In this kitchen the help button ends the search, so even the panel hit is lost.
  EXPECT_TRUE(tapTargets(
                  second(), allUnlocked(), secondLocks, [&](ActionCode c) { return secondHit.count(c) > 0; }, true)
                  .empty());
}

TEST(ActionQueue, StartsOnAnEmptyQueueAndAdvancesInTapOrder) {
  ActionQueue q;
  // push returns true just for the code that finds the queue empty. The later ones wait until
  // finish hands them out.
  EXPECT_TRUE(q.push(4));
  EXPECT_FALSE(q.push(15));
  EXPECT_FALSE(q.push(25));
  EXPECT_FALSE(q.push(27));
  EXPECT_EQ(q.size(), 4u);
  // finish removes the completed code and returns the new front, or nullopt once nothing is left.
  EXPECT_EQ(q.finish(4, false), 15);
  EXPECT_EQ(q.finish(15, false), 25);
  EXPECT_EQ(q.finish(25, false), 27);
  EXPECT_EQ(q.finish(27, false), std::nullopt);
  EXPECT_TRUE(q.empty());
}

TEST(ActionQueue, FinishRemovesEveryEntryOfTheCode) {
  ActionQueue q;
  q.push(3);
  q.push(9);
  q.push(3);
  q.push(11);
  // The queue itself accepts duplicates. From 3, 9, 3, 11 both entries of 3 go at once, so the
  // second 3 never runs. In play the lock set by queueTarget keeps a waiting target from being
  // tapped twice.
  EXPECT_EQ(q.finish(3, false), 9);
  EXPECT_EQ(q.codes(), (std::vector<ActionCode>{9, 11}));
}

TEST(ActionQueue, StandsStillOnceTheLevelEndHasBegun) {
  ActionQueue q;
  q.push(3);
  q.push(9);
  // With the level end flag set, finish returns before removing anything, so even the completed 3
  // stays at the front.
  EXPECT_EQ(q.finish(3, true), std::nullopt);
  EXPECT_EQ(q.codes(), (std::vector<ActionCode>{3, 9}));
}

TEST(ActionQueue, ATargetIsFreeAgainBeforeTheQueueMovesOn) {
  TapLocks locks(first());
  ActionQueue q;
  EXPECT_TRUE(queueTarget(locks, q, pa::ACT_PICK_FOOD_2));
  // False means another action is already running, yet the dustbin is queued and locked all the
  // same.
  EXPECT_FALSE(queueTarget(locks, q, pa::ACT_DUSTBIN));
  EXPECT_TRUE(locks.isLocked(pa::ACT_PICK_FOOD_2));
  // Clears the lock of the finished code and then advances the queue. The lock of the next code
  // remains until its own action finishes.
  EXPECT_EQ(finishAction(locks, q, pa::ACT_PICK_FOOD_2, false), pa::ACT_DUSTBIN);
  EXPECT_FALSE(locks.isLocked(pa::ACT_PICK_FOOD_2));
  EXPECT_TRUE(locks.isLocked(pa::ACT_DUSTBIN));
  // Once the level end has begun the lock still clears but nothing moves.
  EXPECT_EQ(finishAction(locks, q, pa::ACT_DUSTBIN, true), std::nullopt);
  EXPECT_FALSE(locks.isLocked(pa::ACT_DUSTBIN));
  EXPECT_EQ(q.front(), pa::ACT_DUSTBIN);
}

// The number means something different for each kind: a dish for panels, tray and tea machine, a
// unit for stations, a customer for customers, and 0 for the dustbin. A pair the kitchen does not
// have gives nullopt, such as a tea machine in the second one.
TEST(Codes, WhichCodeATapOnATargetMakes) {
  using K = TapTargetKind;
  EXPECT_EQ(codeOf(first(), K::FoodPanel, 12), pa::ACT_PICK_FOOD_12);
  EXPECT_EQ(codeOf(first(), K::ButterMilkTray, 13), pa::ACT_PICK_BUTTERMILK);
  EXPECT_EQ(codeOf(first(), K::TeaMachine, 14), pa::ACT_PICK_TEA);
  EXPECT_EQ(codeOf(first(), K::StationUnit, 3), pa::ACT_MIXTURE_1);
  EXPECT_EQ(codeOf(first(), K::Dustbin, 0), pa::ACT_DUSTBIN);
  EXPECT_EQ(codeOf(first(), K::Customer, 5), pa::ACT_CUSTOMER_5);
  EXPECT_EQ(codeOf(second(), K::StationUnit, 9), cp::ACT_SOUP);
  EXPECT_EQ(codeOf(second(), K::Customer, 1), cp::ACT_CUSTOMER_1);
  EXPECT_EQ(codeOf(second(), K::TeaMachine, 14), std::nullopt);
  EXPECT_EQ(codeOf(second(), K::FoodPanel, 11), std::nullopt);
}

TEST(CodeWayPoints, FirstKitchen) {
  // Entry 0 is padding, so the array can be indexed by code. The last entry belongs to the
  // dustbin, code 25, which stops at point 5.
  constexpr int expected[26] = {0, 1, 1, 1, 1, 2, 3, 2, 2, 3, 4, 3, 1, 1, 4, 6, 6, 7, 7, 5, 6, 6, 7, 7, 8, 5};
  for (ActionCode code = 1; code <= pa::ACT_DUSTBIN; ++code) {
    EXPECT_EQ(wayPointFor(first(), code, 0), expected[code]) << "code " << code;
  }
  // A customer's stop depends on the seat and not on the customer's number. Seats 1 to 3 map to
  // the points of the same number; a seat outside that range gives 0, meaning no stop.
  for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(wayPointFor(first(), pa::ACT_CUSTOMER_4, seat), seat);
  EXPECT_EQ(wayPointFor(first(), pa::ACT_CUSTOMER_1, 4), 0);
  EXPECT_EQ(wayPointFor(first(), 31, 1), 0);
}

TEST(CodeWayPoints, SecondKitchen) {
  constexpr int expected[21] = {0, 3, 3, 4, 4, 3, 3, 4, 4, 6, 6, 3, 4, 1, 1, 3, 3, 6, 6, 4, 1};
  for (ActionCode code = 1; code <= cp::ACT_DUSTBIN; ++code) {
    EXPECT_EQ(wayPointFor(second(), code, 0), expected[code]) << "code " << code;
  }
  // Seats and points do not share numbers here: seats 1, 2 and 3 lead to points 1, 3 and 4.
  EXPECT_EQ(wayPointFor(second(), cp::ACT_CUSTOMER_2, 1), 1);
  EXPECT_EQ(wayPointFor(second(), cp::ACT_CUSTOMER_2, 2), 3);
  EXPECT_EQ(wayPointFor(second(), cp::ACT_CUSTOMER_2, 3), 4);
}

TEST(TapTicks, OwnTickOrTheSeatsTick) {
  EXPECT_EQ(tickIndex(first(), pa::ACT_PICK_FOOD_7, 0), 7);
  EXPECT_EQ(tickIndex(first(), pa::ACT_DUSTBIN, 0), 25);
  // Fixed targets use their code as tick number, while customers use the seat base plus the seat:
  // 25 + 2 = 27, whichever customer sits there. The second kitchen's base is 20, so seat 3 gives
  // 23.
  EXPECT_EQ(tickIndex(first(), pa::ACT_CUSTOMER_5, 2), 27);
  EXPECT_EQ(tickIndex(second(), cp::ACT_SOUP, 0), 19);
  EXPECT_EQ(tickIndex(second(), cp::ACT_CUSTOMER_1, 3), 23);
  // Seat 0 means the customer has no seat, and the result 0 stands for no tick instead of the base
  // value 20, which is the dustbin's.
  EXPECT_EQ(tickIndex(second(), cp::ACT_CUSTOMER_1, 0), 0);
}
