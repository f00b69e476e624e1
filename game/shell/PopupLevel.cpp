// The level popup on the overlay's LevelLayer: the level's stars, the four
// boosts (locked on levels 1 to 5), Play for 5 grocery and a rewarded video
// for a free play; both lead on to the target popup.
//
// While a boost is selected its owned count shows one less than the saved
// stock; only a purchase (booster popup) and the kitchen, which consumes the
// selected boosts, change the saved stock.
#include <array>

#include "engine/content/Label.h"
#include "engine/content/ParticleSystem.h"
#include "engine/core/Ease.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/LanguageText.h"
#include "game/shell/PopupManager.h"
#include "game/shell/PopupParts.h"
#include "game/shell/Saturating.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/SavedProgress.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

using popup::NamedLabel;
using popup::NumberedName;
using popup::NamedSprite;
using popup::WithNumber;

constexpr int kPlayPrice = 5;  // grocery
constexpr int kLastLockedLevel = 5;
constexpr int kSecondsPerMinute = 60;

constexpr engine::Vec2 kPanelAt{512, 600};
constexpr std::array<engine::Vec2, 5> kBoostHomes{{{0, 0}, {122, 310}, {382, 310}, {642, 310}, {902, 310}}};
constexpr float kBoostStartScale = 0.8f;
constexpr float kSelectedBoostX = 512;
constexpr engine::Vec2 kPlayBelow{362, -180};
constexpr engine::Vec2 kVideoBelow{662, -180};
constexpr float kButtonsArriveY = 70;
constexpr engine::Vec2 kLockBubbleOffset{5, 60};

// The grocery icon's place on the top bar, where the Play particle starts
// when the screen has no top bar.
constexpr engine::Vec2 kGroceryIconAt{740, 725};
constexpr engine::Vec2 kGroceryParticleTarget{330, 115};
constexpr const char* kGroceryParticle = "25_6_19_VKT_Score_ItemTailParticle.plist";
constexpr const char* kGroceryParticleTexture = "25_6_19_VKT_Score_ItemTailParticleT%d.png";
constexpr int kGroceryParticleTextureNo = 3;
constexpr float kGroceryParticleSize = 70;
constexpr int kGroceryParticleDepth = 10;

// Timing.
constexpr float kPanelPulseStep = 0.2f;
constexpr float kBoostPopInterval = 0.2f;
constexpr float kBoostPopStep = 0.3f;
constexpr float kPlayArrives = 0.8f;
constexpr float kVideoArrives = 1.0f;
constexpr float kButtonSlide = 0.5f;
constexpr float kSelectMove = 0.5f;
constexpr float kSelectSettleStep = 0.1f;
constexpr float kBubbleGrow = 0.3f;
constexpr float kBubbleStay = 0.5f;
constexpr float kBeforeTargets = 1.0f;
constexpr float kParticleFlight = 0.4f;

// Caption sizes by display language 1..8 (element language - 1).
constexpr std::array kPlayTextScales{0.95f, 0.78f, 0.95f, 0.5f, 0.5f, 0.6f, 0.6f, 0.6f};
constexpr std::array kVideoTextSizes{20.0f, 14.0f, 20.0f, 18.0f, 14.0f, 18.0f, 18.0f, 17.0f};

std::size_t LanguageIndex() { return static_cast<std::size_t>(ClampLanguage(LanNo) - 1); }

int SavedStock(int boost) { return SaveStore().getInt(keys::BoostItemPurchase(boost)); }

// Play restarts the refill once it has taken the grocery below the cap. A
// refill already under way keeps the part of its minute already used, so
// that Play never throws away refill time; a new one starts with a whole
// minute. The kitchen does not count the refill down, so afterwards a pause
// keeps the stamp written here (GroceryCountdownKnown false) until the level
// map computes the countdown again.
void RestartGroceryRefill(engine::KeyValueStore& store, const LocalTime& now) {
  TOTAL_GROCERY = store.getInt(keys::kGrocery);
  IFGROCINCVAL = store.getBool(keys::kGroceryRefillOn);
  if (TOTAL_GROCERY > kGroceryCap - 1) return;
  const bool wasRunning = IFGROCINCVAL;
  GROCINCMIN = SaturatingAdd(kGroceryCap - 1, -std::int64_t{TOTAL_GROCERY});
  IFGROCINCVAL = true;
  store.setBool(keys::kGroceryRefillOn, true);
  if (!wasRunning || GroceryCountdownKnown) {
    if (!wasRunning) GROCINCSEC = kSecondsPerMinute;
    store.setInt(keys::kGroceryStampMinute, now.minute);
    store.setInt(keys::kGroceryStampHour, now.hour);
    store.setInt(keys::kGroceryStampSecond, now.second + GROCINCSEC - kSecondsPerMinute);
    store.setInt(keys::kGroceryStampDay, now.dayOfMonth);
  }
  // A running refill whose countdown nobody computed yet keeps its saved
  // stamp: it is the only record of the minutes earned so far.
  store.flush();
  GroceryCountdownKnown = false;
}

}  // namespace

