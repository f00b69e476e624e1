// The language popup opened from the level map: its entrance, a choice that
// saves "Language" and builds the map anew, and closing without a choice.
#include <gtest/gtest.h>

#include "game/LevelScreenFixture.h"
#include "game/screens/LevelScreen.h"

namespace game {
namespace {

using testing::LevelScreenTest;
using testing::ScopedScreen;

class LanguagePopup : public LevelScreenTest {
 protected:
  // Returns with no time run after the tap, so a test sees the entrance from its start. The popup
  // takes no taps until LanguageReady is set, and tests that need to tap wait 2.5 s first.
  PopupManager* OpenPopup() {
    OpenMap();
    TapNode("LanguageBtn");
    return map_->Popups;
  }
  float ScaleOf(std::string_view name) { return Find(name)->scale(); }
  static std::string Flag(int k) { return "LanguageFlag" + std::to_string(k); }

  // The rebuilt map is the game's own.
  ScopedScreen realMap_{"LevelScreen", &LevelScreen::createScene};
};

TEST_F(LanguagePopup, FlagsPopInOneByOneAndTheCloseButtonLast) {
  PopupManager* overlay = OpenPopup();
  EXPECT_TRUE(overlay->LanguageOpen);
  EXPECT_EQ(PositionOf("LanguageBackdrop"), (engine::Vec2{512, 384}));
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(ScaleOf(Flag(k)), 0) << k;
  EXPECT_EQ(Find(Flag(5))->anchorPoint(), (engine::Vec2{0.5f, 0.1f}));
  EXPECT_EQ(PositionOf(Flag(7)), (engine::Vec2{605, 190}));

  // The flags overlap: at 0.65 s flag 1 is at full scale while 2 and 3 still grow. The sound count
  // of 3 shows that a flag's sound comes with its start, not its arrival.
  seconds(0.65f);  // flag 1 has arrived, 2 and 3 are on their way
  EXPECT_EQ(ScaleOf(Flag(1)), 1);
  EXPECT_GT(ScaleOf(Flag(2)), 0);
  EXPECT_GT(ScaleOf(Flag(3)), 0);
  EXPECT_EQ(ScaleOf(Flag(4)), 0);
  EXPECT_EQ(Played("25_6_19_VKT_MLangScaleSFX.mp3"), 3);
  seconds(1.5f);
  EXPECT_EQ(ScaleOf(Flag(8)), 1);
  EXPECT_EQ(Played("25_6_19_VKT_MLangScaleSFX.mp3"), 8);
  // 2.15 s have passed and flag 8 is in place, but the popup becomes ready after the close button,
  // which is there by 2.5 s.
  EXPECT_FALSE(overlay->LanguageReady);
  seconds(0.35f);
  EXPECT_TRUE(overlay->LanguageReady);
  EXPECT_EQ(ScaleOf("LanguageClose"), 1);
}

TEST_F(LanguagePopup, TapsBeforeItIsReadyDoNothing) {
  PopupManager* overlay = OpenPopup();
  // Flag 3 is already on show at 2.0 s, so the tap is refused for want of LanguageReady and not
  // for want of a target.
  seconds(2.0f);
  TapNode(Flag(3));
  TapNode("LanguageClose");
  EXPECT_EQ(LanNo, 1);
  EXPECT_EQ(Saved("Language"), 1);
  EXPECT_TRUE(overlay->LanguageOpen);
  seconds(2.0f);
  EXPECT_EQ(RunningScreen(), "LevelScreen");
  // Comparing with map_ matters, because a rebuilt map would carry the same name.
  EXPECT_EQ(director().runningScene()->findByName("LevelScreen"), map_);
}

TEST_F(LanguagePopup, AChoiceIsSavedAtOnceAndTheMapIsBuiltAgainInIt) {
  PopupManager* overlay = OpenPopup();
  seconds(2.5f);
  TapNode(Flag(3));
  EXPECT_EQ(LanNo, 3);
  EXPECT_EQ(OnDisk("Language"), 3);
  EXPECT_FALSE(overlay->LanguageReady);
  TapNode(Flag(5));  // while the first choice fades out
  EXPECT_EQ(LanNo, 3);
  EXPECT_EQ(OnDisk("Language"), 3);

  // The flags leave in order: 0.7 s after the choice flag 1 is gone and flag 8 still shows. The
  // old map stays until at least 1.4 s and is replaced by 1.6 s.
  seconds(0.7f);
  EXPECT_EQ(ScaleOf(Flag(1)), 0);
  EXPECT_GT(ScaleOf(Flag(8)), 0);
  seconds(0.7f);
  EXPECT_EQ(director().runningScene()->findByName("LevelScreen"), map_);
  seconds(0.2f);
  auto* rebuilt = dynamic_cast<LevelScreen*>(director().runningScene()->findByName("LevelScreen"));
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NE(rebuilt, map_);
  EXPECT_EQ(PictureOf("MoreGamesBtn"), "UI_MoreGames3.png");
  EXPECT_FALSE(rebuilt->Popups->LanguageOpen);

  // The choice has to survive a restart, so LanNo is checked after LoadSavedProgress has read the
  // store again.
  Relaunch();
  LoadSavedProgress(engine().store(), LocalNow());
  EXPECT_EQ(LanNo, 3);
}

TEST_F(LanguagePopup, TheLanguageInUseStillRebuildsTheMap) {
  OpenPopup();
  seconds(2.5f);
  TapNode(Flag(1));
  seconds(1.6f);
  EXPECT_NE(director().runningScene()->findByName("LevelScreen"), map_);
  EXPECT_EQ(LanNo, 1);
}

// The map already on its way out must not come back as a new map.
TEST_F(LanguagePopup, TheBackKeyDuringAChoiceStillLeavesForThePrisonChooser) {
  OpenPopup();
  seconds(2.5f);
  TapNode(Flag(3));
  // The tap is 0.5 s old, well before the rebuild at about 1.4 to 1.6 s. The 2.5 s after Back run
  // past that moment, so a late rebuild would show up here.
  seconds(0.5f);
  Back();
  seconds(2.5f);
  EXPECT_EQ(RunningScreen(), "PrisonSelection");
  EXPECT_EQ(Saved("Language"), 3);
}

TEST_F(LanguagePopup, ClosingWithoutAChoiceChangesNothingAndFreesTheMap) {
  Save("Language", 2);
  PopupManager* overlay = OpenPopup();
  seconds(2.5f);
  // The sound may have played before this point, so the closing is measured as a difference from
  // this count.
  const int exits = Played("exit_sfx.mp3");
  TapNode("LanguageClose");
  EXPECT_FALSE(overlay->LanguageReady);
  TapNode(Flag(4));
  EXPECT_EQ(LanNo, 2);
  // Eight sounds, one for each flag, have played by 1.2 s, yet the popup still counts as open
  // until the close button has gone too.
  seconds(1.2f);
  EXPECT_TRUE(overlay->LanguageOpen);
  EXPECT_EQ(Played("exit_sfx.mp3") - exits, 8);
  seconds(0.2f);
  EXPECT_EQ(Played("exit_sfx.mp3") - exits, 9);  // the close button's own
  EXPECT_FALSE(overlay->LanguageOpen);
  EXPECT_EQ(PositionOf("LanguageLayer"), ParkPosition);
  EXPECT_EQ(LanNo, 2);
  EXPECT_EQ(Saved("Language"), 2);
  EXPECT_EQ(director().runningScene()->findByName("LevelScreen"), map_);

  TapNode("NextArrow");  // the map takes taps again
  EXPECT_EQ(map_->CurPage, 2);
}

TEST_F(LanguagePopup, OpensAgainAfterItWasClosed) {
  PopupManager* overlay = OpenPopup();
  seconds(2.5f);
  TapNode("LanguageClose");
  seconds(1.5f);
  TapNode("LanguageBtn");
  EXPECT_TRUE(overlay->LanguageOpen);
  // The second entrance needs its full time again, and the flags must grow back from the scale 0
  // that closing left them at.
  seconds(2.5f);
  EXPECT_TRUE(overlay->LanguageReady);
  EXPECT_EQ(ScaleOf(Flag(8)), 1);
}

}  // namespace
}  // namespace game
