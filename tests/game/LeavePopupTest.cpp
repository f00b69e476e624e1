// The leave-level popup in both of its forms, and the help sheet: each
// stops the game loop while it is open and answers once.
#include <gtest/gtest.h>

#include <string>

#include "game/Sentinel.h"
#include "game/PopupTestScreen.h"
#include "game/kitchen/scene/PlayArea.h"
#include "game/shell/Ad_Popup.h"
#include "game/shell/HintPopup.h"
#include "game/shell/LevelDesignTables.h"
#include "game/shell/PopupManager.h"

namespace game {
namespace {

using engine::AudioRecorder;

using testing_support::Sentinel;

// The clock and the touch counter of the screen below show whether the game really stood still
// under a popup. HelpSheetTest derives from this fixture to measure the help sheet with the same
// clock.
class LeavePopupTest : public testing::PopupTest {
 protected:
  // LEVEL_NO is the 9 at the end of LevelBack_1_9, the event the tests count, so the two have to
  // change together.
  void SetUp() override {
    PopupTest::SetUp();
    FillLevelDesignTables();
    LEVEL_NO = 9;
  }

  // A screen with a clock that counts whole seconds, as a kitchen's level
  // clock does.
  testing::HostScreen* RunClockScreen(std::string_view name = "PlayArea") {
    // The callback adds one to ticks_ per second, so ticks_ tells how many whole seconds the
    // screen has run. The Sentinel child sets screenGone_ once the screen has been destroyed.
    engine::Scene* scene = engine::Scene::create();
    screen_ = testing::HostScreen::Make(name);
    screen_->schedule("Clock", [this](float) { ++ticks_; }, 1.0f);
    screen_->addChild(engine::make<Sentinel>(&screenGone_));
    scene->addChild(screen_);
    director().runWithScene(scene);
    return screen_;
  }
  // The overlay form: the popup is a child of the running screen, so no scene is pushed and No has
  // just one node to take away.
  Ad_Popup* AddPopup() {
    Ad_Popup* popup = Ad_Popup::create();
    screen_->addChild(popup, 100);
    return popup;
  }
  // The pushed form: the popup is a scene of its own on top of the running one. A frame passes so
  // that the push has taken effect before a test reads the stack depth.
  void PushPopup() {
    director().pushScene(Ad_Popup::createScene());
    frames(1);
  }
  // Counts exact matches instead of looking for one, so that an event sent twice by a repeated tap
  // shows up.
  int Events(std::string_view name) {
    int count = 0;
    for (const auto& event : bridge().events()) count += event == name;
    return count;
  }

