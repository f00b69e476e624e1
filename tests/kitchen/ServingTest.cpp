// Serving in both kitchens: which hand serves which slot, the price by the
// patience band at the moment of serving, the bill across visits, the tip,
// the counts, the saved food counters and the served customer's departure.
#include <gtest/gtest.h>

#include "ShiftTestSupport.h"
#include "engine/services/MemoryStore.h"
#include "game/kitchen/Prices.h"

using namespace kitchen;
using namespace kitchen::test;

namespace {

FoodStage serveStage(const KitchenTables& t, DishId d) { return t.ServeStage[static_cast<std::size_t>(d)]; }

// One dish ordered on level 1 (always a single dish) and served at once.
ServeResult serveOne(const KitchenTables& t, DishId dish, float patience, KitchenLevel level = levelNo(1)) {
  Shift s(t, level, dishesUnlocked({dish}));
  const VisitId v = s.waiting({1, 1, dish});
  HeroineHands hands = holding({{dish, serveStage(t, dish)}});
  // The script holds no tip value, so callers must keep patience at 75 or less; above that the
  // serve would also draw a tip and fail as unscripted.
  s.draws.add({1});  // the serve voice
  const ServeResult r = s.shift.CustomerTapMacro(v, hands, patience);
  EXPECT_EQ(s.shift.score().LevelCoins, r.pay);
  return r;
}

}  // namespace

TEST(Prices, EveryRowAtTheBandEdges) {
  // {high, mid, low} per dish, as the price lists give them.
  const std::vector<std::array<int, 3>> firstPrices{{13, 9, 6},   {18, 14, 10}, {13, 9, 6},   {28, 23, 18}, {13, 9, 6},
                                                    {18, 14, 10}, {23, 18, 13}, {18, 14, 10}, {13, 9, 6},   {23, 18, 13},
                                                    {18, 14, 10}, {13, 9, 6},   {8, 7, 6},    {13, 9, 6}};
  const std::vector<std::array<int, 3>> secondPrices{{15, 10, 5}, {10, 6, 3}, {12, 8, 5}, {10, 6, 3}, {10, 6, 3},
                                                     {15, 10, 5}, {10, 6, 3}, {12, 8, 5}, {5, 4, 2},  {5, 4, 2}};
  struct Edge {
    float patience;
    int band;  // index into the row
  };
  // The upper bands start just above their limits: 61 is high but 60 is middle, and 31 is middle
  // but 30 is low. Dish 4 of the first kitchen therefore pays 28, 23, 23 and 18 for these four
  // rows. None is above 75, so no tip mixes into the price.
  const Edge edges[] = {{61, 0}, {60, 1}, {31, 1}, {30, 2}};
  for (const auto& [t, prices] : {std::pair{&first(), &firstPrices}, std::pair{&second(), &secondPrices}}) {
    for (DishId d = 1; d <= static_cast<int>(prices->size()); ++d) {
      for (const Edge& e : edges) {
        const ServeResult r = serveOne(*t, d, e.patience);
        ASSERT_TRUE(r.complete) << t->name << " dish " << d;
        EXPECT_EQ(r.pay, (*prices)[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(e.band)])
            << t->name << " dish " << d << " at " << e.patience << " %";
        EXPECT_EQ(r.tip, 0);
      }
    }
  }
}

