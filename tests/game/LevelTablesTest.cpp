/*
 * Compares the level design tables and the target lookups with hand-written copies of their rows.
 * One fixture fills the tables before each test and reads them cell by cell; the other calls
 * TargetManager directly and can put a recording function in place of the random draw, so that the
 * ranges asked for are checked along with the results. The target rows serve both fixtures, and
 * one test ties them to ISTARGETON, so a change to a level's targets has to be made in both copies
 * here. Food pictures also depend on the unlock keys in the store and on Prison_No, which tests
 * set before asking.
 */
#include "game/shell/LevelDesignTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/ShellTestFixture.h"
#include "game/shell/TargetManager.h"

namespace game {
namespace {

// The level table row by row: target kinds, shortest and longest time, star-bar coins.
struct LevelRow {
  int level;
  // Numbers from 1 to 5, with the meaning that TextKeyOf gives them: coins, customers, food, no
  // dustbin, no lost customer.
  std::vector<int> kinds;
  int shortest, longest, starBar;
};
// Row 12, for example, asks for coins (1) and no lost customer (5), takes 160 to 190 and has 130
// star-bar coins. Rows are matched by their `level` field and not by their place in the list.
const std::vector<LevelRow> kLevelRows = {
    {1, {1}, 32, 40, 50},
    {2, {1}, 50, 60, 70},
    {3, {2}, 42, 50, 30},
    {4, {1}, 52, 60, 80},
    {5, {3}, 70, 100, 50},
    {6, {2}, 110, 140, 80},
    {7, {4}, 100, 120, 70},
    {8, {5}, 100, 120, 70},
    {9, {3}, 200, 240, 120},
    {10, {1}, 180, 200, 170},
    {11, {2}, 250, 280, 150},
    {12, {1,5}, 160, 190, 130},
    {13, {3,4}, 200, 230, 120},
    {14, {2,5}, 310, 350, 190},
    {15, {1,3}, 270, 300, 210},
    {16, {3,5}, 210, 230, 130},
    {17, {4}, 130, 150, 90},
    {18, {1,2}, 270, 310, 230},
    {19, {2,3}, 310, 350, 200},
    {20, {4,5}, 260, 280, 140},
    {21, {1}, 280, 330, 260},
    {22, {3}, 270, 300, 180},
    {23, {2}, 310, 340, 210},
    {24, {1,4}, 330, 350, 280},
    {25, {3,5}, 340, 360, 220},
    {26, {2}, 330, 350, 200},
    {27, {1}, 350, 370, 290},
    {28, {3,5}, 370, 390, 240},
    {29, {2,4}, 390, 410, 250},
    {30, {3}, 230, 260, 140},
    {31, {5}, 240, 260, 150},
    {32, {1,3}, 350, 380, 330},
    {33, {2,4}, 290, 330, 180},
    {34, {3,5}, 200, 230, 120},
    {35, {1,2}, 270, 290, 200},
    {36, {2}, 400, 430, 280},
    {37, {5}, 290, 310, 200},
    {38, {3,4}, 390, 410, 260},
    {39, {1}, 410, 440, 390},
    {40, {2,5}, 500, 530, 360},
    {41, {3}, 440, 470, 300},
    {42, {1,4}, 420, 440, 440},
    {43, {1,5}, 450, 490, 470},
    {44, {2,3}, 500, 530, 360},
    {45, {1}, 470, 500, 530},
    {46, {2,4}, 490, 520, 350},
    {47, {3}, 510, 530, 370},
    {48, {1,4}, 530, 560, 580},
    {49, {3}, 570, 590, 520},
    {50, {2,5}, 600, 660, 550},
};

// Achievement goals of stages 1..3.
struct GoalRow {
  int achievement, stage1, stage2, stage3;
};
// The goals rise from stage to stage but follow no common step (achievement 19 has 7, 15 and 30),
// so each is written out.
const std::vector<GoalRow> kGoalRows = {
    {1, 50, 100, 200},
    {2, 100, 200, 300},
    {3, 100, 200, 300},
    {4, 50, 100, 200},
    {5, 100, 200, 300},
    {6, 100, 200, 300},
    {7, 100, 200, 300},
    {8, 50, 100, 200},
    {9, 100, 200, 300},
    {10, 50, 100, 200},
    {11, 100, 200, 300},
    {12, 100, 200, 300},
    {13, 100, 200, 300},
    {14, 100, 200, 300},
    {15, 10, 20, 50},
    {16, 10, 20, 50},
    {17, 10, 20, 50},
    {18, 10, 20, 50},
    {19, 7, 15, 30},
    {20, 1000, 2000, 3000},
    {21, 10, 30, 50},
    {22, 20, 50, 75},
    {23, 100, 500, 1000},
    {24, 10, 25, 50},
    {25, 10, 25, 50},
    {26, 100, 200, 300},
    {27, 100, 200, 300},
    {28, 100, 200, 300},
    {29, 100, 200, 300},
    {30, 100, 200, 300},
    {31, 100, 200, 300},
    {32, 100, 200, 300},
    {33, 100, 200, 300},
    {34, 100, 200, 300},
    {35, 100, 200, 300},
};

// The targets row by row: count, then (kind, lowest, highest) of each target.
struct Amount {
  // Kinds 1 to 3 are counted and have a range. Kinds 4 and 5 are rules without an amount and keep
  // 0, 0. Kind 0 marks an unused second target.
  int kind, lowest, highest;
};
struct TargetRow {
  // With a count of 1, `second` is filler and must not be read as a target.
  int level, count;
  Amount first, second;
};
// Row 15 means two targets: 150 to 190 coins, then 2 to 4 of food. Where there are two, the lower
// kind stands first, which the comparison with ISTARGETON relies on.
const std::vector<TargetRow> kTargetRows = {
    {1, 1, {1, 30, 40}, {0, 0, 0}},
    {2, 1, {1, 40, 60}, {0, 0, 0}},
    {3, 1, {2, 3, 5}, {0, 0, 0}},
    {4, 1, {1, 50, 70}, {0, 0, 0}},
    {5, 1, {3, 2, 3}, {0, 0, 0}},
    {6, 1, {2, 5, 7}, {0, 0, 0}},
    {7, 1, {4, 0, 0}, {0, 0, 0}},
    {8, 1, {5, 0, 0}, {0, 0, 0}},
    {9, 1, {3, 2, 4}, {0, 0, 0}},
    {10, 1, {1, 110, 150}, {0, 0, 0}},
    {11, 1, {2, 7, 9}, {0, 0, 0}},
    {12, 2, {1, 80, 110}, {5, 0, 0}},
    {13, 2, {3, 2, 4}, {4, 0, 0}},
    {14, 2, {2, 9, 11}, {5, 0, 0}},
    {15, 2, {1, 150, 190}, {3, 2, 4}},
    {16, 2, {3, 3, 5}, {5, 0, 0}},
    {17, 1, {4, 0, 0}, {0, 0, 0}},
    {18, 2, {1, 170, 210}, {2, 10, 12}},
    {19, 2, {2, 11, 13}, {3, 3, 5}},
    {20, 2, {4, 0, 0}, {5, 0, 0}},
    {21, 1, {1, 190, 240}, {0, 0, 0}},
    {22, 1, {3, 4, 6}, {0, 0, 0}},
    {23, 1, {2, 14, 16}, {0, 0, 0}},
    {24, 2, {1, 230, 260}, {4, 0, 0}},
    {25, 2, {3, 4, 5}, {5, 0, 0}},
    {26, 1, {2, 15, 17}, {0, 0, 0}},
    {27, 1, {1, 250, 270}, {0, 0, 0}},
    {28, 2, {3, 6, 8}, {5, 0, 0}},
    {29, 2, {2, 17, 20}, {4, 0, 0}},
    {30, 1, {3, 4, 6}, {0, 0, 0}},
    {31, 1, {5, 0, 0}, {0, 0, 0}},
    {32, 2, {1, 280, 300}, {3, 5, 6}},
    {33, 2, {2, 13, 15}, {4, 0, 0}},
    {34, 2, {3, 3, 4}, {5, 0, 0}},
    {35, 2, {1, 150, 180}, {2, 8, 10}},
    {36, 1, {2, 20, 22}, {0, 0, 0}},
    {37, 1, {5, 0, 0}, {0, 0, 0}},
    {38, 2, {3, 8, 9}, {4, 0, 0}},
    {39, 1, {1, 340, 360}, {0, 0, 0}},
    {40, 2, {2, 22, 24}, {5, 0, 0}},
    {41, 1, {3, 9, 10}, {0, 0, 0}},
    {42, 2, {1, 380, 400}, {4, 0, 0}},
    {43, 2, {1, 400, 430}, {5, 0, 0}},
    {44, 2, {2, 24, 26}, {3, 11, 12}},
    {45, 1, {1, 460, 480}, {0, 0, 0}},
    {46, 2, {2, 27, 28}, {4, 0, 0}},
    {47, 1, {3, 13, 15}, {0, 0, 0}},
    {48, 2, {1, 490, 520}, {4, 0, 0}},
    {49, 1, {3, 15, 17}, {0, 0, 0}},
    {50, 2, {2, 32, 35}, {5, 0, 0}},
};

// Indexed straight by kind with no range check, so callers must stay within 0 to 5. The strings
// are compared letter by letter with what GetTargetName returns, so their spelling has to match
// it.
const char* TextKeyOf(int kind) {
  static const char* const keys[] = {"", "Coins", "Customers", "Food", "Don't use dustbin", "Don't loose customer"};
  return keys[kind];
}

// Food (3) is left blank because its picture depends on the dish drawn. The caller deals with that
// kind before coming here.
const char* PictureOf(int kind) {
  static const char* const pictures[] = {"", "25_6_19_VKT_level_food15.png", "25_6_19_VKT_level_food18.png", "",
                                         "25_6_19_VKT_level_food17.png", "25_6_19_VKT_level_food16.png"};
  return pictures[kind];
}

class LevelTablesTest : public testing::ShellTest {
 protected:
  // The base fixture is set up first and the tables are filled after it, so each test starts with
  // complete tables.
  void SetUp() override {
    ShellTest::SetUp();
    FillLevelDesignTables();
  }
};

TEST_F(LevelTablesTest, EveryLevelHasItsTargetsTimesAndStarBar) {
  ASSERT_EQ(kLevelRows.size(), 50u);
  for (const auto& row : kLevelRows) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    // Checks both directions: listed kinds must be on and all others off, including cell 0, which
    // stands for no kind.
    for (int kind = 0; kind <= 5; ++kind) {
      const bool listed = std::ranges::find(row.kinds, kind) != row.kinds.end();
      EXPECT_EQ(ISTARGETON[row.level][kind], listed) << "kind " << kind;
    }
    // Cell 0 of the times is unused; the shortest time is in cell 1 and the longest in cell 2.
    EXPECT_EQ(TARGETTIME[row.level][0], 0);
    EXPECT_EQ(TARGETTIME[row.level][1], row.shortest);
    EXPECT_EQ(TARGETTIME[row.level][2], row.longest);
    EXPECT_EQ(INCTARGET[row.level], row.starBar);
  }
}

// The tables are indexed by level number starting at 1, so row 0 is spare, as are the rows from 51
// on.
TEST_F(LevelTablesTest, CellsOutsideTheLevelsStayEmpty) {
  for (int level : {0, 51, 52, 53, 54}) {
    EXPECT_EQ(ISTARGETON[level], (std::array<bool, 6>{})) << level;
    EXPECT_EQ(TARGETTIME[level], (std::array<int, 3>{})) << level;
    EXPECT_EQ(INCTARGET[level], 0) << level;
  }
}

TEST_F(LevelTablesTest, EveryAchievementHasItsThreeGoals) {
  ASSERT_EQ(kGoalRows.size(), 35u);
  for (const auto& row : kGoalRows) {
    SCOPED_TRACE("achievement " + std::to_string(row.achievement));
    // The stage number is the index, so cell 0 stays empty and the goals take cells 1 to 3.
    EXPECT_EQ(ACHMTDATA[row.achievement][0], 0);
    EXPECT_EQ(ACHMTDATA[row.achievement][1], row.stage1);
    EXPECT_EQ(ACHMTDATA[row.achievement][2], row.stage2);
    EXPECT_EQ(ACHMTDATA[row.achievement][3], row.stage3);
    EXPECT_EQ(ACHMTDATA[row.achievement][4], 0);  // read once all three stages are claimed
  }
  for (int a : {0, 36, 50, 99}) EXPECT_EQ(ACHMTDATA[a], (std::array<int, 5>{})) << a;
}

TEST_F(LevelTablesTest, FillingAgainChangesNothing) {
  // Copies taken before the second fill. A fill that added to the cells instead of setting them
  // would make the tables differ from these.
  const auto targets = ISTARGETON;
  const auto goals = ACHMTDATA;
  FillLevelDesignTables();
  EXPECT_EQ(ISTARGETON, targets);
  EXPECT_EQ(ACHMTDATA, goals);
}

// The target list of a level is its ISTARGETON row in ascending kind order.
TEST_F(LevelTablesTest, TargetsAgreeWithTheLevelTable) {
  for (const auto& row : kTargetRows) {
    std::vector<int> kinds;
    // Reading the cells upwards gives the kinds already sorted. For level 16 cells 3 and 5 are on,
    // giving {3, 5}, the same order as the target row.
    for (int kind = 1; kind <= 5; ++kind)
      if (ISTARGETON[row.level][kind]) kinds.push_back(kind);
    std::vector<int> targetKinds = {row.first.kind};
    if (row.count == 2) targetKinds.push_back(row.second.kind);
    EXPECT_EQ(kinds, targetKinds) << "level " << row.level;
  }
}

class TargetManagerTest : public testing::ShellTest {
 protected:
  // Every amount draw answers the low or the high end of its range, and
  // each range asked for is recorded.
  void DrawAt(bool highest) {
    // The function keeps `this` and appends to `draws`, so it must not be called after the fixture
    // is gone. Returning an end of the range lets a wrong limit show at once, without repeated
    // draws.
    BindRandomInt([this, highest](int low, int high) {
      draws.emplace_back(low, high);
      return highest ? high : low;
    });
  }
  // Ranges in the order they were asked for. DrawAt does not empty the list, so a test that looks
  // at a single call has to clear it first.
  std::vector<std::pair<int, int>> draws;
};

TEST_F(TargetManagerTest, EveryLevelHasItsTargetsNamesAndPictures) {
  ASSERT_EQ(kTargetRows.size(), 50u);
  // With one dish unlocked the random choice has a single outcome, so each food target must show
  // dish 14.
  store.setBool("ISFOODUNLOCKED14", true);
  for (const auto& row : kTargetRows) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    EXPECT_EQ(TargetManager::GetTargetNo(row.level), row.count);
    EXPECT_EQ(TargetManager::GetTargetName(row.level, 1), TextKeyOf(row.first.kind));
    EXPECT_EQ(TargetManager::GetTargetName(row.level, 2), row.count == 2 ? TextKeyOf(row.second.kind) : "");
    for (int n = 1; n <= 2; ++n) {
      const Amount& target = n == 1 ? row.first : row.second;
      // The order of the choice matters: a target beyond the count gives an empty name before its
      // kind is looked at, and food is taken out before PictureOf, which has no picture for it.
      const std::string expected = n > row.count             ? ""
                                   : target.kind == TARGET_FOOD ? "25_6_19_VKT_level_food14.png"
                                                                : PictureOf(target.kind);
      EXPECT_EQ(TargetManager::GetTargetIcon(row.level, n), expected) << "target " << n;
    }
  }
}

