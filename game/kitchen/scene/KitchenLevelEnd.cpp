// The level clock and the level's end: the clock label ticks down, the
// first end request stops input at once and evaluates one engine step
// later, the kitchen freezes, the overlay comes up and the heroine's finale
// (cry or jump) leads to the level-done popup.
#include <string>

#include "engine/content/Label.h"
#include "engine/content/ParticleSystem.h"
#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "game/platform/BrixelBridge.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/PopupManager.h"

#include "game/kitchen/scene/KitchenScene.h"

namespace kitchen {
namespace {

// The four figures that can be standing in for her while she is played. GirlFinale is not in the
// list, so freezing, searching and parking these never touches the finale figure.
constexpr std::string_view kHeroineViews[] = {"GirlStand", "GirlFront", "GirlSide", "GirlBack"};
// Lower than the finale's effectDepth of 500, so the burst and the confetti draw over the overlay.
constexpr int kOverlayDepth = 100;

// What the finale plays for a lost and a won level, with its timings in seconds. The crying loop
// has track 3 to itself, apart from kKitchenTrack, so starting it does not replace the first
// crying clip.
struct FinaleArt {
  std::string_view cryFirst = "Cry_s_1";
  std::string_view cryLoop = "Cry_s_2";
  int cryLoopTrack = 3;
  std::string_view jump = "Jump";
  float afterJump = 1.0f;
  std::array<std::string_view, 2> winVoices{"vac_snd_8.mp3", "vac_snd_10.mp3"};
  std::string_view winSound = "25_6_19_VKT_LevelComplete_SFX.mp3";
  std::string_view burst = "25_6_19_VKT_Before_LC_PopupParticle.plist";
  engine::Vec2 burstAt{512, 800};
  float confettiAfter = 3.0f;
  std::string_view confettiSound = "25_6_19_VKT_LC_LConfetti_SFX.mp3";
  std::string_view confettiLeft = "25_6_19_VKT_LC_LConfettiParticle.plist";
  std::string_view confettiRight = "25_6_19_VKT_LC_RConfettiParticle.plist";
  int effectDepth = 500;
};
const FinaleArt kFinale;

void play(std::string_view file) { engine::Engine::get().audio().playEffect(std::string(file), false); }

}  // namespace

// Passes one second to the shift, which owns the clock, and copies the time back for the scene.
// The label changes only when the tick brings a new text.
void KitchenScene::LevelTimer(float /*dt*/) {
  if (!shift_) return;
  const ClockTick t = shift_->LevelTimer();
  ClockMin = shift_->clock().ClockMin();
  ClockSec = shift_->clock().ClockSec();
  if (t.label) {
    if (auto* label = nodes_.get<engine::Label>("ClockLabel")) label->setString(*t.label);
  }
  // Time up and the end request are tested apart: a tick that reports only time up stops the clock
  // and the customer timers named here, while cooking, walking and TotalPlayTimer go on until the
  // kitchen freezes.
  if (t.timeUp) {
    for (const char* timer : {"LevelTimer", "SetCustomer", "CustAllTimeCall", "CustDoneCall"}) unschedule(timer);
  }
  if (t.endRequested) EndRequested();
}

void KitchenScene::TotalPlayTimer(float /*dt*/) {
  if (shift_) shift_->TotalPlayTimer();
}

void KitchenScene::CheckLevelCF() {
  // The shift absorbs every request after the first.
  if (shift_ && shift_->CheckLevelCF()) EndRequested();
}

// Both ways into the end, the clock and CheckLevelCF, meet here. LevelEnding is set at once, while
// the evaluation waits for the next engine step, so the caller that asked for the end finishes its
// own work on an unfrozen kitchen.
void KitchenScene::EndRequested() {
  BeginLevelEnd();
  game::ISPOPOPEN = true;
  scheduleOnce("EvaluateLevel", [this](float) { EvaluateLevel(); }, 0);
}

// Freezing comes first, because it would otherwise stop timers and actions started for the end.
// The overlay must be a child before RunFinale: without a finale figure the level-done popup is
// asked for at once and looks the overlay up by name.
void KitchenScene::EvaluateLevel() {
  const std::optional<LevelResult> result = shift_->evaluate();
  if (!result) return;
  FreezeKitchen();
  if (game::PopupManager* overlay = game::PopupManager::create()) {
    addChild(overlay, kOverlayDepth);
    // The level-done popup comes up after the finale: its pictures get
    // ready meanwhile.
    engine::Engine::get().preparePictures(*overlay->ResultLayer);
  }
  RunFinale(*result);
}

// Stops the patience bars, the layer's own timers and actions, then the heroine's and the
// customers' figures. Each figure is stopped by itself, since the layer's stopAllActions covers
// only actions run on the layer.
void KitchenScene::FreezeKitchen() {
  for (int c = 1; c <= tables_.customerCount; ++c) {
    if (engine::Node* bar = node("PatienceBar", c)) bar->stopAllActions();
  }
  unscheduleAllTimers();
  stopAllActions();
  for (std::string_view view : kHeroineViews) {
    if (engine::Node* figure = node(view)) figure->stopAllActions();
  }
  for (int c = 1; c <= tables_.customerCount; ++c) {
    if (engine::Node* figure = node("CustNode", c)) figure->stopAllActions();
  }
}

// Puts the finale figure where the heroine is seen, at the right depth and in its setup pose.
// Returns nullptr when the layout made no such figure, and the caller then skips the animation.
engine::SkeletonNode* KitchenScene::PlaceFinale() {
  engine::SkeletonNode* finale = girl("GirlFinale");
  engine::SkeletonNode* stand = girl("GirlStand");
  if (!finale) return nullptr;
  for (engine::SkeletonNode* figure : {stand, finale}) {
    if (!figure) continue;
    figure->clearTracks();
    figure->setToSetupPose();
  }
  // At the very start of a walk every view may be parked for one step: she
  // then stands where her walk began.
  engine::Node* shown = nullptr;
  for (std::string_view view : kHeroineViews) {
    engine::Node* figure = node(view);
    // A figure right of the visible width counts as parked; the first one inside it is taken as
    // the one on screen.
    if (figure && figure->position().x <= VisibleSize().width) {
      shown = figure;
      break;
    }
  }
  finale->setPosition(shown ? shown->position() : GirlPos);
  // Parked only after its position was copied, so that she is not drawn twice.
  if (shown) shown->setPosition(game::ParkPosition);
  raiseCounterForFinale();
  if (const std::optional<FinaleDepths>& rows = tables_.walk.finaleDepths) {
    // The stop's row decides the depth: at or below lowerRowY she gets the lower row's depth,
    // above it the upper row's.
    const int depth = finale->position().y <= rows->lowerRowY ? rows->lower : rows->upper;
    finale->setLocalDepth(depth);
    for (std::string_view view : kHeroineViews) {
      if (engine::Node* figure = node(view)) figure->setLocalDepth(depth);
    }
  }
  finale->clearTracks();
  finale->setToSetupPose();
  return finale;
}

void KitchenScene::RunFinale(const LevelResult& result) {
  engine::SkeletonNode* finale = PlaceFinale();
  // Runs seconds later from an action, so it holds its own copy of the result. A lost level
  // reports 0 stars whatever the result carries.
  auto showLevelDone = [this, result] {
    pause();
    if (auto* overlay = dynamic_cast<game::PopupManager*>(getChildByName("PopupManager"))) {
      overlay->ShowLevelDone(result.minutes, result.seconds, result.served, result.coins, result.tips,
                             result.won ? result.stars : 0);
    }
  };
  if (!finale) return showLevelDone();

  if (!result.won) {
    const std::string first(kFinale.cryFirst), loop(kFinale.cryLoop);
    finale->setAnimation(kKitchenTrack, first, false);
    // The popup waits for the first clip and one round of the loop: clips of 1.5 and 2 seconds
    // bring it up after 3.5 seconds.
    finale->runAction(engine::sequence(
        engine::delayTime(finale->animationDuration(first)), engine::callFunc([finale, loop] {
          finale->setAnimation(kFinale.cryLoopTrack, loop, true);
        }),
        engine::delayTime(finale->animationDuration(loop)), engine::callFunc(showLevelDone)));
    return;
  }

  play(kFinale.winVoices[static_cast<std::size_t>(game::RandomInt(0, 1))]);
  play(kFinale.winSound);
  // Moves the confetti out past both edges of the 1024-wide layout on wider screens: a BtnPosI5 of
  // 100 gives x = -110 and x = 1134, and 0 gives the edges themselves.
  const float side = 1.1f * static_cast<float>(game::BtnPosI5);
  if (engine::ParticleSystem* burst = engine::ParticleSystem::create(std::string(kFinale.burst))) {
    burst->setPosition(kFinale.burstAt);
    addChild(burst, kFinale.effectDepth);
    // The delay runs on the burst node, so the confetti and its sound depend on the burst having
    // been created.
    burst->runAction(engine::sequence(engine::delayTime(kFinale.confettiAfter), engine::callFunc([this, side] {
                                        play(kFinale.confettiSound);
                                        const std::pair<std::string_view, engine::Vec2> sides[] = {
                                            {kFinale.confettiLeft, {-side, 0}},
                                            {kFinale.confettiRight, {1024 + side, 0}}};
                                        for (const auto& [file, at] : sides) {
                                          if (auto* confetti = engine::ParticleSystem::create(std::string(file))) {
                                            confetti->setPosition(at);
                                            addChild(confetti, kFinale.effectDepth);
                                          }
                                        }
                                      })));
  }
  const std::string jump(kFinale.jump);
  finale->setAnimation(kKitchenTrack, jump, true);
  // The jump loops, but the popup is timed by one round plus afterJump: a jump of 2 seconds brings
  // it up after 3.
  finale->runAction(engine::sequence(engine::delayTime(finale->animationDuration(jump) + kFinale.afterJump),
                                     engine::callFunc(showLevelDone)));
  const std::string_view event = levelWonEvent();
  if (!event.empty()) game::BrixelBridge::firebase_event(game::LevelEventName(event, game::LEVEL_NO));
}

}  // namespace kitchen
