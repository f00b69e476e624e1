// The title on virtual time: the entries and when each button is ready,
// Sound muting through the engine's volumes, Shop, More games, the title
// board, Play and Story leaving with input off until their fade ends, the
// heroine's idle animations and the Back key.
#include <algorithm>
#include <set>
#include <string>

#include "engine/content/ParticleSystem.h"
#include "engine/content/SkeletonNode.h"
#include "game/PopupTestScreen.h"
#include "game/app/GameScreens.h"
#include "game/screens/MainScreen.h"
#include "game/shell/ScreenRegistry.h"

namespace game {
namespace {

using engine::AudioRecorder;

// Starts the title before each test and drives it by a clock counted from its build. At() goes to
// an absolute time and Frames() moves on by a number of frames; both keep framesRun_ up to date,
// so they can be mixed freely. The inherited frames() and seconds() move the engine without
// counting, and a later At() would then land too late. Taps go through the engine's input, and
// results are read from the screen, the director, the audio recorder and the event bridge.
class MainScreenTest : public testing::PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    RegisterGameScreens(ScreenRegistry::Shared());
    director().runWithScene(MainScreen::createScene());
    screen = dynamic_cast<MainScreen*>(director().runningScene()->children().front().get());
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the screen
    // pointer unchecked.
    ASSERT_NE(screen, nullptr);
  }
  // Moves time on to `at` seconds after the build.
  void At(float at) {
    // Rounds to the nearest frame, so a time such as 1.5 s less one frame gives 89 even if the
    // product comes out slightly below it.
    const int frame = static_cast<int>(at * 60.0f + 0.5f);
    // A failure here leaves only At(), not the calling test. Asking for the current time again is
    // allowed and runs no frames.
    ASSERT_GE(frame, framesRun_) << "time runs forward only";
    frames(frame - framesRun_);
    framesRun_ = frame;
  }
  void Frames(int n) {
    frames(n);
    framesRun_ += n;
  }
  std::string RunningLayerName() { return director().runningScene()->children().front()->name(); }
  int Events(const std::string& name) {
    return static_cast<int>(std::count(bridge().events().begin(), bridge().events().end(), name));
  }

  // What the Sound button and the engine show for sound on (1) or off (0).
  void ExpectSound(int music) {
    // One flag drives four things that must agree: MUSIC itself, the button's picture, and the
    // music and effects volumes.
    EXPECT_EQ(MUSIC, music);
    EXPECT_EQ(screen->SoundButton->pictureName(),
              music == 1 ? "25_6_19_VKT_MS_sound.png" : "25_6_19_VKT_MS_mute.png");
    EXPECT_FLOAT_EQ(audio().musicVolume(), static_cast<float>(music));
    EXPECT_FLOAT_EQ(audio().effectsVolume(), static_cast<float>(music));
  }

  MainScreen* screen = nullptr;
  // Frames run since the title was built; At() subtracts it from its target.
  int framesRun_ = 0;
};

TEST_F(MainScreenTest, TheBuildSendsItsEventAndAddsTheOverlayWithoutATopBar) {
  EXPECT_EQ(bridge().events(), std::vector<std::string>{"MainScreen"});
  ASSERT_NE(screen->Overlay, nullptr);
  EXPECT_EQ(screen->Overlay->parent(), screen);
  EXPECT_EQ(screen->Overlay->localDepth(), 5);
  EXPECT_EQ(screen->Overlay->TopBarLayer, nullptr);
  EXPECT_FALSE(screen->TouchLockState().locked);
}

