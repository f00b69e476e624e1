#pragma once
// The popup overlay: one layer a screen adds as a child (depth 5 on the menu
// screens, depth 100 in a kitchen at the level's end) that carries every
// popup of the meta-game, the currency top bar and the currency operations,
// and pays the rewarded videos that were asked for through it.
//
// Building it builds every popup hidden: each on its own layer, parked (the
// language popup's layer waits just above the screen). Back to front: shop,
// level popup, target popup, level-done popup, booster popup (all depth 0),
// the top bar (depth 1) and the language popup (depth 5).
//
// Its touch listener does not swallow: a tap on an open popup also reaches
// the screen below, which must ignore its own buttons while LanguageOpen,
// ShopOpen or LevelPopupOpen says a popup covers it.
//
// The currencies live only in the store ("Coins", "Diamond", "Grocery"):
// every operation reads the saved amount, changes it, saves and flushes at
// once, and relabels the top bar when there is one.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Action.h"
#include "game/shell/GameState.h"
#include "game/shell/LanguageText.h"
#include "game/shell/ScreenShape.h"

namespace engine {
class Label;
class ProgressBar;
class Scene;
class Sprite;
}  // namespace engine

namespace game {

// What the next rewarded video watched to the end pays for. Values 1..3 are
// the CurrencyKind of the shop's tab, stored unchanged by its video item.
enum RewardKind : int {
  REWARD_NONE = 0,
  REWARD_COINS = 1,      // COIN_INCREMENT(100)
  REWARD_DIAMONDS = 2,   // DIAMOND_INCREMENT(10, true)
  REWARD_GROCERY = 3,    // GROCERY_INCREMENT(10)
  REWARD_FREE_PLAY = 4,  // the level starts without grocery
};

// An amount as the top bar shows it: a leading "0" below 10 (7 shows 07).
std::string AmountText(int amount);

// The press animation of a tapped popup button: to 0.9 in 0.1 s, back to
// 1.0 in 0.1 s.
inline constexpr float kPressPulseSeconds = 0.2f;
engine::FiniteActionPtr PressPulse();

// Sounds the popups share, played once.
inline constexpr const char* kPopupTapSound = "Tap Button.mp3";
inline constexpr const char* kPopupOpenSound = "ZoomIn2.mp3";
inline constexpr const char* kPopupCloseSound = "ZoomOut1.mp3";
inline constexpr const char* kScoreIncrementSound = "25_6_19_VKT_Score_IncrementSFX.mp3";
// The level popup's panel: 255 takes taps, 254 while the level starts.
inline constexpr std::uint8_t kLevelPanelReady = 255;
inline constexpr std::uint8_t kLevelPanelStarting = 254;
void PlayPopupSound(const char* file);

// Whether a tap at a design point lands on the node: the point taken into
// the node's own space lies in its content box. A node at scale 0 (or under
// a parent at scale 0) is never hit, not even on its very centre.
bool TouchHits(const engine::Node* node, engine::Vec2 designPoint);

class PopupManager : public ScreenLayer, public LanguageLookups {
 public:
  // The overlay with every popup built hidden, or nullptr when the layer
  // cannot be built. Its node name is "PopupManager".
  static PopupManager* create();
  // A scene holding one overlay; nothing in the game opens it.
  static engine::Scene* createScene();

  // --- top bar and currencies ---
  // The three currency icons with their amounts and the hidden grocery
  // refill countdown. A second call changes nothing.
  void SET_TOPBAR();
  void COIN_INCREMENT(int amount);
  // The particle and the sound only when `effects` is true.
  void DIAMOND_INCREMENT(int amount, bool effects);
  void GROCERY_INCREMENT(int amount);
  // No effects, and no check of the balance: callers compare first.
  void COIN_DECREMENT(int amount);
  void DIAMOND_DECREMENT(int amount);
  void GROCERY_DECREMENT(int amount);
  // The saved "Coins", "Diamond" or "Grocery" for kind 1, 2, 3; else 0.
  static int GET_TOTAL_VALUE(int kind);
  // The shop's video offer for 1 (100 coins, 10 diamonds, 10 grocery).
  static int GetCoinValue(int offer);
  static int GetDiamondValue(int offer);
  static int GetGroceryValue(int offer);
  // A boost's price in diamonds: 10, 7, 4 for boosts 1..3, 5 otherwise.
  static int GetBoosterValue(int boost);

