/*
 * Works out which dishes and tools a player owns and hands that over to the game. A set starts
 * with every flag false, then is either filled whole or earned by replaying the wins before a
 * level, with their coins and spins. saveUnlocks writes the finished set both to the store and to
 * the flags held in memory.
 */
#include "sim/plan/PlayerUnlocks.h"

#include <random>

#include "engine/services/KeyValueStore.h"
#include "game/screens/SMSpinTables.h"
#include "game/shell/GameState.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/SavedProgress.h"
#include "game/shell/ValueRanges.h"

namespace sim {
namespace {

// The star bar's third mark: a three-star play's share of the level's coins.
constexpr int kThreeStarPercent = 85;

Unlocks nothingUnlocked(int prison) {
  const game::UnlockMachineWheels& wheels = game::UnlockWheelsOf(prison);
  Unlocks u;
  u.prison = prison;
  // One entry more than there are dishes, since dishes and tools count from 1 and entry 0 stays
  // unused.
  u.dishes.assign(static_cast<std::size_t>(game::DishCount(wheels) + 1), false);
  u.tools.assign(static_cast<std::size_t>(wheels.toolCount + 1), false);
  return u;
}

}  // namespace

Unlocks allUnlocked(int prison) {
  Unlocks u = nothingUnlocked(prison);
  u.dishes.assign(u.dishes.size(), true);
  u.tools.assign(u.tools.size(), true);
  return u;
}

Unlocks unlockedByLevel(int prison, int level, unsigned seed) {
  const game::UnlockMachineWheels& wheels = game::UnlockWheelsOf(prison);
  Unlocks u = nothingUnlocked(prison);
  u.dishes[static_cast<std::size_t>(prison == 2 ? game::kSecondPrisonStarterDish : game::kFirstPrisonStarterDish)] =
      true;
  // The same seed and prison give the same draws whatever the level, so a higher level replays a
  // lower one's spins and then adds its own: no unlock is lost on the way up.
  std::mt19937 draws(seed * 2654435761u + static_cast<unsigned>(prison));
  std::uniform_int_distribution<int> dishSegment(1, game::DishCount(wheels));
  std::uniform_int_distribution<int> toolSegment(1, wheels.toolCount);
  int coins = game::kStartCoins;
  for (int won = 1; won < level; ++won) {
    coins += game::INCTARGET[static_cast<std::size_t>(game::ClampLevel(won))] * kThreeStarPercent / 100;
    // A win that cannot pay skips the spin and its draws; the coins carry over to the next win.
    if (coins < game::kUnlockSpinPrice) continue;
    coins -= game::kUnlockSpinPrice;
    const int scripted = game::ScriptedDishSegment(wheels, won);
    const int segment = scripted ? scripted : dishSegment(draws);
    // A dish already owned may come up again: the spin is paid for and adds nothing.
    u.dishes[static_cast<std::size_t>(game::DishAtAngle(prison, game::DishStopAngle(wheels, segment)))] = true;
    const int tool = game::ToolAtAngle(wheels, game::ToolStopAngle(wheels, toolSegment(draws)));
    u.tools[static_cast<std::size_t>(tool)] = true;
  }
  return u;
}

void saveUnlocks(engine::KeyValueStore& store, const Unlocks& u) {
  const bool first = u.prison == 1;
  // False is written too, so unlocks left from an earlier set do not linger.
  for (std::size_t d = 1; d < u.dishes.size(); ++d) {
    store.setBool(game::keys::PrisonFoodUnlocked(u.prison, static_cast<int>(d)), u.dishes[d]);
    (first ? game::ISFOODUNLOCKED[d] : game::ISALLFOODUNLOCKED[2][d]) = u.dishes[d];
  }
  for (std::size_t t = 1; t < u.tools.size(); ++t) {
    store.setBool(game::keys::PrisonToolUnlocked(u.prison, static_cast<int>(t)), u.tools[t]);
    (first ? game::ISTOOLUNLOCKED[t] : game::ISALLTOOLUNLOCKED[2][t]) = u.tools[t];
  }
}

}  // namespace sim
