// Taps: the heads-up buttons first, then the kitchen targets in the
// kitchen's hit order, each gated and locked; an accepted target is ticked
// and queued, and the first one in the queue starts at once.
#include "engine/core/Engine.h"
#include "game/kitchen/scene/KitchenScene.h"
#include "game/shell/GameState.h"

namespace kitchen {
bool KitchenScene::onTouchBegan(const engine::Touch& /*touch*/) {
  TouchPos = TouchPoint();
  HitTest();
  return true;
}

bool KitchenScene::isHit(const engine::Node* target) const {
  if (!target || !target->parent()) return false;
  const engine::Node* parent = target->parent();
  const engine::Vec2 p = parent == this ? TouchPos : parent->convertToNodeSpace(convertToWorldSpace(TouchPos));
  return target->boundingBox().containsPoint(p);
}

bool KitchenScene::isTargetHit(ActionCode code) const {
  const CodeTarget* t = tables_.target(code);
  if (!t) return false;
  if (isHit(node(t->tapArea, t->tapAreaIndex()))) return true;
  return !t->altTapArea.empty() && isHit(node(t->altTapArea, t->tapAreaIndex()));
}

void KitchenScene::HitTest() {
  engine::Node* level = node("LevelBtn");
  engine::Node* more = node("MoreGamesBtn");
  engine::Node* pause = node("PauseBtn");
  engine::Node* pauseLayer = node("PauseLayer");
  engine::Node* help = node("HintBtn");

  if (isHit(level) && level->opacity() == kHudReady && !game::ISPOPOPEN) return onLevelButton();
  if (isHit(more) && !game::ISPOPOPEN) return onMoreGamesButton();
  if (isHit(pause) && !game::ISPOPOPEN && pauseLayer && pauseLayer->opacity() == kHudReady) return onPauseButton();
  if (isHit(pauseLayer) && pauseLayer->opacity() == kHudBusy) return onResumeTap();
  if (game::ISHINTACTIVE) return onTutorialTap();
  if (game::ISPOPOPEN) return;

  bool helpTapped = false;
  if (isHit(help) && help->opacity() == kHudReady) {
    onHelpButton();
    helpTapped = true;
  }
  const std::vector<ActionCode> taken = tapTargets(
      tables_, currentUnlocks(), TapLock, [this](ActionCode code) { return isTargetHit(code); }, helpTapped);
  for (ActionCode code : taken) {
    const CodeTarget* t = tables_.target(code);
    // The machine decides: a ready brew is fetched, an idle machine brews.
    if (t->kind == TapTargetKind::TeaMachine && !onTeaMachineTap()) continue;
    QueueTarget(code);
  }
}

engine::Node* KitchenScene::tick(ActionCode code) const {
  const CodeTarget* t = tables_.target(code);
  if (!t) return nullptr;
  const int seat = t->kind == TapTargetKind::Customer ? CustSeat[static_cast<std::size_t>(t->number)] : 0;
  return node("TapTick", tickIndex(tables_, code, seat));
}

void KitchenScene::QueueTarget(ActionCode code, bool withTick) {
  const CodeTarget* t = tables_.target(code);
  if (!t) return;
  // The visit is served only if it is still the one tapped when she arrives.
  if (t->kind == TapTargetKind::Customer && shift_) {
    tapVisit_[static_cast<std::size_t>(t->number)] = shift_->customers().visitOf(t->number);
  }
  engine::Engine::get().audio().playEffect(std::string(tables_.assets.tapSound), false);
  const bool startsNow = queueTarget(TapLock, ActionQueue, code);
  if (engine::Node* shown = withTick ? tick(code) : nullptr) shown->setVisible(true);
  if (startsNow) MoveGirlChar(code);
}

}  // namespace kitchen