// Asking for one target draws the amounts of both. On level 15 target 1 returns 150 at the low
// end, but the recorded draws are (150, 190) and then (2, 4).
TEST_F(TargetManagerTest, EveryLevelDrawsItsAmountsFromItsRanges) {
  for (bool highest : {false, true}) {
    DrawAt(highest);
    for (const auto& row : kTargetRows) {
      SCOPED_TRACE("level " + std::to_string(row.level));
      // Built from the row alone and not from `n`, because the same draws are expected whichever
      // target is asked for. Kinds 0, 4 and 5 add no range.
      std::vector<std::pair<int, int>> ranges;
      for (const Amount& target : {row.first, row.second})
        if (target.kind >= 1 && target.kind <= 3) ranges.emplace_back(target.lowest, target.highest);
      for (int n = 1; n <= 2; ++n) {
        const Amount& target = n == 1 ? row.first : row.second;
        // The count is tested first because the filler's kind 0 would also pass the second
        // condition. On level 12 target 2 is a rule, so it gives 0 even though the coins range
        // (80, 110) is still drawn.
        const bool hasAmount = n <= row.count && target.kind <= 3;
        const int expected = hasAmount ? (highest ? target.highest : target.lowest) : 0;
        // Cleared before each call, so the comparison sees the draws of that call only.
        draws.clear();
        EXPECT_EQ(TargetManager::GetTargetValue(row.level, n), expected) << "target " << n;
        EXPECT_EQ(draws, ranges) << "target " << n;
      }
    }
  }
}

