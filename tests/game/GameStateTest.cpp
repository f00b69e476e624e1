/*
 * Checks the game's global variables in three ways: addition that stops at the int limits, the
 * reset to start values, and reading and writing by a textual name with optional indices. The name
 * tests go both ways between the text form and the variable itself, which shows that the two share
 * one storage.
 */
#include "game/shell/GameState.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "game/ShellTestFixture.h"
#include "game/shell/GameStateNames.h"
#include "game/shell/Saturating.h"

namespace game {
namespace {

using GameStateTest = testing::ShellTest;

// The delta is 64 bits wide, so 49 minus INT_MIN is 2147483697 and has to be cut to INT_MAX. The
// two INT64 cases pair opposite signs, so the 64-bit sum itself does not overflow.
TEST(SaturatingAdd, StopsAtTheIntLimits) {
  struct Case {
    int value;
    std::int64_t delta;
    int sum;
  };
  for (const Case& c : {
           Case{5, 1, 6}, Case{5, -7, -2}, Case{INT_MAX, 1, INT_MAX}, Case{INT_MAX - 1, 1, INT_MAX},
           Case{INT_MIN, -1, INT_MIN}, Case{INT_MIN, 1, INT_MIN + 1}, Case{49, -std::int64_t{INT_MIN}, INT_MAX},
           Case{INT_MIN, INT64_MAX, INT_MAX}, Case{INT_MAX, INT64_MIN, INT_MIN}, Case{0, 0, 0},
       }) {
    EXPECT_EQ(SaturatingAdd(c.value, c.delta), c.sum) << c.value << " + " << c.delta;
  }
}

TEST_F(GameStateTest, ResetRestoresTheStartValues) {
  Prison_No = 2;
  LEVEL_NO = 40;
  LanNo = 5;
  MUSIC = 0;
  HINTACTIVENO = 3;
  HINTTOUCHNO = 7;
  PURCHASE_POPUP_ITEM = CURRENCY_GROCERY;
  ALLLvlStar[2][11] = 3;
  IS_REWARD_COMPLTED = true;
  RESPATH_P2 = "/tmp/VKT/Prison2/";
  WinSize = {2340, 1080};

  ResetGameState();

  EXPECT_EQ(Prison_No, 1);
  EXPECT_EQ(LEVEL_NO, 1);
  EXPECT_EQ(LanNo, 1);
  EXPECT_EQ(LEVELVIEWNO, VIEW_TITLE);
  EXPECT_EQ(MUSIC, 1);
  EXPECT_EQ(HINTACTIVENO, 14);
  EXPECT_EQ(HINTTOUCHNO, 100);
  EXPECT_EQ(PURCHASE_POPUP_ITEM, CURRENCY_COINS);
  EXPECT_EQ(ALLLvlStar[2][11], 0);
  EXPECT_FALSE(IS_REWARD_COMPLTED);
  EXPECT_TRUE(RESPATH_P2.empty());
  EXPECT_EQ(WinSize.width, 0);
}

TEST_F(GameStateTest, GlobalsReadAndSetByName) {
  EXPECT_EQ(ReadGlobal("LanNo"), 1);
  EXPECT_TRUE(WriteGlobal("LvlStar[3]", 2));
  EXPECT_EQ(LvlStar[3], 2);
  EXPECT_TRUE(WriteGlobal("ALLLvlStar[2][11]", 3));
  EXPECT_EQ(ALLLvlStar[2][11], 3);
  EXPECT_EQ(ReadGlobal("ALLLvlStar[2][11]"), 3);

  // A bool takes any nonzero number as true, so the 5 reads back as 1.
  EXPECT_TRUE(WriteGlobal("ISPOPOPEN", 5));
  EXPECT_TRUE(ISPOPOPEN);
  EXPECT_EQ(ReadGlobal("ISPOPOPEN"), 1);

  TOTALCUSTSERVED = 77;
  EXPECT_EQ(ReadGlobal("TOTALCUSTSERVED"), 77);
}

// Covers too few and too many indices, malformed brackets and the first index past the end:
// LvlStar has 100 entries, so 99 is the last.
TEST_F(GameStateTest, BadNamesAndIndicesAreRefused) {
  for (const char* expression : {"", "NoSuchGlobal", "LvlStar", "LanNo[1]", "LvlStar[100]", "ALLLvlStar[2]",
                                 "ALLLvlStar[10][1]", "LvlStar[x]", "LvlStar[3", "LvlStar[]", "LvlStar[-1]",
                                 "LvlStar[1][1]", "LvlStar 3", "[3]"}) {
    SCOPED_TRACE(expression);
    EXPECT_EQ(ReadGlobal(expression), std::nullopt);
    EXPECT_FALSE(WriteGlobal(expression, 1));
  }
  // A refused write must leave the array untouched, not merely return false.
  EXPECT_EQ(LvlStar, (Row<int, 100>{}));
}

// Tries each name with zero, one and two indices. ReadGlobal answers an optional, so a variable
// holding 0 still counts as resolved. Index 1 has to be in range, so a listed array of length one
// would fail here.
TEST_F(GameStateTest, EveryListedNameResolvesWithExactlyOneIndexCount) {
  for (auto name : GlobalNames()) {
    const std::string plain(name);
    int arities = 0;
    for (const std::string& expression : {plain, plain + "[1]", plain + "[1][1]"})
      if (ReadGlobal(expression)) ++arities;
    EXPECT_EQ(arities, 1) << name;
  }
}

}  // namespace
}  // namespace game
