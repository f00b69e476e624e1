// The shop: its pages, tabs, opening and closing, and the rewarded video
// that pays the currency shown, only when watched to the end.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Label.h"
#include "game/PopupTestScreen.h"
#include "game/platform/RewardCallbacks.h"

namespace game {
namespace {

using engine::Vec2;
using testing::PopupTest;

class Shop : public PopupTest {
 protected:
  // The shop on a menu screen with a top bar, opened on `currency` as the
  // screens open it, and ready after its 0.5 s slide.
  PopupManager* OpenShop(int currency, bool waitUntilReady = true) {
    Save("Coins", 1000);
    Save("Diamond", 5);
    Save("Grocery", 20);
    PopupManager* overlay = ShowOverlay("LevelScreen", 5);
    overlay->SET_TOPBAR();
    // The order matters: the currency is set first, Purchase_item_select fills in the title,
    // pictures and amount from it, and then the shop is shown.
    PURCHASE_POPUP_ITEM = currency;
    overlay->Purchase_item_select();
    overlay->ShowPurchasePopup();
    if (waitUntilReady) seconds(0.6f);
    return overlay;
  }
};

TEST_F(Shop, OpensOnTheCurrencyAskedFor) {
  PopupManager* overlay = OpenShop(CURRENCY_DIAMONDS, false);
  EXPECT_TRUE(overlay->ShopOpen);
  // Open and ready are separate states: the shop counts as open from the first moment but takes no
  // taps until the slide has ended.
  EXPECT_FALSE(overlay->ShopReady);
  EXPECT_EQ(overlay->ShopLayer->position(), Vec2(0, 0));
  EXPECT_EQ(overlay->ShopTitle->string(), LanguageText("Diamond Purchase"));
  EXPECT_EQ(overlay->ShopVideoText->string(), LanguageText("Watch Ad for free diamonds"));
  EXPECT_EQ(overlay->ShopItem->pictureName(), "25_6_19_VKT_ppdiamond1.png");
  EXPECT_EQ(overlay->ShopIcon->pictureName(), "25_6_19_VKT_diamond_label.png");
  EXPECT_EQ(overlay->ShopAmount->string(), "10");
  EXPECT_FLOAT_EQ(overlay->ShopTitle->scale(), 0.8f);
  seconds(0.6f);
  EXPECT_TRUE(overlay->ShopReady);
  EXPECT_NEAR(overlay->ShopPanel->position().y, 334, 1e-3);
}

TEST_F(Shop, TheTitleScalesWithTheLanguage) {
  LanNo = 8;
  PopupManager* overlay = OpenShop(CURRENCY_GROCERY, false);
  EXPECT_EQ(overlay->ShopTitle->string(), LanguageText("Grocery Purchase"));
  // 0.6 in language 8, against 0.8 for the title in the test above.
  EXPECT_FLOAT_EQ(overlay->ShopTitle->scale(), 0.6f);
  PURCHASE_POPUP_ITEM = 7;  // anything else shows grocery too
  overlay->Purchase_item_select();
  EXPECT_EQ(overlay->ShopAmount->string(), "10");
  EXPECT_EQ(overlay->ShopItem->pictureName(), "25_6_19_VKT_ppgrocery1.png");
}

TEST_F(Shop, ButtonsWaitForTheSlideIn) {
  PopupManager* overlay = OpenShop(CURRENCY_COINS, false);
  // 0.3 s is inside the 0.5 s slide, so neither the video nor the close button may answer yet.
  seconds(0.3f);
  TapNode("ShopVideo");
  TapNode("ShopClose");
  EXPECT_EQ(bridge().videosShown(), 0);
  EXPECT_TRUE(overlay->ShopOpen);
}

TEST_F(Shop, ATabSwitchesTheCurrencyAndTheShownTabDoesNothing) {
  PopupManager* overlay = OpenShop(CURRENCY_COINS);
  TapNode("ShopTab1");
  EXPECT_EQ(Played("Tap Button.mp3"), 0);
  TapNode("ShopTab3");
  EXPECT_EQ(PURCHASE_POPUP_ITEM, CURRENCY_GROCERY);
  EXPECT_EQ(overlay->ShopTitle->string(), LanguageText("Grocery Purchase"));
  // Changing the tab swaps the contents in place. There is no new slide, so the shop stays ready.
  EXPECT_TRUE(overlay->ShopReady);
}

TEST_F(Shop, CloseSlidesItAwayAndFreesTheLevelPopupsBoosts) {
  PopupManager* overlay = OpenShop(CURRENCY_COINS);
  // Set by hand to stand for a level popup whose boosts are held. Closing the shop has to release
  // them, or they would stay blocked.
  overlay->BoostBusy->setVisible(true);
  TapNode("ShopClose");
  EXPECT_FALSE(overlay->ShopReady);
  TapNode("ShopVideo");
  EXPECT_EQ(bridge().videosShown(), 0);
  // The shop counts as open through the slide out: still so at 0.9 s, and closed and parked by 1.1
  // s.
  seconds(0.9f);
  EXPECT_TRUE(overlay->ShopOpen);
  seconds(0.2f);
  EXPECT_FALSE(overlay->ShopOpen);
  EXPECT_EQ(overlay->ShopLayer->position(), ParkPosition);
  EXPECT_EQ(overlay->ShopLayer->localDepth(), 0);
  EXPECT_FALSE(overlay->BoostBusy->isVisible());
  EXPECT_EQ(Played("ZoomOut1.mp3"), 1);
}

struct VideoCase {
  const char* name;
  // Used both as the tab's number in the node name and as the currency it shows.
  int tab;
  const char* key;
  int paid;
};

class ShopVideoTest : public Shop, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(ShopVideoTest, AWatchedVideoPaysTheTabsCurrencyAndASkippedOneNothing) {
  const VideoCase& c = GetParam();
  // Opens on a different currency from the one tested, because a tap on the tab already shown does
  // nothing and would leave the switch untested.
  PopupManager* overlay = OpenShop(c.tab == CURRENCY_COINS ? CURRENCY_GROCERY : CURRENCY_COINS);
  TapNode(("ShopTab" + std::to_string(c.tab)).c_str());
  const int before = Saved(c.key);

