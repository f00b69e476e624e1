// What the balance sweep takes a player to have unlocked when a level
// starts, by the unlock machine's rules and the coins a player has.
#include <gtest/gtest.h>

#include <vector>

#include "game/shell/GameState.h"
#include "game/shell/LevelDesignTables.h"
#include "sim/plan/PlayerUnlocks.h"

namespace sim {
namespace {

std::vector<int> unlockedDishes(const Unlocks& u) {
  std::vector<int> out;
  for (std::size_t d = 1; d < u.dishes.size(); ++d) {
    if (u.dishes[d]) out.push_back(static_cast<int>(d));
  }
  return out;
}

int unlockedTools(const Unlocks& u) {
  int n = 0;
  for (std::size_t t = 1; t < u.tools.size(); ++t) n += u.tools[t] ? 1 : 0;
  return n;
}

class PlayerUnlocks : public ::testing::Test {
 protected:
  void SetUp() override { game::FillLevelDesignTables(); }
  void TearDown() override { game::ResetGameState(); }
};

TEST_F(PlayerUnlocks, TheFirstLevelHasOnlyTheStarterDish) {
  EXPECT_EQ(unlockedDishes(unlockedByLevel(1, 1, 7)), (std::vector<int>{14}));
  EXPECT_EQ(unlockedTools(unlockedByLevel(1, 1, 7)), 0);
  EXPECT_EQ(unlockedDishes(unlockedByLevel(2, 1, 7)), (std::vector<int>{10}));
}

TEST_F(PlayerUnlocks, TheFirstWinsGiveTheirScriptedDishesWhileTheCoinsLast) {
  // First prison: 1000 coins, three-star wins of levels 1..5 earn 42, 59,
  // 25, 68 and 42. The spins after levels 1, 2 and 3 give dishes 13, 9 and
  // 12; after level 4 the 294 coins are short of a spin, so its dish 8 never
  // comes; after level 5 a spin gives dish 5.
  for (unsigned seed : {1u, 2u, 3u}) {
    EXPECT_EQ(unlockedDishes(unlockedByLevel(1, 6, seed)), (std::vector<int>{5, 9, 12, 13, 14})) << seed;
  }
  // Second prison: dishes 9, 7 and 3 after levels 1 to 3.
  EXPECT_EQ(unlockedDishes(unlockedByLevel(2, 4, 1)), (std::vector<int>{3, 7, 9, 10}));
}

TEST_F(PlayerUnlocks, LaterWinsDrawFromTheSeedAndEveryDishIsUnlockedByTheEnd) {
  EXPECT_EQ(unlockedDishes(unlockedByLevel(1, 30, 4)), unlockedDishes(unlockedByLevel(1, 30, 4)));
  EXPECT_GE(unlockedTools(unlockedByLevel(1, 30, 4)), 1);
  EXPECT_EQ(unlockedDishes(allUnlocked(1)).size(), 14u);
  EXPECT_EQ(unlockedTools(allUnlocked(2)), 4);
}

}  // namespace
}  // namespace sim
