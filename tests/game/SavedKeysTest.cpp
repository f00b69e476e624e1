/*
 * Pins the exact text of the keys under which progress is saved, and checks that keys of different
 * prisons stay apart. The families join a fixed name with one or two numbers, and the Prison
 * functions choose between the plain family for prison 1 and the numbered one for the others.
 * Changing any of these strings would cut existing saves off from their values.
 */
#include "game/shell/SavedKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

// With no separator the numbers run together: prison 2 and dish 10 end in 210, which would also be
// the key of a dish 210 in prison 1. The keys stay distinct only through the ranges in use.
TEST(SavedKeysTest, FamiliesAppendTheNumbersWithNoSeparator) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {keys::LevelUnlock(7), "Level7Unlock"},
      {keys::LevelStar(11), "Level11Star"},
      {keys::FoodUnlocked(14), "ISFOODUNLOCKED14"},
      {keys::ToolUnlocked(5), "ISTOOLUNLOCKED5"},
      {keys::FoodServed(3), "TOTALFOODSERVED3"},
      {keys::FreeSpinUse(10), "ISFREESPINUSE10"},
      {keys::AllLevelUnlocked(3, 1), "ALLisLvlUnlocked31"},
      {keys::AllLevelStar(2, 11), "ALLLvlStar211"},
      {keys::AllFoodUnlocked(2, 10), "ISFOODUNLOCKED210"},
      {keys::AllToolUnlocked(2, 4), "ISTOOLUNLOCKED24"},
      {keys::AllFoodServed(2, 1), "ALLTOTALFOODSERVED21"},
      {keys::AllFreeSpinUse(2, 20), "ALLISFREESPINUSE220"},
      {keys::FirstHint(1), "isFirstHint1"},
      {keys::FirstHintNo(2), "FirstHintNo2"},
      {keys::PrisonLock(2), "PRISONLOCK2"},
      {keys::BoostItemPurchase(4), "BOOSTITEMPURCHASE4"},
      {keys::AchievementStar(35), "ACHMTSTAR35"},
      {keys::BoostUsed(1), "TOTALBOOSTUSED1"},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(key, expected);
}

// Food and tool keys have the same leading name for all prisons, so only the extra digit tells
// them apart. The other families put ALL in front from prison 2 on.
TEST(SavedKeysTest, PrisonOneUsesTheUnprefixedFamilies) {
  EXPECT_EQ(keys::PrisonLevelStar(1, 11), "Level11Star");
  EXPECT_EQ(keys::PrisonLevelStar(2, 11), "ALLLvlStar211");
  EXPECT_EQ(keys::PrisonLevelUnlocked(1, 51), "Level51Unlock");
  EXPECT_EQ(keys::PrisonLevelUnlocked(5, 50), "ALLisLvlUnlocked550");
  EXPECT_EQ(keys::PrisonFoodUnlocked(1, 14), "ISFOODUNLOCKED14");
  EXPECT_EQ(keys::PrisonFoodUnlocked(2, 10), "ISFOODUNLOCKED210");
  EXPECT_EQ(keys::PrisonToolUnlocked(1, 2), "ISTOOLUNLOCKED2");
  EXPECT_EQ(keys::PrisonToolUnlocked(2, 2), "ISTOOLUNLOCKED22");
  EXPECT_EQ(keys::PrisonFoodServed(1, 4), "TOTALFOODSERVED4");
  EXPECT_EQ(keys::PrisonFoodServed(2, 4), "ALLTOTALFOODSERVED24");
  EXPECT_EQ(keys::PrisonFreeSpinUse(1, 30), "ISFREESPINUSE30");
  EXPECT_EQ(keys::PrisonFreeSpinUse(2, 30), "ALLISFREESPINUSE230");
}

// Prisons 2..5 with numbers up to 50, and prison 1 in the ranges it uses
// (levels 1..51, dishes 1..14, tools 1..5, free-spin milestones 10..40),
// never share a key.
TEST(SavedKeysTest, NoTwoPrisonKeysCoincideInTheRangesUsed) {
  using Family = std::function<std::string(int, int)>;
  // The number beside each family is the last one prison 1 uses. Raising the dish limit to 21
  // would fail here, since ISFOODUNLOCKED21 is already dish 1 of prison 2.
  const std::vector<std::pair<Family, int>> families = {
      {keys::PrisonLevelUnlocked, 51}, {keys::PrisonLevelStar, 51},  {keys::PrisonFoodUnlocked, 14},
      {keys::PrisonToolUnlocked, 5},   {keys::PrisonFoodServed, 14}, {keys::PrisonFreeSpinUse, 40},
  };
  std::set<std::string> seen;
  int expanded = 0;
  for (const auto& [family, prisonOneLast] : families) {
    for (int prison = 1; prison <= 5; ++prison) {
      // The other prisons are tried up to 50 in every family, beyond their 10 dishes and 4 tools
      // in prison 2, which leaves room for growth.
      const int last = prison == 1 ? prisonOneLast : 50;
      for (int n = 1; n <= last; ++n) {
        ++expanded;
        // The insertion reports false for a key already present, and the message then names it.
        EXPECT_TRUE(seen.insert(family(prison, n)).second) << family(prison, n);
      }
    }
  }
  EXPECT_EQ(static_cast<int>(seen.size()), expanded);
}

}  // namespace
}  // namespace game
