/*
 * Checks the frame that screens share: touch swallowing, the opening touch lock, the back key, the
 * wide layout, the banner squeeze and the opacity lock on buttons. A probe layer is built under
 * the name of a real screen class, since that name selects the frame's behaviour, and is then
 * shown in a scene with a counting listener behind it. Time moves in virtual frames, and a fake
 * backend answers the questions about the banner's height.
 */
#include "game/shell/ScreenShape.h"

#include <gtest/gtest.h>

#include <string>

#include "game/EngineGameFixture.h"
#include "game/shell/GameApp.h"

namespace game {
namespace {

using engine::Vec2;
using testing::EngineGameTest;

// A screen that counts what reaches its handlers.
class ProbeScreen : public ScreenLayer {
 public:
  // A failed build is reported but does not stop the test, and the layer is returned either way.
  // It still has to be added to a scene before touches or frames reach it.
  static ProbeScreen* Make(std::string_view screenClass) {
    auto* layer = engine::make<ProbeScreen>();
    EXPECT_TRUE(layer->BuildScreenFrame(screenClass));
    return layer;
  }
  bool TryBuild(std::string_view screenClass) { return BuildScreenFrame(screenClass); }
  void SetBusy(int busy) { touchLock.busy = busy; }

  int began = 0, ended = 0, backs = 0, unlocked = 0;

 protected:
  bool onTouchBegan(const engine::Touch&) override {
    ++began;
    // Claims the touch; without this the matching end would not be delivered to onTouchEnded.
    return true;
  }
  void onTouchEnded(const engine::Touch&) override { ++ended; }
  void onBackKey() override { ++backs; }
  void onTouchUnlocked() override { ++unlocked; }
};

// The ad SDK as far as the banner goes, counting the questions.
class BannerSdk final : public ActivityBackend {
 public:
  // Zero means that no banner has loaded. Tests change this while a screen runs to imitate a
  // banner that arrives late.
  int height = 0;
  int queries = 0;
  std::string bannerHeightText() override {
    ++queries;
    return std::to_string(height);
  }
  std::string bannerWidthText() override { return "0"; }
  void hideBanner() override {}
  void showMoreGames() override {}
  void coppaActive() override {}
  void showRewardedVideo() override {}
  void sendEvent(std::string_view) override {}
  void rateApp() override {}
  bool checkNetwork() override { return false; }
  void showToast() override {}
};

class ScreenFrameTest : public EngineGameTest {
 protected:
  void SetUp() override {
    EngineGameTest::SetUp();
    iPhone5 = true;
    // The squeeze is the banner's share of this height: a banner of 90 takes 90 / 720 = 0.125 and
    // leaves a scale of 0.875.
    Device_Resosultion_Height = 720;
    auto sdk = std::make_unique<BannerSdk>();
    // The bridge takes ownership of the backend, so the plain pointer is taken first and is valid
    // only while that backend stays installed.
    sdk_ = sdk.get();
    BrixelBridge::SetBackend(std::move(sdk));
  }
  // Runs a scene holding the layer (and, behind it, a listener that counts
  // the touches that get past).
  template <class Layer>
  Layer* Show(Layer* layer) {
    engine::Scene* scene = engine::Scene::create();
    auto* behind = engine::Node::create();
    behind->addTouchListener({.began = [this](const engine::Touch&) {
      ++touchesBehind_;
      return true;
    }});
    // The lower order puts the listener behind the layer, so a touch gets there only if the layer
    // does not swallow it.
    scene->addChild(behind, -1);
    scene->addChild(layer);
    director().runWithScene(scene);
    return layer;
  }

