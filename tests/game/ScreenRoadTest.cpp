// Where one screen hands the player over to the next: both sides must agree
// on what was paid, set and opened.
#include <gtest/gtest.h>

#include "game/LevelScreenFixture.h"
#include "game/shell/GameState.h"

namespace game::testing {
namespace {

class ScreenRoadTest : public LevelScreenTest {
 protected:
  // The prison chooser, counted when the map leaves for it.
  ScopedScreen chooser_{"PrisonSelection", [this] {
                          ++choosersBuilt_;
                          engine::Scene* scene = engine::Scene::create();
                          scene->addChild(HostScreen::Make("PrisonSelection"));
                          return scene;
                        }};
  int choosersBuilt_ = 0;
};

// Once Play has taken the grocery the level's road is under way: the Back
// key must not leave the map for the prison chooser and swallow the fee.
// Each row presses Back at another moment before the kitchen opens.
class BackAfterPlay : public ScreenRoadTest, public ::testing::WithParamInterface<float> {};

TEST_P(BackAfterPlay, DoesNotLoseThePaidLevel) {
  ScopedScreen kitchen = RecordKitchen();
  OpenMap();
  TapNode("LvlBtn1");
  seconds(kEntranceSeconds);
  TapNode("PlayButton");
  ASSERT_EQ(engine().store().getInt("Grocery"), 45);
  seconds(GetParam());
  Back();
  seconds(5);
  EXPECT_EQ(RunningScreen(), "PlayArea");
  EXPECT_EQ(kitchensBuilt_, 1);
  EXPECT_EQ(choosersBuilt_, 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, BackAfterPlay, ::testing::Values(0.1f, 0.5f, 1.5f, 2.4f));

// Before Play nothing is paid and the Back key still leaves.
TEST_F(ScreenRoadTest, TheBackKeyOverTheLevelPopupBeforePlayStillLeaves) {
  ScopedScreen kitchen = RecordKitchen();
  OpenMap();
  TapNode("LvlBtn1");
  seconds(kEntranceSeconds);
  Back();
  seconds(1.1f);
  EXPECT_EQ(choosersBuilt_, 1);
  EXPECT_EQ(engine().store().getInt("Grocery"), 50);
  seconds(4);
  EXPECT_EQ(kitchensBuilt_, 0);
}

}  // namespace
}  // namespace game::testing
