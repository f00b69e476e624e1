// The desktop host's rewarded video: the overlay over the running demo
// scene, driven frame by frame with a fixed dt on SDL's dummy driver, the
// activity's natives as the game sees them, and the bridge's presented mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DesktopHostFixture.h"
#include "desktop/DesktopHost.h"
#include "desktop/InputMapping.h"
#include "engine/content/PngCodec.h"
#include "engine/content/ProgressBar.h"
#include "engine/core/Input.h"
#include "engine/render/Pixels.h"
#include "game/platform/BrixelBridge.h"
#include "game/platform/DesktopBridge.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"

using namespace desktop;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kVideoFrames = 180;  // 3 s at 60 frames a second
const engine::Vec2 kDemoButton{512, 384};

// The reward flags and the saved count, as the game sees them.
struct RewardState {
  bool completed, closed, available;
  int videosDone;
  bool operator==(const RewardState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RewardState& s) {
  return out << "{completed " << s.completed << ", closed " << s.closed << ", available " << s.available
             << ", done " << s.videosDone << "}";
}

class RewardVideoTest : public qbtest::DesktopHostFixture {
 protected:
  void SetUp() override {
    game::ResetGameState();
    host_ = std::make_unique<DesktopHost>(demoOptions("data"), out_);
    std::string error;
    ASSERT_TRUE(host_->open(error)) << error;
    host_->hooks().startup();
    frames(1);
  }
  void TearDown() override {
    if (host_) host_->hooks().onQuit();
    host_.reset();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) host_->stepFrame(kFrame);
  }
  RewardVideoOverlay& video() { return host_->videoOverlay(); }
  game::DesktopBridge& bridge() { return dynamic_cast<game::DesktopBridge&>(*game::BrixelBridge::Backend()); }
  RewardState rewards() {
    return {game::IS_REWARD_COMPLTED, game::IS_REWARD_CLOSED, game::IS_REWARD_AVAIL,
            host_->engine().store().getInt("TOTALVIDEODONE")};
  }
  engine::Node& sceneNode(const std::string& name) {
    engine::Node* node = host_->engine().director().runningScene()->findByName(name);
    EXPECT_NE(node, nullptr) << name;
    return *node;
  }

  // SDL's own events, at a design point, through the host's event path.
  void mouse(Uint32 type, engine::Vec2 design) {
    const engine::Director& director = host_->engine().director();
    const engine::Vec2 at = frameToWindow(director.designToFrame(design), host_->windowSize(), director.frameSize());
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = int(at.x);
    e.button.y = int(at.y);
    host_->handleEvent(e);
  }
  void click(engine::Vec2 design) {
    mouse(SDL_MOUSEBUTTONDOWN, design);
    mouse(SDL_MOUSEBUTTONUP, design);
  }
  void key(SDL_Keycode code) {
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.sym = code;
      host_->handleEvent(e);
    }
  }

  std::unique_ptr<DesktopHost> host_;
};

constexpr RewardState kNothingOwed{false, false, false, 0};
constexpr RewardState kWatchedOnce{true, true, true, 1};

TEST_F(RewardVideoTest, WatchedForThreeSecondsCompletesThenCloses) {
  const int ticksBefore = sceneNode("Ticker").tag();
  game::BrixelBridge::ShowRewardedVideo();
  EXPECT_TRUE(video().isShowing());
  EXPECT_EQ(bridge().videosShown(), 1);
  // Its own tree, out of the screens' reach.
  EXPECT_EQ(video().root().parent(), nullptr);
  EXPECT_EQ(host_->engine().director().runningScene()->findByName("VideoSkip"), nullptr);

  frames(kVideoFrames / 2);
  auto* bar = dynamic_cast<engine::ProgressBar*>(video().root().findByName("VideoProgress"));
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->percentage(), 50.0f, 0.01f);

  frames(kVideoFrames / 2 - 1);
  EXPECT_TRUE(video().isShowing());
  EXPECT_EQ(rewards(), kNothingOwed);

  frames(1);  // the natives are posted and run in this frame's posted work
  EXPECT_FALSE(video().isShowing());
  EXPECT_FALSE(bridge().videoShowing());
  // Closed after completed: both flags stay for the screen, one video counted.
  EXPECT_EQ(rewards(), kWatchedOnce);
  // The game ran on beneath it.
  EXPECT_GE(sceneNode("Ticker").tag() - ticksBefore, 2);

  frames(kVideoFrames);  // nothing arrives later
  EXPECT_EQ(rewards(), kWatchedOnce);
}

