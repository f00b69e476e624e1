#pragma once
// The dishes and tools a player has in a prison when a level starts, for
// the balance sweep: everything (a player who has finished the prison), or
// what the unlock machine gives a player who wins each level before this
// one once. That player starts with the first-run coins and the starter
// dish, earns a three-star play's coins at each win (the star bar's third
// mark), and spins the machine after every win the coins allow: the first
// five wins give their scripted dishes, later ones a dish drawn at random,
// and every spin a tool drawn at random (both by the machine's own stop
// angles and bands). The random draws follow the sweep's seed.
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace sim {

struct Unlocks {
  int prison = 1;
  std::vector<bool> dishes;  // [1..N]
  std::vector<bool> tools;   // [1..M]
};

Unlocks allUnlocked(int prison);
// Reads the level design tables (filled at launch) for the coins of a win.
Unlocks unlockedByLevel(int prison, int level, unsigned seed);
// Saves them under the prison's unlock keys and holds them in the game's
// unlock flags, as a launch reads them from those keys (the first kitchen
// keeps the tea's flag from memory).
void saveUnlocks(engine::KeyValueStore& store, const Unlocks& unlocks);

}  // namespace sim
