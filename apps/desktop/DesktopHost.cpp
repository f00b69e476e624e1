/*
 * Sets up the engine, window, renderer and sound, then drives the game frame by frame. The
 * constructor does what needs no display, open() adds the window and asks for the game's hooks,
 * and run() loops until something asks to quit, so they must be called in that order. In each
 * frame the script may queue events, the SDL queue is emptied into handleEvent(), and stepFrame()
 * advances the video and the director, draws and presents. Mouse presses go either to the game or
 * to the video overlay, and the flags set at the press decide who gets its release.
 */
#include "desktop/DesktopHost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <utility>
#include <vector>

#include "desktop/DesktopScript.h"
#include "desktop/InputMapping.h"
#include "desktop/LaunchClock.h"
#include "desktop/RendererChoice.h"
#include "engine/content/ContentSetup.h"
#include "engine/content/PictureCache.h"
#include "engine/content/SkeletonDataCache.h"
#include "engine/render/Screenshot.h"
#include "hostlib/AssetFolder.h"

namespace desktop {

namespace fs = std::filesystem;

DesktopHost::DesktopHost(DesktopOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out) {
  // The build's generated stand-in assets, as in the headless host.
  if (options_.assetsDir.empty()) options_.assetsDir = sim::defaultAssetsDir();
  // An option wins over the default folder, and the current folder is the last resort. The string
  // is therefore never empty when back() is read below.
  dataDir_ = options_.dataDir.empty() ? defaultDataDir() : options_.dataDir;
  if (dataDir_.empty()) dataDir_ = "./";
  if (dataDir_.back() != '/') dataDir_ += '/';
  std::error_code ec;
  // The error code overload reports a failure through ec instead of throwing out of the
  // constructor.
  fs::create_directories(dataDir_, ec);
  engine_ = std::make_unique<engine::Engine>(
      engine::EngineOptions{.frameSize = options_.frameSize, .seed = options_.seed, .echoLog = true});
  engine_->files().setWritablePath(dataDir_);
  dataDir_ = engine_->files().writablePath();  // absolute from here on
  std::vector<std::string> assets;
  if (!options_.assetsDir.empty()) assets.push_back(options_.assetsDir);
  engine::installContent(*engine_, std::move(assets));
  // Must follow setWritablePath(), which decides the folder the store is opened in.
  engine_->openStoreInWritableDirectory();
  video_ = std::make_unique<RewardVideoOverlay>();
}

// The order is spelled out because engine_ is declared before the window and renderer: left to the
// members' reverse order, it would be destroyed after them, while its scenes still hold textures
// of that renderer.
DesktopHost::~DesktopHost() {
  script_.reset();
  video_.reset();  // its nodes go to the release pool the engine drains
  engine_.reset();  // the scenes go before the textures they showed
  sceneRenderer_.reset();
  renderer_.reset();
  window_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopHost::open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  // SDL reads this hint when a texture is created, so it has to be set before any picture is
  // loaded.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // stretched pictures stay smooth
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow("Quillbarrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 int(std::lround(options_.frameSize.width)),
                                 int(std::lround(options_.frameSize.height)), flags));
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  const RendererChoice choice = chooseRenderer(gpuDevicePresent(), SDL_getenv("SDL_RENDER_DRIVER"));
  // Set before the renderer exists, because SDL looks at this hint when it creates the window
  // surface that software drawing uses.
  if (!choice.framebufferAcceleration.empty())
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, choice.framebufferAcceleration.c_str());
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, choice.flags));
  // A driver that refuses the chosen flags still leaves the software renderer to try; open() fails
  // only when both are refused.
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  sceneRenderer_ = std::make_unique<engine::SceneRenderer>(renderer_.get());
  // The director calls back here when it draws, so stepFrame() learns from drewThisFrame_ whether
  // a step produced a picture. The scene renderer must exist by then.
  engine_->director().setDrawHook([this](const engine::Director&) { drawFrame(); });

  engine::FileUtils& files = engine_->files();
  auto audio = std::make_unique<engine::SdlMixerAudio>(
      [&files](std::string_view name) { return files.fullPathForFilename(name); });
  std::string soundError;
  // A failed open is only reported. The audio object is handed to the engine either way, so
  // engine.audio() has something behind it.
  if (!audio->open(&soundError)) out_ << "quillbarrow: no sound (" << soundError << ")\n";
  engine_->setAudio(std::move(audio));

  // The context refers to the engine and options_ rather than copying them, and lives on the heap
  // so that its address stays the same for hooks that keep it.
  context_ = std::make_unique<DesktopContext>(DesktopContext{
      *engine_, options_, dataDir_, [this](game::VideoFinish finish) { presentVideo(std::move(finish)); }});
  hooks_ = makeGameHooks(*context_);

  if (!options_.scriptPath.empty()) {
    script_ = std::make_unique<DesktopScript>(*this);
    if (!script_->load(options_.scriptPath, error)) return false;
  }
  return true;
}