  BannerSdk* sdk_ = nullptr;
  int touchesBehind_ = 0;
};

struct SwallowCase {
  const char* screen;
  bool swallows;
};

class ScreenSwallowTest : public ScreenFrameTest, public ::testing::WithParamInterface<SwallowCase> {};

TEST_P(ScreenSwallowTest, MenusAndPopupsSwallowTheLevelMapWheelKitchensAndOverlayDoNot) {
  Show(ProbeScreen::Make(GetParam().screen));
  // The tap follows at once, while screens with a touch lock, such as LoadingScreen and SMSpin,
  // are still locked. They must swallow it even so, or early taps would fall through to what lies
  // behind.
  tap({512, 400});
  EXPECT_EQ(touchesBehind_, GetParam().swallows ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenSwallowTest,
                         ::testing::Values(SwallowCase{"Story", true}, SwallowCase{"LoadingScreen", true},
                                           SwallowCase{"MainScreen", true}, SwallowCase{"PrisonSelection", true},
                                           SwallowCase{"SMSpin", true}, SwallowCase{"HintPopup", true},
                                           SwallowCase{"Ad_Popup", true}, SwallowCase{"LevelScreen", false},
                                           SwallowCase{"WheelSpine", false}, SwallowCase{"PlayArea", false},
                                           SwallowCase{"CP_PlayArea", false}, SwallowCase{"PopupManager", false}),
                         [](const auto& info) { return std::string(info.param.screen); });

TEST_F(ScreenFrameTest, AClassWithoutAFrameFailsToBuild) {
  auto* layer = Show(engine::make<ProbeScreen>());
  EXPECT_FALSE(layer->TryBuild("NoSuchScreen"));
  // A failed build must not leave a half-made layer that already listens for touches.
  EXPECT_TRUE(layer->touchListeners().empty());
}

struct WideCase {
  bool wide;
  engine::Size visible;
  float scaleX, scaleY;
  int offset;
};

class WideLayoutTest : public ScreenFrameTest, public ::testing::WithParamInterface<WideCase> {};

TEST_P(WideLayoutTest, OffsetsAndSqueeze) {
  const WideCase c = GetParam();
  iPhone5 = c.wide;
  // An offset of -1 is never expected, so the narrow case proves that 0 is written and not just
  // left over.
  BtnPosI5 = ToolPosI5 = -1;
  auto* layer = engine::Layer::create();
  ApplyWideLayout(*layer, c.visible);
  EXPECT_FLOAT_EQ(layer->scaleX(), c.scaleX);
  EXPECT_FLOAT_EQ(layer->scaleY(), c.scaleY);
  EXPECT_EQ(BtnPosI5, c.offset);
  EXPECT_EQ(ToolPosI5, c.offset);
}

// The wide layout squeezes along the longer side of the visible area: the width at 1024 by 768,
// the height at 768 by 1024.
INSTANTIATE_TEST_SUITE_P(Layouts, WideLayoutTest,
                         ::testing::Values(WideCase{true, {1024, 768}, 0.8f, 1.0f, 120},
                                           WideCase{true, {768, 1024}, 1.0f, 0.8f, 120},
                                           WideCase{false, {1024, 768}, 1.0f, 1.0f, 0}));

TEST_F(ScreenFrameTest, PopupsTakeTheScreensScaleAndOnlyTheHelpSheetResetsNarrowOffsets) {
  // Starts from wide offsets on a narrow device, so it shows which of the two popups writes them.
  BtnPosI5 = ToolPosI5 = 120;
  iPhone5 = false;
  auto* overlay = ProbeScreen::Make("PopupManager");
  EXPECT_FLOAT_EQ(overlay->scaleX(), 1.0f);
  EXPECT_EQ(BtnPosI5, 120);
  EXPECT_EQ(overlay->findByName("BannerCarrier"), nullptr);
  ProbeScreen::Make("HintPopup");
  EXPECT_EQ(BtnPosI5, 0);
  EXPECT_EQ(ToolPosI5, 0);
}

TEST_F(ScreenFrameTest, NoBannerLeavesTheScreenUnsqueezedAndAsksAgainEverySecond) {
  sdk_->height = 0;
  auto* screen = Show(ProbeScreen::Make("LevelScreen"));
  // Anchored at the middle of its bottom edge, the layer keeps its bottom in place when it is
  // squeezed and gives up room at the top.
  EXPECT_EQ(screen->anchorPoint(), Vec2(0.5f, 0.0f));
  EXPECT_FLOAT_EQ(screen->scaleY(), 1.0f);
  EXPECT_EQ(sdk_->queries, 1);

  seconds(3);
  // One question comes at build time and three more in three seconds. A virtual second is 60
  // frames, so the new height goes unnoticed for 59 frames and takes effect on the next.
  EXPECT_EQ(sdk_->queries, 4);
  EXPECT_FLOAT_EQ(screen->scaleY(), 1.0f);

  sdk_->height = 90;  // the banner loads between two questions
  frames(59);
  EXPECT_FLOAT_EQ(screen->scaleY(), 1.0f);
  frames(1);
  EXPECT_FLOAT_EQ(screen->scaleY(), 0.875f);
}

TEST_F(ScreenFrameTest, TheFirstBannerHeightSqueezesOnceAndForGood) {
  sdk_->height = 90;
  auto* screen = Show(ProbeScreen::Make("MainScreen"));
  EXPECT_FLOAT_EQ(screen->scaleY(), 0.875f);
  EXPECT_FLOAT_EQ(screen->scaleX(), 0.8f);
  // Had this height been applied, the scale would become 1 - 45 / 720 = 0.9375.
  sdk_->height = 45;
  seconds(3);
  EXPECT_FLOAT_EQ(screen->scaleY(), 0.875f);
}

TEST_F(ScreenFrameTest, AScreenSqueezedVerticallyByTheWideLayoutNeverGetsTheBannerSqueeze) {
  sdk_->height = 90;
  auto* layer = engine::Layer::create();
  // A tall visible area has already brought the vertical scale to 0.8. GetBannerHeight then
  // returns without moving the anchor or asking the SDK, so the two squeezes do not add up.
  ApplyWideLayout(*layer, {768, 1024});
  GameApp::GetBannerHeight(layer);
  EXPECT_FLOAT_EQ(layer->scaleY(), 0.8f);
  EXPECT_EQ(layer->anchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(sdk_->queries, 0);
}

TEST_F(ScreenFrameTest, TouchLockIgnoresTapsUntilSevenTenthsOfASecond) {
  auto* screen = Show(ProbeScreen::Make("LoadingScreen"));
  seconds(0.5f);
  tap({512, 400});
  EXPECT_EQ(screen->began, 0);
  // Brings the total to 0.8 seconds, past the 0.7 at which the lock opens and onTouchUnlocked runs
  // once.
  seconds(0.3f);
  tap({512, 400});
  EXPECT_EQ(screen->began, 1);
  EXPECT_EQ(screen->unlocked, 1);
}

TEST_F(ScreenFrameTest, ABusyScreenStaysLocked) {
  auto* screen = Show(ProbeScreen::Make("SMSpin"));
  // Set before the lock is due to open; a busy screen then stays locked past 0.7 seconds and gets
  // no unlock call.
  screen->SetBusy(1);
  seconds(0.8f);
  tap({512, 400});
  EXPECT_EQ(screen->began, 0);
  EXPECT_TRUE(screen->TouchLockState().locked);
  EXPECT_EQ(screen->unlocked, 0);
}

TEST_F(ScreenFrameTest, ATouchBegunWhileLockedIsIgnoredToItsEnd) {
  auto* screen = Show(ProbeScreen::Make("PrisonSelection"));
  // The finger goes down at 0.65 seconds and up at 0.75, with the lock opening in between. Passing
  // on the end alone would give the screen a release with no press before it.
  seconds(0.65f);
  engine().input().touchBegan(1, {512, 400});
  seconds(0.1f);
  engine().input().touchEnded(1, {512, 400});
  EXPECT_EQ(screen->began, 0);
  EXPECT_EQ(screen->ended, 0);
  tap({512, 400});
  EXPECT_EQ(screen->began, 1);
  EXPECT_EQ(screen->ended, 1);
}

TEST_F(ScreenFrameTest, ScreensWithoutTheLockTakeTapsAtOnce) {
  auto* screen = Show(ProbeScreen::Make("LevelScreen"));
  frames(1);
  tap({512, 400});
  EXPECT_EQ(screen->began, 1);
}

TEST_F(ScreenFrameTest, OnlyTheBackKeyReachesTheBackHandler) {
  auto* screen = Show(ProbeScreen::Make("Story"));
  engine().input().keyReleased(engine::KeyCode::Menu);
  EXPECT_EQ(screen->backs, 0);
  engine().input().keyReleased(engine::KeyCode::Back);
  EXPECT_EQ(screen->backs, 1);
}

TEST_F(ScreenFrameTest, TheTouchPointIsInTheSqueezedLayersOwnCoordinates) {
  auto* screen = Show(ProbeScreen::Make("PlayArea"));
  // The layer is squeezed to 0.8 around x = 512, so the point maps to 512 + (112 - 512) / 0.8 =
  // 12. Hit tests against child nodes need this value, not the raw one.
  tap({112, 100});
  EXPECT_NEAR(screen->TouchPoint().x, 12.0f, 1e-3f);
  EXPECT_NEAR(screen->TouchPoint().y, 100.0f, 1e-3f);
}

TEST_F(ScreenFrameTest, AReplacedScreenLeavesNothingBehindInTheScheduler) {
  director().runWithScene(engine::Scene::create());
  frames(1);
  // Measured with an empty scene running, so it holds just the engine's own entries. The later
  // check for a larger size proves that the screen did schedule something, without which the final
  // comparison would mean nothing.
  const std::size_t before = engine().scheduler().size();
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(ProbeScreen::Make("Story"));
  director().replaceScene(scene);
  frames(2);
  ASSERT_GT(engine().scheduler().size(), before);
  director().replaceScene(engine::Scene::create());
  frames(3);
  EXPECT_EQ(engine().scheduler().size(), before);
}

TEST(OpacityLockTest, TheSecondOfTwoQuickTapsDoesNothing) {
  engine::Engine engine({.echoLog = false});
  auto* button = engine::Node::create();
  // Succeeds only while the opacity equals the ready value, 255 by default, and lowers it at once
  // to 254. The button stays shut until something sets it back to 255.
  EXPECT_TRUE(OpacityLock(*button));
  EXPECT_EQ(button->opacity(), 254);
  EXPECT_FALSE(OpacityLock(*button));
  EXPECT_EQ(button->opacity(), 254);
  button->setOpacity(255);  // the end of the button's sequence
  EXPECT_TRUE(OpacityLock(*button));
}

TEST(OpacityLockTest, AButtonReadyAt254IgnoresTapsUntilItsEntryEnds) {
  engine::Engine engine({.echoLog = false});
  auto* button = engine::Node::create();
  // Here 254 is the ready value and 253 the locked one. The comparison is exact, so a node at 255
  // is refused although it is more opaque.
  EXPECT_FALSE(OpacityLock(*button, 254, 253)) << "still entering";
  button->setOpacity(254);
  EXPECT_TRUE(OpacityLock(*button, 254, 253));
  EXPECT_EQ(button->opacity(), 253);
}

TEST(ParkPositionTest, AParkedNodeIsOutsideTheDesignArea) {
  engine::Engine engine({.echoLog = false});
  auto* node = engine::Sprite::create();
  // Larger than any button, to show that the parking place is far enough out for a node of this
  // size.
  node->setContentSize({2000, 2000});
  Park(*node);
  EXPECT_EQ(node->position(), ParkPosition);
  EXPECT_FALSE(node->boundingBox().intersects({{0, 0}, engine::kDesignSize}));
}

}  // namespace
}  // namespace game
