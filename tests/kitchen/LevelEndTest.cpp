// The level's end in both kitchens: every path that asks for it, the
// verdict and the stars, the numbers for the level-done popup and the
// totals saved, one end per level, and nothing changing once it has begun.
#include <gtest/gtest.h>

#include "ShiftTestSupport.h"

using namespace kitchen;
using namespace kitchen::test;

namespace {

// Ticks the clock until time-up; returns that tick's result.
ClockTick runOut(KitchenShift& shift) {
  // The bound turns a clock that fails to run out into a test failure instead of an endless loop.
  // It leaves plenty of room: the levels run here last 32 to 50 seconds, and a 32-second level
  // reaches time-up on tick 33.
  for (int i = 0; i < 2000; ++i) {
    const ClockTick t = shift.LevelTimer();
    if (t.timeUp) return t;
  }
  ADD_FAILURE() << "no time-up";
  return {};
}

// Scripts the draws in the order the serve asks for them: the voice, then a tip when patience is
// above 75. A tip value added at 75 or less would stay in the script and be handed to a later
// draw. A failed ASSERT returns from this helper, not from the test that called it.
void serve(Shift& s, VisitId v, DishId dish, FoodStage stage, float patience) {
  HeroineHands h = holding({{dish, stage}});
  s.draws.add({1});
  if (patience > 75) s.draws.add({3});
  ASSERT_TRUE(s.shift.CustomerTapMacro(v, h, patience).complete);
}

}  // namespace

// The percent is set by hand, apart from the coins, so the conditions can be tried one at a time:
// 60 coins at 64 % meet both targets but miss the bar, while 39 coins at 90 % pass the bar and
// miss the 40-coin target. A lost level shows 0 stars even where the bar alone would give 3, as in
// the last two rows.
TEST(Verdict, EveryEnabledTargetMetAndTheBarAtSixtyFive) {
  KitchenLevel level = levelNo(12);
  level.enableTarget(TargetKind::TARGET_COINS, 40);
  level.enableTarget(TargetKind::TARGET_NO_LOST_CUSTOMER);
  struct Case {
    int coins;
    int percent;
    int lost;
    bool won;
    int stars;
  };
  const Case cases[] = {{60, 64, 0, false, 0}, {60, 65, 0, true, 1}, {60, 80, 0, true, 2},
                        {60, 100, 0, true, 3}, {39, 90, 0, false, 0}, {60, 90, 1, false, 0}};
  for (const Case& c : cases) {
    LevelScore score;
    score.LevelCoins = c.coins;
    score.LevelServed = 4;
    score.LevelTips = 6;
    score.LostCount = c.lost;
    score.star = {c.percent, starsForPercent(c.percent), c.percent >= 100};
    const LevelResult r = evaluateLevel(level, score, 125);
    EXPECT_EQ(r.won, c.won) << c.coins << " coins, " << c.percent << " %, lost " << c.lost;
    EXPECT_EQ(r.stars, c.stars);
    EXPECT_EQ(r.enabledTargets, 2);
    EXPECT_EQ(r.minutes, 2);
    EXPECT_EQ(r.seconds, 5);
    EXPECT_EQ(r.coins, c.coins);
    EXPECT_EQ(r.served, 4);
    EXPECT_EQ(r.tips, 6);
  }
}

TEST(Verdict, EachTargetKindsTest) {
  LevelScore score;
  score.LevelCoins = 10;
  score.LevelServed = 2;
  score.RecipeServed = 1;
  KitchenLevel level = levelNo(50);
  // Gives the kinds numbered 1, 2 and 3 the amounts 10, 3 and 1. The cast depends on the enum's
  // numbering, so reordering TargetKind would hand the amounts to other kinds. Against this score,
  // 10 of 10 coins is met because equality is enough, and 2 of 3 customers is not.
  for (int k = 1; k <= 3; ++k) level.enableTarget(static_cast<TargetKind>(k), k == 1 ? 10 : k == 2 ? 3 : 1);
  EXPECT_TRUE(targetMet(level, score, TargetKind::TARGET_COINS));
  EXPECT_FALSE(targetMet(level, score, TargetKind::TARGET_CUSTOMERS));
  EXPECT_TRUE(targetMet(level, score, TargetKind::TARGET_FOOD));
  EXPECT_TRUE(targetMet(level, score, TargetKind::TARGET_NO_DUSTBIN));
  score.WasteCount = 1;
  EXPECT_FALSE(targetMet(level, score, TargetKind::TARGET_NO_DUSTBIN));
  EXPECT_TRUE(targetMet(level, score, TargetKind::TARGET_NO_LOST_CUSTOMER));
}

