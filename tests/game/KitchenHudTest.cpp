// The first kitchen's heads-up controls: the level button and the Back key
// (the leave-level popup), pause and resume, the help sheet and more games.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/Sentinel.h"
#include "KitchenFixture.h"
#include "engine/content/Label.h"
#include "game/shell/Ad_Popup.h"
#include "game/shell/HintPopup.h"

namespace kitchen::scenario {
namespace {

using engine::AudioRecorder;

using testing_support::Sentinel;

// What must stand still while the game is paused: the level clock and the
// patience of a waiting customer.
struct Moment {
  // The counted seconds and the text on screen are kept apart, so a label that runs on by itself
  // is noticed as well.
  int playSeconds = 0;
  std::string clock;
  float patience = 0;
  // Comparing the float exactly is intended: while the game is paused the bar may not move at all.
  bool operator==(const Moment&) const = default;
};

// Now() reads the patience bar of customer_, so a test that compares moments has to start with
// OpenWithCustomer(). The helpers are public because the lambdas of the Back cases call them from
// outside the class.
class KitchenHud : public KitchenTest {
 public:
  // For the case tables below.
  using KitchenTest::area;
  using KitchenTest::TapNode;

  // A level with a customer waiting for the order.
  void OpenWithCustomer() {
    Open({.level = 5, .seconds = 120});
    // The assignment inside the condition is deliberate: it remembers who was found. FramesUntil
    // gives -1 after 30 s without a customer, which fails the assertion.
    ASSERT_GE(FramesUntil([&] { return (customer_ = WaitingCustomer()) != 0; }), 0);
  }
  int WaitingCustomer() {
    for (int c = 1; c <= 5; ++c) {
      engine::Node* bubble = N("OrderBubble_" + std::to_string(c));
      // A customer counts as waiting once the order bubble has grown to full size and the hit box
      // has left its parking place. The lowest such number is returned, or 0 for nobody.
      if (bubble && bubble->scale() >= 1.0f && N("CustHitBox_" + std::to_string(c))->position() != game::ParkPosition)
        return c;
    }
    return 0;
  }
  Moment Now() {
    const auto* clock = dynamic_cast<engine::Label*>(N("ClockLabel"));
    const auto* bar = dynamic_cast<const engine::Progressable*>(N("PatienceBar_" + std::to_string(customer_)));
    // A missing label or bar gives an empty text or -1 instead of a crash.
    return {area().shift()->clock().PlaySeconds(), clock ? clock->string() : "", bar ? bar->percentage() : -1.0f};
  }
  int Popups(const std::string& name) {
    int n = 0;
    // Counts instead of searching, so that a second popup on top of the first is seen. Only direct
    // children of the kitchen are looked at.
    for (const auto& child : area().children()) n += child->name() == name;
    return n;
  }
  int Events(const std::string& name) {
    const auto& events = bridge().events();
    return static_cast<int>(std::count(events.begin(), events.end(), name));
  }
  void Back() { engine().input().keyReleased(engine::KeyCode::Back); }
  // The level button's press, then the popup it adds.
  void OpenLeavePopup() {
    TapNode("LevelBtn");
    // F(0.2f) is 13 frames (0.2 * 64 = 12.8, rounded); one more lets the popup be added after the
    // press.
    Step(F(0.2f) + 1);
    ASSERT_EQ(Popups("Ad_Popup"), 1);
  }