void PopupManager::BuildLevelPopup() {
  Gen.GetSprite(LevelLayer, 0, popup::kShade, popup::kScreenCentre);
  LevelPanel = NamedSprite(LevelLayer, "LevelPanel", "25_6_19_VKT_level_popup.png", kPanelAt);
  LevelPanel->setOpacity(kLevelPanelReady);
  const engine::Vec2 centre = Gen.GetCenter(LevelPanel);
  StarStrip = NamedSprite(LevelPanel, "StarStrip", "25_6_19_VKT_lpst4.png", centre, -1);
  LevelTitle = NamedLabel(LevelPanel, "LevelTitle", "Level 01", popup::kCaptionFont, {centre.x, centre.y - 30}, 40,
                          popup::kWhite);
  LevelTitle->enableBold();
  LevelTitle->enableOutline(popup::kTitleOutline, popup::kTitleOutlineWidth);

  for (int boost = 1; boost <= 4; ++boost) BuildBoost(boost);

  BoostBusy = NamedSprite(LevelLayer, "BoostBusy", "25_6_19_VKT_right.png", ParkPosition);
  BoostBusy->setVisible(false);
  LockBubble = NamedSprite(LevelLayer, "LockBubble", "25_6_19_VKT_unlockpopup.png", {0, 0}, 10);
  LockBubble->setScale(0);
  const engine::Vec2 bubble = Gen.GetCenter(LockBubble);
  LockText = popup::NamedSystemLabel(LockBubble, "LockText", LanguageText("Unlock at Level"),
                                     {bubble.x + 20, bubble.y + 8}, 15, popup::kBlack);
  LockText->setDimensions({100, 0});

  PlayButton = NamedSprite(LevelLayer, "PlayButton", "25_6_19_VKT_level_play.png", kPlayBelow);
  const engine::Vec2 play = Gen.GetCenter(PlayButton);
  PlayText = NamedLabel(PlayButton, "PlayText", std::to_string(kPlayPrice) + " " + LanguageText("Play"),
                        popup::kCaptionFont, {play.x + 40, play.y}, 35, popup::kWhite);
  PlayText->enableBold();
  PlayText->setScale(kPlayTextScales[LanguageIndex()]);

  VideoButton = NamedSprite(LevelLayer, "VideoButton", "25_6_19_VKT_level_video.png", kVideoBelow);
  const engine::Vec2 video = Gen.GetCenter(VideoButton);
  VideoText = popup::NamedSystemLabel(VideoButton, "VideoText", LanguageText("Watch ad to free play"),
                                      {video.x + 45, video.y}, kVideoTextSizes[LanguageIndex()], popup::kBlack);
  VideoText->setDimensions({120, 0});
}

void PopupManager::BuildBoost(int boost) {
  const auto k = static_cast<std::size_t>(boost);
  BoostHome[k] = kBoostHomes[k];
  engine::Sprite* button = NamedSprite(LevelLayer, NumberedName("BoostButton", boost),
                                       WithNumber("25_6_19_VKT_lp_boostn%d.png", boost), BoostHome[k]);
  button->setVisible(false);
  button->setScale(kBoostStartScale);
  BoostButton[k] = button;
  const engine::Vec2 centre = Gen.GetCenter(button);

  BoostName[k] = NamedLabel(button, NumberedName("BoostName", boost), LanguageText(popup::kBoostNames[k]),
                            popup::kCaptionFont, {centre.x, 150}, 15, popup::kBoostBrown);
  BoostName[k]->enableBold();
  BoostName[k]->setScale(popup::BoostNameScale());
  BoostText[k] = NamedLabel(button, NumberedName("BoostText", boost), LanguageText(popup::BoostDescriptionKey(boost)),
                            popup::kCaptionFont, {45, 100}, 15, popup::kBoostBrown);
  BoostText[k]->setAnchorPoint({0, 1});
  BoostText[k]->setDimensions({150, 0});
  BoostCancel[k] = NamedSprite(button, NumberedName("BoostCancel", boost), "25_6_19_lpbst_cls.png", {220, 270});
  BoostCancel[k]->setVisible(false);
  BoostLock[k] = NamedSprite(button, NumberedName("BoostLock", boost), "25_6_19_VKT_lp_boostnlk.png", centre);
  BoostBadge[k] = NamedSprite(button, NumberedName("BoostBadge", boost), "25_6_19_VKT_bstp_buybtn.png", {centre.x, 10});

  TOTALBOOSTITEM[k] = SavedStock(boost);
  const std::string count = TOTALBOOSTITEM[k] == 0 ? "Buy" : std::to_string(TOTALBOOSTITEM[k]);
  BoostCount[k] = NamedLabel(BoostBadge[k], NumberedName("BoostCount", boost), count, popup::kNumberFont,
                             {Gen.GetCenter(BoostBadge[k]).x, 28}, 30, {0, 42, 112});
}