TEST(Tips, AboveThreeQuartersOnlyAndDoubledByDoubleTips) {
  struct Case {
    float patience;
    bool doubleTips;
    std::optional<int> drawn;
    int tip;
  };
  // An empty drawn value means that no tip may be drawn: the script then holds just the voice, and
  // an extra draw fails the test. With a draw of 3, double tips give 6 and a pay of 28 + 6 = 34.
  const Case cases[] = {{75, false, std::nullopt, 0}, {75, true, std::nullopt, 0}, {76, false, 3, 3},
                        {76, false, 7, 7},            {76, true, 3, 6},            {80, true, 7, 14}};
  for (const Case& c : cases) {
    KitchenLevel level = levelNo(1);
    level.doubleTips = c.doubleTips;
    Shift s(first(), level, dishesUnlocked({4}));
    const VisitId v = s.waiting({1, 1, 4});
    HeroineHands hands = holding({{4, COOKED}});
    s.draws.add({2});
    if (c.drawn) s.draws.add({*c.drawn});
    const ServeResult r = s.shift.CustomerTapMacro(v, hands, c.patience);
    EXPECT_TRUE(s.draws.used());
    if (c.drawn) {
      // The tip is the last draw of the serve, after the voice, so the latest range asked for must
      // be 3 to 7. Doubling comes after the draw and does not widen that range.
      EXPECT_EQ(s.draws.asked.back(), (std::pair{3, 7}));
    }
    EXPECT_EQ(r.tip, c.tip) << c.patience << " % double " << c.doubleTips;
    EXPECT_EQ(r.pay, 28 + c.tip);
    EXPECT_EQ(s.shift.score().LevelTips, c.tip);
  }
}

TEST(Bill, TwoVisitsPayEachDishAtItsOwnBandWhenTheOrderIsComplete) {
  for (const KitchenTables* t : {&first(), &second()}) {
    Shift s(*t, levelNo(3), dishesUnlocked({1, 2}));
    const VisitId v = s.waiting({1, 1, 2, 1, 2});
    HeroineHands hands = holding({{1, COOKED}});
    s.draws.add({1});
    // At 80 % a completed order would draw a tip, but this one is half served and the script has
    // no tip value. The tip depends on the patience at completion, 50 % here, so the order earns
    // none.
    const ServeResult part = s.shift.CustomerTapMacro(v, hands, 80);
    EXPECT_FALSE(part.complete);
    ASSERT_EQ(part.dishes.size(), 1u);
    EXPECT_EQ(part.dishes[0].band, PatienceBand::BAND_HIGH);
    EXPECT_EQ(s.shift.score().LevelCoins, 0) << "paid only when complete";
    EXPECT_FALSE(s.shift.customers().tapLocked(1));

    hands.put(2, COOKED);
    const ServeResult rest = s.shift.CustomerTapMacro(v, hands, 50);
    EXPECT_TRUE(rest.complete);
    EXPECT_FALSE(rest.voice.has_value()) << "one voice per order";
    EXPECT_EQ(rest.tip, 0);
    // The band is fixed when a dish is handed over: dish 1 keeps the high price from 80 % although
    // the order closes at 50 %. That makes 13 + 14 = 27 in the first kitchen and 15 + 6 = 21 in
    // the second.
    const int expected = GetPrice(*t, 1, PatienceBand::BAND_HIGH) + GetPrice(*t, 2, PatienceBand::BAND_MID);
    EXPECT_EQ(rest.pay, expected) << t->name;
    EXPECT_EQ(s.shift.score().LevelCoins, expected);
    EXPECT_EQ(s.shift.score().LevelServed, 1);
    EXPECT_EQ(s.records.food, (std::map<DishId, int>{{1, 1}, {2, 1}}));
  }
}

TEST(Bill, AnOrderLeftHalfServedPaysNothingButItsDishStillCounts) {
  KitchenLevel level = levelNo(13);
  level.enableTarget(TargetKind::TARGET_FOOD, 2);
  level.RECIPETYPE3 = 1;
  Shift s(second(), level, dishesUnlocked({1, 2}));
  // Count 2; dish 1 forced (margin 1, even roll); dish 2 drawn plainly.
  const VisitId v = s.waiting({1, 1, 2, 1, 2, 1, 1, 2});
  ASSERT_EQ(s.shift.customers().visit(v)->order.slot[2], 2);
  HeroineHands hands = holding({{1, COOKED}});
  s.draws.add({1});
  s.shift.CustomerTapMacro(v, hands, 40);
  EXPECT_TRUE(s.shift.expire(v).expired);
  EXPECT_TRUE(s.shift.depart(v, 30).departed);
  EXPECT_EQ(s.shift.score().LevelCoins, 0);
  EXPECT_EQ(s.shift.score().LevelServed, 0);
  // Dish counts move at the moment of serving, while coins and the served count wait for the whole
  // order. The customer leaving early therefore takes back neither the target count nor the saved
  // counter.
  EXPECT_EQ(s.shift.score().RecipeServed, 1);
  EXPECT_EQ(s.records.food[1], 1);
}

