// The dustbin in both kitchens: which item goes, the 5-coin penalty that
// never takes the coins below what they were when under 5, the star bar
// after it, and the count on a no-dustbin level.
#include <gtest/gtest.h>

#include "ShiftTestSupport.h"

using namespace kitchen;
using namespace kitchen::test;

namespace {

// A shift on level 3 whose coins come from one served order of a dish.
struct Earning {
  Earning(const KitchenTables& t, int coinMark) : s(t, levelNo(3, coinMark), dishesUnlocked({4, 9})) {}
  int earn(DishId dish, float patience) {
    const VisitId v = s.waiting({1, 1, 1, dish});
    HeroineHands h = holding({{dish, s.tables->ServeStage[static_cast<std::size_t>(dish)]}});
    s.draws.add({1});
    s.shift.CustomerTapMacro(v, h, patience);
    s.shift.depart(v, 0);
    return s.shift.score().LevelCoins;
  }
  Shift s;
};

}  // namespace

TEST(Dustbin, TheSecondKitchensChoiceTable) {
  // Rows hand 1, columns hand 2: raw, cooked, burnt.
  const int thrown[3][3] = {{1, 1, 2}, {2, 1, 2}, {1, 1, 1}};
  const FoodStage stages[3] = {RAW, COOKED, BURNT};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      Shift s(second(), levelNo(3), dishesUnlocked({1}));
      HeroineHands hands = holding({{1, stages[i]}, {6, stages[j]}});
      const DustbinResult r = s.shift.dustbin(hands);
      EXPECT_EQ(r.hand, thrown[i][j]) << "hand 1 " << i << ", hand 2 " << j;
      EXPECT_EQ(r.dish, thrown[i][j] == 1 ? 1 : 6);
      EXPECT_FALSE(hands.busy(r.hand));
      EXPECT_TRUE(hands.busy(3 - r.hand));
    }
  }
}

TEST(Dustbin, FirstKitchenChoppedDishInHandOneGoesBeforeABurntOne) {
  Shift s(first(), levelNo(3), dishesUnlocked({10}));
  HeroineHands hands = holding({{10, CHOPPED}, {2, BURNT}});
  EXPECT_EQ(s.shift.dustbin(hands).dish, 10);
}

TEST(Dustbin, PenaltyOfFiveWhileTheLevelHasFiveCoins) {
  Earning e(first(), 40);
  ASSERT_EQ(e.earn(4, 61), 28);
  // 28 -> 23 -> 18 -> 13 -> 8 -> 3, each with the bar following.
  for (int coins = 23; coins >= 3; coins -= 5) {
    HeroineHands hands = holding({{4, RAW}});
    const DustbinResult r = e.s.shift.dustbin(hands);
    EXPECT_TRUE(r.penalty);
    EXPECT_EQ(e.s.shift.score().LevelCoins, coins);
    EXPECT_EQ(r.star.percent, coins * 100 / 40);
  }
  HeroineHands hands = holding({{4, BURNT}});
  const DustbinResult r = e.s.shift.dustbin(hands);
  EXPECT_TRUE(r.threw());
  EXPECT_FALSE(r.penalty);
  EXPECT_EQ(e.s.shift.score().LevelCoins, 3);
}

TEST(Dustbin, AtFourCoinsTheItemGoesFreeAtFiveTheCoinsGo) {
  struct Case {
    float patience;  // dish 9 of the second kitchen pays 5 above 60 %, 4 up to 60 %
    int before;
    int after;
    bool penalty;
  };
  for (const Case& c : {Case{61, 5, 0, true}, Case{60, 4, 4, false}}) {
    Earning e(second(), 100);
    ASSERT_EQ(e.earn(9, c.patience), c.before);
    HeroineHands hands = holding({{4, RAW}});
    const DustbinResult r = e.s.shift.dustbin(hands);
    EXPECT_TRUE(r.threw());
    EXPECT_FALSE(hands.busy(1));
    EXPECT_EQ(r.penalty, c.penalty) << c.before << " coins";
    EXPECT_EQ(e.s.shift.score().LevelCoins, c.after) << c.before << " coins";
    EXPECT_EQ(e.s.shift.score().star.percent, c.after);
  }
}

TEST(Dustbin, APenaltyBelowTheFirstMarkTakesTheStarAway) {
  Earning e(first(), 40);
  e.earn(4, 61);  // 28 coins: 70 %
  ASSERT_EQ(e.s.shift.score().star.LevelStars, 1);
  HeroineHands hands = holding({{4, RAW}});
  const DustbinResult r = e.s.shift.dustbin(hands);  // 23 coins: 57 %
  EXPECT_EQ(r.star.percent, 57);
  EXPECT_EQ(r.star.LevelStars, 0);
  EXPECT_EQ(e.s.shift.score().star.LevelStars, 0);
}

TEST(Dustbin, EmptyHandsCountNothingEvenOnANoDustbinLevel) {
  KitchenLevel level = levelNo(7);
  level.enableTarget(TargetKind::TARGET_NO_DUSTBIN);
  Shift s(first(), level, dishesUnlocked({1}));
  HeroineHands hands;
  const DustbinResult r = s.shift.dustbin(hands);
  EXPECT_FALSE(r.threw());
  EXPECT_FALSE(r.endRequested);
  EXPECT_EQ(s.shift.score().WasteCount, 0);
  EXPECT_FALSE(s.shift.levelEnding());
}
