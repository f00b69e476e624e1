// Buying prison 2 on the chooser once its pack is present: 1500 coins, 25
// diamonds and 30 prison-1 stars, or an explanation of what is short.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PrisonSelectionFixture.h"
#include "game/shell/PopupManager.h"

namespace game::testing {
namespace {

// Takes the chooser through the purchase of prison 2, from the price popup to the level map, the
// shop or the title. SetPurse writes what the player owns, OpenPricePopup brings up the offer, and
// a tap on Yes, No or Back decides. The outcome is read from the saved coins, diamonds and
// PRISONLOCK2, so a refused or abandoned purchase must leave all three as they were.
class PrisonSelectionUnlockTest : public PrisonSelectionTest {
 protected:
  // The price popup open and ready, on a chooser whose pack is present.
  void OpenPricePopup() {
    MakePackPresent();
    Open();
    TapNode("Prison2HitBox");
    seconds(0.55f);
    ASSERT_EQ(Find("UnlockPopup")->opacity(), 254);
  }
  void SetPurse(int coins, int diamonds, int stars) {
    Save("Coins", coins);
    Save("Diamond", diamonds);
    // Clears stars left by an earlier case, which would otherwise add to the total. Then 29 stars
    // become nine levels with 3 and a tenth with 2, while 30 fill ten levels.
    SaveStars(50, 0);
    // `stars` spread over the first levels, three at most each.
    for (int level = 1; stars > 0; ++level, stars -= 3) Save("Level" + std::to_string(level) + "Star", std::min(3, stars));
  }
};

TEST_F(PrisonSelectionUnlockTest, ThePriceExactlyPaidOpensPrisonTwo) {
  SetPurse(1500, 25, 30);
  OpenPricePopup();
  EXPECT_TRUE(chooser_->Locked());
  TapNode("UnlockYes");
  EXPECT_EQ(Saved("Coins"), 0);
  EXPECT_EQ(Saved("Diamond"), 0);
  EXPECT_TRUE(SavedBool("PRISONLOCK2"));
  EXPECT_FALSE(Shown("Prison2Badge"));
  // Bought this way, the map is built by 0.55 s and running by 1.15 s, whereas the car ride needs
  // about 4.1 s.
  seconds(0.55f);
  EXPECT_EQ(Prison_No, 2);
  EXPECT_EQ(Openings("LevelScreen"), 1);
  seconds(0.6f);
  EXPECT_EQ(RunningScreen(), "LevelScreen");
  EXPECT_EQ(Find("PoliceCar"), nullptr);  // no car ride
}

TEST_F(PrisonSelectionUnlockTest, EachShortfallShowsItsItemAndOkLeadsToTheShop) {
  struct Case {
    int coins, diamonds, stars;
    std::vector<std::pair<const char*, float>> items;  // name and x, in order
    int shop;  // the shop's currency afterwards, 0 for no shop
  };
  // Items are centred on x = 315: two stand 70 to each side of it, three are 145 apart. Missing
  // diamonds decide the shop even when coins are short too, and missing stars alone open none, as
  // stars are not sold there.
  const Case cases[] = {
      {1499, 25, 30, {{"ShortCoins", 315}}, CURRENCY_COINS},
      {1500, 24, 30, {{"ShortDiamonds", 315}}, CURRENCY_DIAMONDS},
      {1500, 25, 29, {{"ShortStars", 315}}, 0},
      {1499, 24, 30, {{"ShortCoins", 245}, {"ShortDiamonds", 385}}, CURRENCY_DIAMONDS},
      {1499, 25, 29, {{"ShortCoins", 245}, {"ShortStars", 385}}, CURRENCY_COINS},
      {0, 0, 0, {{"ShortCoins", 170}, {"ShortDiamonds", 315}, {"ShortStars", 460}}, CURRENCY_DIAMONDS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.diamonds) + " diamonds, " +
                 std::to_string(c.stars) + " stars");
    SetPurse(c.coins, c.diamonds, c.stars);
    // A value that no case expects from the shop, so a case without one can show that it was left
    // untouched.
    PURCHASE_POPUP_ITEM = CURRENCY_GROCERY;
    OpenPricePopup();
    TapNode("UnlockYes");
    seconds(1.05f);
    EXPECT_EQ(Find("ExplainPopup")->opacity(), 253);
    EXPECT_FLOAT_EQ(Find("ExplainPopup")->scaleX(), 1);
    std::vector<engine::Node*> shown;
    // The popup has other children too; tag 1001 marks the items added for this shortfall, and OK
    // must remove them again.
    for (const auto& child : Find("ExplainPopup")->children())
      if (child->tag() == 1001) shown.push_back(child.get());
    ASSERT_EQ(shown.size(), c.items.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i]->name(), c.items[i].first);
      EXPECT_FLOAT_EQ(shown[i]->position().x, c.items[i].second);
      EXPECT_FLOAT_EQ(shown[i]->position().y, 125);
    }
    EXPECT_EQ(Saved("Coins"), c.coins);
    EXPECT_EQ(Saved("Diamond"), c.diamonds);
    EXPECT_FALSE(SavedBool("PRISONLOCK2"));