TEST_F(RewardVideoTest, SkipClosesOnlyAndPaysNothing) {
  game::BrixelBridge::ShowRewardedVideo();
  frames(30);
  click(RewardVideoOverlay::kSkipCentre);
  EXPECT_FALSE(video().isShowing());
  frames(1);
  EXPECT_EQ(rewards(), kNothingOwed);  // RewardClosed alone clears both flags
  frames(kVideoFrames);
  EXPECT_EQ(rewards(), kNothingOwed);

  // A later video plays again from the start.
  game::BrixelBridge::ShowRewardedVideo();
  EXPECT_TRUE(video().isShowing());
  EXPECT_EQ(bridge().videosShown(), 2);
  frames(kVideoFrames);
  EXPECT_EQ(rewards(), kWatchedOnce);
}

TEST_F(RewardVideoTest, SkipNeedsAPressThatBeginsAndEndsOnIt) {
  const engine::Vec2 elsewhere{300, 150};
  game::BrixelBridge::ShowRewardedVideo();
  struct Press {
    engine::Vec2 down, up;
  };
  for (const Press& press : {Press{elsewhere, RewardVideoOverlay::kSkipCentre}, Press{RewardVideoOverlay::kSkipCentre, elsewhere}}) {
    mouse(SDL_MOUSEBUTTONDOWN, press.down);
    mouse(SDL_MOUSEBUTTONUP, press.up);
    EXPECT_TRUE(video().isShowing());
  }
  // Its edges, from the published position and size.
  const engine::Vec2 corner = RewardVideoOverlay::kSkipCentre +
                              engine::Vec2{RewardVideoOverlay::kSkipSize.width / 2 - 1,
                                           RewardVideoOverlay::kSkipSize.height / 2 - 1};
  click(corner);
  EXPECT_FALSE(video().isShowing());
}

TEST_F(RewardVideoTest, GameGetsNoTouchOrKeyWhileItShows) {
  game::BrixelBridge::ShowRewardedVideo();
  click(kDemoButton);
  key(SDLK_ESCAPE);
  key(SDLK_BACKSPACE);
  frames(2);
  EXPECT_EQ(sceneNode("Button").tag(), 0);
  EXPECT_EQ(sceneNode("BackCounter").tag(), 0);

  frames(kVideoFrames);
  ASSERT_FALSE(video().isShowing());
  click(kDemoButton);
  key(SDLK_ESCAPE);
  frames(2);
  EXPECT_EQ(sceneNode("Button").tag(), 1);
  EXPECT_EQ(sceneNode("BackCounter").tag(), 1);
}

TEST_F(RewardVideoTest, APressTheGameHeldIsCancelledWhenTheVideoComesUp) {
  std::vector<std::string> heard;
  engine::Node* recorder = engine::Node::create();
  host_->engine().director().runningScene()->addChild(recorder, 100);
  recorder->addTouchListener({.began = [&](const engine::Touch&) { heard.push_back("began"); return true; },
                              .moved = [&](const engine::Touch&) { heard.push_back("moved"); },
                              .ended = [&](const engine::Touch&) { heard.push_back("ended"); },
                              .cancelled = [&](const engine::Touch&) { heard.push_back("cancelled"); }});
  mouse(SDL_MOUSEBUTTONDOWN, {100, 700});
  game::BrixelBridge::ShowRewardedVideo();
  frames(1);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  host_->handleEvent(move);
  mouse(SDL_MOUSEBUTTONUP, {100, 700});
  frames(kVideoFrames);
  mouse(SDL_MOUSEBUTTONUP, {100, 700});  // a stray release after it
  EXPECT_EQ(heard, (std::vector<std::string>{"began", "cancelled"}));
}

TEST_F(RewardVideoTest, ASecondRequestWhileOneShowsIsIgnored) {
  game::BrixelBridge::ShowRewardedVideo();
  frames(60);
  game::BrixelBridge::ShowRewardedVideo();
  EXPECT_EQ(bridge().videosShown(), 1);
  EXPECT_NE(out_.str().find("quillbarrow: rewarded video shown"), std::string::npos) << out_.str();
  // The first keeps its clock: it ends 3 s after it began, once.
  frames(kVideoFrames - 60);
  EXPECT_FALSE(video().isShowing());
  frames(kVideoFrames);
  EXPECT_EQ(rewards(), kWatchedOnce);
}

TEST_F(RewardVideoTest, ItsClockStopsWhileTheApplicationIsAway) {
  game::BrixelBridge::ShowRewardedVideo();
  frames(60);
  SDL_Event away{};
  away.type = SDL_WINDOWEVENT;
  away.window.event = SDL_WINDOWEVENT_MINIMIZED;
  host_->handleEvent(away);
  frames(kVideoFrames);
  EXPECT_TRUE(video().isShowing());
  away.window.event = SDL_WINDOWEVENT_RESTORED;
  host_->handleEvent(away);
  frames(kVideoFrames - 60);
  EXPECT_FALSE(video().isShowing());
  EXPECT_EQ(rewards(), kWatchedOnce);
}

