// The target popup: the level setup it fixes for a play, what it shows, and
// the kitchen it opens 2.6 s later through a fade of 1.0 s.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/content/Label.h"
#include "game/LevelPopupFixture.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/SavedKeys.h"

namespace game {
namespace {

using testing::LevelPopupTest;

// Puts the target popup on a real engine screen and compares the globals it fills, such as LPTIME
// and TARGETVALUE, with the labels and columns it draws. What the popup depends on, like Prison_No
// or a saved key, is set before ShowTargets runs. Frames are then stepped by hand to time the move
// to the kitchen. The last test goes in through the level popup and its Play button instead.
class TargetPopup : public LevelPopupTest {
 protected:
  // A fresh overlay showing the target popup of the level, as Play leaves it.
  PopupManager* ShowTargets(int level) {
    // The screen is made once per test and shared, so the later calls of a 20-play loop only add
    // another overlay to it.
    if (!screen_) ShowOverlay("LevelScreen", 5);
    PopupManager* overlay = PopupManager::create();
    screen_->addChild(overlay, 5);
    LEVEL_NO = level;
    Park(*overlay->LevelLayer);
    overlay->TargetLayer->setPosition(0, 0);
    overlay->Show_Target_Popup(level);
    return overlay;
  }
  float ColumnX(PopupManager& overlay, int column) {
    return overlay.TargetIcon[column]->position().x - Gen.GetCenter(overlay.TargetPanel).x;
  }
};

TEST_F(TargetPopup, LevelOneHasCoinsAndThirtyTwoToFortySeconds) {
  // One play shows a single value from the range, so the popup is set up 20 times and the limits
  // are checked on each.
  for (int play = 0; play < 20; ++play) {
    PopupManager* overlay = ShowTargets(1);
    EXPECT_GE(TARGETVALUE[1][TARGET_COINS], 30);
    EXPECT_LE(TARGETVALUE[1][TARGET_COINS], 40);
    EXPECT_GE(LPTIME, 32);
    EXPECT_LE(LPTIME, 40);
    EXPECT_EQ(overlay->TargetAmount[3]->string(), "00:" + std::to_string(LPTIME));
    EXPECT_EQ(overlay->TargetAmount[1]->string(), std::to_string(TARGETVALUE[1][TARGET_COINS]));
    EXPECT_EQ(overlay->TargetCaption[1]->string(), LanguageText("Coins"));
    EXPECT_EQ(RECIPETYPE3, 0);
    // Columns 1 and 3 sit 200 apart around the panel's centre, while the unused column 2 is hidden
    // by a scale of 0.
    EXPECT_FLOAT_EQ(ColumnX(*overlay, 1), -100);
    EXPECT_FLOAT_EQ(ColumnX(*overlay, 3), 100);
    EXPECT_FLOAT_EQ(overlay->TargetCaption[2]->scale(), 0.0f);
    EXPECT_FLOAT_EQ(overlay->TargetTag[1]->scale(), 1.0f);
  }
}

TEST_F(TargetPopup, LevelFiftyLastsTenToElevenMinutes) {
  for (int play = 0; play < 20; ++play) {
    PopupManager* overlay = ShowTargets(50);
    EXPECT_GE(LPTIME, 600);
    EXPECT_LE(LPTIME, 660);
    char shown[32];
    // Both parts get two digits: 605 s reads 10:05 and the longest time, 660 s, reads 11:00.
    std::snprintf(shown, sizeof shown, "%02d:%02d", LPTIME / 60, LPTIME % 60);
    EXPECT_EQ(overlay->TargetAmount[3]->string(), shown);
  }
}

TEST_F(TargetPopup, AKeepCleanTargetShowsNoAmount) {
  PopupManager* overlay = ShowTargets(7);
  EXPECT_EQ(overlay->TargetCaption[1]->string(), LanguageText("Don't use dustbin"));
  EXPECT_FLOAT_EQ(overlay->TargetTag[1]->scale(), 0.0f);
  EXPECT_EQ(TARGETVALUE[7][TARGET_NO_DUSTBIN], 0);
}

TEST_F(TargetPopup, AFoodTargetInTheSecondPrisonNamesTheDish) {
  Prison_No = 2;
  // Saved before the popup is shown; the 3 in this key comes back in RECIPETYPE3 and in the
  // picture name.
  engine().store().setBool(keys::AllFoodUnlocked(2, 3), true);
  PopupManager* overlay = ShowTargets(15);
  EXPECT_EQ(RECIPETYPE3, 3);
  EXPECT_EQ(overlay->TargetIcon[2]->pictureName(), "25_6_19_VKT_CP_level_food3.png");
  EXPECT_EQ(overlay->TargetCaption[2]->string(), LanguageText("Food"));
  EXPECT_GE(TARGETVALUE[15][TARGET_COINS], 150);
  EXPECT_LE(TARGETVALUE[15][TARGET_COINS], 190);
  EXPECT_GT(TARGETVALUE[15][TARGET_FOOD], 0);
  EXPECT_EQ(overlay->TargetAmount[2]->string(), std::to_string(TARGETVALUE[15][TARGET_FOOD]));
  EXPECT_FLOAT_EQ(ColumnX(*overlay, 1), -200);
  EXPECT_FLOAT_EQ(ColumnX(*overlay, 2), 0);
  EXPECT_FLOAT_EQ(ColumnX(*overlay, 3), 200);
}

TEST_F(TargetPopup, ThePanelPopsInAfterATenthOfASecond) {
  PopupManager* overlay = ShowTargets(1);
  frames(6);
  EXPECT_FLOAT_EQ(overlay->TargetPanel->scale(), 0.0f);
  seconds(0.5f);
  EXPECT_FLOAT_EQ(overlay->TargetPanel->scale(), 1.0f);
}

TEST_F(TargetPopup, TheKitchenIsBuilt2Point6SecondsLaterAndFadesInOverOneSecond) {
  auto kitchen = RecordKitchen("PlayArea");
  ShowOverlay("LevelScreen", 5);
  const std::uint64_t opened = director().frameCount();
  PopupManager* overlay = ShowTargets(3);
  overlay->Show_Target_Popup(3);  // the road to the kitchen is taken once
  // One frame short of 2.6 x 60 = 156, so this step and the next pin the build to an exact frame.
  frames(155);
  EXPECT_EQ(kitchensBuilt_, 0);
  frames(1);
  ASSERT_EQ(kitchensBuilt_, 1);
  EXPECT_EQ(kitchenBuiltAtFrame_ - opened, 156u);  // 2.6 s of 1/60 s frames
  EXPECT_TRUE(director().inTransition());
  EXPECT_EQ(RunningLayerClass(), "HostScreen");
  EXPECT_EQ(director().runningScene()->children().front()->name(), "PlayArea");
  frames(59);
  EXPECT_TRUE(director().inTransition());
  frames(1);
  EXPECT_FALSE(director().inTransition());
  // The popup was shown twice, so a second kitchen would turn up within these 5 s.
  seconds(5);
  EXPECT_EQ(kitchensBuilt_, 1);
}

TEST_F(TargetPopup, TheSecondPrisonOpensItsOwnKitchen) {
  auto first = RecordKitchen("PlayArea");
  Prison_No = 2;
  ShowTargets(4);
  // 2.7 s is 162 frames, past the build at frame 156. Only a kitchen named PlayArea is recorded,
  // so the count stays 0 and the scene's first child tells which one opened.
  seconds(2.7f);
  EXPECT_EQ(kitchensBuilt_, 0);
  EXPECT_EQ(director().runningScene()->children().front()->name(), "CP_PlayArea");
}

TEST_F(TargetPopup, APrisonWithoutAKitchenStaysOnThePopup) {
  auto kitchen = RecordKitchen("PlayArea");
  Prison_No = 3;
  PopupManager* overlay = ShowTargets(4);
  // Longer than the 2.6 s wait plus the 1.0 s fade, so a kitchen on its way would have arrived.
  seconds(4);
  EXPECT_EQ(kitchensBuilt_, 0);
  EXPECT_FALSE(director().inTransition());
  EXPECT_EQ(overlay->TargetLayer->position(), engine::Vec2(0, 0));
}

TEST_F(TargetPopup, PlayLeadsToTheKitchenWithTheBoostsChosen) {
  auto kitchen = RecordKitchen("PlayArea");
  Save("Grocery", 50);
  Save("BOOSTITEMPURCHASE4", 2);
  OpenLevelPopup(12);
  TapNode("BoostButton4");
  seconds(1.0f);
  // Read just before the tap, so the 72 + 156 = 228 frames count from it; the 4 s below are 240
  // frames and cover them.
  const std::uint64_t tapped = director().frameCount();
  TapNode("PlayButton");
  seconds(4);
  ASSERT_EQ(kitchensBuilt_, 1);
  EXPECT_EQ(kitchenBuiltAtFrame_ - tapped, 72u + 156u);  // 1.2 s to the targets, 2.6 s on them
  EXPECT_EQ(LEVEL_NO, 12);
  EXPECT_TRUE(ISBOOSTACTIVE[4]);
  EXPECT_EQ(Saved("BOOSTITEMPURCHASE4"), 2) << "the kitchen consumes the boost";
  EXPECT_GE(LPTIME, TARGETTIME[12][1]);
  EXPECT_LE(LPTIME, TARGETTIME[12][2]);
}

}  // namespace
}  // namespace game
