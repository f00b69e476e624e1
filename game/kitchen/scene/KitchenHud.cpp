// The heads-up controls above the kitchen: the level button and the Back
// key (the leave-level popup), more games, pause and resume, and the help
// sheet. The hit-test order and the gates are in KitchenTaps.
#include "engine/core/Engine.h"
#include "game/kitchen/scene/KitchenScene.h"
#include "game/platform/BrixelBridge.h"
#include "game/shell/Ad_Popup.h"
#include "game/shell/GameState.h"
#include "game/shell/HintPopup.h"
#include "game/shell/PopupManager.h"

namespace kitchen {
namespace {

constexpr const char* kHudSound = "Other button.mp3";
constexpr const char* kHelpSound = "Tap Button.mp3";
constexpr int kPopupDepth = 100;
constexpr engine::Vec2 kPauseShownAt{512, 384};
// The help button stays locked this long after its tap.
constexpr float kHelpLockSeconds = 0.25f;

void PlayHudSound(const char* file) { engine::Engine::get().audio().playEffect(file, false); }

}  // namespace

void KitchenScene::onLevelButton() {
  engine::Node* level = node("LevelBtn");
  if (!game::OpacityLock(*level)) return;
  engine::Engine::get().audio().pauseAllEffects();
  PlayHudSound(kHudSound);
  level->runAction(engine::sequence(game::PressPulse(), engine::callFunc([this] {
                                      // A level whose end began meanwhile is not left any more.
                                      if (!LevelEnding) addLeavePopup();
                                    }),
                                    engine::fadeIn(0)));
}

void KitchenScene::onMoreGamesButton() {
  PlayHudSound(kHudSound);
  node("MoreGamesBtn")->runAction(game::PressPulse());
  game::BrixelBridge::Show_MoreGames();
  if (!tables_.moreGamesEvent.empty()) game::BrixelBridge::firebase_event(tables_.moreGamesEvent);
}

void KitchenScene::onPauseButton() {
  PlayHudSound(kHudSound);
  node("PauseBtn")->runAction(game::PressPulse());
  engine::Engine::get().director().pause();
  engine::Node* overlay = node("PauseLayer");
  overlay->setPosition(kPauseShownAt);
  overlay->setOpacity(kHudBusy);
}

void KitchenScene::onResumeTap() {
  engine::Engine::get().director().resume();
  engine::Node* overlay = node("PauseLayer");
  overlay->setPosition(game::ParkPosition);
  overlay->setOpacity(kHudReady);
}

void KitchenScene::onHelpButton() {
  engine::Node* help = node("HintBtn");
  if (!game::OpacityLock(*help)) return;
  PlayHudSound(kHudSound);
  help->runAction(game::PressPulse());
  PlayHudSound(kHelpSound);
  help->runAction(engine::sequence(engine::delayTime(kHelpLockSeconds), engine::fadeTo(0, kHudReady)));
  game::ISPOPOPEN = true;
  if (game::HintPopup* sheet = game::HintPopup::create()) {
    addChild(sheet, kPopupDepth);
  } else {
    game::ISPOPOPEN = false;  // no sheet will ever clear it
  }
}

bool KitchenScene::isPausedByButton() const {
  const engine::Node* overlay = node("PauseLayer");
  return overlay && overlay->opacity() == kHudBusy;
}

bool KitchenScene::leavePopupOpenOrComing() const {
  const engine::Node* level = node("LevelBtn");
  return game::Ad_Popup::IsShowing() || (level && level->opacity() == kHudBusy);
}

void KitchenScene::onBackKey() {
  // One question at a time, never over the help sheet or the pause, and
  // nothing to leave once the level end has begun.
  if (leavePopupOpenOrComing() || game::HintPopup::IsShowing() || isPausedByButton() || LevelEnding) return;
  engine::Engine::get().audio().pauseAllEffects();
  addLeavePopup();
}

void KitchenScene::addLeavePopup() {
  if (game::Ad_Popup* popup = game::Ad_Popup::create()) addChild(popup, kPopupDepth);
}

}  // namespace kitchen