void PopupManager::ShowLevelPopup(int level) {
  if (LevelPopupOpen) return;
  LevelPopupOpen = true;
  const int stars = ClampStars(SaveStore().getInt(keys::PrisonLevelStar(Prison_No, ClampLevel(level))));
  if (stars > 0) StarStrip->setPicture(WithNumber("25_6_19_VKT_lpst%d.png", stars));
  if (level > kLastLockedLevel) {
    for (int boost = 1; boost <= 4; ++boost) BoostLock[static_cast<std::size_t>(boost)]->setVisible(false);
  }
  LevelTitle->setString(LanguageText("Level") + " " + std::to_string(level));

  LevelLayer->setPosition(0, 0);
  LevelPanel->setScale(1.0f);
  LevelPanel->runAction(
      engine::sequence(engine::scaleTo(kPanelPulseStep, 1.1f), engine::scaleTo(kPanelPulseStep, 1.0f)));
  for (int boost = 1; boost <= 4; ++boost) {
    BoostButton[static_cast<std::size_t>(boost)]->runAction(engine::sequence(
        engine::delayTime(kBoostPopInterval * static_cast<float>(boost)), engine::show(),
        engine::easeBackOut(engine::scaleTo(kBoostPopStep, 1.1f)),
        engine::easeBounceOut(engine::scaleTo(kBoostPopStep, 1.0f))));
  }
  PlayButton->runAction(engine::sequence(
      engine::delayTime(kPlayArrives),
      engine::easeBackOut(engine::moveTo(kButtonSlide, {PlayButton->position().x, kButtonsArriveY}))));
  VideoButton->runAction(engine::sequence(
      engine::delayTime(kVideoArrives),
      engine::easeBackOut(engine::moveTo(kButtonSlide, {VideoButton->position().x, kButtonsArriveY}))));
}

void PopupManager::ShowBoostCount(int boost) {
  const auto k = static_cast<std::size_t>(boost);
  BoostCount[k]->setString(std::to_string(TOTALBOOSTITEM[k]));
}

// Row 7 of the touch table. The hit test uses a boost's bounds whether it
// is shown or not.
void PopupManager::TouchBoostButtons(engine::Vec2 designPoint) {
  for (int boost = 1; boost <= 4; ++boost) {
    const auto k = static_cast<std::size_t>(boost);
    if (!TouchHits(BoostButton[k], designPoint)) continue;
    if (LevelPanel->opacity() != kLevelPanelReady || BoostBusy->isVisible() || ShopOpen) continue;
    if (LockBubble->scale() != 0.0f) continue;
    BoostBusy->setVisible(true);
    PlayPopupSound(kPopupTapSound);
    if (BoostLock[k]->isVisible()) {
      ShowLockBubble(boost);
    } else if (TOTALBOOSTITEM[k] < 1) {
      ShowBoosterPopup();
    } else {
      SelectBoost(boost);
    }
  }
}

void PopupManager::ShowLockBubble(int boost) {
  const engine::Vec2 at = BoostButton[static_cast<std::size_t>(boost)]->position();
  LockText->setString(LanguageText("Unlock at Level") + " :- " + std::to_string(kLastLockedLevel + 1));
  LockBubble->stopAllActions();
  LockBubble->setScale(0);
  LockBubble->setPosition(at + kLockBubbleOffset);
  LockBubble->runAction(engine::sequence(
      engine::easeBackOut(engine::scaleTo(kBubbleGrow, 1.0f)), engine::delayTime(kBubbleStay),
      engine::easeBackIn(engine::scaleTo(kBubbleGrow, 0.0f)), engine::callFunc([this] {
        BoostBusy->setVisible(false);
      })));
}