TEST(LevelEnd, TimeUpWithNobodyPresentEndsAtThatTick) {
  for (const KitchenTables* t : {&first(), &second()}) {
    Shift s(*t, levelNo(1, 50, 32), dishesUnlocked({1}));
    const ClockTick up = runOut(s.shift);
    EXPECT_EQ(up.label, "00:00");
    EXPECT_TRUE(up.endRequested);
    EXPECT_TRUE(s.shift.levelEnding());
    EXPECT_FALSE(s.shift.schedule().nextAt().has_value());
    const std::optional<LevelResult> r = s.shift.evaluate();
    ASSERT_TRUE(r.has_value());
    // Nobody was served, so the bar stands at 0 % of the 50-coin mark and the level is lost, yet
    // the totals are still saved once.
    EXPECT_FALSE(r->won);
    EXPECT_EQ(s.records.totalsSaved, 1);
  }
}

TEST(LevelEnd, TimeUpWithCustomersPresentEndsOnlyAtTheLastDeparture) {
  for (const KitchenTables* t : {&first(), &second()}) {
    // Level 16: character 4 can come; it alone keeps the level going too.
    Shift s(*t, levelNo(16, 10, 40), dishesUnlocked({9, 12}));
    const DishId dish = t == &first() ? 12 : 9;
    // The first two scripted values are the seat and the character, so a is character 4 in seat 1
    // and b is character 2 in seat 2.
    const VisitId a = s.waiting({1, 4, 1, dish});
    const VisitId b = s.waiting({2, 2, 1, dish});
    const ClockTick up = runOut(s.shift);
    EXPECT_FALSE(up.endRequested);
    EXPECT_FALSE(s.shift.levelEnding());
    EXPECT_FALSE(s.shift.SetCustomer().has_value()) << "no arrivals after time-up";
    EXPECT_TRUE(s.shift.arrivalsDue(1000).empty());

    serve(s, b, dish, RAW, 50);
    const DepartureResult first = s.shift.depart(b, 60);
    EXPECT_TRUE(first.departed);
    EXPECT_FALSE(first.endRequested) << "character 4 is still there";
    serve(s, a, dish, RAW, 90);
    // The end left open at time-up is asked for by the departure that empties the room, here at 61
    // s. The serve before it does not end the level, because a served customer stays present until
    // it departs.
    const DepartureResult last = s.shift.depart(a, 61);
    EXPECT_TRUE(last.endRequested);
    // Play seconds are counted apart from the clock ticks: more than 40 ticks have run, yet this
    // one call makes the result show 1 second.
    s.shift.TotalPlayTimer();
    const std::optional<LevelResult> r = s.shift.evaluate();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->served, 2);
    EXPECT_EQ(r->seconds, 1);
    // The mark is just 10 coins, so both kitchens fill the bar. The first earns 9 for b and 13
    // plus a tip of 3 for a, 25 in total; the second earns 4, then 5 plus 3, 12 in total.
    EXPECT_TRUE(r->won) << t->name;
    EXPECT_EQ(r->stars, 3);
    EXPECT_EQ(s.records.coins, r->coins);
  }
}

TEST(LevelEnd, EarlyLevelsCountAnExpiredCustomerAbsentAtTimeUp) {
  Shift s(first(), levelNo(2, 70, 50), dishesUnlocked({14}));
  const VisitId v = s.waiting({1, 1, 14});
  s.shift.expire(v);  // absent at once, its seat still taken
  EXPECT_TRUE(runOut(s.shift).endRequested);
}

TEST(LevelEnd, NoLostCustomerLevelIsLostAtTheFirstExpiry) {
  for (const KitchenTables* t : {&first(), &second()}) {
    KitchenLevel level = levelNo(8, 70, 110);
    level.enableTarget(TargetKind::TARGET_NO_LOST_CUSTOMER);
    Shift s(*t, level, dishesUnlocked({1}));
    const VisitId a = s.waiting({1, 1, 1});
    const VisitId b = s.waiting({2, 2, 1});
    serve(s, b, 1, COOKED, 50);
    const ExpiryResult e = s.shift.expire(a);
    EXPECT_TRUE(e.lost);
    // b has been served but has not departed, so this end does not wait for the room to empty as a
    // time-up end does.
    EXPECT_TRUE(e.endRequested);
    EXPECT_EQ(s.shift.score().LostCount, 1);
    const std::optional<LevelResult> r = s.shift.evaluate();
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->won);
    EXPECT_EQ(r->stars, 0);
    EXPECT_EQ(r->served, 1);
    // b paid the middle price for dish 1 at 50 %: 9 coins in the first kitchen, 10 in the second.
    EXPECT_GT(r->coins, 0);
    EXPECT_EQ(s.records.coins, r->coins) << "a lost level still adds its coins";
    EXPECT_EQ(s.records.served, 1);
  }
}

