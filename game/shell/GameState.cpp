#include "game/shell/GameState.h"

namespace game {

// Constant-initialised, so every name above is usable from any static
// initialiser in the program.
constinit GameStateData gameState{};

void ResetGameState() { gameState = GameStateData{}; }

}  // namespace game