TEST_F(MainScreenTest, EveryoneArrivesOnTimeAndTheRestingButtonsDoNotOverlap) {
  struct Arrival {
    const char* node;
    float at;
    engine::Vec2 to;
  };
  const Arrival arrivals[] = {{"Heroine", 1.5f, {255, -35}},    {"PlayButton", 1.5f, {768, 293}},
                              {"ShopButton", 2.0f, {643, 80}},  {"TitleBoard", 2.0f, {781, 595}},
                              {"MoreGamesButton", 2.5f, {783, 80}}, {"SoundButton", 3.0f, {914, 74}}};
  // One frame before its time each is still on its way, at its time it is there.
  for (const float time : {1.5f, 2.0f, 2.5f, 3.0f}) {
    // Comparing the arrival times with == below is sound because both sides come from the same
    // literals. A node must be more than half a unit away one frame early and within 0.05 on time,
    // which pins the arrival to a single frame.
    At(time - 1.0f / 60.0f);
    for (const Arrival& arrival : arrivals) {
      if (arrival.at == time) {
        EXPECT_GT(Find(arrival.node)->position().distance(arrival.to), 0.5f) << arrival.node;
      }
    }
    At(time);
    for (const Arrival& arrival : arrivals) {
      if (arrival.at == time) {
        EXPECT_LT(Find(arrival.node)->position().distance(arrival.to), 0.05f) << arrival.node;
      }
    }
  }
  // The title sound plays once the board has landed.
  EXPECT_EQ(Played("25_6_19_VKT_MS_TitleSound1.mp3"), 1);

  At(3.5f);
  const char* buttons[] = {"PlayButton", "StoryButton", "SoundButton", "MoreGamesButton", "TitleBoard", "ShopButton"};
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    // Starting at i + 1 compares each pair once, 15 pairs for the six buttons, with their boxes as
    // they stand half a second after the last arrival.
    for (std::size_t j = i + 1; j < std::size(buttons); ++j) {
      const engine::Rect a = Find(buttons[i])->worldBoundingBox();
      EXPECT_FALSE(a.intersects(Find(buttons[j])->worldBoundingBox())) << buttons[i] << " " << buttons[j];
    }
  }
}

TEST_F(MainScreenTest, PlayIsReadyOnlyOnceSoundHasArrived) {
  At(2.9f);
  TapNode("PlayButton");  // resting since 1.5 s, but not ready
  EXPECT_EQ(Played("Tap Button.mp3"), 0);
  EXPECT_TRUE(director().inputEnabled());
  EXPECT_EQ(screen->PlayButton->opacity(), 255);

  At(3.0f);
  TapNode("PlayButton");
  EXPECT_FALSE(director().inputEnabled());
  EXPECT_EQ(screen->PlayButton->opacity(), kTitleButtonBusy);
  EXPECT_EQ(Played("Tap Button.mp3"), 1);
  // The burst is found by its type among the screen's children, and the check that one was found
  // has to come before it is dereferenced.
  const auto burst = std::find_if(screen->children().begin(), screen->children().end(), [](const auto& child) {
    return dynamic_cast<engine::ParticleSystem*>(child.get()) != nullptr;
  });
  ASSERT_NE(burst, screen->children().end());
  EXPECT_LT((*burst)->position().distance({768, 293}), 0.05f);
}

TEST_F(MainScreenTest, PlayRocksThenFadesToThePrisonChooserWithInputOffUntilTheFadeEnds) {
  At(3.0f);
  TapNode("PlayButton");
  ASSERT_FALSE(director().inputEnabled());
  // Nothing reaches any screen meanwhile: not Sound, not Story, not Back.
  Frames(20);
  // These taps fall within the rocking, with input switched off. The unchanged MUSIC and the game
  // still running show that neither Sound nor Back got through.
  TapNode("SoundButton");
  TapNode("StoryButton");
  engine().input().keyReleased(engine::KeyCode::Back);
  EXPECT_EQ(MUSIC, 1);
  EXPECT_FALSE(director().hasEnded());

  Frames(16);  // four turns of 0.15 s, then the fade of 0.5 s begins
  EXPECT_TRUE(director().inTransition());
  EXPECT_EQ(RunningLayerName(), "PrisonSelection");
  // The rocking took 20 + 16 = 36 frames, or 0.6 s. The fade's 30 frames are split 29 + 1, so
  // input must stay off up to the last one and come back exactly as the fade ends.
  Frames(29);
  EXPECT_TRUE(director().inTransition());
  EXPECT_FALSE(director().inputEnabled());
  Frames(1);
  EXPECT_FALSE(director().inTransition());
  EXPECT_TRUE(director().inputEnabled());
  EXPECT_EQ(RunningLayerName(), "PrisonSelection");
}

