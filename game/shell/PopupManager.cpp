// The overlay's frame: its build, the per-frame payment of rewarded videos
// and the one touch handler that serves every popup.
#include "game/shell/PopupManager.h"

#include "engine/core/Engine.h"
#include "game/platform/BrixelBridge.h"
#include "game/shell/GameState.h"
#include "game/shell/RewardCallbacks.h"

namespace game {
namespace {

engine::Layer* AddLayer(engine::Node& parent, const char* name, int depth) {
  engine::Layer* layer = engine::Layer::create();
  layer->setName(name);
  parent.addChild(layer, depth);
  return layer;
}

}  // namespace

std::string AmountText(int amount) { return (amount < 10 ? "0" : "") + std::to_string(amount); }

engine::FiniteActionPtr PressPulse() {
  return engine::sequence(engine::scaleTo(kPressPulseSeconds / 2, 0.9f), engine::scaleTo(kPressPulseSeconds / 2, 1.0f));
}

void PlayPopupSound(const char* file) { engine::Engine::get().audio().playEffect(file, false); }

bool TouchHits(const engine::Node* node, engine::Vec2 designPoint) {
  if (!node) return false;
  const engine::Size size = node->contentSize();
  return engine::Rect{{0, 0}, size}.containsPoint(node->convertToNodeSpace(designPoint));
}

PopupManager* PopupManager::create() {
  auto* overlay = engine::make<PopupManager>();
  overlay->setName("PopupManager");
  // A failed build leaves the object unowned; the release pool frees it.
  return overlay->Build() ? overlay : nullptr;
}

engine::Scene* PopupManager::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (PopupManager* overlay = create()) scene->addChild(overlay);
  return scene;
}

bool PopupManager::Build() {
  if (!BuildScreenFrame("PopupManager")) return false;

  // Each popup is built on its own layer, which then waits out of sight.
  struct PopupLayer {
    engine::Layer* PopupManager::*layer;
    const char* name;
    int depth;
    void (PopupManager::*build)();
  };
  static constexpr PopupLayer kPopupLayers[] = {
      {&PopupManager::LanguageLayer, "LanguageLayer", 5, &PopupManager::BuildLanguagePopup},
      {&PopupManager::ShopLayer, "ShopLayer", 0, &PopupManager::BuildShopPopup},
      {&PopupManager::LevelLayer, "LevelLayer", 0, &PopupManager::BuildLevelPopup},
      {&PopupManager::TargetLayer, "TargetLayer", 0, &PopupManager::BuildTargetPopup},
      {&PopupManager::ResultLayer, "ResultLayer", 0, &PopupManager::BuildLevelDonePopup},
      {&PopupManager::BoosterLayer, "BoosterLayer", 0, &PopupManager::BuildBoosterPopup},
  };
  for (const PopupLayer& popup : kPopupLayers) {
    engine::Layer* layer = AddLayer(*this, popup.name, popup.depth);
    this->*popup.layer = layer;
    (this->*popup.build)();
    Park(*layer);
  }
  // The language popup drops in from just above the screen.
  LanguageLayer->setPosition(0, visibleSize.height);

  scheduleUpdate();
  return true;
}

void PopupManager::update(float /*dt*/) {
  const bool watched = IS_REWARD_CLOSED && IS_REWARD_COMPLTED;
  if (videoShowing_ && RewardsClosed() != closesBeforeVideo_) {
    videoShowing_ = false;
    // Skipped: nothing is owed, and a later video that this overlay did not
    // ask for must not pay for this request.
    if (!watched) PendingReward = REWARD_NONE;
  }
  // The reward wheel reads the same flags for its own spins while it shows.
  if (!watched || isSpineView) return;
  // Both flags go before the payment, so one video pays at most once.
  IS_REWARD_CLOSED = false;
  IS_REWARD_COMPLTED = false;
  PayPendingReward();
}

void PopupManager::RequestRewardedVideo(RewardKind reward) {
  PendingReward = reward;
  videoShowing_ = true;
  closesBeforeVideo_ = RewardsClosed();
  BrixelBridge::ShowRewardedVideo();
}

void PopupManager::PayPendingReward() {
  // A video this overlay did not ask for (REWARD_NONE) pays nothing; its
  // flags are still used up above.
  const RewardKind reward = PendingReward;
  PendingReward = REWARD_NONE;
  switch (reward) {
    case REWARD_COINS: COIN_INCREMENT(GetCoinValue(1)); break;
    case REWARD_DIAMONDS: DIAMOND_INCREMENT(GetDiamondValue(1), true); break;
    case REWARD_GROCERY: GROCERY_INCREMENT(GetGroceryValue(1)); break;
    case REWARD_FREE_PLAY: StartFreePlay(); break;
    case REWARD_NONE: break;
  }
}

// The level starts without grocery: no grocery is taken and the refill
// clock is left alone. A level already starting (Play was tapped while the
// video was on its way) does not start twice.
void PopupManager::StartFreePlay() {
  if (!OpacityLock(*LevelPanel, kLevelPanelReady, kLevelPanelStarting)) return;
  PlayPopupSound(kScoreIncrementSound);
  OpenTargetsAfter(*VideoButton);
}

const PopupManager::TouchRow PopupManager::kTouchRows[] = {
    &PopupManager::TouchTopBarIcons,  &PopupManager::TouchLanguageFlags, &PopupManager::TouchLanguageClose,
    &PopupManager::TouchShopClose,    &PopupManager::TouchShopTabs,      &PopupManager::TouchShopVideo,
    &PopupManager::TouchBoostButtons, &PopupManager::TouchBoostCancels,  &PopupManager::TouchPlayButton,
    &PopupManager::TouchVideoButton,  &PopupManager::TouchResultNext,    &PopupManager::TouchBoosterClose,
    &PopupManager::TouchBuyButtons,
};

// Every row is tested, in order, whether or not an earlier one acted. A
// popup that is not open is parked or at scale 0, so its buttons cannot be
// hit and need no open-flag test.
bool PopupManager::onTouchBegan(const engine::Touch& touch) {
  for (TouchRow row : kTouchRows) (this->*row)(touch.location);
  return true;
}

}  // namespace game
