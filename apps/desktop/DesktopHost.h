#pragma once
// The desktop host: an SDL2 window showing the scene graph, stepped at 60
// frames a second on real time (measured dt, at most 0.1 s a frame), with
// the mouse as the touch, Escape and Backspace as Back, F12 for a screenshot
// into the data folder, and SDL_mixer sound.
//
// The application's pause and resume (DesktopHooks) follow the window:
// minimised or unfocused pauses, restored or focused again resumes; while paused
// no input reaches the game. Closing the window or Director::end() runs the
// quit hook once and ends the loop.
//
// Rewarded videos (DesktopContext::presentVideo) show as RewardVideoOverlay,
// drawn over the scene. While one shows, every click goes to it and no key
// reaches the game (F12 still takes a screenshot); a press the game held
// when it came up is cancelled. Its clock runs on the frame's dt while the
// application is in the foreground.
#include <iosfwd>
#include <memory>
#include <string>

#include "desktop/DesktopHooks.h"
#include "desktop/DesktopOptions.h"
#include "desktop/RewardVideoOverlay.h"
#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SdlMixerAudio.h"

namespace desktop {

class DesktopScript;

class DesktopHost {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  static constexpr float kLongestFrame = 0.1f;

  DesktopHost(DesktopOptions options, std::ostream& out);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Video, the window, its renderer and sound (sound may fail: the game then
  // runs silent). False, with the reason, when there is no display.
  bool open(std::string& error);
  // Runs until the window closes or the director ends; the exit status.
  int run();

  // The game's hooks (set by open() from makeGameHooks; tests wrap them).
  const DesktopHooks& hooks() const { return hooks_; }
  void setHooks(DesktopHooks hooks) { hooks_ = std::move(hooks); }

  void handleEvent(const SDL_Event& event);
  // One frame of the loop: the video overlay, the director's step, drawing
  // (tests drive it with a fixed dt).
  void stepFrame(float dt);
  void requestScreenshot() { screenshotWanted_ = true; }
  void requestQuit(int status);

  engine::Engine& engine() { return *engine_; }
  SDL_Window* window() const { return window_.get(); }
  const std::string& dataDir() const { return dataDir_; }
  bool isPaused() const { return backgrounded_; }
  engine::Size windowSize() const;
  std::ostream& out() { return out_; }
  // The file the last screenshot went to, or empty.
  const std::string& lastScreenshot() const { return lastScreenshot_; }
  // Shows a rewarded video; one that comes while another shows is closed
  // at once, unwatched.
  void presentVideo(game::VideoFinish finish);
  RewardVideoOverlay& videoOverlay() { return *video_; }

 private:
  void enterBackground();
  void enterForeground();
  void drawFrame();
  void handleMouse(const SDL_Event& event);
  void cancelPressUnderVideo();
  void takeScreenshot();
  void firstPresented();
  std::string nextScreenshotPath() const;
  engine::Vec2 toDesign(int windowX, int windowY) const;

  DesktopOptions options_;
  std::ostream& out_;
  std::string dataDir_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<DesktopContext> context_;
  DesktopHooks hooks_;
  bool videoStarted_ = false;
  // Destroyed in reverse: textures, then the renderer, then the window.
  engine::WindowHandle window_;
  engine::RendererHandle renderer_;
  std::unique_ptr<engine::SceneRenderer> sceneRenderer_;
  std::unique_ptr<DesktopScript> script_;
  std::unique_ptr<RewardVideoOverlay> video_;  // its labels need the engine's fonts

  bool mouseDown_ = false;
  bool pressOnVideo_ = false;  // the held press began on the video overlay
  bool backgrounded_ = false;
  bool quit_ = false;
  bool screenshotWanted_ = false;
  bool drewThisFrame_ = false;
  bool presentedOnce_ = false;
  int exitStatus_ = 0;
  std::string lastScreenshot_;
};

}  // namespace desktop