// The host's own loop, on its script commands.
using RewardVideoScriptTest = qbtest::DesktopHostFixture;

TEST_F(RewardVideoScriptTest, ShowsSkipsAndDrawsItOverTheScene) {
  game::ResetGameState();
  const DesktopOptions options = demoOptions(
      "data",
      "frames 2\n"
      "expect video hidden\n"
      "video show\n"
      "video show\n"  // ignored
      "frames 2\n"
      "expect video showing\n"
      "key F12\n"
      "frames 1\n"
      "expect screenshot 850 680 90 90 90\n"  // the Skip button
      "expect screenshot 450 400 25 25 25\n"  // the white demo button under the shade
      "click 512 384\n"                       // the demo button: not reached
      "key Escape\n"
      "frames 2\n"
      "expect node Button tag 0\n"
      "expect node BackCounter tag 0\n"
      "click 924 708\n"
      "frames 2\n"
      "expect video hidden\n"
      "expect state IS_REWARD_COMPLTED 0\n"
      "expect state IS_REWARD_CLOSED 0\n"
      "click 512 384\n"
      "frames 2\n"
      "expect node Button tag 1\n");
  DesktopHost host(options, out_);
  std::string error;
  ASSERT_TRUE(host.open(error)) << error;
  EXPECT_EQ(host.run(), 0) << out_.str();
  const std::string said = out_.str();
  const auto shown = said.find("quillbarrow: rewarded video shown");
  ASSERT_NE(shown, std::string::npos) << said;
  EXPECT_EQ(said.find("quillbarrow: rewarded video shown", shown + 1), std::string::npos) << said;
  EXPECT_EQ(game::BrixelBridge::Backend(), nullptr);  // the quit hook took the bridge down with the host
}

// The bridge's presented mode on its own, with the posted natives counted.
class PresentedVideoBridgeTest : public ::testing::Test {
 protected:
  PresentedVideoBridgeTest() {
    game::ResetEngineHooks();
    game::ResetGameState();
    game::BindMainThreadPoster([this](std::function<void()> work) { posted_.push_back(std::move(work)); });
  }
  ~PresentedVideoBridgeTest() override {
    game::BrixelBridge::SetBackend(nullptr);
    game::ResetEngineHooks();
  }
  game::DesktopBridge& install() {
    game::DesktopBridgeSettings settings;
    settings.videoOutcome = game::VideoOutcome::Presented;
    settings.presentVideo = [this](game::VideoFinish finish) { finishes_.push_back(std::move(finish)); };
    auto owned = std::make_unique<game::DesktopBridge>(std::move(settings), out_);
    game::DesktopBridge& bridge = *owned;
    game::BrixelBridge::SetBackend(std::move(owned));
    return bridge;
  }
  int runPosted() {
    auto work = std::move(posted_);
    posted_.clear();
    for (auto& fn : work) fn();
    return int(work.size());
  }
  std::ostringstream out_;
  std::vector<std::function<void()>> posted_;
  std::vector<game::VideoFinish> finishes_;
};

TEST_F(PresentedVideoBridgeTest, AFinishActsOnceAndOnlyForItsOwnVideo) {
  game::DesktopBridge& bridge = install();
  game::BrixelBridge::ShowRewardedVideo();
  ASSERT_EQ(finishes_.size(), 1u);
  EXPECT_TRUE(bridge.videoShowing());
  EXPECT_EQ(runPosted(), 0);  // nothing until it ends

  finishes_[0](true);
  finishes_[0](true);  // a repeat is no second video
  EXPECT_EQ(runPosted(), 2);
  EXPECT_TRUE(game::IS_REWARD_COMPLTED && game::IS_REWARD_CLOSED && game::IS_REWARD_AVAIL);

  // A test's FinishVideo ends the presented one; its late finish does nothing.
  game::IS_REWARD_COMPLTED = game::IS_REWARD_CLOSED = game::IS_REWARD_AVAIL = false;  // paid by a screen
  game::BrixelBridge::ShowRewardedVideo();
  ASSERT_EQ(finishes_.size(), 2u);
  bridge.FinishVideo(false);
  finishes_[1](true);
  EXPECT_EQ(runPosted(), 1);
  EXPECT_FALSE(game::IS_REWARD_COMPLTED || game::IS_REWARD_CLOSED);
}

TEST_F(PresentedVideoBridgeTest, AFinishOutlivingTheBridgeDoesNothing) {
  install();
  game::BrixelBridge::ShowRewardedVideo();
  game::BrixelBridge::SetBackend(nullptr);
  ASSERT_EQ(finishes_.size(), 1u);
  finishes_[0](true);
  EXPECT_EQ(runPosted(), 0);
}

}  // namespace