    TapNode("ExplainOk");
    seconds(0.55f);
    EXPECT_EQ(Find("ExplainPopup")->getChildByTag(1001), nullptr);
    EXPECT_FALSE(chooser_->Locked());
    EXPECT_EQ(Find("ExplainText")->opacity(), 255);
    EXPECT_EQ(chooser_->Overlay()->ShopOpen, c.shop != 0);
    EXPECT_EQ(PURCHASE_POPUP_ITEM, c.shop != 0 ? c.shop : CURRENCY_GROCERY);
  }
}

TEST_F(PrisonSelectionUnlockTest, StarsAreCountedWhenYesIsTapped) {
  SetPurse(1500, 25, 0);
  OpenPricePopup();
  // Ten levels with 3 stars reach the 30 needed while the popup is already open, so a total taken
  // at opening would still refuse.
  SaveStars(10, 3);
  TapNode("UnlockYes");
  EXPECT_TRUE(SavedBool("PRISONLOCK2"));
  EXPECT_EQ(LvlStar[10], 3);
}

TEST_F(PrisonSelectionUnlockTest, NoClosesThePopupAndFreesTheChooserLater) {
  // More than the price in all three, so nothing but the No can keep the purchase from happening.
  SetPurse(5000, 100, 150);
  OpenPricePopup();
  TapNode("UnlockNo");
  TapNode("UnlockYes");  // the popup is no longer ready
  seconds(0.4f);
  EXPECT_TRUE(chooser_->Locked());
  seconds(0.15f);
  EXPECT_FALSE(chooser_->Locked());
  EXPECT_FLOAT_EQ(Find("UnlockPopup")->scaleX(), 0);
  EXPECT_EQ(Find("UnlockBackdrop")->opacity(), 0);
  EXPECT_EQ(Saved("Coins"), 5000);
  EXPECT_FALSE(SavedBool("PRISONLOCK2"));
}

TEST_F(PrisonSelectionUnlockTest, BackWhileAPopupIsOpenLeavesWithoutPaying) {
  SetPurse(1500, 25, 30);
  OpenPricePopup();
  engine().input().keyReleased(engine::KeyCode::Back);
  // The purse covers the price exactly, so this tap would pay if the popup still listened after
  // Back.
  TapNode("UnlockYes");
  seconds(1.1f);
  EXPECT_EQ(RunningScreen(), "MainScreen");
  EXPECT_EQ(Saved("Coins"), 1500);
  EXPECT_FALSE(SavedBool("PRISONLOCK2"));
  EXPECT_EQ(Openings("MainScreen"), 1);
}

}  // namespace
}  // namespace game::testing
