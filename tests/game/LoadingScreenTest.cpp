// The loading screen on virtual time: six seconds whatever is tapped, the
// bar, the dots, the cook, the tip in the display language, and where it
// leads on.
#include <set>
#include <string>

#include "engine/content/Label.h"
#include "engine/content/ProgressBar.h"
#include "engine/content/SkeletonNode.h"
#include "game/PopupTestScreen.h"
#include "game/app/GameScreens.h"
#include "game/screens/LoadingScreen.h"
#include "game/shell/ScreenRegistry.h"

namespace game {
namespace {

// Runs the loading screen's own scene with the game's screens registered first, since leaving it
// needs the next screen to be found in the shared registry. Each test opens the screen, steps time
// by whole frames at 60 a second, and reads named nodes or the director to see what changed.
// Expected moments are checked one frame before and on the frame itself, so a test that runs an
// extra frame after opening shifts its later checks.
class LoadingScreenTest : public testing::PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    RegisterGameScreens(ScreenRegistry::Shared());
  }
  // Runs no frame, so the caller starts at frame 0. A failed cast is only reported here and null
  // is returned, because a fatal assertion cannot be used in a function that returns a value.
  LoadingScreen* Open() {
    director().runWithScene(LoadingScreen::createScene());
    auto* screen = dynamic_cast<LoadingScreen*>(director().runningScene()->children().front().get());
    EXPECT_NE(screen, nullptr);
    return screen;
  }
  // During a fade the running scene is already the incoming one, so this names the new screen from
  // the first frame of the fade.
  std::string RunningLayerName() { return director().runningScene()->children().front()->name(); }
};

struct WayOn {
  const char* name;
  int view;
  const char* screen;
  float fadeSeconds;
};

class LoadingWayOnTest : public LoadingScreenTest, public ::testing::WithParamInterface<WayOn> {};

