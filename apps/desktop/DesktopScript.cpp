/*
 * Plays a text script against the real window, for tests. load() keeps the lines, and tick(),
 * called at the start of each frame, runs them until one asks to wait for frames or the script
 * ends. Input commands only queue SDL events, which the host handles after tick() returns, so they
 * take the same path as a user's. An expect that checks their effect therefore needs a frames line
 * in between. Failures are gathered in status(), which the host merges into its exit status.
 */
#include "desktop/DesktopScript.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "desktop/DesktopHost.h"
#include "desktop/InputMapping.h"
#include "engine/content/PngCodec.h"
#include "engine/render/Pixels.h"
#include "game/platform/BrixelBridge.h"
#include "game/shell/GameStateNames.h"
#include "hostlib/ContentDescribers.h"
#include "hostlib/FrameSize.h"
#include "hostlib/NumberArgs.h"

namespace desktop {

using sim::Args;
using sim::CommandResult;

namespace {
// As in the headless host.
constexpr sim::NumberRange kFrameCount{0, 86400 * 60, true};
constexpr sim::NumberRange kCoordinate{-100000, 100000, false};
constexpr sim::NumberRange kChannel{0, 255, true};
}  // namespace

// The describers are added to dump_ here, before a command can ask it for a node's fields or a
// tree.
DesktopScript::DesktopScript(DesktopHost& host) : host_(host), runner_(host.out()) {
  sim::addContentDescribers(dump_);
  addCommands();
}

bool DesktopScript::load(const std::string& path, std::string& error) {
  std::error_code ec;
  // Tested separately because opening a directory as a stream can succeed on some platforms and
  // would look like an empty script.
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = path + " is not a script file";
    return false;
  }
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  // Blank lines are kept as well, so that an index plus one is the line's number in the file.
  // Nothing is parsed until the line runs.
  for (std::string line; std::getline(in, line);) lines_.push_back(line);
  return true;
}

// A line that stopped the script outranks failed expectations: one failed expect alone gives 1,
// but followed by a bad line it gives 2.
int DesktopScript::status() const { return hardStatus_ ? hardStatus_ : (failedExpect_ ? 1 : 0); }

void DesktopScript::tick() {
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  // Several lines can run in one frame. A command that sets waitFrames_ ends the loop after its
  // own line.
  while (next_ < lines_.size() && waitFrames_ == 0) {
    const std::size_t index = next_++;
    switch (runner_.runLine(lines_[index], int(index) + 1)) {
      case sim::Outcome::Ok: break;
      // The script goes on, so one run can report several failed expectations.
      case sim::Outcome::ExpectFailed: failedExpect_ = true; break;
      // The status is stored for status() and passed to the host in one expression; returning here
      // keeps the remaining lines from running.
      case sim::Outcome::Failed: host_.requestQuit(hardStatus_ = 1); return;
      case sim::Outcome::BadLine: host_.requestQuit(hardStatus_ = 2); return;
    }
  }
  // The quit event is queued behind the input of the last lines, so that input is still handled.
  // The host leaves before its next step, though, so a script whose last input should show in a
  // frame has to end with a wait.
  if (next_ >= lines_.size() && waitFrames_ == 0) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

void DesktopScript::pushKey(SDL_Keycode key) {
  // Both halves are needed: the host takes F12 on the release, while the game is told of the press
  // and the release separately.
  for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(host_.window());
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
  }
}

// Only the event is sent; the window itself is not minimised and its focus does not change. This
// tests the pause and resume path without relying on a window manager.
void DesktopScript::pushWindowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(host_.window());
  e.window.event = Uint8(id);
  SDL_PushEvent(&e);
}

