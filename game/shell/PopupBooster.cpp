// The booster popup on the overlay's BoosterLayer: the four boosts for
// diamonds, opened from the level popup when a boost is out of stock.
#include <array>
#include <limits>

#include "engine/content/Label.h"
#include "engine/core/Ease.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/LanguageText.h"
#include "game/shell/PopupManager.h"
#include "game/shell/PopupParts.h"
#include "game/shell/SavedKeys.h"

namespace game {
namespace {

using popup::NamedLabel;
using popup::NamedSprite;
using popup::NumberedName;

constexpr engine::Vec2 kPanelAt{512, 354};
constexpr engine::Color3 kTitleBrown{131, 58, 0};
constexpr engine::Color4 kTitleOutline{131, 58, 0, 150};
constexpr engine::Color4 kPriceOutline{0, 0, 0, 150};
constexpr float kTitleY = 585;
constexpr float kIconScale = 0.9f;
// The close button's opacity is the popup's lock: buying needs it at 255, and closing passes both
// values to OpacityLock.
constexpr std::uint8_t kCloseReady = 255;
constexpr std::uint8_t kCloseBusy = 254;

// One row of the popup per boost, top to bottom: buy button, owned-count
// icon, name and description.
struct BoosterRow {
  engine::Vec2 buy;
  engine::Vec2 icon;
  engine::Vec2 name;
  engine::Vec2 description;
};
// Element 0 is empty so that the boost number 1..4 is the index. The rows are placed by eye and
// not evenly spaced, so one cannot be computed from another.
constexpr std::array<BoosterRow, 5> kRows{{
    {},
    {{650, 460}, {72, 430}, {386, 500}, {395, 442}},
    {{650, 345}, {72, 315}, {386, 380}, {395, 322}},
    {{650, 227}, {72, 200}, {386, 260}, {395, 207}},
    {{650, 109}, {72, 80}, {386, 145}, {395, 95}},
}};

constexpr float kPanelGrow = 0.5f;
constexpr float kCloseGrow = 0.4f;
constexpr float kCloseWait = 0.15f;
constexpr float kPanelShrink = 0.5f;

int SavedStock(int boost) { return SaveStore().getInt(keys::BoostItemPurchase(boost)); }

// What the level popup counts as owned: the saved stock, less the one a
// selected boost will use.
int StockInHand(int boost) { return SavedStock(boost) - (ISBOOSTACTIVE[static_cast<std::size_t>(boost)] ? 1 : 0); }

}  // namespace

// Captions take their language here, once; ShowBoosterPopup refreshes only the owned counts. The
// panel starts at scale 0, and its children grow and shrink with it.
void PopupManager::BuildBoosterPopup() {
  Gen.GetSprite(BoosterLayer, 0, popup::kBackdrop, popup::kScreenCentre);
  BoosterPanel = NamedSprite(BoosterLayer, "BoosterPanel", "25_6_19_VKT_bstp_popup.png", kPanelAt);
  BoosterPanel->setScale(0);
  const engine::Size panel = BoosterPanel->contentSize();
  BoosterClose = NamedSprite(BoosterPanel, "BoosterClose", popup::kCloseButton,
                             {panel.width - 35, panel.height - 55});
  BoosterTitle = NamedLabel(BoosterPanel, "BoosterTitle", LanguageText("Booster"), popup::kCaptionFont,
                            {Gen.GetCenter(BoosterPanel).x, kTitleY}, 40, kTitleBrown);
  BoosterTitle->enableBold();
  BoosterTitle->enableOutline(kTitleOutline, 1);

  for (int boost = 1; boost <= 4; ++boost) {
    const auto k = static_cast<std::size_t>(boost);
    const BoosterRow& row = kRows[k];
    BuyButton[k] = NamedSprite(BoosterPanel, NumberedName("BuyButton", boost), "25_6_19_VKT_bstp_btn.png", row.buy);
    const engine::Vec2 button = Gen.GetCenter(BuyButton[k]);
    // The label keeps the price read now, while TouchBuyButtons and BuyBoost ask GetBoosterValue
    // again at each purchase. It hangs under the button and so follows the button's press
    // animation.
    engine::Label* price = NamedLabel(BuyButton[k], NumberedName("BoostPrice", boost),
                                      std::to_string(GetBoosterValue(boost)), popup::kPriceFont,
                                      {button.x + 25, button.y + 5}, 35, popup::kWhite);
    price->enableOutline(kPriceOutline, 2);

    BoosterIcon[k] = NamedSprite(BoosterPanel, NumberedName("BoosterIcon", boost), "25_6_19_VKT_bstp_no.png", row.icon);
    BoosterIcon[k]->setScale(kIconScale);
    OwnedCount[k] = NamedLabel(BoosterIcon[k], NumberedName("OwnedCount", boost), "0", popup::kPriceFont,
                               Gen.GetCenter(BoosterIcon[k]), 20, popup::kBlack);

    engine::Label* name = NamedLabel(BoosterPanel, NumberedName("BoosterName", boost),
                                     LanguageText(popup::kBoostNames[k]), popup::kCaptionFont, row.name, 30,
                                     popup::kBoostBrown);
    name->enableBold();
    name->setScale(popup::BoostNameScale());
    engine::Label* description =
        NamedLabel(BoosterPanel, NumberedName("BoosterText", boost), LanguageText(popup::BoostDescriptionKey(boost)),
                   popup::kCaptionFont, row.description, 20, popup::kBoostBrown);
    description->setDimensions({250, 0});
  }
}

void PopupManager::ShowBoosterPopup() {
  BoosterOpen = true;
  ShowBoosterCounts();
  BoosterLayer->setPosition(0, 0);
  BoosterClose->setScale(0);
  // Locks the popup while it opens. The panel takes 0.5 s and the close button 0.4 s after it, so
  // buying becomes possible about 0.9 s after this call.
  BoosterClose->setOpacity(kCloseBusy);
  // Drops a closing sequence that may still be running; its last step would park the layer that
  // was just shown.
  BoosterPanel->stopAllActions();
  BoosterPanel->setScale(0);
  PlayPopupSound(kPopupOpenSound);
  BoosterPanel->runAction(engine::sequence(
      engine::easeBackOut(engine::scaleTo(kPanelGrow, 1.0f)), engine::callFunc([this] {
        BoosterClose->runAction(engine::sequence(engine::easeBackOut(engine::scaleTo(kCloseGrow, 1.0f)),
                                                 engine::callFunc([this] { BoosterClose->setOpacity(kCloseReady); })));
      })));
}

void PopupManager::ShowBoosterCounts() {
  for (int boost = 1; boost <= 4; ++boost) {
    const auto k = static_cast<std::size_t>(boost);
    // Counts are taken afresh from the store each time, so a boost selected or used since the last
    // opening is reflected. With 3 saved and the boost active, 2 is shown.
    TOTALBOOSTITEM[k] = StockInHand(boost);
    OwnedCount[k]->setString(std::to_string(TOTALBOOSTITEM[k]));
  }
}

// Row 12 of the touch table.
void PopupManager::TouchBoosterClose(engine::Vec2 designPoint) {
  if (!TouchHits(BoosterClose, designPoint) || ShopOpen || !OpacityLock(*BoosterClose, kCloseReady, kCloseBusy)) return;
  PlayPopupSound(kPopupTapSound);
  BoosterClose->runAction(PressPulse());
  // Closing takes 0.15 + 0.5 = 0.65 s, and BoosterOpen stays true until then. The flag, the
  // parking and the hiding of BoostBusy wait for the end so that they do not cut the shrinking
  // short.
  BoosterPanel->runAction(engine::sequence(
      engine::delayTime(kCloseWait), engine::easeBackIn(engine::scaleTo(kPanelShrink, 0.0f)),
      engine::callFunc([this] {
        BoosterOpen = false;
        Park(*BoosterLayer);
        BoostBusy->setVisible(false);
      })));
}

// Row 13 of the touch table.
void PopupManager::TouchBuyButtons(engine::Vec2 designPoint) {
  for (int boost = 1; boost <= 4; ++boost) {
    engine::Sprite* button = BuyButton[static_cast<std::size_t>(boost)];
    // An open shop lies over these buttons, so ShopOpen turns their taps away. The opacity is only
    // compared here, not changed, which lets several purchases follow one another without closing
    // the popup.
    if (!TouchHits(button, designPoint) || ShopOpen || BoosterClose->opacity() != kCloseReady) continue;
    PlayPopupSound(kPopupTapSound);
    button->runAction(PressPulse());
    // A balance equal to the price is enough: 10 diamonds buy a boost that costs 10 and leave 0.
    if (SaveStore().getInt(keys::kDiamond) >= GetBoosterValue(boost)) {
      BuyBoost(boost);
      continue;
    }
    // The shop over the booster popup, and the top bar over the shop.
    if (TopBarLayer) TopBarLayer->setLocalDepth(2);
    ShopLayer->setLocalDepth(1);
    ShowPurchasePopup();
    // Purchase_item_select takes no argument, so the currency the player is short of is put in the
    // global before the call.
    PURCHASE_POPUP_ITEM = CURRENCY_DIAMONDS;
    Purchase_item_select();
  }
}

// Does not check the balance; the caller must have compared it with the price first.
void PopupManager::BuyBoost(int boost) {
  const auto k = static_cast<std::size_t>(boost);
  DIAMOND_DECREMENT(GetBoosterValue(boost));
  auto& store = SaveStore();
  const int saved = SavedStock(boost);
  // At the largest int, adding 1 would overflow, which is undefined for signed numbers, so the
  // stock stays there.
  store.setInt(keys::BoostItemPurchase(boost), saved < std::numeric_limits<int>::max() ? saved + 1 : saved);
  store.flush();
  // Read back through StockInHand so that a selected boost is still subtracted: 2 saved becomes 3,
  // and with the boost active the labels show 2.
  TOTALBOOSTITEM[k] = StockInHand(boost);
  OwnedCount[k]->setString(std::to_string(TOTALBOOSTITEM[k]));
  // BoostCount is not part of this popup, yet shows the same stock, so it is updated along with
  // OwnedCount.
  BoostCount[k]->setString(std::to_string(TOTALBOOSTITEM[k]));
}

}  // namespace game
