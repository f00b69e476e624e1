// The star bar: coins as a truncated 32-bit float percent of the level's
// coin mark, the stars at 65, 75 and 85 %, and a level with no mark.
#include <gtest/gtest.h>

#include "KitchenTestSupport.h"
#include "game/kitchen/StarBar.h"

using namespace kitchen;
using namespace kitchen::test;

TEST(StarBar, PercentAndStarsAtTheMarks) {
  struct Case {
    int coins;
    int mark;
    int percent;
    int stars;
    bool full;
  };
  const Case cases[] = {
      {64, 100, 64, 0, false},  {65, 100, 65, 1, false},  {74, 100, 74, 1, false}, {75, 100, 75, 2, false},
      {84, 100, 84, 2, false},  {85, 100, 85, 3, false},  {99, 100, 99, 3, false}, {100, 100, 100, 3, true},
      {140, 100, 100, 3, true}, {33, 50, 66, 1, false},   {42, 50, 84, 2, false},  {43, 50, 86, 3, false},
      {50, 50, 100, 3, true},   {0, 70, 0, 0, false},
      // 100 / 240 in float times 156 rounds to 65.0 (in double it is
      // 64.99999…): one star.
      {156, 240, 65, 1, false},
      // 100 / 370 in float times 370 is 99.99999: the bar stops at 99 %,
      // with three stars.
      {370, 370, 99, 3, false}, {371, 370, 100, 3, true},
  };
  for (const Case& c : cases) {
    const StarBarState s = starBarFor(c.coins, starPerCoin(c.mark));
    EXPECT_EQ(s.percent, c.percent) << c.coins << " of " << c.mark;
    EXPECT_EQ(s.LevelStars, c.stars) << c.coins << " of " << c.mark;
    EXPECT_EQ(s.full, c.full) << c.coins << " of " << c.mark;
  }
}

TEST(StarBar, ALevelWithoutACoinMarkIsNeverDividedByZero) {
  for (int mark : {0, -10}) {
    EXPECT_EQ(starPerCoin(mark), 0.0f);
    for (int coins : {0, 5, 100000}) {
      const StarBarState s = starBarFor(coins, starPerCoin(mark));
      EXPECT_EQ(s.percent, 0);
      EXPECT_EQ(s.LevelStars, 0);
    }
  }
}

TEST(StarBar, IconsByStars) {
  for (const KitchenTables* t : {&first(), &second()}) {
    EXPECT_EQ(starIcon(*t, 0), "25_6_19_VKT_PA_StarPS1.png");
    EXPECT_EQ(starIcon(*t, 1), "25_6_19_VKT_PA_StarPS2.png");
    EXPECT_EQ(starIcon(*t, 2), "25_6_19_VKT_PA_StarPS3.png");
    EXPECT_EQ(starIcon(*t, 3), "25_6_19_VKT_PA_StarPS4.png");
  }
}
