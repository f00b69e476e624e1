#pragma once
// The six-second interlude between the story, the title and the level map:
// a filling bar, a spinner, the loading cook, blinking dots and one tip in
// the display language. Nothing on it answers a tap or the Back key; after
// exactly 6.0 s it fades over to the title (LEVELVIEWNO = VIEW_TITLE, 1.0 s)
// or to the level map (VIEW_LEVEL_MAP, 0.5 s). It reads no saved data and
// leaves LEVELVIEWNO as its opener set it.
#include <array>

#include "engine/core/Scene.h"
#include "game/shell/LanguageText.h"
#include "game/shell/ScreenShape.h"

namespace engine {
class Label;
class ProgressBar;
class SkeletonNode;
}  // namespace engine

namespace game {

inline constexpr float kLoadingSeconds = 6.0f;

class LoadingScreen final : public ScreenLayer, public LanguageLookups {
 public:
  // A new scene holding one built loading screen (empty if the build fails).
  static engine::Scene* createScene();
  // A built layer (node name "LoadingScreen"), or nullptr.
  static LoadingScreen* create();

  // Leaves for the next screen; runs once, 6.0 s after the build. A second
  // call does nothing.
  void Replace();

  // The tip drawn for this visit, 1..5.
  int TipNumber() const { return tipNumber_; }

  // The nodes, back to front (each named after its member).
  engine::Sprite* BarFrame = nullptr;
  engine::ProgressBar* LoadingBar = nullptr;
  engine::Sprite* Background = nullptr;
  engine::Sprite* Spinner = nullptr;
  engine::SkeletonNode* LoadingCook = nullptr;
  engine::Sprite* LoadingText = nullptr;
  std::array<engine::Sprite*, 3> Dots{};
  engine::Node* DotCarrier = nullptr;
  engine::Label* TipLabel = nullptr;

 private:
  friend struct ScreenFactory;
  bool init();
  void AddPictures();
  void AddLoadingCook();
  void StartDotCycle();
  void AddTip();

  int tipNumber_ = 0;
  bool leaving_ = false;
};

}  // namespace game