// In window units, which are also those of mouse events. On a high-density display the renderer
// may have more pixels than this, so the two must not be mixed.
engine::Size DesktopHost::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  return {float(w), float(h)};
}

engine::Vec2 DesktopHost::toDesign(int x, int y) const {
  const engine::Director& director = engine_->director();
  return director.frameToDesign(windowToFrame({float(x), float(y)}, windowSize(), director.frameSize()));
}

// The highest status wins: 1 followed by 2 gives 2, and 2 followed by 1 stays 2. The loop ends at
// its next check, not inside this call.
void DesktopHost::requestQuit(int status) {
  exitStatus_ = std::max(exitStatus_, status);
  quit_ = true;
}

int DesktopHost::run() {
  if (hooks_.startup) hooks_.startup();
  const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
  // Taken after startup, so the time spent building the first scene is not counted in the first
  // dt.
  Uint64 last = SDL_GetPerformanceCounter();
  engine::Director& director = engine_->director();
  while (!quit_ && !director.hasEnded()) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    if (script_) script_->tick();
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    // Leaves before another step, so nothing in the game advances after a quit event.
    if (quit_) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    // A stall is cut short rather than caught up: after 250 ms the game moves on by 0.1 s and the
    // rest is dropped.
    const float dt = std::clamp(float(double(now - last) / ticksPerSecond), 0.0f, kLongestFrame);
    last = now;
    stepFrame(dt);
    const double spent = double(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
    // The cast rounds down, so the wait never asks for too much: with 5 ms spent, 11.67 ms remain
    // and the delay is 11 ms.
    if (spent < kFrameSeconds) SDL_Delay(Uint32((kFrameSeconds - spent) * 1000.0));
  }
  if (hooks_.onQuit) hooks_.onQuit();
  out_ << "quillbarrow: quit hook done\n";
  // Failed expectations do not stop the loop, so the script's verdict is collected only here.
  if (script_) exitStatus_ = std::max(exitStatus_, script_->status());
  return exitStatus_;
}

// The director is stepped in the background too; only the video's clock is held back here.
void DesktopHost::stepFrame(float dt) {
  drewThisFrame_ = false;
  // The video before the game: natives it calls now run in this frame's
  // posted work, as if the activity had called them just before.
  if (!backgrounded_) video_->step(dt);
  engine_->director().step(dt);  // draws through the draw hook unless stopped
  // Repeated after the step because the step itself may have brought a video up under a held
  // press.
  cancelPressUnderVideo();
  // With nothing drawn there is nothing to present, and the window keeps its last picture.
  if (!drewThisFrame_ && !screenshotWanted_) return;
  if (!drewThisFrame_) drawFrame();
  // The pixels are read before presenting, since SDL leaves the back buffer undefined afterwards.
  // That is also why a frame the director did not draw is drawn above.
  if (screenshotWanted_) takeScreenshot();
  SDL_RenderPresent(renderer_.get());
  if (!presentedOnce_) firstPresented();
}

void DesktopHost::firstPresented() {
  presentedOnce_ = true;
  if (options_.printLaunchTime)
    out_ << "quillbarrow: first frame presented " << std::lround(millisecondsSinceProcessStart())
         << " ms after the process started\n";
  // With the window up, the sizes of every picture are read in the
  // background, so that screens are built without decoding on this thread:
  // the assets, and what the writable folder holds (the unpacked content
  // pack's art, named by its full path).
  std::vector<std::string> folders = engine_->files().searchPaths();
  // The skeletons are parsed meanwhile too (the kitchen's figures would
  // otherwise be parsed in the frame that builds it).
  engine_->component<engine::SkeletonDataCache>().prepareFolders(folders);
  // Added after the skeleton call, so this entry is passed to the picture cache alone.
  folders.push_back(engine_->files().writablePath());
  engine_->component<engine::PictureCache>().warmUp(std::move(folders));
}

void DesktopHost::drawFrame() {
  sceneRenderer_->drawFrame(engine_->director());
  if (video_->isShowing()) sceneRenderer_->drawTree(video_->root());
  drewThisFrame_ = true;
}

// A refused video is answered with false at once, so the caller is not left waiting. finish is
// passed on without a move because it is still needed for that answer.
void DesktopHost::presentVideo(game::VideoFinish finish) {
  if (!video_->show(finish)) {
    if (finish) finish(false);
    return;
  }
  out_ << "quillbarrow: rewarded video shown\n";
}

