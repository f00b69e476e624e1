// The booster popup: boosts bought for diamonds, the shop when diamonds are
// short, and the owned counts kept right while a boost is selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Label.h"
#include "game/LevelPopupFixture.h"

namespace game {
namespace {

using engine::Vec2;
using testing::LevelPopupTest;

class BoosterPopup : public LevelPopupTest {
 protected:
  // The level popup of level 6 with boost 1 out of stock, its booster popup
  // opened from it and ready (0.5 s panel, 0.4 s close button).
  PopupManager* OpenBooster(int diamonds) {
    Save("Diamond", diamonds);
    Save("BOOSTITEMPURCHASE1", 0);
    PopupManager* overlay = OpenLevelPopup(6);
    TapNode("BoostButton1");
    EXPECT_TRUE(overlay->BoosterOpen);
    seconds(1.0f);
    return overlay;
  }
  std::vector<std::string> OverlayOrder(PopupManager& overlay) {
    std::vector<std::string> names;
    for (const auto& child : overlay.children()) names.push_back(child->name());
    return names;
  }
  static int Index(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
  }
};

TEST_F(BoosterPopup, ShowsThePricesAndTheSavedStock) {
  Save("BOOSTITEMPURCHASE3", 4);
  PopupManager* overlay = OpenBooster(0);
  const char* prices[] = {"", "10", "7", "4", "5"};
  for (int boost = 1; boost <= 4; ++boost) EXPECT_EQ(Text("BoostPrice" + std::to_string(boost)), prices[boost]);
  EXPECT_EQ(Text("OwnedCount3"), "4");
  EXPECT_EQ(overlay->BoosterClose->opacity(), 255);
}

TEST_F(BoosterPopup, BuyingWithTenDiamondsAddsOneBoost) {
  PopupManager* overlay = OpenBooster(10);
  TapNode("BuyButton1");
  EXPECT_EQ(Saved("Diamond"), 0);
  EXPECT_EQ(overlay->DiamondLabel->string(), "00");
  EXPECT_EQ(Saved("BOOSTITEMPURCHASE1"), 1);
  EXPECT_EQ(OnDisk("BOOSTITEMPURCHASE1"), 1);
  EXPECT_EQ(TOTALBOOSTITEM[1], 1);
  EXPECT_EQ(Text("OwnedCount1"), "1");
  EXPECT_EQ(Text("BoostCount1"), "1");
  EXPECT_TRUE(overlay->BoosterOpen);
  EXPECT_FALSE(overlay->ShopOpen);
}

TEST_F(BoosterPopup, BuyingWithNineDiamondsOpensTheShopAboveItWithTheTopBarAboveBoth) {
  PopupManager* overlay = OpenBooster(9);
  TapNode("BuyButton1");
  EXPECT_EQ(Saved("Diamond"), 9);
  EXPECT_EQ(Saved("BOOSTITEMPURCHASE1"), 0);
  EXPECT_TRUE(overlay->ShopOpen);
  EXPECT_EQ(PURCHASE_POPUP_ITEM, CURRENCY_DIAMONDS);
  EXPECT_EQ(overlay->ShopTitle->string(), LanguageText("Diamond Purchase"));
  seconds(0.5f);
  const std::vector<std::string> order = OverlayOrder(*overlay);
  EXPECT_LT(Index(order, "BoosterLayer"), Index(order, "ShopLayer"));
  EXPECT_LT(Index(order, "ShopLayer"), Index(order, "TopBarLayer"));
  TapNode("BuyButton2");  // behind the open shop
  EXPECT_EQ(Saved("BOOSTITEMPURCHASE2"), 0);
}

TEST_F(BoosterPopup, ItsButtonsWaitForTheOpeningAndStopAtTheClose) {
  Save("Diamond", 100);
  Save("BOOSTITEMPURCHASE1", 0);
  PopupManager* overlay = OpenLevelPopup(6);
  TapNode("BoostButton1");
  seconds(0.8f);  // the close button is still growing
  TapNode("BuyButton4");
  EXPECT_EQ(Saved("Diamond"), 100);
  seconds(0.2f);
  TapNode("BoosterClose");
  TapNode("BuyButton4");
  TapNode("BoosterClose");
  EXPECT_EQ(Saved("Diamond"), 100);
  EXPECT_EQ(Played("Tap Button.mp3"), 2) << "the boost tap and one close";
  seconds(0.6f);
  EXPECT_TRUE(overlay->BoosterOpen);
  seconds(0.1f);
  EXPECT_FALSE(overlay->BoosterOpen);
  EXPECT_EQ(overlay->BoosterLayer->position(), ParkPosition);
  EXPECT_FALSE(overlay->BoostBusy->isVisible());
}

// A boost selected, the shop opened and closed by Play, then the booster
// popup opened from another boost: the selected boost's count stays one
// below its saved stock through a purchase and a cancel.
TEST_F(BoosterPopup, ASelectedBoostKeepsItsCountThroughAPurchase) {
  Save("Grocery", 0);
  Save("Diamond", 10);
  Save("BOOSTITEMPURCHASE1", 1);
  Save("BOOSTITEMPURCHASE2", 0);
  PopupManager* overlay = OpenLevelPopup(6);
  TapNode("BoostButton1");
  seconds(1.0f);
  TapNode("PlayButton");  // no grocery: the shop
  seconds(0.6f);
  TapNode("ShopClose");
  seconds(1.1f);
  ASSERT_FALSE(overlay->BoostBusy->isVisible());
  TapNode("BoostButton2");  // hidden, out of stock
  ASSERT_TRUE(overlay->BoosterOpen);
  EXPECT_EQ(TOTALBOOSTITEM[1], 0);
  seconds(1.0f);
  TapNode("BuyButton1");
  EXPECT_EQ(Saved("BOOSTITEMPURCHASE1"), 2);
  EXPECT_EQ(Text("BoostCount1"), "1");
  TapNode("BoosterClose");
  seconds(0.7f);
  TapNode("BoostCancel1");
  EXPECT_EQ(Text("BoostCount1"), "2");
  EXPECT_EQ(TOTALBOOSTITEM[1], 2);
  EXPECT_FALSE(ISBOOSTACTIVE[1]);
}

}  // namespace
}  // namespace game