TEST(Matching, BothDishesInOneVisitEachHandOnceOneVoice) {
  Shift s(first(), levelNo(3), dishesUnlocked({12, 13}));
  const VisitId v = s.waiting({1, 1, 2, 13, 12});
  HeroineHands hands = holding({{12, RAW}, {13, RAW}});
  // 2 is the voice draw, which becomes voice 1 because voices are numbered from 0, and 5 is the
  // tip at 90 %.
  s.draws.add({2, 5});
  const ServeResult r = s.shift.CustomerTapMacro(v, hands, 90);
  ASSERT_EQ(r.dishes.size(), 2u);
  // Slots are gone through in order and a hand is sought for each: slot 1 wants dish 13, held in
  // hand 2, and slot 2 wants dish 12, held in hand 1. The two high prices and the tip make 8 + 13
  // + 5 = 26.
  EXPECT_EQ(r.dishes[0].slot, 1);
  EXPECT_EQ(r.dishes[0].hand, 2);
  EXPECT_EQ(r.dishes[1].slot, 2);
  EXPECT_EQ(r.dishes[1].hand, 1);
  EXPECT_EQ(r.voice, 1);
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(r.pay, 8 + 13 + 5);
  EXPECT_EQ(hands.girlHands(), HandsState::HANDS_EMPTY);
}

TEST(Matching, OneHandPerSlotAndOnlyAtTheServeStage) {
  Shift s(second(), levelNo(1), dishesUnlocked({6, 9}));
  const VisitId v = s.waiting({1, 1, 6});
  // Two of the dish: hand 1 serves, hand 2 keeps its copy.
  HeroineHands two = holding({{6, COOKED}, {6, COOKED}});
  s.draws.add({1, 3});
  EXPECT_TRUE(s.shift.CustomerTapMacro(v, two, 90).complete);
  EXPECT_FALSE(two.busy(1));
  EXPECT_TRUE(two.busy(2));

  Shift raw(second(), levelNo(1), dishesUnlocked({6, 9}));
  const VisitId w = raw.waiting({1, 1, 6});
  // Four ways to bring the wrong thing: the right dish raw, the same dish burnt, a dish not
  // ordered, and empty hands. The visit stays open through the loop, and with an empty script a
  // voice or tip draw would fail the test.
  for (HeroineHands hands : {holding({{6, RAW}}), holding({{6, BURNT}}), holding({{9, RAW}}), HeroineHands{}}) {
    const HandsState before = hands.girlHands();
    const ServeResult r = raw.shift.CustomerTapMacro(w, hands, 90);
    EXPECT_TRUE(r.nothingMatched());
    EXPECT_EQ(hands.girlHands(), before);
  }
  EXPECT_EQ(raw.shift.score().LevelCoins, 0);
  EXPECT_FALSE(raw.shift.customers().tapLocked(1));
}

TEST(Voice, NoSecondVoiceUntilSomeOrderIsComplete) {
  Shift s(first(), levelNo(3), dishesUnlocked({1, 2}));
  const VisitId a = s.waiting({1, 1, 2, 1, 2});
  const VisitId b = s.waiting({2, 2, 1, 2});
  HeroineHands hands = holding({{1, COOKED}});
  s.draws.add({1});
  // This voice blocks further ones while a's order stays open. b's completed order gets no voice
  // itself but lifts the block, so a's second dish draws again.
  EXPECT_EQ(s.shift.CustomerTapMacro(a, hands, 50).voice, 0);
  hands.put(2, COOKED);
  const ServeResult other = s.shift.CustomerTapMacro(b, hands, 50);
  EXPECT_TRUE(other.complete);
  EXPECT_FALSE(other.voice.has_value());
  hands.put(2, COOKED);
  s.draws.add({2});
  EXPECT_EQ(s.shift.CustomerTapMacro(a, hands, 50).voice, 1);
}

