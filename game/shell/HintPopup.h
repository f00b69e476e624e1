#pragma once
// The recipe and help sheet a kitchen shows from its help button: the
// prison's recipes over a black backdrop, with a close button. While it is
// open the game loop (the director) stands still, so the level clock, the
// customers' patience and every animation wait; closing it lets the level
// go on where it stopped.
//
// The kitchen sets ISPOPOPEN, then adds HintPopup::create() to its layer at
// depth 100; the sheet clears ISPOPOPEN itself when it closes, at most once.
// It takes every touch, so nothing below it sees one, and ignores the Back
// key. The first prison's sheet is a shipped picture, the second's comes
// from the downloaded pack (RESPATH_P2); any other prison shows the first's.
#include "engine/core/Scene.h"
#include "game/shell/ScreenShape.h"

namespace game {

class HintPopup : public ScreenLayer {
 public:
  // A built sheet (node name "HintPopup"), or nullptr when it cannot be built.
  static HintPopup* create();
  // A new scene holding one sheet; nothing in the game opens it.
  static engine::Scene* createScene();
  // Some help sheet is open and its close button has not been tapped.
  static bool IsShowing();

  ~HintPopup() override;

  engine::Sprite* Backdrop = nullptr;
  engine::Sprite* Sheet = nullptr;
  engine::Sprite* CloseButton = nullptr;  // its opacity 255: it takes a tap

 protected:
  bool onTouchBegan(const engine::Touch& touch) override;

 private:
  bool Build();
  void Close();
  void Closed();

  bool waiting_ = false;
};

}  // namespace game
