// The shop on the overlay's ShopLayer: for the currency PURCHASE_POPUP_ITEM
// names, a free amount for a rewarded video watched to the end, and three
// tabs to switch between coins, diamonds and grocery.
#include <array>

#include "engine/content/Label.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/LanguageText.h"
#include "game/shell/PopupManager.h"
#include "game/shell/PopupParts.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

using popup::NamedLabel;
using popup::NamedSprite;
using popup::NumberedName;
using popup::WithNumber;

// The two positions share their x, so the panel slides straight down by 700 to open and back up to
// close.
constexpr engine::Vec2 kPanelAbove{512, 1034};
constexpr engine::Vec2 kPanelShown{512, 334};
constexpr engine::Color3 kTitleColour{255, 198, 128};
// Indexed by tab number, with element 0 as filler: coins sit 130 to the left, diamonds in the
// middle, grocery 130 to the right.
constexpr std::array<float, 4> kTabOffsetX{0, -130, 0, 130};
// Above the top bar, which SET_TOPBAR adds at depth 1; the shop's resting depth of 0 lies below
// it.
constexpr int kRaisedDepth = 2;

// Shorter than the slide: the layer drops back behind the top bar 0.1 s before the panel reaches
// its place.
constexpr float kRaiseSeconds = 0.4f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kLeaveWait = 0.5f;
// Counted from the tap. The panel starts to leave at 0.5 s, the layer is raised at 0.6 s, and the
// slide ends at 1.0 s.
constexpr float kCloseRaise = 0.6f;

// What the shop shows for a currency; the title's scale by display language
// 1..8 (element language - 1).
struct ShopPage {
  // Title and button are LanguageText keys, not finished text; item is a "%d" pattern that the
  // shop fills with 1.
  const char* title;
  const char* button;
  const char* item;
  const char* icon;
  std::array<float, 8> titleScale;
};
// Page 0 is empty so that a currency's value is its index; the rows must keep the order of
// CurrencyKind.
constexpr std::array<ShopPage, 4> kPages{{
    {},
    {"Coin Purchase", "Watch Ad for free coins", "25_6_19_VKT_ppcoin%d.png", "25_6_19_VKT_coin_label.png",
     {1.0f, 0.9f, 1.0f, 1.0f, 1.0f, 0.75f, 0.95f, 1.0f}},
    {"Diamond Purchase", "Watch Ad for free diamonds", "25_6_19_VKT_ppdiamond%d.png", "25_6_19_VKT_diamond_label.png",
     {0.8f, 0.8f, 1.0f, 0.8f, 1.0f, 0.72f, 0.8f, 0.8f}},
    {"Grocery Purchase", "Watch Ad for free grocery", "25_6_19_VKT_ppgrocery%d.png", "25_6_19_VKT_grocery_label.png",
     {0.84f, 0.84f, 1.0f, 1.0f, 0.7f, 0.5f, 0.5f, 0.6f}},
}};

// Any value but coins or diamonds shows the grocery page.
CurrencyKind ShownCurrency() {
  return PURCHASE_POPUP_ITEM == CURRENCY_COINS || PURCHASE_POPUP_ITEM == CURRENCY_DIAMONDS
             ? static_cast<CurrencyKind>(PURCHASE_POPUP_ITEM)
             : CURRENCY_GROCERY;
}

int OfferOf(CurrencyKind currency) {
  switch (currency) {
    case CURRENCY_COINS: return PopupManager::GetCoinValue(1);
    case CURRENCY_DIAMONDS: return PopupManager::GetDiamondValue(1);
    case CURRENCY_GROCERY: return PopupManager::GetGroceryValue(1);
  }
  return 0;
}

}  // namespace

// Hangs the item picture and the tabs on the panel, and the icon, amount and video button on the
// item. The title, amount and button text start empty; the closing call to Purchase_item_select
// fills them, so it must come after every node it touches.
void PopupManager::BuildShopPopup() {
  Gen.GetSprite(ShopLayer, 0, popup::kBackdrop, popup::kScreenCentre);
  ShopPanel = NamedSprite(ShopLayer, "ShopPanel", "25_6_19_VKT_Purchase_popup.png", kPanelAbove);
  const engine::Size panel = ShopPanel->contentSize();
  const engine::Vec2 centre = Gen.GetCenter(ShopPanel);
  ShopClose = NamedSprite(ShopPanel, "ShopClose", popup::kCloseButton, {panel.width - 25, panel.height - 40});
  ShopTitle = NamedLabel(ShopPanel, "ShopTitle", "", popup::kCaptionFont, {centre.x + 15, centre.y + 210}, 40,
                         kTitleColour);
  ShopTitle->enableBold();

  ShopItem = NamedSprite(ShopPanel, "ShopItem", WithNumber(kPages[CURRENCY_COINS].item, 1), {centre.x - 250, centre.y});
  const engine::Vec2 item = Gen.GetCenter(ShopItem);
  ShopIcon = NamedSprite(ShopItem, "ShopIcon", kPages[CURRENCY_COINS].icon, {item.x, item.y - 60});
  ShopAmount = NamedLabel(ShopItem, "ShopAmount", "", popup::kNumberFont,
                          {ShopIcon->position().x + 15, ShopIcon->position().y}, 40, popup::kWhite);
  ShopVideo = NamedSprite(ShopItem, "ShopVideo", WithNumber("25_6_19_VKT_ppbutton%d.png", 1), {item.x, item.y - 125});
  const engine::Vec2 button = Gen.GetCenter(ShopVideo);
  ShopVideoText = NamedLabel(ShopVideo, "ShopVideoText", "", popup::kCaptionFont, {button.x + 30, button.y}, 13,
                             popup::kBlack);
  ShopVideoText->enableBold();
  ShopVideoText->setLineSpacing(-5);
  // Language 2 gets a wider line that is then shrunk: 130 at scale 0.9 covers 117, close to the
  // 120 of the other languages.
  const bool wideText = ClampLanguage(LanNo) == 2;
  ShopVideoText->setDimensions({wideText ? 130.0f : 120.0f, 0});
  if (wideText) ShopVideoText->setScale(0.9f);

  for (int tab = CURRENCY_COINS; tab <= CURRENCY_GROCERY; ++tab) {
    const auto k = static_cast<std::size_t>(tab);
    ShopTab[k] = NamedSprite(ShopPanel, NumberedName("ShopTab", tab), WithNumber("25_6_19_VKT_pp_item%d.png", tab),
                             {centre.x + kTabOffsetX[k], centre.y - 220});
  }
  Purchase_item_select();
}