// Values next to the table's ends and further out, a negative one among them. They must give zero
// and empty strings, and must not ask for a random number either.
TEST_F(TargetManagerTest, LevelsOutsideTheTableAreEmpty) {
  DrawAt(false);
  for (int level : {-1, 0, 51, 100}) {
    EXPECT_EQ(TargetManager::GetTargetNo(level), 0);
    for (int n = 1; n <= 2; ++n) {
      EXPECT_EQ(TargetManager::GetTargetName(level, n), "");
      EXPECT_EQ(TargetManager::GetTargetIcon(level, n), "");
      EXPECT_EQ(TargetManager::GetTargetValue(level, n), 0);
    }
  }
  EXPECT_TRUE(draws.empty());
}

// Uses no DrawAt, so the amounts vary. Both ends of a range are allowed results, and a first
// target of kind 4 or 5 must give 0 each time.
TEST_F(TargetManagerTest, RealDrawsStayInsideTheRanges) {
  for (const auto& row : kTargetRows) {
    for (int i = 0; i < 20; ++i) {
      const int amount = TargetManager::GetTargetValue(row.level, 1);
      if (row.first.kind <= 3) {
        EXPECT_GE(amount, row.first.lowest);
        EXPECT_LE(amount, row.first.highest);
      } else {
        EXPECT_EQ(amount, 0);
      }
    }
  }
}