TEST(FoodTarget, CountsTheTargetDishOnlyOnAFoodLevelButEveryDishIsSaved) {
  for (bool foodTarget : {false, true}) {
    KitchenLevel level = levelNo(1);
    level.RECIPETYPE3 = 5;
    if (foodTarget) level.enableTarget(TargetKind::TARGET_FOOD, 3);
    Shift s(first(), level, dishesUnlocked({5}));
    // With the target on, the order draw first rolls for the forced dish.
    const VisitId v = foodTarget ? s.waiting({1, 1, 1, 2}) : s.waiting({1, 1, 5});
    HeroineHands hands = holding({{5, COOKED}});
    s.draws.add({1});
    s.shift.CustomerTapMacro(v, hands, 50);
    EXPECT_EQ(s.shift.score().RecipeServed, foodTarget ? 1 : 0);
    EXPECT_EQ(s.records.food[5], 1);
    // With the target on, 1 of 3 is served and 2 remain. Without it the answer is 0 even though
    // RECIPETYPE3 still names dish 5.
    EXPECT_EQ(s.shift.targetStillMissing(TargetKind::TARGET_FOOD), foodTarget ? 2 : 0);
  }
}

TEST(TargetPanel, CountersShowWhatIsStillMissingNeverBelowZero) {
  KitchenLevel level = levelNo(18);
  level.enableTarget(TargetKind::TARGET_COINS, 20);
  level.enableTarget(TargetKind::TARGET_CUSTOMERS, 1);
  Shift s(first(), level, dishesUnlocked({4}));
  EXPECT_EQ(s.shift.targetStillMissing(TargetKind::TARGET_COINS), 20);
  EXPECT_EQ(s.shift.targetStillMissing(TargetKind::TARGET_CUSTOMERS), 1);
  const VisitId v = s.waiting({1, 1, 1, 4});
  HeroineHands hands = holding({{4, COOKED}});
  s.draws.add({1});
  s.shift.CustomerTapMacro(v, hands, 61);  // 28 coins
  // 28 earned against a target of 20 would give -8, so the counter stops at 0. The no-dustbin
  // kind, which is not enabled here, also reads 0.
  EXPECT_EQ(s.shift.targetStillMissing(TargetKind::TARGET_COINS), 0);
  EXPECT_EQ(s.shift.targetStillMissing(TargetKind::TARGET_CUSTOMERS), 0);
  EXPECT_EQ(s.shift.targetStillMissing(TargetKind::TARGET_NO_DUSTBIN), 0);
}

TEST(ServedDeparture, LockedAtOnceThenTheSeatIsFreedOnce) {
  Shift s(first(), levelNo(3), dishesUnlocked({14}));
  const VisitId v = s.waiting({2, 3, 14});
  HeroineHands hands = holding({{14, RAW}});
  s.draws.add({1, 4});
  ASSERT_TRUE(s.shift.CustomerTapMacro(v, hands, 90).complete);
  // tapLocked and present take the character, 3, while seatBusy takes the seat, 2. The serve locks
  // the character but leaves it in its seat; depart removes the character and frees the seat, and
  // a second depart for the same visit is refused.
  EXPECT_TRUE(s.shift.customers().tapLocked(3));
  EXPECT_TRUE(s.shift.customers().present(3));
  // A second visit queued meanwhile serves nothing.
  HeroineHands more = holding({{14, RAW}});
  EXPECT_FALSE(s.shift.CustomerTapMacro(v, more, 90).waiting);
  const DepartureResult d = s.shift.depart(v, 20);
  EXPECT_TRUE(d.departed);
  EXPECT_TRUE(d.parkFigure);
  EXPECT_FALSE(d.tutorialEnded);
  EXPECT_FALSE(s.shift.customers().present(3));
  EXPECT_FALSE(s.shift.customers().seatBusy(2));
  EXPECT_FALSE(s.shift.depart(v, 20.5).departed);
}