TEST_P(LoadingWayOnTest, LastsSixSecondsThenFadesToTheScreenOfTheView) {
  const WayOn& way = GetParam();
  LEVELVIEWNO = way.view;
  LoadingScreen* screen = Open();
  auto* bar = dynamic_cast<engine::ProgressBar*>(Find("LoadingBar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->percentage(), 0.0f);
  seconds(3.0f);
  EXPECT_NEAR(bar->percentage(), 50.0f, 0.01f);
  // 180 frames have run, so this stops at frame 359, one short of the 360 that make six seconds.
  frames(179);
  EXPECT_FALSE(director().inTransition());
  EXPECT_LT(bar->percentage(), 100.0f);
  EXPECT_EQ(RunningLayerName(), "LoadingScreen");

  frames(1);  // 6.0 s: the bar is full as the fade starts
  EXPECT_FLOAT_EQ(bar->percentage(), 100.0f);
  EXPECT_TRUE(director().inTransition());
  EXPECT_EQ(director().outgoingScene(), screen->parent());
  EXPECT_EQ(RunningLayerName(), way.screen);

  // Adding 0.5 rounds to the nearest frame before the cast cuts the fraction: 1.0 s gives 60 - 1 =
  // 59 frames and 0.5 s gives 30 - 1 = 29, so the fade must end on exactly the next frame.
  frames(static_cast<int>(way.fadeSeconds * 60.0f + 0.5f) - 1);
  EXPECT_TRUE(director().inTransition());
  frames(1);
  EXPECT_FALSE(director().inTransition());
  EXPECT_EQ(RunningLayerName(), way.screen);
  EXPECT_EQ(LEVELVIEWNO, way.view);
}

INSTANTIATE_TEST_SUITE_P(Views, LoadingWayOnTest,
                         ::testing::Values(WayOn{"Title", VIEW_TITLE, "MainScreen", 1.0f},
                                           WayOn{"LevelMap", VIEW_LEVEL_MAP, "LevelScreen", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingScreenTest, TapsAndTheBackKeyChangeNothing) {
  Open();
  for (int i = 0; i < 35; ++i) {  // every 1/6 s until just before the end
    // The taps walk a diagonal from (0, 0) to (1020, 748) at i = 34, so they cover the whole
    // screen and not just its centre.
    tap({static_cast<float>(30 * i % 1024), static_cast<float>(22 * i % 768)});
    tap({512, 384});
    engine().input().keyReleased(engine::KeyCode::Back);
    frames(10);
  }
  // 35 rounds of 10 frames make 350, and 9 more reach frame 359; the single frame below is the
  // 360th.
  frames(9);
  EXPECT_FALSE(director().hasEnded());
  EXPECT_FALSE(director().inTransition());
  EXPECT_EQ(RunningLayerName(), "LoadingScreen");
  frames(1);
  EXPECT_TRUE(director().inTransition());
  EXPECT_EQ(RunningLayerName(), "MainScreen");
}

TEST_F(LoadingScreenTest, LeavesOnceEvenWhenAskedAgain) {
  LoadingScreen* screen = Open();
  screen->Replace();
  frames(1);
  EXPECT_TRUE(director().inTransition());
  screen->Replace();  // the timer's own call at 6 s must not start a second fade
  seconds(7.0f);
  EXPECT_FALSE(director().inTransition());
  EXPECT_EQ(RunningLayerName(), "MainScreen");
}

TEST_F(LoadingScreenTest, DotsHideEveryOnePointFourSecondsAndComeBackOneByOne) {
  Open();
  auto shown = [this] {
    std::string pattern;
    // One digit per dot in order, so "100" means only Dot1 is visible.
    for (const char* dot : {"Dot1", "Dot2", "Dot3"}) pattern += Find(dot)->isVisible() ? '1' : '0';
    return pattern;
  };
  struct Moment {
    int frame;
    const char* dots;
  };
  // 1.4 s hidden; 1.9 s, 2.2 s, 2.5 s back one by one; 2.8 s hidden again.
  const Moment moments[] = {{0, "111"},   {83, "111"},  {84, "000"},  {113, "000"}, {114, "100"},
                            {132, "110"}, {150, "111"}, {167, "111"}, {168, "000"}, {198, "100"}};
  int at = 0;
  for (const Moment& moment : moments) {
    // The table holds frames counted from the opening, so only the difference is run and its
    // entries must ascend. 1.4 s is frame 84 and the next cycle starts at 168, which puts the
    // first dot back at 168 + 30 = 198.
    frames(moment.frame - at);
    at = moment.frame;
    EXPECT_EQ(shown(), moment.dots) << "frame " << moment.frame;
  }
}

TEST_F(LoadingScreenTest, TheCookPlaysRandomOnceThenIdlesWithItsPictureSlotHidden) {
  Open();
  auto* cook = dynamic_cast<engine::SkeletonNode*>(Find("LoadingCook"));
  ASSERT_NE(cook, nullptr);
  ASSERT_TRUE(cook->hasSlot("Img"));
  EXPECT_FLOAT_EQ(cook->slotColor("Img")->a, 0.0f);
  auto track = cook->trackState(1);
  ASSERT_TRUE(track);
  EXPECT_EQ(track->animation, "Random");
  EXPECT_FALSE(track->loop);
  EXPECT_EQ(track->queued, 1u);

  // The extra 0.1 s carries the track safely past the end of the one-shot animation, so the queued
  // one has taken over.
  seconds(cook->animationDuration("Random") + 0.1f);
  track = cook->trackState(1);
  EXPECT_EQ(track->animation, "Idle");
  EXPECT_TRUE(track->loop);
  seconds(3.0f);
  EXPECT_EQ(cook->currentAnimation(1), "Idle");
}

TEST_F(LoadingScreenTest, TheSpinnerTurnsOnceEveryHalfSecond) {
  Open();
  engine::Node* spinner = Find("Spinner");
  EXPECT_FLOAT_EQ(spinner->scaleX(), 0.5f);
  frames(15);
  EXPECT_NEAR(spinner->rotation(), 180.0f, 0.01f);
  // Frame 45 is 0.75 s, one and a half turns: the angle keeps adding up to 540 and does not wrap
  // at 360.
  frames(30);
  EXPECT_NEAR(spinner->rotation(), 540.0f, 0.01f);
}

TEST_F(LoadingScreenTest, TheTipIsInTheDisplayLanguageOfTheBuild) {
  LanNo = 2;
  LoadingScreen* screen = Open();
  auto* tip = dynamic_cast<engine::Label*>(Find("TipLabel"));
  ASSERT_NE(tip, nullptr);
  const std::string text = tip->string();
  EXPECT_EQ(text.rfind("Astuce : ", 0), 0u) << text;
  // The expected text is looked up while LanNo is still 2, so this has to stay above the change of
  // language below.
  EXPECT_EQ(text, "Astuce : " + LanguageText("Tip" + std::to_string(screen->TipNumber())));
  // Without this, a missing translation that came back empty would match on both sides of the
  // comparison above.
  EXPECT_GT(text.size(), std::string("Astuce : ").size());
  EXPECT_TRUE(tip->isBold());
  EXPECT_EQ(tip->position(), engine::Vec2(512, 40));

  LanNo = 1;  // a change during the visit does not redraw it
  seconds(1.0f);
  EXPECT_EQ(tip->string(), text);
}

TEST_F(LoadingScreenTest, EachVisitDrawsItsTipFromOneToFive) {
  std::set<int> drawn;
  for (int visit = 0; visit < 80; ++visit) {
    LoadingScreen* screen = LoadingScreen::create();
    ASSERT_NE(screen, nullptr);
    drawn.insert(screen->TipNumber());
    frames(1);
  }
  // Equality checks both ways: no draw falls outside 1 to 5, and each number turns up. With even
  // draws, 80 visits miss some number about once in ten million runs.
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace game
