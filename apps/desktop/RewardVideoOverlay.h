#pragma once
// The desktop's stand-in for a phone's rewarded video ad: a dark screen over
// the running scene, a bar that fills over kVideoSeconds of real time and a
// Skip button in the top-right corner. Watched to the end it finishes with
// true; Skip finishes with false; either way it hides. One video at a time.
//
// Its nodes are a tree of their own, never part of the game's scene graph,
// so no screen can find or touch them. The host steps it with the frame's
// real dt, draws it after the scene, and while it shows hands it every
// touch: the game beneath gets no touch and no key, but keeps running.
#include "engine/content/ProgressBar.h"
#include "game/platform/DesktopBridge.h"

namespace desktop {

class RewardVideoOverlay {
 public:
  static constexpr float kVideoSeconds = 3.0f;
  // Design units, y up; scripts and tests click it by position.
  static constexpr engine::Vec2 kSkipCentre{924, 708};
  static constexpr engine::Size kSkipSize{160, 64};

  RewardVideoOverlay();

  // Starts a video that ends through `finish`; false, and nothing changes,
  // while one is showing.
  bool show(game::VideoFinish finish);
  bool isShowing() const { return static_cast<bool>(finish_); }
  // Real time passing; the video ends, watched, once kVideoSeconds have
  // passed (summed in double, within the engine's kTimeEpsilon, so 180
  // frames of 1/60 s are 3 s).
  void step(float dt);
  // A press (design coordinates) skips when it begins and ends on Skip.
  void touchBegan(engine::Vec2 at);
  void touchEnded(engine::Vec2 at);

  double secondsShown() const { return shown_; }
  engine::Node& root() { return *root_; }

 private:
  void finish(bool watchedToEnd);
  bool onSkip(engine::Vec2 at) const;

  engine::Ref<engine::Node> root_;
  engine::ProgressBar* progress_ = nullptr;
  engine::Sprite* skip_ = nullptr;
  game::VideoFinish finish_;
  double shown_ = 0;
  bool pressOnSkip_ = false;
};

}  // namespace desktop
