// The level popup: stars and locks, the boosts' selection, Play for grocery
// with the refill restarted, and the free play for a rewarded video.
#include <gtest/gtest.h>

#include "engine/content/Label.h"
#include "game/LevelPopupFixture.h"
#include "game/shell/RealTimeClocks.h"

namespace game {
namespace {

using engine::Vec2;
using testing::LevelPopupTest;

// Played once when a level starts, whether by Play or by a watched video, so its count tells how
// often a start happened.
constexpr const char* kScoreSound = "25_6_19_VKT_Score_IncrementSFX.mp3";

class LevelPopup : public LevelPopupTest {
 protected:
  bool Shown(const char* name) { return Find(name)->isVisible(); }
  // Writes the saved stock, not TOTALBOOSTITEM. The tests call it before they open the popup,
  // which then shows the amount.
  void SetStock(int boost, int stock) { Save("BOOSTITEMPURCHASE" + std::to_string(boost), stock); }
};

TEST_F(LevelPopup, OpensWithTheSavedStarsAndTheEntranceInTurn) {
  Save("Level3Star", 2);
  PopupManager* overlay = ShowOverlay("LevelScreen", 5);
  LEVEL_NO = 3;
  // The popup is shown directly, with no time run, so that the entrance can be followed from zero.
  overlay->ShowLevelPopup(3);
  EXPECT_TRUE(overlay->LevelPopupOpen);
  EXPECT_EQ(overlay->LevelLayer->position(), Vec2(0, 0));
  EXPECT_EQ(overlay->StarStrip->pictureName(), "25_6_19_VKT_lpst2.png");
  EXPECT_EQ(overlay->LevelTitle->string(), LanguageText("Level") + " 3");
  seconds(0.15f);
  EXPECT_FALSE(overlay->BoostButton[1]->isVisible()) << "boost 1 pops in at 0.2 s";
  // This makes 0.25 s: past boost 1's start at 0.2 s but before boost 2's. After 1.4 s more the
  // four boosts and both buttons have arrived.
  seconds(0.1f);
  EXPECT_TRUE(overlay->BoostButton[1]->isVisible());
  EXPECT_FALSE(overlay->BoostButton[2]->isVisible());
  seconds(1.4f);
  for (int boost = 1; boost <= 4; ++boost) EXPECT_FLOAT_EQ(overlay->BoostButton[boost]->scale(), 1.0f);
  EXPECT_FLOAT_EQ(overlay->PlayButton->position().y, 70);
  EXPECT_FLOAT_EQ(overlay->VideoButton->position().y, 70);
}

TEST_F(LevelPopup, TheSecondPrisonReadsItsOwnStars) {
  // A decoy: with Prison_No at 2 the stars for level 4 come from ALLLvlStar24. Reading this key
  // instead would give the picture for 1 star, not 3.
  Save("Level4Star", 1);
  Save("ALLLvlStar24", 3);
  Prison_No = 2;
  PopupManager* overlay = OpenLevelPopup(4);
  EXPECT_EQ(overlay->StarStrip->pictureName(), "25_6_19_VKT_lpst3.png");
}

TEST_F(LevelPopup, BoostsAreLockedOnLevelsOneToFive) {
  PopupManager* five = OpenLevelPopup(5);
  // A second overlay goes on the same screen, so the levels on both sides of the limit, 5 and 6,
  // can be compared while both popups exist.
  PopupManager* six = PopupManager::create();
  screen_->addChild(six, 5);
  six->ShowLevelPopup(6);
  for (int boost = 1; boost <= 4; ++boost) {
    EXPECT_TRUE(five->BoostLock[boost]->isVisible());
    EXPECT_FALSE(six->BoostLock[boost]->isVisible());
  }
}

TEST_F(LevelPopup, ALockedBoostShowsTheBubbleAndChangesNothing) {
  // With stock in hand, the refusal below can come from the lock alone. An empty stock would lead
  // to the booster popup on an unlocked level.
  SetStock(2, 3);
  PopupManager* overlay = OpenLevelPopup(5);
  TapNode("BoostButton2");
  EXPECT_TRUE(overlay->BoostBusy->isVisible());
  EXPECT_EQ(overlay->LockText->string(), LanguageText("Unlock at Level") + " :- 6");
  seconds(0.5f);
  EXPECT_FLOAT_EQ(overlay->LockBubble->scale(), 1.0f);
  TapNode("BoostButton3");  // refused while the bubble shows
  // The bubble still stands at boost 2's button, offset by (5, 60). Had the tap on boost 3 been
  // accepted, it would have moved there.
  EXPECT_EQ(overlay->LockBubble->position(), overlay->BoostButton[2]->position() + Vec2(5, 60));
  // The bubble has come and gone within 1.2 s, and BoostBusy goes with it, which lets the boosts
  // take taps again.
  seconds(0.7f);
  EXPECT_FLOAT_EQ(overlay->LockBubble->scale(), 0.0f);
  EXPECT_FALSE(overlay->BoostBusy->isVisible());
  EXPECT_FALSE(ISBOOSTACTIVE[2]);
  EXPECT_EQ(TOTALBOOSTITEM[2], 3);
  EXPECT_FALSE(overlay->BoosterOpen);
}

TEST_F(LevelPopup, SelectingLowersTheStockInMemoryOnlyAndCancelRestoresIt) {
  SetStock(2, 1);
  PopupManager* overlay = OpenLevelPopup(6);
  EXPECT_EQ(Text("BoostCount2"), "1");
  TapNode("BoostButton2");
  EXPECT_TRUE(ISBOOSTACTIVE[2]);
  EXPECT_EQ(TOTALBOOSTITEM[2], 0);
  EXPECT_EQ(Text("BoostCount2"), "0");
  // The saved stock stays at 1 while memory says 0. Selecting a boost therefore costs nothing on
  // disk, and cancel has only the memory count to give back.
  EXPECT_EQ(Saved("BOOSTITEMPURCHASE2"), 1);
  for (int other : {1, 3, 4}) EXPECT_FALSE(overlay->BoostButton[other]->isVisible());
  EXPECT_FALSE(overlay->BoostCancel[2]->isVisible());
  // The chosen boost takes up to 0.9 s to reach the middle at x = 512, and its cancel button is
  // not shown before the move begins.
  seconds(0.9f);
  EXPECT_EQ(overlay->BoostButton[2]->position(), Vec2(512, 310));
  ASSERT_TRUE(overlay->BoostCancel[2]->isVisible());

  TapNode("BoostButton1");  // the place of a hidden boost: the popup is busy
  EXPECT_FALSE(ISBOOSTACTIVE[1]);

  TapNode("BoostCancel2");
  EXPECT_FALSE(ISBOOSTACTIVE[2]);
  EXPECT_EQ(TOTALBOOSTITEM[2], 1);
  EXPECT_EQ(Text("BoostCount2"), "1");
  EXPECT_EQ(Saved("BOOSTITEMPURCHASE2"), 1);
  // Cancel puts the button back at x = 382 at once, with no time run in between.
  EXPECT_EQ(overlay->BoostButton[2]->position(), Vec2(382, 310));
  EXPECT_FALSE(overlay->BoostBusy->isVisible());
  for (int boost = 1; boost <= 4; ++boost) EXPECT_TRUE(overlay->BoostButton[boost]->isVisible());
}

TEST_F(LevelPopup, ABoostOutOfStockOpensTheBoosterPopup) {
  SetStock(1, 0);
  PopupManager* overlay = OpenLevelPopup(6);
  // A stock of 0 is shown as a word instead of a number, and tapping it opens the booster popup
  // without selecting the boost.
  EXPECT_EQ(Text("BoostCount1"), "Buy");
  TapNode("BoostButton1");
  EXPECT_TRUE(overlay->BoosterOpen);
  EXPECT_EQ(overlay->BoosterLayer->position(), Vec2(0, 0));
  EXPECT_FALSE(ISBOOSTACTIVE[1]);
  EXPECT_TRUE(overlay->BoostBusy->isVisible());
}

// --- Play ---

struct PlayCase {
  const char* name;
  int grocery;
  bool starts;
  int left;
  // True when Play sets IFGROCINCVAL and writes a fresh time stamp. The test starts with no refill
  // running.
  bool refillRestarted;
};

class PlayTest : public LevelPopup, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayTest, PaysFiveGroceryOrOpensTheShopOnGrocery) {
  const PlayCase& c = GetParam();
  Save("Grocery", c.grocery);
  Save("INTGROCMIN", 77);  // a stamp Play must leave alone when it does not restart the refill
  // The arguments are day, hour, minute and second, in the order the INTGROC checks below read
  // them back.
  SetClock(10, 9, 30, 15);
  PopupManager* overlay = OpenLevelPopup(6);
  TapNode("PlayButton");
  EXPECT_EQ(Saved("Grocery"), c.left);
  EXPECT_EQ(overlay->GroceryLabel->string(), AmountText(c.left));
  EXPECT_EQ(overlay->ShopOpen, !c.starts);
  // A panel opacity of 254, one below full, is the sign that the level has been started. It is set
  // at once, well before the target popup appears.
  EXPECT_EQ(overlay->LevelPanel->opacity(), c.starts ? 254 : 255);
  EXPECT_EQ(SavedBool("IFGROCINCVAL"), c.refillRestarted);
  if (c.refillRestarted) {
    // For the case Five, 5 - 5 leaves 0 and the minutes come to 49 - 0 = 49.
    EXPECT_EQ(GROCINCMIN, 49 - c.left);
    EXPECT_EQ(Saved("INTGROCHOUR"), 9);
    EXPECT_EQ(Saved("INTGROCMIN"), 30);
    EXPECT_EQ(Saved("INTGROCSEC"), 15);
    EXPECT_EQ(Saved("INTGROCDAY"), 10);
  } else {
    EXPECT_EQ(Saved("INTGROCMIN"), 77);
  }
  if (!c.starts) {
    EXPECT_EQ(PURCHASE_POPUP_ITEM, CURRENCY_GROCERY);
    EXPECT_EQ(overlay->ShopTitle->string(), LanguageText("Grocery Purchase"));
  }