// Each prison keeps its own unlocks. The second prison's key has the prison number before the
// dish, so "ISFOODUNLOCKED210" is dish 10 of prison 2, and it is loaded into ISALLFOODUNLOCKED[2]
// instead of ISFOODUNLOCKED. Both keys are set at once, so Prison_No alone decides which dish is
// shown.
TEST_F(TargetManagerTest, StarterDishIsTheOnlyFoodShown) {
  store.setBool("ISFOODUNLOCKED14", true);
  store.setBool("ISFOODUNLOCKED210", true);
  Prison_No = 1;
  EXPECT_EQ(TargetManager::GetRandomFood(), "25_6_19_VKT_level_food14.png");
  EXPECT_TRUE(ISFOODUNLOCKED[14]);
  Prison_No = 2;
  EXPECT_EQ(TargetManager::GetRandomFood(), "25_6_19_VKT_CP_level_food10.png");
  EXPECT_TRUE(ISALLFOODUNLOCKED[2][10]);
  // Level 5 has food as its only target, so its icon goes through the same dish choice.
  EXPECT_EQ(TargetManager::GetTargetIcon(5, 1), "25_6_19_VKT_CP_level_food10.png");
}

TEST_F(TargetManagerTest, RandomFoodReReadsTheUnlocksAndDrawsAmongThem) {
  ISFOODUNLOCKED[9] = true;  // stale: the store has it locked
  for (int dish : {2, 7, 14}) store.setBool("ISFOODUNLOCKED" + std::to_string(dish), true);
  // The fixed seed makes the run repeatable. With three dishes and 200 draws, missing one of them
  // is practically impossible, so the whole set can be compared; that also shows the locked dish 9
  // never turned up.
  std::srand(7);
  std::set<std::string> shown;
  for (int i = 0; i < 200; ++i) shown.insert(TargetManager::GetRandomFood());
  EXPECT_EQ(shown, (std::set<std::string>{"25_6_19_VKT_level_food2.png", "25_6_19_VKT_level_food7.png",
                                          "25_6_19_VKT_level_food14.png"}));
  EXPECT_FALSE(ISFOODUNLOCKED[9]);
  EXPECT_TRUE(ISFOODUNLOCKED[7]);
}