TEST_F(MainScreenTest, StoryHasNoSizeBeforeTheHeroineArrivesAndThenLeavesAtOnce) {
  At(1.4f);
  // Taps the button's position directly, turned into world space, as it has no size yet. Input
  // staying on shows that the tap was not taken.
  tap(screen->convertToWorldSpace(screen->StoryButton->position()));
  EXPECT_TRUE(director().inputEnabled());
  Frames(1);
  EXPECT_FALSE(director().inTransition());

  At(1.5f + 1.0f / 60.0f);
  TapNode("StoryButton");
  // The tap switches input off, and the story, built for the fade at once,
  // switches it on again; the fade itself keeps every touch out.
  EXPECT_TRUE(director().inputEnabled());
  Frames(1);
  EXPECT_TRUE(director().inTransition());
  EXPECT_EQ(RunningLayerName(), "Story");
  Frames(30);
  EXPECT_FALSE(director().inTransition());
  EXPECT_TRUE(director().inputEnabled());
}

TEST_F(MainScreenTest, SoundMutesAndUnmutesThroughTheEngineVolumesOncePerTurn) {
  At(3.0f);
  TapNode("SoundButton");
  ExpectSound(0);
  EXPECT_EQ(Played("Sound_MuteSFX.mp3"), 1);
  EXPECT_EQ(audio().filesPlayed(AudioRecorder::Kind::PlayEffect).back(), "Sound_MuteSFX.mp3");

  // The turn must still be running 20 frames after the first tap and be over by 31, so the third
  // tap counts and the second leaves neither a change nor a sound.
  Frames(20);
  TapNode("SoundButton");  // still turning: ignored
  EXPECT_EQ(MUSIC, 0);
  EXPECT_EQ(Played("Sound_MuteSFX.mp3"), 1);

  Frames(11);
  TapNode("SoundButton");
  ExpectSound(1);
  EXPECT_EQ(Played("Sound_MuteSFX.mp3"), 2);
}

TEST_F(MainScreenTest, ATitleBuiltWhileMutedShowsTheMutePictureAndLeavesTheVolumesAlone) {
  At(3.0f);
  TapNode("SoundButton");
  // Emptied before the second title is built, so the zero counts below speak for that build alone.
  // The volume still reads 0 from the earlier mute.
  audio().clear();
  director().replaceScene(MainScreen::createScene());
  Frames(1);
  // The member screen still points at the first title, so everything about the new one goes
  // through this pointer.
  auto* again = dynamic_cast<MainScreen*>(director().runningScene()->children().front().get());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->SoundButton->pictureName(), "25_6_19_VKT_MS_mute.png");
  EXPECT_EQ(audio().count(AudioRecorder::Kind::SetMusicVolume), 0u);
  EXPECT_EQ(audio().count(AudioRecorder::Kind::SetEffectsVolume), 0u);
  EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.0f);
}

TEST_F(MainScreenTest, MoreGamesTakesTapsWhileSlidingInButNotDuringItsBounce) {
  At(1.0f);
  TapNode("MoreGamesButton");
  EXPECT_EQ(Events("MoreG_MainScrn"), 1);
  EXPECT_EQ(Played("Tap Button.mp3"), 1);
  // The bounce lasts 12 frames: this tap comes at frame 6, in the middle of it, and the next at
  // frame 13, just after it.
  Frames(6);
  TapNode("MoreGamesButton");
  EXPECT_EQ(Events("MoreG_MainScrn"), 1);
  Frames(7);  // the bounce (0.2 s) is over
  TapNode("MoreGamesButton");
  EXPECT_EQ(Events("MoreG_MainScrn"), 2);
}