  // --- rewarded videos ---
  // Remembers what the video pays for and asks the activity to show one;
  // the payment follows on the first frame after it was watched to the end
  // and closed. The shop's and the level popup's video buttons call it.
  // A video closed early leaves nothing owed: the request is dropped.
  void RequestRewardedVideo(RewardKind reward);
  // A video asked for through this overlay has not closed yet; the video
  // buttons ignore taps meanwhile.
  bool VideoShowing() const { return videoShowing_; }
  // Play (paid or by video) has begun the road to the kitchen; the screen
  // below must not leave another way and lose the paid level.
  bool LevelStarting() const { return levelStarting_; }

  // --- the popups ---
  // The kitchens call this once, at the level's end; any later call does
  // nothing. Credits the coins (tips included) at once, won or lost; a win
  // (stars 1..3) also unlocks the next level and keeps the better stars.
  void ShowLevelDone(int minutes, int seconds, int served, int coins, int tips, int stars);
  // The level popup for a level 1..50: stars, boosts (locked on levels 1
  // to 5), Play for 5 grocery and the free play for a video. The level map
  // sets LEVEL_NO and clears ISBOOSTACTIVE first. Opened once per overlay.
  void ShowLevelPopup(int level);
  // The booster shop: the boosts for diamonds.
  void ShowBoosterPopup();
  // Fixes the level setup (targets, LPTIME, RECIPETYPE3), shows it and,
  // 2.6 s later, fades over to the current prison's kitchen. The kitchen is
  // opened at most once per overlay.
  void Show_Target_Popup(int level);
  // The shop on PURCHASE_POPUP_ITEM's currency (fill it with
  // Purchase_item_select); its video item pays that currency.
  void ShowPurchasePopup();
  void Purchase_item_select();
  void ShowLanguagePopup();

  // --- open flags, read by the screens below ---
  bool LanguageReady = false;
  bool ShopReady = false;
  bool LanguageOpen = false;
  bool ShopOpen = false;
  bool LevelPopupOpen = false;  // never cleared: the screen is replaced after it
  bool BoosterOpen = false;
  RewardKind PendingReward = REWARD_NONE;

  // --- layers of the popups ---
  engine::Layer* LanguageLayer = nullptr;
  engine::Layer* ShopLayer = nullptr;
  engine::Layer* LevelLayer = nullptr;
  engine::Layer* TargetLayer = nullptr;
  engine::Layer* ResultLayer = nullptr;
  engine::Layer* BoosterLayer = nullptr;

  // --- the language popup (on LanguageLayer; flags indexed by language 1..8) ---
  engine::Sprite* LanguageBackdrop = nullptr;
  engine::Sprite* LanguageClose = nullptr;
  std::array<engine::Sprite*, 9> LanguageFlag{};

  // --- the top bar (all null until SET_TOPBAR) ---
  engine::Layer* TopBarLayer = nullptr;
  engine::Sprite* CoinIcon = nullptr;
  engine::Sprite* DiamondIcon = nullptr;
  engine::Sprite* GroceryIcon = nullptr;
  engine::Label* CoinLabel = nullptr;
  engine::Label* DiamondLabel = nullptr;
  engine::Label* GroceryLabel = nullptr;
  // The level map shows it and writes the refill countdown into it.
  engine::Label* RefillLabel = nullptr;

  // --- the level popup (on LevelLayer; boost arrays are indexed 1..4) ---
  engine::Sprite* LevelPanel = nullptr;  // its opacity: 255 takes taps, 254 starting
  engine::Sprite* StarStrip = nullptr;
  engine::Label* LevelTitle = nullptr;
  std::array<engine::Sprite*, 5> BoostButton{};
  std::array<engine::Label*, 5> BoostName{};
  std::array<engine::Label*, 5> BoostText{};
  std::array<engine::Sprite*, 5> BoostCancel{};
  std::array<engine::Sprite*, 5> BoostLock{};
  std::array<engine::Sprite*, 5> BoostBadge{};
  std::array<engine::Label*, 5> BoostCount{};
  std::array<engine::Vec2, 5> BoostHome{};
  engine::Sprite* BoostBusy = nullptr;  // visible: no boost takes a tap
  engine::Sprite* LockBubble = nullptr;
  engine::Label* LockText = nullptr;
  engine::Sprite* PlayButton = nullptr;
  engine::Label* PlayText = nullptr;
  engine::Sprite* VideoButton = nullptr;
  engine::Label* VideoText = nullptr;

  // --- the booster popup (on BoosterLayer; arrays indexed 1..4) ---
  engine::Sprite* BoosterPanel = nullptr;
  engine::Sprite* BoosterClose = nullptr;  // its opacity 255: the buttons take taps
  engine::Label* BoosterTitle = nullptr;
  std::array<engine::Sprite*, 5> BuyButton{};
  std::array<engine::Sprite*, 5> BoosterIcon{};
  std::array<engine::Label*, 5> OwnedCount{};