  bridge().settings().videoOutcome = VideoOutcome::ClosedEarly;
  TapNode("ShopVideo");
  frames(3);
  EXPECT_EQ(Saved(c.key), before) << "skipped";
  // A video nobody asked for after the skipped one pays nothing either.
  RewardCompleted();
  // The skipped video must have cleared its request. If it were still waiting, these two callbacks
  // would pay it.
  RewardClosed();
  frames(3);
  EXPECT_EQ(Saved(c.key), before) << "not asked for";

  bridge().settings().videoOutcome = VideoOutcome::WatchedToEnd;
  TapNode("ShopVideo");
  EXPECT_TRUE(overlay->ShopOpen);
  EXPECT_TRUE(overlay->ShopReady);
  frames(2);
  EXPECT_EQ(Saved(c.key), before + c.paid);
  // Thirty more frames show that the reward is paid once. The video count of 2 covers the skipped
  // and the watched one, since the bare callbacks show none.
  frames(30);
  EXPECT_EQ(Saved(c.key), before + c.paid);
  EXPECT_EQ(bridge().videosShown(), 2);
}

INSTANTIATE_TEST_SUITE_P(Tabs, ShopVideoTest,
                         ::testing::Values(VideoCase{"Coins", CURRENCY_COINS, "Coins", 100},
                                           VideoCase{"Diamonds", CURRENCY_DIAMONDS, "Diamond", 10},
                                           VideoCase{"Grocery", CURRENCY_GROCERY, "Grocery", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shop, TheVideoButtonIgnoresTapsUntilItsVideoHasClosed) {
  bridge().settings().videoOutcome = VideoOutcome::Pending;
  PopupManager* overlay = OpenShop(CURRENCY_COINS);
  TapNode("ShopVideo");
  TapNode("ShopVideo");
  EXPECT_EQ(bridge().videosShown(), 1);
  // Watched to the end, so 1000 + 100 = 1100, and the button is free again for the next tap.
  bridge().FinishVideo(true);
  frames(2);
  EXPECT_EQ(Saved("Coins"), 1100);
  TapNode("ShopVideo");
  EXPECT_EQ(bridge().videosShown(), 2);
  // The outcome is still Pending, so the second video stays open at the end of the test.
  EXPECT_TRUE(overlay->VideoShowing());
}

TEST_F(Shop, TheTopBarOpensItOnTheIconsCurrency) {
  PopupManager* overlay = ShowOverlay("LevelScreen", 5);
  overlay->SET_TOPBAR();
  // The icon does the work of OpenShop here: it picks the currency, fills the shop and shows it.
  TapNode("GroceryIcon");
  EXPECT_TRUE(overlay->ShopOpen);
  EXPECT_EQ(overlay->ShopTitle->string(), LanguageText("Grocery Purchase"));
  seconds(0.6f);
  EXPECT_TRUE(overlay->ShopReady);
}

}  // namespace
}  // namespace game
