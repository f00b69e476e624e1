#pragma once
// The leave-level popup: Yes leaves for the level map, No goes on, More
// games opens the ad SDK's page. While it is open the game loop (the
// director) stands still; touches and keys still arrive. It comes in two
// forms:
//   - Ad_Popup::create(): the caller adds it to its own layer at depth 100
//     (the first kitchen's Back key, both kitchens' level button);
//   - Ad_Popup::createScene(): the caller pushes the scene over the running
//     one (the second kitchen's and the unlock machine's Back key).
// Before opening it on the Back key the caller pauses all sound effects.
//
// Yes and No answer once between them (the background's opacity is their
// gate). Yes leaves no screen behind the level map: in the child form the
// screen below is frozen for the fade, in the pushed form it goes with the
// popup's scene. IsShowing() tells the screens below whether a popup waits
// for its answer, so that their Back key can do nothing meanwhile.
#include "engine/core/Scene.h"
#include "game/shell/ScreenShape.h"

namespace game {

class Ad_Popup : public ScreenLayer {
 public:
  // A built popup (node name "Ad_Popup"), or nullptr when it cannot be built.
  static Ad_Popup* create();
  // A new scene holding one popup, for pushing.
  static engine::Scene* createScene();
  // Some leave-level popup is open and has not been answered.
  static bool IsShowing();

  ~Ad_Popup() override;

  // Scale factors of the visible area to the 1024 x 768 design.
  float sx = 1;
  float sy = 1;
  engine::Sprite* Background = nullptr;  // its opacity 255: Yes and No take taps
  engine::Sprite* Backdrop = nullptr;
  engine::Sprite* Question = nullptr;
  engine::Sprite* YesButton = nullptr;
  engine::Sprite* NoButton = nullptr;
  engine::Sprite* MoreGamesButton = nullptr;

 protected:
  bool onTouchBegan(const engine::Touch& touch) override;

 private:
  bool Build(bool pushed);
  void Leave();
  void GoOn();
  void ShowMoreGames();
  void Answered();

  bool pushed_ = false;
  bool waiting_ = false;
};

}  // namespace game
