#pragma once
// --scene LevelPopup --level N: an empty stand-in for the level map with
// its overlay (top bar included) showing the level popup of level N, as the
// level map does on a tap on an unlocked level. From there the popups lead
// on to the kitchen, which then reads the level setup they fixed: opening
// this screen registers "PlayArea" as the plain kitchen, in place of the
// direct-play one that --scene PlayArea uses.
//
// Registered in the host's screen list only, never in the game's.
#include "engine/core/Scene.h"
#include "game/shell/ScreenShape.h"

namespace game {
class PopupManager;
}  // namespace game

namespace sim {

inline constexpr const char* kLevelPopupScene = "LevelPopup";

namespace standin {
// Named after the screen it stands for, so that "expect scene LevelScreen"
// holds while it shows.
class LevelScreen final : public game::ScreenLayer {
 public:
  // A new scene holding the stand-in with the level popup of `level` open.
  static engine::Scene* createScene(int level);

  game::PopupManager* Popups = nullptr;

 private:
  bool Build(int level);
};
}  // namespace standin

// "LevelPopup" in the shared registry, for the level given (1..50).
void registerLevelPopupScreen(int level);

// The usage line of --scene LevelPopup.
const char* levelPopupUsage();

}  // namespace sim