  int customer_ = 0;
};

TEST_F(KitchenHud, ThePauseButtonStopsClockAndPatienceAndATapOnTheOverlayResumes) {
  OpenWithCustomer();
  Step(F(1.5f));
  TapNode("PauseBtn");
  EXPECT_TRUE(director().isPaused());
  EXPECT_EQ(N("PauseLayer")->position(), engine::Vec2(512, 384));
  // An opacity of 254 marks a control as in use and 255 as ready, a difference the eye cannot see.
  EXPECT_EQ(N("PauseLayer")->opacity(), 254);
  EXPECT_EQ(effectsPlayed("Other button.mp3"), 1);
  const Moment paused = Now();
  // The director is still stepped for 640 frames, so equal moments prove that the pause holds
  // them, not that no time was given.
  Step(F(10.0f));
  EXPECT_EQ(Now(), paused);

  TapNode("PauseLayer");
  EXPECT_FALSE(director().isPaused());
  EXPECT_EQ(N("PauseLayer")->position(), game::ParkPosition);
  EXPECT_EQ(N("PauseLayer")->opacity(), 255);
  EXPECT_EQ(effectsPlayed("Other button.mp3"), 1) << "the resume tap makes no sound";
  Step(F(1.0f));
  const Moment resumed = Now();
  EXPECT_EQ(resumed.playSeconds, paused.playSeconds + 1);
  EXPECT_LT(resumed.patience, paused.patience);
}

TEST_F(KitchenHud, MoreGamesWhilePausedOpensThePageAndTheGameStaysPaused) {
  Open();
  TapNode("MoreGamesBtn");
  EXPECT_EQ(Events("MoreG_PlayA1"), 1);
  EXPECT_EQ(effectsPlayed("Other button.mp3"), 1);
  EXPECT_FALSE(director().isPaused());

  TapNode("PauseBtn");
  TapNode("MoreGamesBtn");
  EXPECT_EQ(Events("MoreG_PlayA1"), 2);
  EXPECT_TRUE(director().isPaused());
  EXPECT_EQ(N("PauseLayer")->opacity(), 254);
}

TEST_F(KitchenHud, TheLevelButtonOpensOneLeavePopupAndNoGoesOnFromTheSameClock) {
  OpenWithCustomer();
  TapNode("LevelBtn");
  TapNode("LevelBtn");  // within the press: ignored by the button
  EXPECT_EQ(N("LevelBtn")->opacity(), 254);
  EXPECT_EQ(audio().count(AudioRecorder::Kind::PauseAllEffects), 1u);
  EXPECT_EQ(effectsPlayed("Other button.mp3"), 1);
  EXPECT_EQ(Popups("Ad_Popup"), 0) << "the popup comes after the press";
  Step(F(0.2f) + 1);
  EXPECT_EQ(Popups("Ad_Popup"), 1);
  EXPECT_TRUE(director().isPaused());
  const Moment asked = Now();
  Step(F(10.0f));
  EXPECT_EQ(Now(), asked);

  TapNode("NoButton");
  EXPECT_FALSE(director().isPaused());
  EXPECT_EQ(Popups("Ad_Popup"), 0);
  Step(1);
  EXPECT_EQ(N("LevelBtn")->opacity(), 255) << "ready for the next question";
  // Together with the single frame above this makes 64 frames, exactly one second of play after
  // the popup closed.
  Step(F(1.0f) - 1);
  EXPECT_EQ(Now().playSeconds, asked.playSeconds + 1);
  EXPECT_EQ(Events("LevelBack_1_5"), 0);
}

TEST_F(KitchenHud, YesOnTheLevelButtonsPopupLeavesForTheMapWithNoKitchenBehind) {
  Open();
  bool kitchenGone = false;
  // A child of the kitchen is released along with it and then sets the flag. After the change of
  // scene area() refers to a destroyed object, so the later checks go through the director.
  area().addChild(engine::make<Sentinel>(&kitchenGone));
  OpenLeavePopup();
  TapNode("YesButton");
  EXPECT_EQ(Events("LevelBack_1_5"), 1);
  Step(F(1.2f));
  EXPECT_FALSE(director().inTransition());
  // A depth of 1 shows that the map replaced the kitchen and was not pushed on top of it.
  EXPECT_EQ(director().sceneStackDepth(), 1u);
  EXPECT_EQ(director().runningScene()->children().front()->name(), "LevelScreen");
  EXPECT_TRUE(kitchenGone);
  EXPECT_EQ(director().runningScene()->findByName("PlayArea"), nullptr);
}

// Back adds the leave-level popup only when nothing else holds the kitchen.
struct BackCase {
  const char* name;
  // A plain function pointer is enough because the lambdas capture nothing; they get the running
  // test as their argument.
  void (*before)(KitchenHud&);
  // This is the total, not the number added: with the leave popup already open it is 1 before and
  // after Back.
  int popups;  // leave-level popups over the kitchen after Back
};
const BackCase kBackCases[] = {
    {"NothingOpen", [](KitchenHud&) {}, 1},
    {"LeavePopupOpen", [](KitchenHud& t) { t.OpenLeavePopup(); }, 1},
    {"LevelButtonsPopupOnItsWay", [](KitchenHud& t) { t.TapNode("LevelBtn"); }, 0},
    {"HelpSheetOpen", [](KitchenHud& t) { t.TapNode("HintBtn"); }, 0},
    {"PausedByThePauseButton", [](KitchenHud& t) { t.TapNode("PauseBtn"); }, 0},
    {"LevelEndBegun", [](KitchenHud& t) { t.area().CheckLevelCF(); }, 0},
};

class KitchenHudBack : public KitchenHud, public ::testing::WithParamInterface<BackCase> {};

TEST_P(KitchenHudBack, AddsAPopupOnlyWhenNothingHoldsTheKitchen) {
  const BackCase& c = GetParam();
  Open();
  Step(F(0.5f));
  c.before(*this);
  // Taken after the preparation and before Back, to tell a new popup from one already there.
  // NothingOpen goes from 0 to 1 and must pause the sounds once more; LeavePopupOpen stays at 1
  // and must not.
  const int popupsBefore = Popups("Ad_Popup");
  const std::size_t soundPauses = audio().count(AudioRecorder::Kind::PauseAllEffects);
  Back();
  EXPECT_EQ(Popups("Ad_Popup"), c.popups);
  const bool added = c.popups > popupsBefore;
  EXPECT_EQ(audio().count(AudioRecorder::Kind::PauseAllEffects), soundPauses + (added ? 1 : 0));
  if (added) {
    EXPECT_TRUE(director().isPaused());
  }
  // In the NothingOpen case this second press meets the popup that the first one opened.
  Back();
  EXPECT_EQ(Popups("Ad_Popup"), c.popups) << "never one question over another";
}

INSTANTIATE_TEST_SUITE_P(Cases, KitchenHudBack, ::testing::ValuesIn(kBackCases),
                         [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

TEST_F(KitchenHud, TheHelpButtonOpensTheSheetWithTheGameStandingStill) {
  OpenWithCustomer();
  TapNode("HintBtn");
  EXPECT_TRUE(game::ISPOPOPEN);
  EXPECT_EQ(Popups("HintPopup"), 1);
  EXPECT_EQ(N("HintBtn")->opacity(), 254);
  EXPECT_EQ(effectsPlayed("Other button.mp3"), 1);
  EXPECT_EQ(effectsPlayed("Tap Button.mp3"), 1);
  // The popup flag is set at once, but the pause is checked only after one frame.
  Step(1);
  EXPECT_TRUE(director().isPaused());
  const Moment open = Now();
  Step(F(10.0f));
  EXPECT_EQ(Now(), open);
  TapNode("HintBtn");  // under the sheet: it takes the tap
  EXPECT_EQ(Popups("HintPopup"), 1);

  TapNode("CloseButton");
  EXPECT_FALSE(director().isPaused());
  Step(F(0.25f) + 1);
  EXPECT_FALSE(game::ISPOPOPEN);
  EXPECT_EQ(Popups("HintPopup"), 0);
  EXPECT_EQ(N("HintBtn")->opacity(), 255);
  // Closing took 17 frames and this steps 47, again 64 in all. The clock therefore already runs
  // while the sheet is closing.
  Step(F(1.0f) - F(0.25f) - 1);
  EXPECT_EQ(Now().playSeconds, open.playSeconds + 1) << "the clock goes on from where it stood";
}

TEST_F(KitchenHud, APopupOverTheKitchenGatesTheButtons) {
  Open();
  // The flag is set by hand with no popup on screen, so it is the flag that stops the buttons and
  // not a layer swallowing the taps.
  game::ISPOPOPEN = true;
  for (const char* button : {"LevelBtn", "MoreGamesBtn", "PauseBtn", "HintBtn"}) TapNode(button);
  EXPECT_EQ(effectsPlayed("Other button.mp3"), 0);
  EXPECT_FALSE(director().isPaused());
  EXPECT_EQ(Events("MoreG_PlayA1"), 0);
}

TEST_F(KitchenHud, DuringTheGuidanceOnlyTheHelpButtonDoesNothing) {
  Open({.tutorial = true});
  TapNode("HintBtn");
  EXPECT_EQ(Popups("HintPopup"), 0) << "no help during the guided cooking";
  TapNode("PauseBtn");
  EXPECT_TRUE(director().isPaused()) << "the pause still works";
}

TEST_F(KitchenHud, ALevelButtonPressWhileTheLevelEndBeginsAddsNoPopup) {
  Open();
  TapNode("LevelBtn");
  // The level end begins between the press and its popup. The 15 frames that follow are one more
  // than OpenLeavePopup() needs, so a popup still on its way would have appeared.
  area().CheckLevelCF();
  Step(F(0.2f) + 2);
  EXPECT_EQ(Popups("Ad_Popup"), 0) << "nothing left to leave";
}

TEST_F(KitchenHud, ALevelButtonTapWhilePausedAsksOnlyAfterTheResume) {
  Open();
  TapNode("PauseBtn");
  TapNode("LevelBtn");
  // The press is frozen along with the game, so even a full second brings no popup. After the
  // resume it needs its usual 14 frames.
  Step(F(1.0f));
  EXPECT_EQ(Popups("Ad_Popup"), 0);
  TapNode("PauseLayer");
  Step(F(0.2f) + 1);
  EXPECT_EQ(Popups("Ad_Popup"), 1);
  EXPECT_TRUE(director().isPaused());
}

TEST_F(KitchenHud, TheHeroineWithSomethingInHandOnlyPollsAndIdlesAtOnceWhenHerHandsEmpty) {
  Open();
  Step(kFps);  // the idle cycle has started
  area().SetFood(1, RAW);
  const std::string holding = figure("GirlStand")->currentAnimation(kKitchenTrack);
  Step(F(8.0f));  // longer than any idle
  EXPECT_EQ(figure("GirlStand")->currentAnimation(kKitchenTrack), holding);
  // The schedule stays alive while her hands are full, which is why one frame is enough to start
  // an idle once they are empty.
  EXPECT_TRUE(area().isScheduled("CharRandAnim"));

  area().Hands.empty(1);
  Step(1);
  const auto track = figure("GirlStand")->trackState(kKitchenTrack);
  // Stops the test here if nothing plays on the track, because the lines below dereference it.
  ASSERT_TRUE(track);
  const auto& idles = area().tables().heroine.GirlIdleAnims;
  EXPECT_NE(std::find(idles.begin(), idles.end(), track->animation), idles.end()) << track->animation;
  EXPECT_FALSE(track->loop);
}

}  // namespace
}  // namespace kitchen::scenario
