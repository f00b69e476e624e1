#pragma once
// The game's application object: the launch (engine set-up, the game state
// from the store, the level tables, the first screen), the application
// going to the background and coming back, and the banner squeeze every
// screen applies. One object per process, held by the owner that the
// library entry fills.
#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace game {

// What the GL surface is asked for; a host that makes a GL surface uses it.
struct GLContextAttributes {
  int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
  int depthBits = 24, stencilBits = 8;
  int multisamplingCount = 0;
};

class GameApp {
 public:
  // Runs once when the engine has started: 60 frames per second, the
  // start-up facts (RESPATH_P2, the frame sizes, iPhone5), the second
  // prison's and the first-run defaults or the saved progress, the level
  // tables, then the first scene: Story on the very first launch ("StoryFlag"
  // stored first), else LoadingScreen with the background music looping.
  // Always true.
  bool OnLaunch();
  // The application goes to the background: the frame loop stops, the
  // grocery refill stamp is stored, music and effects pause.
  void OnPause();
  // It comes back: the frame loop restarts, the wheel's rest, the days
  // played and the grocery refill catch up, music and effects resume.
  void OnResume();

  // Makes room for the ad banner at the top of `layer`, once: while its
  // vertical scale is exactly 1 it is anchored at its bottom centre and
  // squeezed by the banner's share of the frame height.
  static void GetBannerHeight(engine::Node* layer);

  static GLContextAttributes GetGLContextAttributes() { return {}; }

  // A host's --scene: this registered screen runs first instead of the
  // launch's choice (and without the launch music).
  void SetFirstScene(std::string screen) { firstScene_ = std::move(screen); }

 private:
  std::string firstScene_;
  // Pause and resume come in pairs; a repeated one would store the refill
  // stamp again and lose the time away in between.
  bool inBackground_ = false;
};

// The library entry: one log line under the tag "main", then a new GameApp
// for the process-wide owner (which destroys the one it held before).
void GameEntry();
// The process's GameApp, or nullptr before the entry ran.
GameApp* TheGameApp();
// Destroys it (hosts at shutdown, tests).
void ReleaseGameApp();

}  // namespace game