// On a level with a food target, asking for any target's picture draws a
// dish (and so re-reads the unlocks).
TEST_F(TargetManagerTest, FoodLevelsDrawADishForEveryPicture) {
  store.setBool("ISFOODUNLOCKED14", true);
  EXPECT_EQ(TargetManager::GetTargetIcon(15, 1), "25_6_19_VKT_level_food15.png");
  EXPECT_TRUE(ISFOODUNLOCKED[14]);
  ISFOODUNLOCKED[14] = false;
  EXPECT_EQ(TargetManager::GetTargetIcon(1, 1), "25_6_19_VKT_level_food15.png");
  EXPECT_FALSE(ISFOODUNLOCKED[14]);
}

// With no dish unlocked there is nothing to draw from, and the answer is an empty name, also when
// it is asked for through a food target. Prison 3 gives the same even with dish 14 unlocked in the
// store.
TEST_F(TargetManagerTest, NoDishOrNoPrisonGivesNoPicture) {
  EXPECT_EQ(TargetManager::GetRandomFood(), "");
  EXPECT_EQ(TargetManager::GetTargetIcon(5, 1), "");
  store.setBool("ISFOODUNLOCKED14", true);
  Prison_No = 3;
  EXPECT_EQ(TargetManager::GetRandomFood(), "");
}

}  // namespace
}  // namespace game
