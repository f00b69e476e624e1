// The overlay's currency top bar and the operations that change the saved
// coins, diamonds and grocery.
#include <array>
#include <string_view>

#include "engine/content/Label.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/PopupManager.h"
#include "game/shell/Saturating.h"
#include "game/shell/SavedKeys.h"

namespace game {

// One row of the table behind every currency operation here. The key names the saved amount, the
// names and picture build the top bar, and the two member pointers say which sprite and label of
// the manager belong to the currency.
struct PopupManager::CurrencySlot {
  CurrencyKind kind;
  std::string_view key;
  const char* iconName;
  const char* iconFile;
  engine::Vec2 iconPosition;
  const char* labelName;
  const char* particle;
  // Pointers to members rather than to nodes: the table is static and shared, while the sprite and
  // label are reached through this->* and may still be null when the row is read.
  engine::Sprite* PopupManager::*icon;
  engine::Label* PopupManager::*label;
};

namespace {

constexpr const char* kTopBarFont = "25_6_19_VKT_TOPBARM_FONTFILE.TTF";
constexpr float kTopBarFontSize = 20;
constexpr int kTopBarLabelTag = 1;
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr const char* kRefillPlate = "25_6_19_VKT_TimerPan.png";
constexpr const char* kCreditSound = "25_6_19_VKT_ScoreBox_SFX.mp3";
constexpr int kCreditParticleDepth = 10;
constexpr float kCreditParticleSeconds = 0.4f;

// The shop's video offer and the boosts' prices.
constexpr int kVideoCoins = 100;
constexpr int kVideoDiamonds = 10;
constexpr int kVideoGrocery = 10;
// Element 0 is a filler so that a boost's number is its index; GetBoosterValue does not read it.
constexpr std::array kBoostPrices{0, 10, 7, 4};  // boosts 1..3; any other costs 5
constexpr int kOtherBoostPrice = 5;

}  // namespace

// In the order in which the top-bar icons are tested for a tap.
const PopupManager::CurrencySlot& PopupManager::SlotOf(CurrencyKind kind) {
  // Rows must follow the order of CurrencyKind, because the index is the distance from
  // CURRENCY_COINS: coins give 0, diamonds 1, grocery 2.
  static const std::array<CurrencySlot, 3> slots{{
      {CURRENCY_COINS, keys::kCoins, "CoinIcon", "25_6_19_VKT_TOPBARM_COIN.png", {350, 725}, "CoinLabel",
       "25_6_19_VKT_Coin_EventParticle.plist", &PopupManager::CoinIcon, &PopupManager::CoinLabel},
      {CURRENCY_DIAMONDS, keys::kDiamond, "DiamondIcon", "25_6_19_VKT_TOPBARM_DIAMOND.png", {545, 725},
       "DiamondLabel", "25_6_19_VKT_Diamond_EventParticle.plist", &PopupManager::DiamondIcon,
       &PopupManager::DiamondLabel},
      {CURRENCY_GROCERY, keys::kGrocery, "GroceryIcon", "25_6_19_VKT_TOPBARM_GROCERY.png", {740, 725},
       "GroceryLabel", "25_6_19_VKT_Glocery_EventParticle.plist", &PopupManager::GroceryIcon,
       &PopupManager::GroceryLabel},
  }};
  // The index is not checked, so a plain int has to be tested before it is cast, as
  // GET_TOTAL_VALUE does.
  return slots[static_cast<std::size_t>(kind - CURRENCY_COINS)];
}

// Builds the bar once, from the amounts saved at that moment. A later call returns at the first
// line and refreshes nothing; from then on ChangeCurrency keeps the labels current.
void PopupManager::SET_TOPBAR() {
  if (TopBarLayer) return;
  TopBarLayer = engine::Layer::create();
  TopBarLayer->setName("TopBarLayer");
  addChild(TopBarLayer, 1);

  for (CurrencyKind kind : {CURRENCY_COINS, CURRENCY_DIAMONDS, CURRENCY_GROCERY}) {
    const CurrencySlot& slot = SlotOf(kind);
    engine::Sprite* icon = Gen.GetSprite(TopBarLayer, 0, slot.iconFile, slot.iconPosition);
    icon->setName(slot.iconName);
    const engine::Vec2 centre = Gen.GetCenter(icon);
    engine::Label* label = Gen.createLabel(icon, AmountText(SaveStore().getInt(slot.key)), kTopBarFont, centre.x,
                                           centre.y + 2, kTopBarFontSize, kWhite, kTopBarLabelTag);
    label->setName(slot.labelName);
    // Storing the nodes in the manager's members is what lets ChangeCurrency and TouchTopBarIcons
    // find them later.
    this->*slot.icon = icon;
    this->*slot.label = label;
  }

  // Has to follow the loop, which sets GroceryIcon; the refill timer hangs below that icon and
  // starts hidden.
  const engine::Vec2 groceryCentre = Gen.GetCenter(GroceryIcon);
  RefillLabel = Gen.createLabel(GroceryIcon, "00:00", kTopBarFont, groceryCentre.x + 8, -10, kTopBarFontSize, kWhite,
                                kTopBarLabelTag);
  RefillLabel->setName("RefillLabel");
  RefillLabel->setVisible(false);
  Gen.GetSprite(RefillLabel, 0, kRefillPlate, Gen.GetCenter(RefillLabel), -1);
}

// The common path of all credits and spends; a spend is a negative delta. It does not refuse a
// spend, so whether the balance covers one is for the caller to settle beforehand.
void PopupManager::ChangeCurrency(const CurrencySlot& slot, int delta, bool effects) {
  auto& store = SaveStore();
  // Starts from the saved amount and not from the label's text, so it also works before the top
  // bar exists. With 250 saved and a delta of 100, 350 is shown and stored.
  const int amount = SaturatingAdd(store.getInt(slot.key), delta);
  engine::Label* label = this->*slot.label;
  if (label) label->setString(AmountText(amount));
  store.setInt(slot.key, amount);
  // The new amount is flushed before any effect starts, so the credit does not depend on the
  // particle or sound.
  store.flush();
  // The particle is attached to the label, so without a top bar a credit is saved silently, sound
  // included.
  if (!label || !effects) return;
  const engine::Vec2 centre = Gen.GetCenter(label);
  Gen.PlayParAny(label, slot.particle, centre, false, false, kCreditParticleDepth, kCreditParticleSeconds, 0);
  PlayPopupSound(kCreditSound);
}

void PopupManager::COIN_INCREMENT(int amount) { ChangeCurrency(SlotOf(CURRENCY_COINS), amount, true); }
void PopupManager::DIAMOND_INCREMENT(int amount, bool effects) {
  ChangeCurrency(SlotOf(CURRENCY_DIAMONDS), amount, effects);
}
void PopupManager::GROCERY_INCREMENT(int amount) { ChangeCurrency(SlotOf(CURRENCY_GROCERY), amount, true); }
// Callers pass the price as a positive number: 30 becomes a delta of -30. Spending shows no
// particle and plays no sound.
void PopupManager::COIN_DECREMENT(int amount) { ChangeCurrency(SlotOf(CURRENCY_COINS), -amount, false); }
void PopupManager::DIAMOND_DECREMENT(int amount) { ChangeCurrency(SlotOf(CURRENCY_DIAMONDS), -amount, false); }
void PopupManager::GROCERY_DECREMENT(int amount) { ChangeCurrency(SlotOf(CURRENCY_GROCERY), -amount, false); }

// Takes a plain int, so a number outside the three currencies answers 0 here instead of indexing
// past the table in SlotOf.
int PopupManager::GET_TOTAL_VALUE(int kind) {
  if (kind < CURRENCY_COINS || kind > CURRENCY_GROCERY) return 0;
  return SaveStore().getInt(SlotOf(static_cast<CurrencyKind>(kind)).key);
}

int PopupManager::GetCoinValue(int offer) { return offer == 1 ? kVideoCoins : 0; }
int PopupManager::GetDiamondValue(int offer) { return offer == 1 ? kVideoDiamonds : 0; }
int PopupManager::GetGroceryValue(int offer) { return offer == 1 ? kVideoGrocery : 0; }

// Boost 2 costs 7; boost 0, boost 4 and negative numbers all fall through to 5.
int PopupManager::GetBoosterValue(int boost) {
  return boost >= 1 && boost < static_cast<int>(kBoostPrices.size()) ? kBoostPrices[static_cast<std::size_t>(boost)]
                                                                      : kOtherBoostPrice;
}

// Row 1 of the touch table: a currency icon opens the shop on its currency,
// unless a popup or a panel of the screen below already covers the bar.
void PopupManager::TouchTopBarIcons(engine::Vec2 designPoint) {
  if (!TopBarLayer) return;
  for (CurrencyKind kind : {CURRENCY_COINS, CURRENCY_DIAMONDS, CURRENCY_GROCERY}) {
    // Tested again on every pass: a hit sets ShopOpen, so the next pass returns and one tap opens
    // the shop for one currency at most.
    if (freespinactive || ShopOpen || LanguageOpen || LevelPopupOpen || isSpineView || ISACHIVEPOPUP) return;
    engine::Sprite* icon = this->*SlotOf(kind).icon;
    if (!TouchHits(icon, designPoint)) continue;
    PlayPopupSound(kPopupTapSound);
    ShopOpen = true;
    icon->runAction(PressPulse());
    // The currency must be set before Purchase_item_select, which reads it to fill the panel, and
    // the panel is filled before it slides into view.
    PURCHASE_POPUP_ITEM = kind;
    Purchase_item_select();
    ShowPurchasePopup();
  }
}

}  // namespace game