  seconds(1.15f);
  EXPECT_EQ(overlay->TargetLayer->position(), ParkPosition) << "the target popup waits 1.2 s";
  // 1.25 s after the tap, just past the 1.2 s wait. On a start the two popups change places; with
  // the shop opened instead, the level popup stays where it was.
  seconds(0.1f);
  EXPECT_EQ(overlay->TargetLayer->position(), c.starts ? Vec2(0, 0) : ParkPosition);
  EXPECT_EQ(overlay->LevelLayer->position(), c.starts ? ParkPosition : Vec2(0, 0));
  EXPECT_EQ(Played(kScoreSound), c.starts ? 1 : 0);
}

// One below the price, exactly the price, and far above it. Sixty pays as well, but the 55 left
// are enough that no refill is started.
INSTANTIATE_TEST_SUITE_P(Grocery, PlayTest,
                         ::testing::Values(PlayCase{"Four", 4, false, 4, false}, PlayCase{"Five", 5, true, 0, true},
                                           PlayCase{"Sixty", 60, true, 55, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelPopup, ASecondTapOnPlayIsIgnored) {
  Save("Grocery", 20);
  OpenLevelPopup(6);
  TapNode("PlayButton");
  TapNode("PlayButton");
  // One payment: 20 - 5 = 15. A second accepted tap would leave 10.
  EXPECT_EQ(Saved("Grocery"), 15);
}

TEST_F(LevelPopup, PlayAndTheVideoWaitWhileTheShopOrTheBoosterPopupIsOpen) {
  Save("Grocery", 20);
  SetStock(1, 0);
  PopupManager* overlay = OpenLevelPopup(6);
  TapNode("BoostButton1");
  ASSERT_TRUE(overlay->BoosterOpen);
  TapNode("PlayButton");
  TapNode("VideoButton");
  // 20 would have covered the price, so the open booster popup is what holds Play back.
  EXPECT_EQ(Saved("Grocery"), 20);
  EXPECT_EQ(bridge().videosShown(), 0);
}

// Play keeps refill time already earned: a running refill keeps the used
// part of its minute, and a pause in the kitchen keeps Play's stamp.
TEST_F(LevelPopup, PlayKeepsTheUsedPartOfARunningRefillMinute) {
  Save("Grocery", 45);
  engine().store().setBool("IFGROCINCVAL", true);
  IFGROCINCVAL = true;
  GROCINCSEC = 20;  // the level map's countdown: 20 s to the next unit
  GroceryCountdownKnown = true;
  SetClock(10, 9, 30, 15);
  OpenLevelPopup(6);
  TapNode("PlayButton");
  EXPECT_EQ(Saved("INTGROCMIN"), 30);
  // With 20 s to go, 40 s of the minute are used. The stamp is set 40 s before 9:30:15, which is
  // 9:29:35, written as minute 30 and second -25. A negative second is therefore a valid stamp.
  EXPECT_EQ(Saved("INTGROCSEC"), 15 + 20 - 60);
  // 45 - 5 = 40 is left, so 49 - 40 = 9.
  EXPECT_EQ(GROCINCMIN, 9);

  SetClock(10, 9, 33, 15);  // three minutes of kitchen later the app pauses and comes back
  PauseClocks(engine().store(), LocalNow());
  EXPECT_EQ(Saved("INTGROCSEC"), -25) << "the pause keeps Play's stamp";
  ResumeClocks(engine().store(), LocalNow());
  // From 9:29:35 to 9:33:15 is 3 min 40 s, which gives three whole units: 40 + 3 = 43.
  EXPECT_EQ(Saved("Grocery"), 43);
}

TEST_F(LevelPopup, ARunningRefillWithNoCountdownYetKeepsItsStamp) {
  Save("Grocery", 30);
  engine().store().setBool("IFGROCINCVAL", true);
  Save("INTGROCHOUR", 8);
  Save("INTGROCMIN", 50);
  Save("INTGROCSEC", 5);
  Save("INTGROCDAY", 10);
  // GroceryCountdownKnown is not set here, so Play can't tell how much of the minute is used. It
  // takes the 5 grocery and leaves the running stamp of 8:50:05 alone.
  OpenLevelPopup(6);
  TapNode("PlayButton");
  EXPECT_EQ(Saved("Grocery"), 25);
  EXPECT_EQ(Saved("INTGROCHOUR"), 8);
  EXPECT_EQ(Saved("INTGROCMIN"), 50);
  EXPECT_EQ(Saved("INTGROCSEC"), 5);
}

// --- the free play ---

TEST_F(LevelPopup, AWatchedVideoStartsTheLevelWithoutGrocery) {
  // Below the price of 5, so Play would have opened the shop. The video starts the level and
  // leaves the 3 untouched, and with nothing spent no refill begins.
  Save("Grocery", 3);
  PopupManager* overlay = OpenLevelPopup(6);
  TapNode("VideoButton");
  EXPECT_EQ(bridge().videosShown(), 1);
  frames(2);
  EXPECT_EQ(overlay->LevelPanel->opacity(), 254);
  seconds(1.3f);
  EXPECT_EQ(overlay->TargetLayer->position(), Vec2(0, 0));
  EXPECT_EQ(Saved("Grocery"), 3);
  EXPECT_FALSE(SavedBool("IFGROCINCVAL"));
}

TEST_F(LevelPopup, ASkippedVideoStartsNothingAndTheButtonWorksAgain) {
  Save("Grocery", 3);
  bridge().settings().videoOutcome = VideoOutcome::ClosedEarly;
  PopupManager* overlay = OpenLevelPopup(6);
  TapNode("VideoButton");
  frames(2);
  EXPECT_EQ(overlay->LevelPanel->opacity(), 255);
  // The request must be dropped with the skipped video. If it stayed, a later video could start
  // the level for it.
  EXPECT_EQ(overlay->PendingReward, REWARD_NONE);
  seconds(2);
  EXPECT_EQ(overlay->TargetLayer->position(), ParkPosition);
  TapNode("VideoButton");
  EXPECT_EQ(bridge().videosShown(), 2);
}

TEST_F(LevelPopup, TheVideoButtonIgnoresTapsUntilItsVideoHasClosed) {
  // Pending keeps the video open until FinishVideo is called, so the second tap falls while it is
  // still showing.
  bridge().settings().videoOutcome = VideoOutcome::Pending;
  PopupManager* overlay = OpenLevelPopup(6);
  TapNode("VideoButton");
  frames(1);
  TapNode("VideoButton");
  EXPECT_EQ(bridge().videosShown(), 1);
  EXPECT_TRUE(overlay->VideoShowing());
  bridge().FinishVideo(false);
  frames(2);
  EXPECT_FALSE(overlay->VideoShowing());
  TapNode("VideoButton");
  EXPECT_EQ(bridge().videosShown(), 2);
}

TEST_F(LevelPopup, AVideoWatchedAfterPlayDoesNotStartTheLevelTwice) {
  Save("Grocery", 10);
  bridge().settings().videoOutcome = VideoOutcome::Pending;
  auto kitchen = RecordKitchen();
  OpenLevelPopup(6);
  TapNode("VideoButton");
  TapNode("PlayButton");
  bridge().FinishVideo(true);
  // Long enough for a second start to reach the kitchen too. Grocery falls by one price, 10 - 5 =
  // 5, and the late reward adds neither a sound nor a kitchen.
  seconds(5);
  EXPECT_EQ(Saved("Grocery"), 5);
  EXPECT_EQ(Played(kScoreSound), 1);
  EXPECT_EQ(kitchensBuilt_, 1);
}

}  // namespace
}  // namespace game
