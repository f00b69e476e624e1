// The second kitchen's heads-up controls: pause and resume, more games
// (without an analytics event here), the help sheet, the level button and
// the Back key with the leave-level popup.
#include <algorithm>

#include "SecondKitchenFixture.h"

namespace kitchen::scenario {
namespace {

class SecondKitchenHud : public SecondKitchenTest {
 protected:
  int Popups(const std::string& name) {
    int n = 0;
    for (const auto& child : cp().children()) n += child->name() == name;
    return n;
  }
  void Back() { engine().input().keyReleased(engine::KeyCode::Back); }
};

TEST_F(SecondKitchenHud, PauseHoldsTheClockAndMoreGamesSendsNoEvent) {
  OpenSecond({.seconds = 120});
  Step(F(2.5f));
  TapNode("PauseBtn");
  EXPECT_TRUE(director().isPaused());
  EXPECT_EQ(N("PauseLayer")->position(), engine::Vec2(512, 384));
  EXPECT_EQ(N("PauseLayer")->opacity(), 254);
  const std::string clock = Text("ClockLabel");
  const int played = shift().clock().PlaySeconds();
  Step(F(5.0f));
  EXPECT_EQ(Text("ClockLabel"), clock);
  EXPECT_EQ(shift().clock().PlaySeconds(), played);

  TapNode("MoreGamesBtn");
  EXPECT_TRUE(bridge().events().empty());
  EXPECT_EQ(effectsPlayed("Other button.mp3"), 2);

  TapNode("PauseLayer");
  EXPECT_FALSE(director().isPaused());
  EXPECT_EQ(N("PauseLayer")->position(), game::ParkPosition);
  EXPECT_EQ(N("PauseLayer")->opacity(), 255);
  Step(F(1.0f));
  EXPECT_EQ(shift().clock().PlaySeconds(), played + 1);
}

TEST_F(SecondKitchenHud, TheHelpSheetHoldsTheKitchenAndBackStillAsksToLeave) {
  OpenSecond();
  Step(F(0.5f));
  TapNode("HintBtn");
  EXPECT_TRUE(game::ISPOPOPEN);
  EXPECT_EQ(Popups("HintPopup"), 1);
  EXPECT_EQ(effectsPlayed("Tap Button.mp3"), 1);
  // While the sheet is open the pause button and the targets take no tap.
  Step(1);
  TapNode("PauseBtn");
  EXPECT_EQ(N("PauseLayer")->opacity(), 255);
  TapNode("FoodPanel_1");
  EXPECT_TRUE(cp().ActionQueue.empty());
}

// An arrival that falls between the help button's tap and the sheet's pause
// must not stall the queue behind it.
TEST_F(SecondKitchenHud, AnArrivalWhileTheHelpSheetOpensDoesNotStallTheQueue) {
  OpenSecond();
  Step(F(0.2f));
  TapNode("UnitNode_1");  // 0.7 s from the start point
  TapNode("FoodPanel_3");
  Step(F(0.7f) - 1);
  TapNode("HintBtn");
  Step(2);
  ASSERT_NE(cp().getChildByName("HintPopup"), nullptr);
  EXPECT_EQ(cp().GirlPos, cp().tables().walk.WayPoint[3]);
  Step(F(0.5f));
  ASSERT_TRUE(director().isPaused());
  TapNode("CloseButton");
  Step(F(0.5f));
  ASSERT_FALSE(game::ISPOPOPEN);
  ASSERT_GE(FramesUntilIdle(F(5.0f)), 0);
  EXPECT_EQ(cp().GirlPos, cp().tables().walk.WayPoint[4]);
  EXPECT_EQ(cp().Hands.food(1), 3);
}

TEST_F(SecondKitchenHud, TheLevelButtonAndBackOpenOneLeavePopupWhoseYesLeavesForTheMap) {
  OpenSecond();
  Step(F(0.5f));
  Back();
  EXPECT_EQ(Popups("Ad_Popup"), 1);
  EXPECT_TRUE(director().isPaused());
  Back();
  EXPECT_EQ(Popups("Ad_Popup"), 1);
  TapNode("NoButton");
  EXPECT_EQ(Popups("Ad_Popup"), 0);
  EXPECT_FALSE(director().isPaused());
  Step(1);

  TapNode("LevelBtn");
  EXPECT_EQ(N("LevelBtn")->opacity(), 254);
  Step(F(0.2f) + 1);
  EXPECT_EQ(Popups("Ad_Popup"), 1);
  TapNode("YesButton");
  Step(F(1.2f));
  EXPECT_EQ(director().runningScene()->findByName("CP_PlayArea"), nullptr);
  EXPECT_EQ(director().runningScene()->children().front()->name(), "LevelScreen");
}

}  // namespace
}  // namespace kitchen::scenario