  int ticks_ = 0;
  bool screenGone_ = false;
};

// 2.5 s give two ticks and leave half a second on the clock. The 10 s under the popup add nothing,
// and the 0.6 s after No bring the running time to 3.1 s, so the third tick falls. A clock that
// started afresh would still read 2.
TEST_F(LeavePopupTest, ItStopsTheGameAndNoGoesOnFromTheSameClock) {
  RunClockScreen();
  seconds(2.5f);
  ASSERT_EQ(ticks_, 2);
  Ad_Popup* popup = AddPopup();
  EXPECT_TRUE(director().isPaused());
  EXPECT_TRUE(Ad_Popup::IsShowing());
  EXPECT_EQ(popup->Background->opacity(), 255);
  seconds(10);
  EXPECT_EQ(ticks_, 2);

  TapNode("NoButton");
  EXPECT_FALSE(director().isPaused());
  EXPECT_FALSE(Ad_Popup::IsShowing());
  EXPECT_EQ(audio().count(AudioRecorder::Kind::ResumeAllEffects), 1u);
  EXPECT_EQ(Played("Other button.mp3"), 1);
  EXPECT_EQ(director().runningScene()->findByName("Ad_Popup"), nullptr);
  seconds(0.6f);
  EXPECT_EQ(ticks_, 3) << "the clock goes on from where it stood";
  EXPECT_EQ(Events("LevelBack_1_9"), 0);
  EXPECT_EQ(screen_->touches, 0) << "the popup took the tap";
}

// Runs the real kitchen instead of the clock screen, because the point is that nothing of it
// outlives the change to the level map. Its own Sentinel reports to a local flag.
TEST_F(LeavePopupTest, YesLeavesForTheLevelMapAndNoKitchenStaysBehind) {
  engine().store().setInt("BOOSTITEMPURCHASE1", 0);
  LPTIME = 60;
  director().runWithScene(kitchen::PlayArea::createScene());
  engine::Node* kitchen = director().runningScene()->getChildByName("PlayArea");
  ASSERT_NE(kitchen, nullptr);
  bool kitchenGone = false;
  kitchen->addChild(engine::make<Sentinel>(&kitchenGone));
  seconds(1);
  kitchen->addChild(Ad_Popup::create(), 100);

  TapNode("YesButton");
  EXPECT_EQ(Events("LevelBack_1_9"), 1);
  EXPECT_EQ(LEVELVIEWNO, VIEW_LEVEL_MAP);
  EXPECT_FALSE(director().isPaused());
  EXPECT_EQ(audio().count(AudioRecorder::Kind::StopAllEffects), 1u);
  TapNode("NoButton");  // the answer is given
  TapNode("YesButton");
  EXPECT_EQ(Events("LevelBack_1_9"), 1);

  // Long enough for the fade to end; at 0.95 s the next test still finds the transition running.
  seconds(1.1f);
  EXPECT_FALSE(director().inTransition());
  EXPECT_EQ(director().sceneStackDepth(), 1u);
  EXPECT_EQ(director().runningScene()->children().front()->name(), "LevelScreen");
  EXPECT_TRUE(kitchenGone);
  EXPECT_EQ(director().runningScene()->findByName("PlayArea"), nullptr);
}

// One tick falls in the first 1.5 s. Had the clock gone on during the fade, 0.95 s more would make
// 2.45 s and a second tick.
TEST_F(LeavePopupTest, TheScreenBeingLeftStandsStillWhileItFadesOut) {
  RunClockScreen();
  seconds(1.5f);
  AddPopup();
  TapNode("YesButton");
  seconds(0.95f);
  EXPECT_TRUE(director().inTransition());
  EXPECT_EQ(ticks_, 1);
}

// No has to pop back to the same screen object, not to a new one. The 1.5 s before the popup and
// the 0.5 s after it reach the 2 s mark, so the second tick proves that the clock kept its
// remainder.
TEST_F(LeavePopupTest, ThePushedFormShowsTheScreenBelowAgainOnNo) {
  RunClockScreen("CP_PlayArea");
  seconds(1.5f);
  PushPopup();
  EXPECT_EQ(director().sceneStackDepth(), 2u);
  EXPECT_TRUE(director().isPaused());
  TapNode("NoButton");
  frames(1);
  EXPECT_EQ(director().sceneStackDepth(), 1u);
  EXPECT_EQ(director().runningScene()->children().front(), screen_);
  EXPECT_FALSE(director().isPaused());
  seconds(0.5f);
  EXPECT_EQ(ticks_, 2);
}

// Yes has two scenes to get rid of, the popup's and the kitchen's below it. A depth of 1 and
// screenGone_ together show that neither stays on the stack.
TEST_F(LeavePopupTest, ThePushedFormLeavesOnlyTheLevelMapOnYes) {
  RunClockScreen("CP_PlayArea");
  PushPopup();
  TapNode("YesButton");
  seconds(1.1f);
  EXPECT_EQ(director().sceneStackDepth(), 1u);
  EXPECT_EQ(director().runningScene()->children().front()->name(), "LevelScreen");
  EXPECT_TRUE(screenGone_);
  EXPECT_EQ(Events("LevelBack_1_9"), 1);
}

// Unlike Yes and No this button is no answer: it can be tapped again, sends its event for both
// taps, and leaves No working.
TEST_F(LeavePopupTest, MoreGamesKeepsThePopupOpenAndTheGameStill) {
  RunClockScreen();
  Ad_Popup* popup = AddPopup();
  TapNode("MoreGamesButton");
  TapNode("MoreGamesButton");
  EXPECT_EQ(Events("MoreG_AdPop"), 2);
  EXPECT_TRUE(director().isPaused());
  EXPECT_EQ(popup->Background->opacity(), 255);
  TapNode("NoButton");
  EXPECT_FALSE(director().isPaused());
}

// Closing a popup may resume the game only when no other is open, so the first No changes nothing
// for the director.
TEST_F(LeavePopupTest, AnotherPopupStillOpenKeepsTheGameStill) {
  RunClockScreen();
  AddPopup();
  AddPopup();
  TapNode("NoButton");  // the front one
  EXPECT_TRUE(director().isPaused());
  EXPECT_TRUE(Ad_Popup::IsShowing());
  TapNode("NoButton");
  EXPECT_FALSE(director().isPaused());
}

// --- the help sheet ---

class HelpSheetTest : public LeavePopupTest {
 protected:
  // The opener raises ISPOPOPEN before it creates the sheet; the sheet lowers it again, one frame
  // after it was closed.
  HintPopup* OpenSheet() {
    ISPOPOPEN = true;
    HintPopup* sheet = HintPopup::create();
    screen_->addChild(sheet, 100);
    return sheet;
  }
};

TEST_F(HelpSheetTest, ItPausesTheGameOnceShownAndResumesItOnClose) {
  RunClockScreen();
  seconds(1.5f);
  HintPopup* sheet = OpenSheet();
  EXPECT_TRUE(HintPopup::IsShowing());
  frames(1);
  EXPECT_TRUE(director().isPaused());
  EXPECT_FLOAT_EQ(sheet->Sheet->scale(), 1.0f);
  EXPECT_EQ(sheet->CloseButton->opacity(), 255);
  EXPECT_EQ(sheet->Sheet->pictureName(), "25_6_19_VKT_HintPopMenu.png");
  EXPECT_EQ(Played("ZoomIn2.mp3"), 1);
  seconds(10);
  EXPECT_EQ(ticks_, 1);

  tap({200, 200});  // elsewhere: nothing, and nothing below sees it
  EXPECT_EQ(screen_->touches, 0);
  EXPECT_TRUE(director().isPaused());

  TapNode("CloseButton");
  // The second tap comes while the closing sheet is still there and must be ignored, hence a
  // single tap sound below.
  TapNode("CloseButton");
  EXPECT_FALSE(director().isPaused());
  EXPECT_FALSE(HintPopup::IsShowing());
  EXPECT_EQ(Played("Tap Button.mp3"), 1);
  EXPECT_TRUE(ISPOPOPEN) << "until the sheet has gone";
  frames(1);
  EXPECT_FALSE(ISPOPOPEN);
  EXPECT_EQ(director().runningScene()->findByName("HintPopup"), nullptr);
  seconds(0.5f);
  EXPECT_EQ(ticks_, 2) << "the clock goes on from where it stood";
}

// Prison_No and RESPATH_P2 are set before OpenSheet because the picture is already chosen when the
// sheet comes back from it.
TEST_F(HelpSheetTest, TheSecondPrisonsSheetComesFromThePack) {
  RunClockScreen("CP_PlayArea");
  Prison_No = 2;
  RESPATH_P2 = dataDir() + "VKT/Prison2/";
  HintPopup* sheet = OpenSheet();
  EXPECT_EQ(sheet->Sheet->pictureName(), RESPATH_P2 + "25_6_19_VKT_CP_HintPopMenu.png");
}

TEST_F(HelpSheetTest, TheBackKeyDoesNothing) {
  RunClockScreen();
  OpenSheet();
  frames(1);
  engine().input().keyReleased(engine::KeyCode::Back);
  EXPECT_TRUE(director().isPaused());
  EXPECT_TRUE(HintPopup::IsShowing());
}

}  // namespace
}  // namespace game
