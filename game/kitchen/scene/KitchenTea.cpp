// The tea machine: the one kitchen target that acts at the tap. An idle
// machine brews at once (no walk, nothing queued) and stays locked until
// the cup is ready; a tap on the ready machine queues the fetch, whose
// arrival (KitchenArrivals) hands over the cup and frees the machine.
#include "engine/content/ProgressBar.h"
#include "engine/core/Action.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "game/kitchen/ActionCodes.h"
#include "game/kitchen/scene/PlayArea.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"

namespace kitchen {
namespace {

using pa::ACT_PICK_TEA;
constexpr DishId kTea = 14;
constexpr int kTeaSlot = 12;  // the tea's UnitBubble and UnitTimer
constexpr int kIdle = 0;
constexpr int kBusy = 1;  // brewing or ready
constexpr const char* kLightOn = "25_6_19_VKT_PA_TeaMchnOn.png";
constexpr const char* kLightOff = "25_6_19_VKT_PA_TeaMchnOff.png";
constexpr const char* kSteam = "25_6_19_VKT_PA_TeaPar.plist";
constexpr engine::Vec2 kSteamAt{52, 78};
constexpr int kSteamDepth = -1;  // behind the machine's front

void playEffect(std::string_view file) { engine::Engine::get().audio().playEffect(std::string(file), false); }

int step(TutorialStep s) { return toInt(s); }

}  // namespace

bool PlayArea::onTeaMachineTap() {
  engine::Node* machine = node("TeaMachine");
  if (!machine) return false;
  if (machine->tag() == kBusy) {
    // Unlocked while busy: the cup is ready. QueueTarget plays the tap,
    // locks the machine and shows its tick.
    FetchTea();
    return true;
  }
  const TeaTiming* times = teaTiming(tables(), cookFlags());
  if (!times) return false;
  TapLock.lock(ACT_PICK_TEA);
  playEffect(tables().assets.tapSound);
  StartTea(*times);
  return false;
}

void PlayArea::FetchTea() {
  const HandsState hands = Hands.girlHands();
  // With one hand full the machine is freed already at the tap.
  if (hands == HandsState::HANDS_LEFT || hands == HandsState::HANDS_RIGHT) {
    if (engine::Node* machine = node("TeaMachine")) machine->setTag(kIdle);
  }
}

bool PlayArea::TeaTutorialTap() {
  engine::Node* machine = node("TeaMachine");
  if (!machine || game::HINTACTIVENO != kTea || TapLock.isLocked(ACT_PICK_TEA) ||
      !currentUnlocks().isFoodUnlocked(kTea)) {
    return false;
  }
  TapLock.lock(ACT_PICK_TEA);
  playEffect(tables().assets.tapSound);
  const TeaTiming* times = teaTiming(tables(), cookFlags());
  if (machine->tag() == kIdle && game::HINTTOUCHNO == step(TutorialStep::STEP_TAP_FOOD) && times) {
    game::HINTTOUCHNO = step(TutorialStep::STEP_WAIT);
    StartTea(*times);
    return true;
  }
  if (machine->tag() == kBusy && game::HINTTOUCHNO == step(TutorialStep::STEP_TAP_STATION)) {
    game::HINTTOUCHNO = step(TutorialStep::STEP_WAIT);
    TapLock.unlock(ACT_PICK_TEA);  // QueueTarget takes the lock again
    FetchTea();
    QueueTarget(ACT_PICK_TEA);
    return true;
  }
  TapLock.unlock(ACT_PICK_TEA);
  return false;
}

void PlayArea::StartTea(const TeaTiming& times) {
  engine::Node* machine = node("TeaMachine");
  machine->setTag(kBusy);
  if (auto* light = nodes().get<engine::Sprite>("TeaLight")) light->setPicture(kLightOn);

  if (times.bubbleHold && times.timerFill) {
    if (engine::Node* bubble = node("UnitBubble", kTeaSlot)) {
      bubble->setScale(0);
      bubble->setVisible(true);
      // The bubble stays at scale 0 afterwards, not hidden.
      bubble->runAction(engine::sequence(engine::easeBackOut(engine::scaleTo(kBubbleScaleSeconds, 1.0f)),
                                         engine::delayTime(*times.bubbleHold),
                                         engine::easeBackIn(engine::scaleTo(kBubbleScaleSeconds, 0.0f))));
    }
    if (auto* timer = nodes().get<engine::ProgressBar>("UnitTimer", kTeaSlot)) {
      timer->setPercentage(0);
      timer->runAction(engine::sequence(engine::delayTime(kTimerDelay), engine::progressTo(*times.timerFill, 100.0f)));
    }
  }
  if (engine::Node* front = node("TeaFront")) {
    // Only the last brew's finished steam stays: one emitter per brew would
    // pile up over a long level.
    front->removeAllChildren();
    game::Gen.PlayParAny(front, kSteam, kSteamAt, false, false, kSteamDepth, times.steam, 0);
  }
  if (engine::Node* fill = node("TeaCupFill")) fill->runAction(engine::fadeIn(times.cupFadeIn));
  machine->runAction(engine::sequence(engine::delayTime(times.readyAfter), engine::callFunc([this] { TeaReady(); })));
}

void PlayArea::TeaReady() {
  if (LevelEnding) return;  // the level end froze the kitchen
  if (game::ISHINTACTIVE) {
    game::HINTTOUCHNO = step(TutorialStep::STEP_TAP_STATION);
    MoveHintTo(node("TeaMachine"));
  }
  if (auto* light = nodes().get<engine::Sprite>("TeaLight")) light->setPicture(kLightOff);
  TapLock.unlock(ACT_PICK_TEA);
  playEffect(tables().assets.readyBeep);
}

void PlayArea::onTeaTaken() {
  if (engine::Node* machine = node("TeaMachine")) machine->setTag(kIdle);
}

}  // namespace kitchen