TEST(ServedDeparture, TheTutorialCustomerEndsTheGuidedCooking) {
  KitchenLevel level = levelNo(1);
  level.hintActive = true;
  level.HINTACTIVENO = 12;
  Shift s(first(), level, dishesUnlocked({12, 14}));
  // The guided customer arrives without a single draw. Its dish is HINTACTIVENO, 12, which pays 13
  // plus the scripted tip of 5.
  const VisitId v = s.waiting({});
  HeroineHands hands = holding({{12, RAW}});
  s.draws.add({1, 5});
  const ServeResult r = s.shift.CustomerTapMacro(v, hands, 100);
  EXPECT_EQ(r.dishes.at(0).band, PatienceBand::BAND_HIGH);
  EXPECT_EQ(r.pay, 13 + 5);
  const DepartureResult d = s.shift.depart(v, 30);
  EXPECT_TRUE(d.tutorialEnded);
  EXPECT_FALSE(s.shift.tutorial());
  // An ordinary customer 1 s later, and 5 s after the departure.
  s.draws.add({1, 2, 14});
  EXPECT_EQ(s.shift.arrivalsDue(31).size(), 1u);
  s.draws.add({2, 3, 12});
  const std::vector<Arrival> next = s.shift.arrivalsDue(35);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_TRUE(next[0].patienceSeconds.has_value());
}

TEST(StoredRecords, CountersAtTheIntLimitsStayThere) {
  constexpr int kMax = 2147483647;
  // Written as -kMax - 1 because 2147483648 does not fit in an int, so the negative literal would
  // have a wider type.
  constexpr int kMin = -kMax - 1;
  struct Case {
    int food, coins, served;
    int addCoins, addServed;
    int coinsAfter, servedAfter;
  };
  // The second row pushes coins below the lower limit and they stay there, while 0 + 1 still
  // counts normally. In the third, kMax - 10 + 40 would overflow and stops at kMax, and the food
  // counter reaches kMax exactly.
  for (const Case& c : {Case{kMax, kMax, kMax, 40, 2, kMax, kMax}, Case{kMax, kMin, 0, -30, 1, kMin, 1},
                        Case{kMax - 1, kMax - 10, kMax - 1, 40, 2, kMax, kMax}}) {
    engine::MemoryStore store;
    std::array<int, 15> food{};
    food[5] = c.food;
    int coins = c.coins;
    int served = c.served;
    StoredRecords records(store, first(), {food, coins, served});
    records.foodServed(5);
    records.levelTotals(c.addCoins, c.addServed);
    EXPECT_EQ(store.getInt("TOTALFOODSERVED5"), c.food == kMax ? kMax : c.food + 1);
    EXPECT_EQ(store.getInt("TOTALCOINEARNED"), c.coinsAfter);
    EXPECT_EQ(store.getInt("TOTALCUSTSERVED"), c.servedAfter);
  }
}

TEST(StoredRecords, EachServedDishAndTheLevelTotalsAreSavedAtOnce) {
  engine::MemoryStore store;
  std::array<int, 15> firstFood{};
  firstFood[5] = 41;
  int coins = 100;
  int served = 7;
  StoredRecords firstRecords(store, first(), {firstFood, coins, served});
  firstRecords.foodServed(5);
  EXPECT_EQ(firstFood[5], 42);
  EXPECT_EQ(store.getInt("TOTALFOODSERVED5"), 42);
  EXPECT_EQ(store.flushCount(), 1);
  firstRecords.levelTotals(40, 2);
  EXPECT_EQ(store.getInt("TOTALCOINEARNED"), 140);
  EXPECT_EQ(store.getInt("TOTALCUSTSERVED"), 9);
  EXPECT_EQ(store.flushCount(), 2);

  std::array<int, 15> secondFood{};
  StoredRecords secondRecords(store, second(), {secondFood, coins, served});
  // This kitchen's key is a prefix ending in 2 followed by the dish, so dish 3 makes it end in 23.
  // Dish 11 would fit the 15-entry array, but the kitchen has 10 dishes, and nothing is written
  // for it.
  secondRecords.foodServed(3);
  secondRecords.foodServed(11);  // no such dish in this kitchen
  EXPECT_EQ(store.getInt("ALLTOTALFOODSERVED23"), 1);
  EXPECT_FALSE(store.contains("ALLTOTALFOODSERVED211"));
}