TEST(LevelEnd, NoDustbinLevelIsLostAtTheFirstThrowEvenWithBothHandsFull) {
  for (const KitchenTables* t : {&first(), &second()}) {
    KitchenLevel level = levelNo(7, 70, 110);
    level.enableTarget(TargetKind::TARGET_NO_DUSTBIN);
    Shift s(*t, level, dishesUnlocked({1}));
    HeroineHands hands = holding({{1, RAW}, {1, BURNT}});
    const DustbinResult r = s.shift.dustbin(hands);
    EXPECT_TRUE(r.counted);
    EXPECT_TRUE(r.endRequested);
    EXPECT_EQ(s.shift.score().WasteCount, 1);
    EXPECT_TRUE(hands.busy(1));
    // The second item, thrown by an action still pending, changes nothing.
    const DustbinResult again = s.shift.dustbin(hands);
    EXPECT_FALSE(again.threw());
    EXPECT_TRUE(hands.busy(1));
    EXPECT_EQ(s.shift.score().WasteCount, 1);
    const std::optional<LevelResult> done = s.shift.evaluate();
    ASSERT_TRUE(done.has_value());
    EXPECT_FALSE(done->won);
  }
}

TEST(LevelEnd, EndsOnceWhateverAsksAgain) {
  KitchenLevel level = levelNo(20, 140, 32);
  level.enableTarget(TargetKind::TARGET_NO_DUSTBIN);
  level.enableTarget(TargetKind::TARGET_NO_LOST_CUSTOMER);
  Shift s(first(), level, dishesUnlocked({1}));
  HeroineHands hands = holding({{1, RAW}});
  EXPECT_TRUE(s.shift.dustbin(hands).endRequested);
  // The throw has already asked for the end, so a second request reports false and cannot start
  // another evaluation.
  EXPECT_FALSE(s.shift.CheckLevelCF());
  ASSERT_TRUE(s.shift.evaluate().has_value());
  EXPECT_FALSE(s.shift.evaluate().has_value());
  EXPECT_FALSE(s.shift.CheckLevelCF());
  EXPECT_FALSE(s.shift.evaluate().has_value());
  EXPECT_EQ(s.records.totalsSaved, 1);
}

TEST(LevelEnd, NoEvaluationWithoutARequest) {
  Shift s(second(), levelNo(1), dishesUnlocked({1}));
  EXPECT_FALSE(s.shift.evaluate().has_value());
  EXPECT_EQ(s.records.totalsSaved, 0);
}

TEST(LevelEnd, AfterTheEndHasBegunNothingChangesWhatWasCounted) {
  KitchenLevel level = levelNo(7, 70, 110);
  level.enableTarget(TargetKind::TARGET_NO_DUSTBIN);
  Shift s(first(), level, dishesUnlocked({4}));
  const VisitId v = s.waiting({1, 1, 1, 4});
  // Using arrive instead of waiting leaves w's order not yet shown, so the late orderShown call
  // below has a real step to refuse.
  const VisitId w = s.arrive({2, 2, 1, 4}).visit;
  serve(s, v, 4, COOKED, 61);
  // Dish 4 at 61 % pays the high price of 28 with no tip, so coins is 28; the throw then costs 5
  // and leaves 23, the figure that must hold to the end.
  const int coins = s.shift.score().LevelCoins;
  HeroineHands junk = holding({{4, BURNT}});
  ASSERT_TRUE(s.shift.dustbin(junk).endRequested);
  ASSERT_EQ(s.shift.score().LevelCoins, coins - 5);

  // Pending steps of every kind: another throw, a service, an order
  // showing, an expiry, a departure, a clock tick and arrival calls.
  HeroineHands more = holding({{4, RAW}, {4, COOKED}});
  EXPECT_FALSE(s.shift.dustbin(more).threw());
  EXPECT_FALSE(s.shift.CustomerTapMacro(w, more, 90).waiting);
  EXPECT_FALSE(s.shift.orderShown(w));
  EXPECT_FALSE(s.shift.expire(w).expired);
  EXPECT_FALSE(s.shift.depart(v, 10).departed);
  EXPECT_FALSE(s.shift.LevelTimer().ticked);
  EXPECT_TRUE(s.shift.arrivalsDue(100).empty());
  EXPECT_FALSE(s.shift.SetCustomer().has_value());
  EXPECT_EQ(more.girlHands(), HandsState::HANDS_BOTH);
  EXPECT_EQ(s.shift.score().LevelCoins, coins - 5);
  EXPECT_EQ(s.shift.score().WasteCount, 1);
  EXPECT_EQ(s.shift.score().LostCount, 0);

  // The seconds played count until the evaluation and no further.
  s.shift.TotalPlayTimer();
  const std::optional<LevelResult> r = s.shift.evaluate();
  ASSERT_TRUE(r.has_value());
  s.shift.TotalPlayTimer();
  EXPECT_EQ(s.shift.clock().PlaySeconds(), 1);
  EXPECT_EQ(r->coins, coins - 5);
  EXPECT_EQ(s.records.coins, r->coins);
  EXPECT_EQ(s.records.served, 1);
}