// Redraws the page from PURCHASE_POPUP_ITEM, so callers set that first. It changes texts, pictures
// and the title's scale but no open or ready flag, and can therefore run while the shop is hidden,
// as BuildShopPopup does.
void PopupManager::Purchase_item_select() {
  const CurrencyKind currency = ShownCurrency();
  const ShopPage& page = kPages[static_cast<std::size_t>(currency)];
  ShopTitle->setString(LanguageText(page.title));
  // The coin title in language 6, for example, reads element 5 and is drawn at 0.75.
  ShopTitle->setScale(page.titleScale[static_cast<std::size_t>(ClampLanguage(LanNo) - 1)]);
  ShopVideoText->setString(LanguageText(page.button));
  ShopItem->setPicture(WithNumber(page.item, 1));
  ShopIcon->setPicture(page.icon);
  ShopAmount->setString(std::to_string(OfferOf(currency)));
}

// Opens the shop on whatever page Purchase_item_select last drew. ShopOpen is set at once and
// blocks the top-bar icons, while ShopReady follows when the slide ends after 0.5 s; until then
// close, tabs and video ignore taps.
void PopupManager::ShowPurchasePopup() {
  // In front of the top bar while it slides in, then back among the popups.
  ShopLayer->setLocalDepth(kRaisedDepth);
  ShopLayer->runAction(engine::sequence(engine::delayTime(kRaiseSeconds),
                                        engine::callFunc([this] { ShopLayer->setLocalDepth(0); })));
  ShopOpen = true;
  ShopLayer->setPosition(0, 0);
  PlayPopupSound(kPopupOpenSound);
  ShopPanel->runAction(engine::sequence(engine::moveTo(kSlideSeconds, kPanelShown),
                                        engine::callFunc([this] { ShopReady = true; })));
}

// Row 4 of the touch table.
void PopupManager::TouchShopClose(engine::Vec2 designPoint) {
  if (!ShopReady || !TouchHits(ShopClose, designPoint)) return;
  ShopClose->runAction(PressPulse());
  // Cleared at the tap, not at the end of the slide, so a second tap cannot start a second
  // closing. ShopOpen stays set until the panel has gone, which keeps the top-bar icons blocked
  // meanwhile.
  ShopReady = false;
  PlayPopupSound(kPopupTapSound);
  // Runs on the layer beside the panel's own sequence; it must fire before that sequence ends,
  // since the last step there puts the depth back to 0.
  ShopLayer->runAction(engine::sequence(engine::delayTime(kCloseRaise),
                                        engine::callFunc([this] { ShopLayer->setLocalDepth(kRaisedDepth); })));
  ShopPanel->runAction(engine::sequence(
      engine::delayTime(kLeaveWait), engine::callFunc([] { PlayPopupSound(kPopupCloseSound); }),
      engine::moveTo(kSlideSeconds, kPanelAbove), engine::callFunc([this] {
        Park(*ShopLayer);
        ShopOpen = false;
        ShopLayer->setLocalDepth(0);
        // The level popup's boosts take taps again.
        BoostBusy->setVisible(false);
      })));
}

// Row 5 of the touch table.
void PopupManager::TouchShopTabs(engine::Vec2 designPoint) {
  for (int tab = CURRENCY_COINS; tab <= CURRENCY_GROCERY; ++tab) {
    engine::Sprite* button = ShopTab[static_cast<std::size_t>(tab)];
    // The tab of the page already shown is skipped. If PURCHASE_POPUP_ITEM holds none of the three
    // currencies, the grocery page is showing and all three tabs respond.
    if (!ShopReady || tab == PURCHASE_POPUP_ITEM || !TouchHits(button, designPoint)) continue;
    button->runAction(PressPulse());
    PlayPopupSound(kPopupTapSound);
    PURCHASE_POPUP_ITEM = tab;
    Purchase_item_select();
  }
}

// Row 6 of the touch table: the video pays the currency shown. Until it has
// closed, further taps do nothing.
void PopupManager::TouchShopVideo(engine::Vec2 designPoint) {
  // ShopReady keeps out taps during the slides, and VideoShowing those made while a video is up.
  if (!ShopReady || VideoShowing() || !TouchHits(ShopVideo, designPoint)) return;
  ShopVideo->runAction(PressPulse());
  PlayPopupSound(kPopupTapSound);
  // Asks for the currency on screen, which ShownCurrency resolves, rather than the raw
  // PURCHASE_POPUP_ITEM. The cast needs RewardKind to number the currencies as CurrencyKind does.
  // No amount is credited at this point.
  RequestRewardedVideo(static_cast<RewardKind>(ShownCurrency()));
}

}  // namespace game
