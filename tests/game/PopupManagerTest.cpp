/*
 * Checks the popup overlay as a whole: how it is built, its top bar, the currency operations and
 * the paying of rewarded videos. A test saves the amounts it needs, puts an overlay on a test
 * screen, acts on it, and then reads the store, the disk, the labels and the sounds played. Cases
 * that differ only in their data run through parameter tables. A video's reward goes from
 * RequestRewardedVideo through two global flags to the overlay, which pays on a later frame and
 * clears them, so those tests must run frames before they look.
 */
#include "game/shell/PopupManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content/Label.h"
#include "engine/content/ParticleSystem.h"
#include "game/PopupTestScreen.h"
#include "game/platform/RewardCallbacks.h"
#include "game/shell/GameState.h"

namespace game {
namespace {

using engine::Vec2;
using testing::PopupTest;

// Goes with the particles of a credit that shows effects; the two are checked together.
constexpr const char* kCreditSound = "25_6_19_VKT_ScoreBox_SFX.mp3";

int ParticlesUnder(engine::Node* node) {
  int count = 0;
  engine::visitInDrawOrder(*node, [&count](engine::Node& n) {
    // The cast gives null for nodes of another type, so the comparison adds 1 for a particle
    // system and 0 for the rest.
    count += dynamic_cast<engine::ParticleSystem*>(&n) != nullptr;
  });
  return count;
}

TEST(AmountTextTest, ALeadingZeroBelowTen) {
  EXPECT_EQ(AmountText(0), "00");
  EXPECT_EQ(AmountText(7), "07");
  // 9 and 10 sit on the two sides of the padding limit.
  EXPECT_EQ(AmountText(9), "09");
  EXPECT_EQ(AmountText(10), "10");
  EXPECT_EQ(AmountText(1250), "1250");
}

TEST(BoosterValueTest, PricesByBoost) {
  EXPECT_EQ(PopupManager::GetBoosterValue(1), 10);
  EXPECT_EQ(PopupManager::GetBoosterValue(2), 7);
  EXPECT_EQ(PopupManager::GetBoosterValue(3), 4);
  EXPECT_EQ(PopupManager::GetBoosterValue(4), 5);
  // 0 is no boost. It gets the fallback price, which is the same 5 as boost 4.
  EXPECT_EQ(PopupManager::GetBoosterValue(0), 5);
}

using PopupManagerTest = PopupTest;

TEST_F(PopupManagerTest, EveryPopupIsBuiltHiddenInItsDrawingOrder) {
  PopupManager* overlay = ShowOverlay("LevelScreen", 5);
  // The bar is asked for after the overlay exists, yet it has to come between BoosterLayer and
  // LanguageLayer, so that the language popup is drawn over it.
  overlay->SET_TOPBAR();
  std::vector<std::string> order;
  for (const auto& child : overlay->children()) order.push_back(child->name());
  EXPECT_EQ(order, (std::vector<std::string>{"ShopLayer", "LevelLayer", "TargetLayer", "ResultLayer", "BoosterLayer",
                                              "TopBarLayer", "LanguageLayer"}));
  // The language layer starts 768 up, a different place from the ParkPosition of the other popups.
  EXPECT_EQ(overlay->LanguageLayer->position(), Vec2(0, 768));
  for (engine::Layer* parked : {overlay->ShopLayer, overlay->LevelLayer, overlay->TargetLayer, overlay->ResultLayer,
                                overlay->BoosterLayer})
    EXPECT_EQ(parked->position(), ParkPosition) << parked->name();
  EXPECT_FLOAT_EQ(overlay->ResultPanel->scale(), 0.0f);
  EXPECT_EQ(overlay->PendingReward, REWARD_NONE);
  EXPECT_FALSE(overlay->ShopOpen || overlay->LanguageOpen || overlay->LevelPopupOpen || overlay->BoosterOpen);
}

TEST_F(PopupManagerTest, TheOverlayTakesTheScreensScaleAndLetsTouchesThrough) {
  PopupManager* overlay = ShowOverlay("LevelScreen", 5);
  // The overlay's own scale stays 1 because, as a child, it already gets the screen's 0.8. A scale
  // of its own would be applied on top of that.
  EXPECT_FLOAT_EQ(overlay->scaleX(), 1.0f);
  EXPECT_FLOAT_EQ(screen_->scaleX(), 0.8f);
  tap({512, 400});
  EXPECT_EQ(screen_->touches, 1);
}

TEST_F(PopupManagerTest, TheTopBarShowsTheSavedAmounts) {
  Save("Coins", 1000);
  Save("Diamond", 0);
  Save("Grocery", 7);
  PopupManager* overlay = ShowOverlay("LevelScreen", 5);
  // The labels are null until SET_TOPBAR runs, so code that relabels must allow for an overlay
  // without a bar.
  EXPECT_EQ(overlay->CoinLabel, nullptr);
  overlay->SET_TOPBAR();
  overlay->SET_TOPBAR();  // a second call builds no second bar
  // Six popup layers and one bar.
  EXPECT_EQ(overlay->children().size(), 7u);

  EXPECT_EQ(overlay->CoinIcon->position(), Vec2(350, 725));
  EXPECT_EQ(overlay->DiamondIcon->position(), Vec2(545, 725));
  EXPECT_EQ(overlay->GroceryIcon->position(), Vec2(740, 725));
  EXPECT_EQ(overlay->CoinLabel->string(), "1000");
  EXPECT_EQ(overlay->DiamondLabel->string(), "00");
  EXPECT_EQ(overlay->GroceryLabel->string(), "07");
  // The label hangs under its icon, so (80, 27) is measured from the icon and the text moves along
  // with it.
  EXPECT_EQ(overlay->CoinLabel->parent(), overlay->CoinIcon);
  EXPECT_EQ(overlay->CoinLabel->position(), Vec2(80, 27));
  EXPECT_EQ(overlay->CoinLabel->tag(), 1);

  EXPECT_FALSE(overlay->RefillLabel->isVisible());
  EXPECT_EQ(overlay->RefillLabel->string(), "00:00");
  EXPECT_EQ(overlay->RefillLabel->parent(), overlay->GroceryIcon);
  EXPECT_EQ(overlay->RefillLabel->position(), Vec2(88, -10));
  ASSERT_EQ(overlay->RefillLabel->childCount(), 1u);
  // A local depth of -1 puts this child behind the label's own text.
  EXPECT_EQ(overlay->RefillLabel->children().front()->localDepth(), -1);
}

// One currency operation on a screen with a top bar.
struct CurrencyCase {
  const char* name;
  const char* key;
  int before;
  std::function<void(PopupManager&)> operation;
  int after;
  const char* shown;
  // Whether the change comes with one particle system under the label and one credit sound.
  bool effects;
};

class CurrencyOperationTest : public PopupTest, public ::testing::WithParamInterface<CurrencyCase> {};

TEST_P(CurrencyOperationTest, SavesAtOnceAndRelabels) {
  const CurrencyCase& c = GetParam();
  Save(c.key, c.before);
  PopupManager* overlay = ShowOverlay("WheelSpine", 5);
  overlay->SET_TOPBAR();
  c.operation(*overlay);

  EXPECT_EQ(Saved(c.key), c.after);
  EXPECT_EQ(OnDisk(c.key), c.after) << "flushed at once";
  // The key is compared as a std::string because == on two char pointers would compare addresses,
  // not text.
  engine::Label* label = c.key == std::string("Coins")     ? overlay->CoinLabel
                         : c.key == std::string("Diamond") ? overlay->DiamondLabel
                                                           : overlay->GroceryLabel;
  EXPECT_EQ(label->string(), c.shown);
  EXPECT_EQ(ParticlesUnder(label), c.effects ? 1 : 0);
  EXPECT_EQ(Played(kCreditSound), c.effects ? 1 : 0);
}

// Grocery may pass fifty: 48 + 10 gives 58. In the last case 2147483600 + 100 would not fit in an
// int, so the amount stops at 2147483647. Decrements run without effects, and diamonds show them
// only when asked to.
INSTANTIATE_TEST_SUITE_P(
    Operations, CurrencyOperationTest,
    ::testing::Values(
        CurrencyCase{"CoinsUp", "Coins", 1000, [](PopupManager& o) { o.COIN_INCREMENT(100); }, 1100, "1100", true},
        CurrencyCase{"GroceryPastFifty", "Grocery", 48, [](PopupManager& o) { o.GROCERY_INCREMENT(10); }, 58, "58",
                     true},
        CurrencyCase{"DiamondsQuietly", "Diamond", 0, [](PopupManager& o) { o.DIAMOND_INCREMENT(10, false); }, 10, "10",
                     false},
        CurrencyCase{"DiamondsWithEffects", "Diamond", 5, [](PopupManager& o) { o.DIAMOND_INCREMENT(3, true); }, 8,
                     "08", true},
        CurrencyCase{"CoinsDown", "Coins", 40, [](PopupManager& o) { o.COIN_DECREMENT(30); }, 10, "10", false},
        CurrencyCase{"DiamondsDown", "Diamond", 10, [](PopupManager& o) { o.DIAMOND_DECREMENT(7); }, 3, "03", false},
        CurrencyCase{"GroceryDownToNothing", "Grocery", 5, [](PopupManager& o) { o.GROCERY_DECREMENT(5); }, 0, "00",
                     false},
        CurrencyCase{"NoOverflowPastTheLargestInt", "Coins", 2147483600,
                     [](PopupManager& o) { o.COIN_INCREMENT(100); }, 2147483647, "2147483647", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupManagerTest, WithoutATopBarTheAmountIsSavedSilently) {
  Save("Coins", 200);
  Save("Grocery", 3);
  PopupManager* overlay = ShowOverlay();
  // There are no labels to change here. The amount must still reach the disk, with neither
  // particles nor sound.
  overlay->COIN_INCREMENT(50);
  overlay->GROCERY_INCREMENT(2);
  EXPECT_EQ(OnDisk("Coins"), 250);
  EXPECT_EQ(OnDisk("Grocery"), 5);
  EXPECT_EQ(ParticlesUnder(overlay), 0);
  EXPECT_EQ(Played(kCreditSound), 0);
  EXPECT_EQ(PopupManager::GET_TOTAL_VALUE(CURRENCY_COINS), 250);
  // 4 is none of the three currencies, and the answer is 0.
  EXPECT_EQ(PopupManager::GET_TOTAL_VALUE(4), 0);
}

// --- the top bar's icons ---

struct IconCase {
  const char* icon;
  int item;
};

class TopBarIconTest : public PopupTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(TopBarIconTest, AnIconOpensTheShopOnItsCurrencyOnce) {
  PopupManager* overlay = ShowOverlay("LevelScreen", 5);
  overlay->SET_TOPBAR();
  // 0 is no currency, so a value found here after the tap was written by the icon.
  PURCHASE_POPUP_ITEM = 0;
  TapNode(GetParam().icon);
  EXPECT_TRUE(overlay->ShopOpen);
  EXPECT_EQ(PURCHASE_POPUP_ITEM, GetParam().item);
  EXPECT_EQ(Played(kPopupTapSound), 1);
  EXPECT_EQ(Find(GetParam().icon)->runningActionCount(), 1);
  EXPECT_EQ(screen_->touches, 1) << "the screen below gets the tap too";

  // Reset again, since a second accepted tap would write the same currency and pass unnoticed.
  PURCHASE_POPUP_ITEM = 0;
  TapNode(GetParam().icon);  // the shop is open now
  EXPECT_EQ(PURCHASE_POPUP_ITEM, 0);
  EXPECT_EQ(Played(kPopupTapSound), 1);
}

INSTANTIATE_TEST_SUITE_P(Icons, TopBarIconTest,
                         ::testing::Values(IconCase{"CoinIcon", 1}, IconCase{"DiamondIcon", 2},
                                           IconCase{"GroceryIcon", 3}),
                         [](const auto& info) { return std::string(info.param.icon); });

struct BlockCase {
  const char* name;
  // Puts one blocking state in place. Some cases set a flag on the overlay, others a global, which
  // is why those leave the parameter unnamed.
  std::function<void(PopupManager&)> block;
};

class TopBarBlockedTest : public PopupTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(TopBarBlockedTest, IconsDoNothingWhileSomethingCoversTheBar) {
  PopupManager* overlay = ShowOverlay("LevelScreen", 5);
  overlay->SET_TOPBAR();
  GetParam().block(*overlay);
  // Read after the block has run: the ShopOpen case sets this flag itself, so the check below asks
  // for no change and not for false.
  const bool shopWasOpen = overlay->ShopOpen;
  PURCHASE_POPUP_ITEM = 0;
  TapNode("DiamondIcon");
  EXPECT_EQ(PURCHASE_POPUP_ITEM, 0);
  EXPECT_EQ(overlay->ShopOpen, shopWasOpen);
  EXPECT_EQ(Played(kPopupTapSound), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, TopBarBlockedTest,
    ::testing::Values(BlockCase{"ShopOpen", [](PopupManager& o) { o.ShopOpen = true; }},
                      BlockCase{"LanguageOpen", [](PopupManager& o) { o.LanguageOpen = true; }},
                      BlockCase{"LevelPopupOpen", [](PopupManager& o) { o.LevelPopupOpen = true; }},
                      BlockCase{"FreeSpinPopup", [](PopupManager&) { freespinactive = true; }},
                      BlockCase{"AchievementsPopup", [](PopupManager&) { ISACHIVEPOPUP = true; }},
                      BlockCase{"WheelScreen", [](PopupManager&) { isSpineView = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupManagerTest, IconsNeedATopBar) {
  PopupManager* overlay = ShowOverlay("MainScreen", 5);
  // The place where the coin icon stands when there is a bar.
  tap({350, 725});
  EXPECT_FALSE(overlay->ShopOpen);
}

// --- rewarded videos ---

struct RewardCase {
  RewardKind reward;
  const char* key;
  int paid;
};

class RewardPaymentTest : public PopupTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardPaymentTest, AWatchedVideoPaysOnce) {
  Save("Coins", 1000);
  Save("Diamond", 0);
  Save("Grocery", 20);
  const int before = Saved(GetParam().key);
  PopupManager* overlay = ShowOverlay("LevelScreen", 5);
  overlay->SET_TOPBAR();
  // The video is shown at once, but the payment waits for the answer, which takes two frames to
  // arrive and be paid.
  overlay->RequestRewardedVideo(GetParam().reward);
  EXPECT_EQ(bridge().videosShown(), 1);
  EXPECT_EQ(Saved(GetParam().key), before) << "not before the activity answers";

  frames(2);  // the natives' bodies run, then the overlay pays
  EXPECT_EQ(Saved(GetParam().key), before + GetParam().paid);
  EXPECT_EQ(overlay->PendingReward, REWARD_NONE);
  EXPECT_FALSE(IS_REWARD_COMPLTED);
  EXPECT_FALSE(IS_REWARD_CLOSED);
  // A request that was not cleared, or flags left standing, would pay again during these frames.
  frames(60);
  EXPECT_EQ(Saved(GetParam().key), before + GetParam().paid);
  EXPECT_EQ(Saved("TOTALVIDEODONE"), 1);
}

INSTANTIATE_TEST_SUITE_P(Rewards, RewardPaymentTest,
                         ::testing::Values(RewardCase{REWARD_COINS, "Coins", 100},
                                           RewardCase{REWARD_DIAMONDS, "Diamond", 10},
                                           RewardCase{REWARD_GROCERY, "Grocery", 10}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(PopupManagerTest, AVideoNobodyAskedForPaysNothingAndIsUsedUp) {
  Save("Coins", 1000);
  ShowOverlay("LevelScreen", 5);
  // The callbacks run with no request before them. The overlay must clear both flags even so, or
  // they would still stand when the next video is asked for and pay for it unwatched.
  RewardCompleted();
  RewardClosed();
  frames(3);
  EXPECT_EQ(Saved("Coins"), 1000);
  EXPECT_FALSE(IS_REWARD_COMPLTED);
  EXPECT_FALSE(IS_REWARD_CLOSED);
}

TEST_F(PopupManagerTest, AVideoClosedEarlyPaysNothing) {
  Save("Coins", 1000);
  bridge().settings().videoOutcome = VideoOutcome::ClosedEarly;
  PopupManager* overlay = ShowOverlay("LevelScreen", 5);
  overlay->RequestRewardedVideo(REWARD_COINS);
  frames(3);
  EXPECT_EQ(Saved("Coins"), 1000);
  // The count of finished videos leaves out one that was closed early.
  EXPECT_EQ(Saved("TOTALVIDEODONE"), 0);
}

TEST_F(PopupManagerTest, WhileTheWheelShowsTheFlagsAreLeftForIt) {
  Save("Coins", 1000);
  // With the wheel showing, the overlay must neither pay nor clear the flags, even though it made
  // the request itself. Both are still true after three frames.
  isSpineView = true;
  PopupManager* overlay = ShowOverlay("WheelSpine", 5);
  overlay->RequestRewardedVideo(REWARD_COINS);
  frames(3);
  EXPECT_EQ(Saved("Coins"), 1000);
  EXPECT_TRUE(IS_REWARD_COMPLTED);
  EXPECT_TRUE(IS_REWARD_CLOSED);
}

TEST_F(PopupManagerTest, APaidFreePlayTakesNoGroceryAndOpensTheTargetPopup) {
  Save("Grocery", 3);
  LEVEL_NO = 6;
  PopupManager* overlay = ShowOverlay("LevelScreen", 5);
  overlay->LevelLayer->setPosition(0, 0);  // the level popup is showing
  overlay->RequestRewardedVideo(REWARD_FREE_PLAY);
  frames(2);
  EXPECT_EQ(Played("25_6_19_VKT_Score_IncrementSFX.mp3"), 1);
  EXPECT_EQ(overlay->TargetLayer->position(), ParkPosition);
  // The level has started, as the sound shows, but the popups change places only after the 1.2 s
  // wait. Grocery stays at 3 and no refill begins.
  seconds(1.2f);
  EXPECT_EQ(overlay->LevelLayer->position(), ParkPosition);
  EXPECT_EQ(overlay->TargetLayer->position(), Vec2(0, 0));
  EXPECT_EQ(Saved("Grocery"), 3);
  EXPECT_FALSE(SavedBool("IFGROCINCVAL"));
}

TEST_F(PopupManagerTest, EveryPictureSoundAndParticleItAsksForExists) {
  PopupManager* bar = ShowOverlay("LevelScreen", 5);
  bar->SET_TOPBAR();
  bar->COIN_INCREMENT(1);
  bar->DIAMOND_INCREMENT(1, true);
  bar->GROCERY_INCREMENT(1);
  for (int language = 1; language <= 8; ++language) {
    // Set before the overlay is created, so that its pictures are asked for in this language.
    // Eight languages with two star counts make 16 overlays.
    LanNo = language;
    for (int stars : {0, 3}) {
      PopupManager* overlay = PopupManager::create();
      screen_->addChild(overlay, 100);
      overlay->ShowLevelDone(1, 0, 1, 10, 0, stars);
    }
  }
  // Lets delayed sounds and pictures be asked for before the list of missing ones is read.
  seconds(5);
  for (const auto& sound : audio().filesPlayed(engine::AudioRecorder::Kind::PlayEffect))
    engine().files().fullPathForFilename(sound);  // a missing one is reported
  EXPECT_EQ(engine().missingAssets(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