// The handlers index their arguments without checking how many came, so the counts registered
// beside each usage text must agree with the indexes used. A bad result means the script is
// written wrongly, while expectFailed means the game did not match.
void DesktopScript::addCommands() {
  runner_.add("frames", {"frames N", 1, 1, false, [this](const Args& a) {
    std::string why;
    const auto n = sim::readNumber(a[0], kFrameCount, why);
    if (!n) return CommandResult::bad("frames takes a count: " + why);
    waitFrames_ = std::lround(*n);
    return CommandResult::ok();
  }});
  runner_.add("click", {"click X Y", 2, 2, false, [this](const Args& a) {
    std::string why;
    const auto cx = sim::readNumber(a[0], kCoordinate, why);
    // The second number is read only if the first was good, so that why still explains the first
    // mistake.
    const auto cy = cx ? sim::readNumber(a[1], kCoordinate, why) : std::nullopt;
    if (!cx || !cy) return CommandResult::bad("click takes design coordinates: " + why);
    const double x = *cx, y = *cy;
    const engine::Director& director = host_.engine().director();
    // The way back from toDesign() in the host: design to frame, then frame to window units. Both
    // directions use the current window size, so clicks land correctly after a resize.
    const engine::Vec2 at = frameToWindow(director.designToFrame({float(x), float(y)}), host_.windowSize(),
                                          director.frameSize());
    // Press and release are queued together and handled in the same frame, with no step between
    // them.
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
      SDL_Event e{};
      e.type = type;
      e.button.windowID = SDL_GetWindowID(host_.window());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = int(std::lround(at.x));
      e.button.y = int(std::lround(at.y));
      SDL_PushEvent(&e);
    }
    return CommandResult::ok();
  }});
  runner_.add("key", {"key F12|Escape|Backspace|Return|Space", 1, 1, false, [this](const Args& a) {
    static const std::map<std::string, SDL_Keycode> kKeys = {
        {"F12", SDLK_F12}, {"Escape", SDLK_ESCAPE}, {"Backspace", SDLK_BACKSPACE},
        {"Return", SDLK_RETURN}, {"Space", SDLK_SPACE}};
    auto it = kKeys.find(a[0]);
    if (it == kKeys.end()) return CommandResult::bad("unknown key " + a[0]);
    pushKey(it->second);
    return CommandResult::ok();
  }});
  runner_.add("window", {"window minimize|restore|focus-lost|focus-gained", 1, 1, false, [this](const Args& a) {
    static const std::map<std::string, SDL_WindowEventID> kEvents = {
        {"minimize", SDL_WINDOWEVENT_MINIMIZED}, {"restore", SDL_WINDOWEVENT_RESTORED},
        {"focus-lost", SDL_WINDOWEVENT_FOCUS_LOST}, {"focus-gained", SDL_WINDOWEVENT_FOCUS_GAINED}};
    auto it = kEvents.find(a[0]);
    if (it == kEvents.end()) return CommandResult::bad("unknown window event " + a[0]);
    pushWindowEvent(it->second);
    return CommandResult::ok();
  }});
  runner_.add("resize", {"resize W H", 2, 2, false, [this](const Args& a) {
    std::string why;
    const auto w = sim::readInt(a[0], sim::kFrameSide, why);
    const auto h = w ? sim::readInt(a[1], sim::kFrameSide, why) : std::nullopt;
    if (!w || !h) return CommandResult::bad("resize takes W H: " + why);
    // A window manager may apply the new size later or not at all, which expect window can check.
    SDL_SetWindowSize(host_.window(), *w, *h);
    return CommandResult::ok();
  }});
  // Lines after this one still run in the same tick, since the event is handled only when the tick
  // is over.
  runner_.add("close", {"close", 0, 0, false, [](const Args&) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    return CommandResult::ok();
  }});
  runner_.add("expect node", {"expect node NAME FIELD VALUE", 3, 3, false, [this](const Args& a) {
    engine::Scene* scene = host_.engine().director().runningScene();
    // A missing scene and a missing node both count as a failed expectation, because either may be
    // a matter of timing. An unknown field below is a mistake in the script.
    engine::Node* node = scene ? scene->findByName(a[0]) : nullptr;
    if (!node) return CommandResult::expectFailed("no node named " + a[0] + " in the running scene");
    auto seen = dump_.field(*node, a[1]);
    if (!seen) return CommandResult::bad("unknown node field " + a[1]);
    if (!sim::valuesMatch(*seen, a[2]))
      return CommandResult::expectFailed(a[0] + " " + a[1] + " is " + *seen + ", expected " + a[2]);
    return CommandResult::ok();
  }});
  runner_.add("expect paused", {"expect paused true|false", 1, 1, false, [this](const Args& a) {
    const std::string seen = host_.isPaused() ? "true" : "false";
    if (!sim::valuesMatch(seen, a[0])) return CommandResult::expectFailed("paused is " + seen);
    return CommandResult::ok();
  }});
  runner_.add("expect animating", {"expect animating true|false", 1, 1, false, [this](const Args& a) {
    const std::string seen = host_.engine().director().isAnimating() ? "true" : "false";
    if (!sim::valuesMatch(seen, a[0])) return CommandResult::expectFailed("animating is " + seen);
    return CommandResult::ok();
  }});
  runner_.add("expect window", {"expect window W H", 2, 2, false, [this](const Args& a) {
    const engine::Size size = host_.windowSize();
    const std::string seen = sim::formatNumber(size.width) + " " + sim::formatNumber(size.height);
    // Width and height are compared separately, each as formatted text; the joined text serves
    // only the message.
    if (!sim::valuesMatch(sim::formatNumber(size.width), a[0]) || !sim::valuesMatch(sim::formatNumber(size.height), a[1]))
      return CommandResult::expectFailed("window is " + seen);
    return CommandResult::ok();
  }});
  runner_.add("expect screenshot", {"expect screenshot X Y R G B", 5, 5, false, [this](const Args& a) {
    double v[5];
    for (std::size_t i = 0; i < 5; ++i) {
      std::string why;
      // The first two arguments are a point and the other three are colour channels, hence the two
      // ranges.
      const auto n = sim::readNumber(a[i], i < 2 ? kCoordinate : kChannel, why);
      if (!n) return CommandResult::bad("expect screenshot takes a design point and a colour: " + why);
      v[i] = *n;
    }
    if (host_.lastScreenshot().empty()) return CommandResult::expectFailed("no screenshot taken yet");
    // Read back from the saved file, so this checks the written picture and not what the window
    // shows now.
    const std::optional<engine::RgbaImage> shot = engine::readPng(host_.lastScreenshot());
    if (!shot) return CommandResult::expectFailed("cannot read " + host_.lastScreenshot());
    // Design point to the screenshot's pixel: the design area fills it.
    const int px = int(v[0] * shot->width / engine::kDesignSize.width);
    // Design y grows upwards and picture rows grow downwards, so the height is flipped: a point a
    // quarter of the way up a picture 720 pixels high is in row 540.
    const int py = int((engine::kDesignSize.height - v[1]) * shot->height / engine::kDesignSize.height);
    const engine::Rgba seen = engine::pixelAt(*shot, px, py);
    // Allows small differences from scaling and blending: an expected 100 accepts 97 to 103 in
    // each channel.
    constexpr double kTolerance = 3;
    if (std::fabs(seen.r - v[2]) > kTolerance || std::fabs(seen.g - v[3]) > kTolerance ||
        std::fabs(seen.b - v[4]) > kTolerance)
      return CommandResult::expectFailed("pixel is " + std::to_string(seen.r) + " " + std::to_string(seen.g) + " " +
                                         std::to_string(seen.b));
    return CommandResult::ok();
  }});
  // Starts from the game's bridge instead of the host's presentVideo(), so the route the game uses
  // is tested too.
  runner_.add("video show", {"video show", 0, 0, false, [](const Args&) {
    game::BrixelBridge::ShowRewardedVideo();
    return CommandResult::ok();
  }});
  runner_.add("expect video", {"expect video showing|hidden", 1, 1, false, [this](const Args& a) {
    // A misspelt word would otherwise differ from both states and look like a failed expectation
    // instead of a bad line.
    if (a[0] != "showing" && a[0] != "hidden") return CommandResult::bad("expect video takes showing or hidden");
    const std::string seen = host_.videoOverlay().isShowing() ? "showing" : "hidden";
    if (seen != a[0]) return CommandResult::expectFailed("the video is " + seen);
    return CommandResult::ok();
  }});
  runner_.add("expect state", {"expect state NAME VALUE", 2, 2, false, [](const Args& a) {
    const std::optional<int> value = game::ReadGlobal(a[0]);
    // An unknown name is a mistake in the script and stops it, unlike a wrong value.
    if (!value) return CommandResult::bad("no game state named " + a[0]);
    if (!sim::valuesMatch(std::to_string(*value), a[1]))
      return CommandResult::expectFailed(a[0] + " is " + std::to_string(*value) + ", expected " + a[1]);
    return CommandResult::ok();
  }});
  runner_.add("print tree", {"print tree", 0, 0, false, [this](const Args&) {
    // Without a running scene it prints nothing and still succeeds.
    if (auto* scene = host_.engine().director().runningScene()) dump_.printTree(*scene, host_.out());
    return CommandResult::ok();
  }});
}

}  // namespace desktop