// Minimising can bring both a minimised and a focus-lost event; the early return keeps onPause to
// one call. Held input is cancelled before the hook runs, and clearing mouseDown_ makes a later
// release count for nothing.
void DesktopHost::enterBackground() {
  if (backgrounded_) return;
  backgrounded_ = true;
  mouseDown_ = false;
  pressOnVideo_ = false;
  engine_->input().cancelAll();
  if (hooks_.onPause) hooks_.onPause();
  out_ << "quillbarrow: paused\n";
}

void DesktopHost::enterForeground() {
  if (!backgrounded_) return;
  backgrounded_ = false;
  if (hooks_.onResume) hooks_.onResume();
  out_ << "quillbarrow: resumed\n";
}

// Quit and the pause and resume events are handled in the first switch, before the background
// check; otherwise a paused game could never be resumed or closed.
void DesktopHost::handleEvent(const SDL_Event& event) {
  engine::InputDispatcher& input = engine_->input();
  switch (event.type) {
    case SDL_QUIT: quit_ = true; return;
    case SDL_APP_WILLENTERBACKGROUND: enterBackground(); return;
    case SDL_APP_DIDENTERFOREGROUND: enterForeground(); return;
    case SDL_WINDOWEVENT:
      // Not HIDDEN/SHOWN: X11 sends a hidden-shown pair while the window
      // is first mapped, which would pause the game before it started.
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: enterBackground(); return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: enterForeground(); return;
        default: return;
      }
    default: break;
  }
  if (backgrounded_) return;  // a stopped game takes no input
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP: handleMouse(event); return;
    case SDL_KEYDOWN:
      if (event.key.repeat || video_->isShowing()) return;
      if (auto code = engineKey(event.key.keysym.sym)) input.keyPressed(*code);
      return;
    case SDL_KEYUP:
      // Tested ahead of the video check, so a screenshot works over a video. It acts on the
      // release, so holding the key takes one picture.
      if (event.key.keysym.sym == SDLK_F12) {
        requestScreenshot();
        return;
      }
      if (video_->isShowing()) return;
      if (auto code = engineKey(event.key.keysym.sym)) input.keyReleased(*code);
      return;
    default: return;
  }
}

void DesktopHost::cancelPressUnderVideo() {
  // As on a phone, whose touches are cancelled when an ad covers the game.
  if (!mouseDown_ || pressOnVideo_ || !video_->isShowing()) return;
  mouseDown_ = false;  // its release is no one's
  engine_->input().touchCancelled(1);
}

void DesktopHost::handleMouse(const SDL_Event& event) {
  engine::InputDispatcher& input = engine_->input();
  cancelPressUnderVideo();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      mouseDown_ = true;
      // Remembered for the whole press: its release goes to the overlay even if the video has
      // closed by then.
      pressOnVideo_ = video_->isShowing();
      const engine::Vec2 at = toDesign(event.button.x, event.button.y);
      if (pressOnVideo_) video_->touchBegan(at);
      else input.touchBegan(1, at);
      return;
    }
    case SDL_MOUSEMOTION:
      // Movement without a held button is no touch, and a press on the video has no use for it.
      if (mouseDown_ && !pressOnVideo_) input.touchMoved(1, toDesign(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_) return;
      mouseDown_ = false;
      const engine::Vec2 at = toDesign(event.button.x, event.button.y);
      if (std::exchange(pressOnVideo_, false)) video_->touchEnded(at);
      else input.touchEnded(1, at);
      return;
    }
    default: return;
  }
}

// Takes the first free number, so a deleted file's number is used again: with 001 and 003 present
// the next is 002. Once all 9999 are taken, the unnumbered name is used each time.
std::string DesktopHost::nextScreenshotPath() const {
  for (int n = 1; n < 10000; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "screenshot-%03d.png", n);
    std::error_code ec;
    if (!fs::exists(dataDir_ + name, ec)) return dataDir_ + name;
  }
  return dataDir_ + "screenshot.png";
}

void DesktopHost::takeScreenshot() {
  // Cleared first, so a failed save is reported once instead of being tried again every frame.
  screenshotWanted_ = false;
  const std::string path = nextScreenshotPath();
  std::string error;
  if (!engine::saveScreenshot(renderer_.get(), path, &error)) {
    out_ << "quillbarrow: screenshot failed: " << error << "\n";
    return;
  }
  lastScreenshot_ = path;
  out_ << "quillbarrow: screenshot " << path << "\n";
}

}  // namespace desktop
