/*
 * Launches the game on a real engine and checks the first screen, the saved values, the music and
 * the log. Relaunch() stands for a killed and restarted process: engine and globals start anew
 * while the data folder and the clock carry over, so a later Launch() sees only what was really
 * saved. The pause and resume tests move the clock between the calls to check the grocery refill
 * and the day count. Screens registered by a test go into a shared registry and have to be taken
 * out again.
 */
#include "game/shell/GameApp.h"

#include <gtest/gtest.h>

#include "game/EngineGameFixture.h"
#include "game/app/GameStart.h"
#include "game/shell/ScreenRegistry.h"
#include "game/shell/ScreenShape.h"

namespace game {
namespace {

using Kind = engine::AudioRecorder::Kind;
using testing::EngineGameTest;

constexpr const char* kMusic = "25_6_19_VKT_MS_BGSound2.mp3";

class GameAppTest : public EngineGameTest {
 protected:
  // A failed assertion here ends this helper alone; the calling test records the failure and runs
  // on.
  void Launch(GameStartOptions options = {}) { ASSERT_TRUE(StartGame(engine(), options)); }
  engine::KeyValueStore& store() { return engine().store(); }
};

TEST_F(GameAppTest, FirstLaunchWritesTheFirstRunValuesAndTellsTheStory) {
  SetFrame({2340, 1080});
  // A new frame size takes effect with the next process, so the engine from SetUp is replaced.
  // Nothing was launched on it, so this still counts as the first launch.
  Relaunch();
  Launch();

  EXPECT_EQ(RunningLayerClass(), "Story");
  EXPECT_TRUE(store().getBool("isFirst"));
  EXPECT_TRUE(store().getBool("isFirst2"));
  EXPECT_TRUE(store().getBool("StoryFlag"));
  EXPECT_EQ(store().getInt("Coins"), 1000);
  EXPECT_EQ(store().getInt("Grocery"), 50);
  EXPECT_EQ(store().getInt("TOTALDAYSPLAYED"), 1);
  // The fixture's clock starts on the 10th, and DAYCHECKNO keeps that day of the month.
  EXPECT_EQ(store().getInt("DAYCHECKNO"), 10);
  EXPECT_TRUE(isLvlUnlocked[1]);
  EXPECT_GT(INCTARGET[1], 0) << "level tables are filled";
  // The story plays its own music; the launch starts none.
  EXPECT_EQ(audio().filesPlayed(Kind::PlayMusic), std::vector<std::string>{"25_6_19_VKT_JS_Music1.mp3"});

  EXPECT_EQ(RESPATH_P2, dataDir() + "VKT/Prison2/");
  EXPECT_FLOAT_EQ(WinSize.width, 2340);
  EXPECT_FLOAT_EQ(WinSize.height, 1080);
  EXPECT_FLOAT_EQ(Device_Resosultion_Height, 1080);
  EXPECT_TRUE(iPhone5);
  EXPECT_FLOAT_EQ(director().animationInterval(), 1.0f / 60.0f);
  EXPECT_TRUE(engine().log().contains("main:"));
}

TEST_F(GameAppTest, StoryFlagIsSavedBeforeTheStorySoTheNextLaunchLoads) {
  Launch();
  ASSERT_EQ(RunningLayerClass(), "Story");
  Relaunch();  // the process was killed during the story
  Launch();

  EXPECT_EQ(RunningLayerClass(), "LoadingScreen");
  EXPECT_EQ(audio().calls(Kind::PlayMusic),
            (std::vector<engine::AudioRecorder::Call>{{.kind = Kind::PlayMusic, .file = kMusic, .loop = true}}));
  EXPECT_EQ(LEVELVIEWNO, VIEW_TITLE);
  EXPECT_EQ(store().getInt("Coins"), 1000) << "the second launch loads, it does not write defaults again";
}

TEST_F(GameAppTest, ALaunchOnANewDayCountsIt) {
  Launch();
  // Set before Relaunch(), which carries the clock over. The saved day 10 then differs from 11,
  // and the count goes from 1 to 2.
  SetClock(11, 8, 0, 0);
  Relaunch();
  Launch();
  EXPECT_EQ(TOTALDAYSPLAYED, 2);
  EXPECT_EQ(store().getInt("TOTALDAYSPLAYED"), 2);
  EXPECT_EQ(store().getInt("DAYCHECKNO"), 11);
}

TEST_F(GameAppTest, AScreenNotBuiltYetRunsAsAStandInAndSaysSo) {
  // A factory that makes nothing stands for a screen not built yet.
  ScreenRegistry::Shared().Register("Story", [] { return static_cast<engine::Scene*>(nullptr); });
  Launch();
  ScreenRegistry::Shared().Unregister("Story");
  EXPECT_TRUE(engine().log().contains("Story is not built yet"));
  EXPECT_NE(director().runningScene()->findByName("BannerCarrier"), nullptr) << "the stand-in has the screen frame";
}

// An empty layer with a type of its own, so that RunningLayerClass() can tell a registered screen
// from the game's own.
class MarkerLayer : public engine::Layer {};

TEST_F(GameAppTest, RegisteredScreensAreOpenedByName) {
  ScreenRegistry::Shared().Register("Story", [] {
    auto* scene = engine::Scene::create();
    scene->addChild(engine::make<MarkerLayer>());
    return scene;
  });
  Launch();
  ScreenRegistry::Shared().Unregister("Story");
  EXPECT_EQ(RunningLayerClass(), "MarkerLayer");
  EXPECT_FALSE(engine().log().contains("not built yet"));
}

TEST_F(GameAppTest, FirstSceneOptionOpensThatScreenWithoutTheLaunchMusic) {
  // This launch writes the first-run values, which gives the second one saved progress to load.
  Launch();
  Relaunch();
  ScreenRegistry::Shared().Register("Marker", [] {
    auto* scene = engine::Scene::create();
    scene->addChild(engine::make<MarkerLayer>());
    return scene;
  });
  Launch({.firstScene = "Marker"});
  ScreenRegistry::Shared().Unregister("Marker");
  EXPECT_EQ(RunningLayerClass(), "MarkerLayer");
  EXPECT_EQ(audio().count(Kind::PlayMusic), 0u);
  EXPECT_EQ(TOTALDAYSPLAYED, 1) << "the saved progress is loaded all the same";
}

TEST_F(GameAppTest, AnUnknownFirstSceneLaunchesNothing) {
  EXPECT_FALSE(StartGame(engine(), {.firstScene = "NoSuchScreen"}));
  // The name is checked before anything is made or saved: no GameApp, no scene, and isFirst still
  // unset.
  EXPECT_EQ(TheGameApp(), nullptr);
  EXPECT_EQ(director().runningScene(), nullptr);
  EXPECT_FALSE(store().getBool("isFirst"));
}

TEST_F(GameAppTest, PauseStopsTheFrameLoopAndTheSoundResumeStartsThem) {
  Launch();
  // The tag serves as a counter that goes up by one for each second of running frames.
  auto* ticker = engine::Node::create();
  ticker->setTag(0);
  director().runningScene()->addChild(ticker);
  ticker->schedule("tick", [ticker](float) { ticker->setTag(ticker->tag() + 1); }, 1.0f);
  // Forgets the sounds of the launch, so the counts below belong to pause and resume.
  audio().clear();

  PauseGame();
  EXPECT_FALSE(director().isAnimating());
  EXPECT_EQ(audio().count(Kind::PauseMusic), 1u);
  EXPECT_EQ(audio().count(Kind::PauseAllEffects), 1u);
  seconds(3);
  EXPECT_EQ(ticker->tag(), 0) << "nothing runs in the background";

  ResumeGame();
  EXPECT_TRUE(director().isAnimating());
  EXPECT_EQ(audio().count(Kind::ResumeMusic), 1u);
  EXPECT_EQ(audio().count(Kind::ResumeAllEffects), 1u);
  seconds(1);
  // One tick for the one second since resuming; the three paused seconds are not made up for.
  EXPECT_EQ(ticker->tag(), 1);
}

TEST_F(GameAppTest, PauseAndResumeKeepTheRealTimeClocks) {
  Launch();
  store().setInt("Grocery", 45);
  store().flush();
  SetClock(10, 10, 0, 30);
  PauseGame();  // the refill was not running: it starts a whole minute ahead
  EXPECT_TRUE(store().getBool("IFGROCINCVAL"));
  EXPECT_EQ(store().getInt("INTGROCSEC"), 30);

  // The time of day is now 30 seconds earlier than at the pause, so the elapsed time cannot be
  // taken from hours and minutes alone; the changed day decides.
  SetClock(11, 10, 0, 0);
  ResumeGame();
  EXPECT_EQ(store().getInt("Grocery"), 50) << "another day fills the grocery";
  EXPECT_EQ(store().getInt("TOTALDAYSPLAYED"), 2);
}

TEST_F(GameAppTest, ARepeatedPauseKeepsTheFirstStamp) {
  Launch();
  store().setInt("Grocery", 45);
  SetClock(10, 10, 0, 30);
  PauseGame();
  ResumeGame();  // the countdown is known from here on: a whole minute to go
  PauseGame();
  SetClock(10, 10, 3, 30);
  PauseGame();  // a second background call with no resume between
  EXPECT_EQ(store().getInt("INTGROCMIN"), 0) << "three minutes away must not be thrown away";
  ResumeGame();
  // Counted from the first pause at 10:00:30, three whole minutes have passed by 10:03:30. Each
  // gives one grocery: 45 + 3 = 48.
  EXPECT_EQ(store().getInt("Grocery"), 48);
}

}  // namespace
}  // namespace game