TEST_F(MainScreenTest, ShopOpensTheOverlaysShopOnCoinsAndThenTheTitleTakesNoTaps) {
  // Set to another currency first, so finding coins afterwards proves that the tap chose them.
  PURCHASE_POPUP_ITEM = CURRENCY_GROCERY;
  At(1.0f);  // still sliding in: its box is wherever it is now
  TapNode("ShopButton");
  EXPECT_EQ(PURCHASE_POPUP_ITEM, CURRENCY_COINS);
  EXPECT_TRUE(screen->Overlay->ShopOpen);

  // By now all these buttons have arrived and would take taps, so only the open shop can be what
  // keeps them quiet.
  At(3.5f);
  for (const char* button : {"PlayButton", "SoundButton", "StoryButton", "MoreGamesButton"}) TapNode(button);
  EXPECT_TRUE(director().inputEnabled());
  EXPECT_EQ(MUSIC, 1);
  EXPECT_EQ(Events("MoreG_MainScrn"), 0);
  // Back still quits.
  engine().input().keyReleased(engine::KeyCode::Back);
  EXPECT_TRUE(director().hasEnded());
}

TEST_F(MainScreenTest, TheTitleBoardCelebratesAndIgnoresTapsUntilItsSequenceHasEnded) {
  At(1.9f);
  TapNode("TitleBoard");  // not ready before Shop's arrival
  EXPECT_EQ(screen->TitleBoard->opacity(), 255);

  At(2.0f);
  TapNode("TitleBoard");
  EXPECT_EQ(screen->TitleBoard->opacity(), kTitleButtonBusy);
  EXPECT_EQ(audio().count(AudioRecorder::Kind::StopAllEffects), 1u);
  // This is the sound of the tap. The landing at the same moment plays TitleSound1.mp3, a
  // different file, so the two counts do not mix.
  EXPECT_EQ(Played("25_6_19_VKT_MS_TitleSound.mp3"), 1);
  // The burst is always at the same spot.
  bool burstAtSpot = false;
  // Looks through all particle children rather than taking the first, since it is enough that one
  // of them sits at the spot.
  for (const auto& child : screen->children()) {
    if (dynamic_cast<engine::ParticleSystem*>(child.get())) {
      burstAtSpot = burstAtSpot || child->position() == engine::Vec2(793, 597);
    }
  }
  EXPECT_TRUE(burstAtSpot);

  At(4.1f);
  TapNode("TitleBoard");
  EXPECT_EQ(Played("25_6_19_VKT_MS_TitleSound.mp3"), 1);
  At(4.3f);
  EXPECT_EQ(screen->TitleBoard->opacity(), kTitleButtonReady);
  // The opacity is already back here; one more frame goes by before the tap that must be accepted.
  Frames(1);
  TapNode("TitleBoard");
  EXPECT_EQ(Played("25_6_19_VKT_MS_TitleSound.mp3"), 2);
}

TEST_F(MainScreenTest, TheHeroineQueuesARandomIdleAnimationEveryThreeSecondsFromHerArrival) {
  auto* heroine = dynamic_cast<engine::SkeletonNode*>(Find("Heroine"));
  ASSERT_NE(heroine, nullptr);
  EXPECT_EQ(heroine->currentAnimation(1), "Random");
  EXPECT_TRUE(heroine->trackState(1)->loop);
  // She arrives at 1.5 s, so the first draw is due three seconds later, at 4.5 s: nothing is
  // queued one frame earlier.
  At(4.5f - 1.0f / 60.0f);
  EXPECT_EQ(heroine->trackState(1)->queued, 0u);
  At(4.5f);
  EXPECT_EQ(heroine->trackState(1)->queued, 1u);

  std::set<std::string> played;
  // 40 seconds hold 13 further draws, enough for both animations to be seen, while the queue must
  // never grow past two.
  for (int step = 0; step < 40 * 60; ++step) {
    Frames(1);
    played.insert(heroine->currentAnimation(1));
    ASSERT_LE(heroine->trackState(1)->queued, 2u);
  }
  EXPECT_EQ(played, (std::set<std::string>{"Random", "Random2"}));
}

TEST_F(MainScreenTest, TheBackKeyQuitsTheGame) {
  // No time has run yet, so Back works before any entry has finished.
  engine().input().keyReleased(engine::KeyCode::Back);
  EXPECT_TRUE(director().hasEnded());
}

}  // namespace
}  // namespace game