// A boost tapped again while selected (after the shop has come and gone)
// stays selected once: its count is lowered only the first time.
void PopupManager::SelectBoost(int boost) {
  const auto k = static_cast<std::size_t>(boost);
  if (!ISBOOSTACTIVE[k]) {
    ISBOOSTACTIVE[k] = true;
    TOTALBOOSTITEM[k] = SaturatingAdd(TOTALBOOSTITEM[k], -1);
  }
  ShowBoostCount(boost);
  for (int other = 1; other <= 4; ++other) {
    engine::Sprite* button = BoostButton[static_cast<std::size_t>(other)];
    // A pop-in still under way would fight the selection or show a hidden boost.
    button->stopAllActions();
    button->setScale(1.0f);
    button->setVisible(other == boost);
  }
  engine::Sprite* selected = BoostButton[k];
  selected->runAction(engine::sequence(
      engine::easeSineOut(engine::spawn(engine::scaleTo(kSelectMove, 1.1f),
                                        engine::moveTo(kSelectMove, {kSelectedBoostX, BoostHome[k].y}))),
      engine::easeBackOut(engine::scaleTo(kSelectSettleStep, 1.0f)),
      engine::easeBackIn(engine::scaleTo(kSelectSettleStep, 1.05f)),
      engine::easeBackOut(engine::scaleTo(kSelectSettleStep, 1.0f)),
      engine::callFunc([this, k] { BoostCancel[k]->setVisible(true); })));
}

// Row 8 of the touch table.
void PopupManager::TouchBoostCancels(engine::Vec2 designPoint) {
  for (int boost = 1; boost <= 4; ++boost) {
    const auto k = static_cast<std::size_t>(boost);
    engine::Sprite* cancel = BoostCancel[k];
    if (!cancel->isVisible() || !TouchHits(cancel, designPoint)) continue;
    cancel->setVisible(false);
    if (ISBOOSTACTIVE[k]) {
      ISBOOSTACTIVE[k] = false;
      TOTALBOOSTITEM[k] = SaturatingAdd(TOTALBOOSTITEM[k], 1);
    }
    BoostButton[k]->stopAllActions();
    BoostButton[k]->setPosition(BoostHome[k]);
    BoostBusy->setVisible(false);
    BoostBadge[k]->setVisible(true);
    ShowBoostCount(boost);
    for (engine::Sprite* button : BoostButton)
      if (button) button->setVisible(true);
  }
}

// Row 9 of the touch table.
void PopupManager::TouchPlayButton(engine::Vec2 designPoint) {
  if (!TouchHits(PlayButton, designPoint) || LevelPanel->opacity() != kLevelPanelReady) return;
  if (ShopOpen || BoosterOpen) return;
  TOTAL_GROCERY = SaveStore().getInt(keys::kGrocery);
  PlayPopupSound(kPopupTapSound);
  if (TOTAL_GROCERY < kPlayPrice) {
    ShopLayer->setLocalDepth(ShopLayer->localDepth());  // raised in front of the level popup
    OpenShopOn(CURRENCY_GROCERY);
    return;
  }
  PayAndPlay();
}

void PopupManager::OpenShopOn(CurrencyKind currency) {
  PURCHASE_POPUP_ITEM = currency;
  Purchase_item_select();
  ShowPurchasePopup();
}

void PopupManager::PayAndPlay() {
  LevelPanel->setOpacity(kLevelPanelStarting);
  GROCERY_DECREMENT(kPlayPrice);
  RestartGroceryRefill(SaveStore(), LocalNow());

  engine::ParticleSystem* tail = engine::ParticleSystem::create(kGroceryParticle);
  tail->setName("GroceryTail");
  tail->setStartSize(kGroceryParticleSize);
  tail->setTexture(WithNumber(kGroceryParticleTexture, kGroceryParticleTextureNo));
  tail->setPosition(GroceryIcon ? GroceryIcon->position() : kGroceryIconAt);
  addChild(tail, kGroceryParticleDepth);
  tail->runAction(engine::moveTo(kParticleFlight, kGroceryParticleTarget));
  PlayPopupSound(kScoreIncrementSound);

  OpenTargetsAfter(*PlayButton);
}

void PopupManager::OpenTargetsAfter(engine::Node& pressed) {
  levelStarting_ = true;
  pressed.runAction(engine::sequence(PressPulse(), engine::delayTime(kBeforeTargets), engine::callFunc([this] {
    Park(*LevelLayer);
    TargetLayer->setPosition(0, 0);
    Show_Target_Popup(LEVEL_NO);
  })));
}

// Row 10 of the touch table. Until the video asked for has closed, further
// taps do nothing.
void PopupManager::TouchVideoButton(engine::Vec2 designPoint) {
  if (!TouchHits(VideoButton, designPoint) || LevelPanel->opacity() != kLevelPanelReady) return;
  if (ShopOpen || BoosterOpen || VideoShowing()) return;
  VideoButton->runAction(PressPulse());
  PlayPopupSound(kPopupTapSound);
  RequestRewardedVideo(REWARD_FREE_PLAY);
}

}  // namespace game