  // --- the target popup (on TargetLayer; columns 1, 2 and 3 = the time) ---
  engine::Sprite* TargetShade = nullptr;
  engine::Sprite* TargetPanel = nullptr;
  engine::Label* TargetTitle = nullptr;
  std::array<engine::Label*, 4> TargetCaption{};
  std::array<engine::Sprite*, 4> TargetIcon{};
  std::array<engine::Sprite*, 4> TargetTag{};
  std::array<engine::Label*, 4> TargetAmount{};

  // --- the shop (on ShopLayer; tabs indexed by CurrencyKind 1..3) ---
  engine::Sprite* ShopPanel = nullptr;
  engine::Sprite* ShopClose = nullptr;
  engine::Label* ShopTitle = nullptr;
  engine::Sprite* ShopItem = nullptr;
  engine::Sprite* ShopIcon = nullptr;
  engine::Label* ShopAmount = nullptr;
  engine::Sprite* ShopVideo = nullptr;
  engine::Label* ShopVideoText = nullptr;
  std::array<engine::Sprite*, 4> ShopTab{};

  // --- the level-done popup ---
  engine::Sprite* ResultPanel = nullptr;
  std::array<engine::Sprite*, 4> ResultStar{};  // 1..3
  engine::Sprite* ResultBanner = nullptr;
  std::array<engine::Sprite*, 5> ResultIcon{};  // 1..4
  engine::ProgressBar* ResultBar = nullptr;
  engine::Label* ResultTitle = nullptr;
  engine::Sprite* ResultNext = nullptr;
  engine::Label* CoinCounter = nullptr;
  engine::Label* ServedText = nullptr;
  engine::Label* TimeText = nullptr;
  engine::Label* EarnedText = nullptr;
  int ResultCount = 0;

 protected:
  bool onTouchBegan(const engine::Touch& touch) override;
  void update(float dt) override;

 private:
  struct CurrencySlot;
  using TouchRow = void (PopupManager::*)(engine::Vec2 designPoint);

  static const CurrencySlot& SlotOf(CurrencyKind kind);

  bool Build();
  void PayPendingReward();
  void StartFreePlay();
  void ChangeCurrency(const CurrencySlot& slot, int delta, bool effects);

  // The build of each popup on its layer.
  void BuildLanguagePopup();
  void BuildShopPopup();
  void BuildLevelPopup();
  void BuildTargetPopup();
  void BuildLevelDonePopup();
  void BuildBoosterPopup();

  // The rows of the touch table, in the order they are tested; each one
  // checks its own hit and gates.
  void TouchTopBarIcons(engine::Vec2 designPoint);
  void TouchLanguageFlags(engine::Vec2 designPoint);
  void TouchLanguageClose(engine::Vec2 designPoint);
  void TouchShopClose(engine::Vec2 designPoint);
  void TouchShopTabs(engine::Vec2 designPoint);
  void TouchShopVideo(engine::Vec2 designPoint);
  void TouchBoostButtons(engine::Vec2 designPoint);
  void TouchBoostCancels(engine::Vec2 designPoint);
  void TouchPlayButton(engine::Vec2 designPoint);
  void TouchVideoButton(engine::Vec2 designPoint);
  void TouchResultNext(engine::Vec2 designPoint);
  void TouchBoosterClose(engine::Vec2 designPoint);
  void TouchBuyButtons(engine::Vec2 designPoint);
  static const TouchRow kTouchRows[];

  // The level popup's and booster popup's steps.
  void BuildBoost(int boost);
  void SelectBoost(int boost);
  void ShowLockBubble(int boost);
  void ShowBoostCount(int boost);
  void PayAndPlay();
  void OpenTargetsAfter(engine::Node& pressed);
  void ShowBoosterCounts();
  void BuyBoost(int boost);
  void OpenShopOn(CurrencyKind currency);

  // The target popup's steps.
  void FillTargetColumn(int level, int column, int kind);
  void PlaceTargetColumns(int targets);
  void DrawLevelTime(int level);
  void OpenKitchen();

  // The level-done popup's steps.
  void ShowResultTexts(int minutes, int seconds, int served, int coins, int tips);
  void RunResultAnimation(int stars, int coins);
  void CountCoins(int coins);
  void LeaveResult();

  bool levelDoneShown_ = false;
  bool targetsShown_ = false;
  bool levelStarting_ = false;
  bool videoShowing_ = false;
  unsigned closesBeforeVideo_ = 0;  // RewardsClosed() when the video was asked for
};

}  // namespace game
