#include "game/shell/GameState.h"

namespace game {

// Not constinit: clang cannot constant-initialise libstdc++'s std::string.
// No static initialiser reads the game state; the named references bind to
// its members' addresses, which needs no initialisation order.
GameStateData gameState{};

void ResetGameState() { gameState = GameStateData{}; }

}  // namespace game
