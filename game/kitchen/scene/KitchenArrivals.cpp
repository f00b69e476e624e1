// The queue's actions: a walk to the target's stop point, then, on the
// target's own node, the arrival step and the finish that starts the next
// action.
#include "engine/core/Action.h"
#include "game/kitchen/scene/KitchenScene.h"
#include "game/shell/GameState.h"

namespace kitchen {

void KitchenScene::MoveGirlChar(ActionCode code) {
  const CodeTarget* t = tables_.target(code);
  if (!t) return;
  const int seat = t->kind == TapTargetKind::Customer ? CustSeat[static_cast<std::size_t>(t->number)] : 0;
  // The walk's own steps are set up first, so that at the walk's end they
  // take effect before the arrival that follows in the same frame.
  const float walk = SetMove(code, wayPointFor(tables_, code, seat));
  engine::Node* carrier = node(t->carrier, t->carrierIndex);
  if (!carrier) carrier = this;
  // Arrival and finish run in one callback: nothing an arrival stops on
  // the carrier can drop the finish and stall the queue.
  carrier->runAction(engine::sequence(engine::delayTime(walk), engine::callFunc([this, code] {
                                        if (LevelEnding) return;  // the level end froze the kitchen
                                        Arrive(code);
                                        FinishPart(code);
                                      })));
}

void KitchenScene::Arrive(ActionCode code) {
  const CodeTarget& t = *tables_.target(code);
  engine::Node* shownTick = tick(code);
  if (t.kind != TapTargetKind::Customer && shownTick) shownTick->setVisible(false);
  switch (t.kind) {
    case TapTargetKind::FoodPanel:
    case TapTargetKind::ButterMilkTray:
      if (game::ISHINTACTIVE) onTutorialArrival(code);
      if (Hands.girlHands() != HandsState::HANDS_BOTH) SetFood(t.number, FoodStage::STAGE_RAW);
      break;
    case TapTargetKind::TeaMachine:
      if (game::ISHINTACTIVE) onTutorialArrival(code);
      if (Hands.girlHands() != HandsState::HANDS_BOTH) {
        if (engine::Node* fill = node("TeaCupFill")) fill->setOpacity(0);
        SetFood(t.number, FoodStage::STAGE_RAW);
        onTeaTaken();
      }
      break;
    case TapTargetKind::StationUnit: VisitStation(t.number); break;
    case TapTargetKind::Dustbin: visitDustbin(); break;
    case TapTargetKind::Customer: CustomerTapMacro(t.number); break;
  }
}

void KitchenScene::FinishPart(ActionCode code) {
  if (engine::Node* shownTick = tick(code)) shownTick->setVisible(false);
  const CodeTarget& t = *tables_.target(code);
  const auto next = finishAction(TapLock, ActionQueue, code, LevelEnding);
  // A customer's lock follows its visit, not just the queue.
  if (t.kind == TapTargetKind::Customer) SyncCustomerLock(t.number);
  if (next) MoveGirlChar(*next);
}

}  // namespace kitchen
