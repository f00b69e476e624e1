// What the level map keeps going while it shows: the grocery refill with
// its countdown on the top bar, the reward wheel's cool-down on the spin
// button, the free-spin popup, and a refresh of the counts every frame.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/content/Label.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "game/platform/BrixelBridge.h"
#include "game/screens/LevelScreen.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/PopupManager.h"
#include "game/shell/PopupParts.h"
#include "game/shell/RealTimeClocks.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/SavedProgress.h"
#include "game/shell/ScreenRegistry.h"

namespace game {
namespace {

using popup::NamedSprite;

constexpr int kSecondsPerMinute = 60;
constexpr int kFreeSpinDepth = 102;
constexpr float kFreeSpinShowDelay = 1.0f;
constexpr float kPopupScaleSeconds = 0.5f;
constexpr float kFreeSpinLeaveDelay = 0.2f;
constexpr float kWheelFadeSeconds = 1.0f;
// The 10th, 20th, 30th and 40th level completed.
constexpr int kFreeSpinMilestones[] = {11, 21, 31, 41};

std::string Clock(int minutes, int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
  return text;
}

void SaveGrocery(int amount) {
  engine::KeyValueStore& store = SaveStore();
  store.setInt(keys::kGrocery, amount);
  store.flush();
}

void EndSpinCooldown() {
  ISSPINOPEN = false;
  SaveStore().setBool(keys::kIsSpinOpen, false);
  SaveStore().flush();
}

bool IsMilestone(int completed) {
  for (int milestone : kFreeSpinMilestones)
    if (milestone == completed) return true;
  return false;
}

}  // namespace

// --- grocery refill ---

// The minutes since the saved stamp become grocery (up to the cap, never
// lowering a balance above it), paid through the overlay with its particle
// and sound when they all fit; the countdown starts with the rest of the
// current minute.
void LevelScreen::TakeUpGroceryRefill() {
  ResumeGroceryRefill(SaveStore(), LocalNow(), [this](std::int64_t units, bool sameDay) {
    if (sameDay && kGroceryCap - std::int64_t{TOTAL_GROCERY} >= units) {
      Popups->GROCERY_INCREMENT(static_cast<int>(units));
      return;
    }
    const int refilled = GroceryAfterRefill(TOTAL_GROCERY, units);
    Popups->GroceryLabel->setString(std::to_string(refilled));
    SaveGrocery(refilled);
  });
}

// A shown minute lasts 61 ticks: at a roll-over the seconds go to 60, not
// 59, without a redraw. Units come only while a refill runs: a balance
// below the cap with no refill under way (and so no countdown) must not
// gain a unit every second.
void LevelScreen::GrocInc(float /*dt*/) {
  TOTAL_GROCERY = SaveStore().getInt(keys::kGrocery);
  engine::Label* countdown = Popups->RefillLabel;
  if (TOTAL_GROCERY > kGroceryCap - 1 || !IFGROCINCVAL) {
    countdown->setVisible(false);
    return;
  }
  countdown->setVisible(true);
  if (GROCINCSEC != 0) {
    --GROCINCSEC;
    countdown->setString(Clock(GROCINCMIN, GROCINCSEC));
    return;
  }
  ++TOTAL_GROCERY;
  Popups->GroceryLabel->setString(std::to_string(TOTAL_GROCERY));
  SaveGrocery(TOTAL_GROCERY);
  if (GROCINCMIN > 0) {
    --GROCINCMIN;
    GROCINCSEC = kSecondsPerMinute;
  } else {
    GROCINCMIN = GROCINCSEC = 0;
    countdown->setString(Clock(0, 0));
  }
}

// Set back to the moment the running refill minute began, so that the
// next map or resume counts the part already waited.
void LevelScreen::TakeLeaveStamp() { StoreGroceryStamp(SaveStore(), LocalNow()); }

// --- the wheel's cool-down ---

void LevelScreen::SetSpinStartState() {
  if (ISSPINOPEN) {
    SpinBtn->stopAllActions();
    SpinBtn->setScale(1);
    SpinBtn->setOpacity(kSpinResting);
    return;
  }
  Park(*SpinTimerPlate);
  StartSpinPulse();
}

void LevelScreen::StartSpinPulse() {
  SpinBtn->runAction(engine::repeatForever(PressPulse()));
  SpinBtn->setOpacity(255);
}

void LevelScreen::TakeUpSpinCooldown() {
  if (!ISSPINOPEN) return;
  // Ends the rest when 900 s or more have gone or the date changed.
  ResumeSpinCooldown(SaveStore(), LocalNow());
  if (!ISSPINOPEN) return;
  SpinTimerLabel->setString(Clock(wsm, wss));
  schedule("Timer", [this](float dt) { Timer(dt); }, 1.0f);
}

void LevelScreen::Timer(float /*dt*/) {
  if (wss != 0) {
    --wss;
    SpinTimerLabel->setString(Clock(wsm, wss));
  } else if (wsm > 0) {
    --wsm;
    wss = kSecondsPerMinute;
  } else {
    wsm = wss = 0;
    SpinTimerLabel->setString(Clock(0, 0));
    Park(*SpinTimerPlate);
    EndSpinCooldown();
    unschedule("Timer");
  }
}

void LevelScreen::spineActive() {
  if (ISSPINOPEN) return;
  Park(*SpinTimerPlate);
  StartSpinPulse();
  unschedule("spineActive");
}

// --- the free spin ---

void LevelScreen::BuildFreeSpinPopup() {
  engine::KeyValueStore& store = SaveStore();
  const int completed = TOTALLEVELCOMP;
  // A grant waiting to be taken keeps the prison and milestone it was
  // given for; the wheel saves the use under those.
  if (IsMilestone(completed) && store.getInt(keys::PrisonFreeSpinUse(Prison_No, completed)) == 0 &&
      store.getInt(keys::kIsFreeSpin) != 1) {
    store.setInt(keys::kIsFreeSpin, 1);
    store.setInt(keys::kFreeSpinPrison, Prison_No);
    store.setInt(keys::kFreeSpinMilestone, completed);
    store.flush();
  }
  FreeSpinFlag = store.getInt(keys::kIsFreeSpin);

  FreeSpinPopup = NamedSprite(this, "FreeSpinPopup", "25_6_19_VKT_nspnpop.png", popup::kScreenCentre, kFreeSpinDepth);
  FreeSpinPopup->setScale(0);
  const engine::Vec2 centre = Gen.GetCenter(FreeSpinPopup);
  FreeSpinText = NamedSprite(FreeSpinPopup, "FreeSpinText", "25_6_19_VKT_nspnlan1.png", centre, 1);
  FreeSpinBtn = NamedSprite(FreeSpinPopup, "FreeSpinBtn", "25_6_19_VKT_nspnbtn1.png", {centre.x, 20}, 1);
  if (FreeSpinFlag != 1) return;

  freespinactive = true;
  ClaimBackdrop->setPosition(popup::kScreenCentre);
  FreeSpinPopup->runAction(engine::sequence(engine::delayTime(kFreeSpinShowDelay),
                                            engine::callFunc([] { PlayPopupSound(kPopupOpenSound); }),
                                            engine::easeBackOut(engine::scaleTo(kPopupScaleSeconds, 1))));
}

// Not gated: the popup itself is what blocks the rest of the map.
void LevelScreen::TapFreeSpin(engine::Vec2 designPoint) {
  if (!TouchHits(FreeSpinBtn, designPoint) || FreeSpinBtn->opacity() != 255 || !BeginLeaving()) return;
  FreeSpinBtn->setOpacity(254);
  FreeSpinBtn->runAction(PressPulse());
  PlayPopupSound(kPopupTapSound);
  TakeLeaveStamp();
  FreeSpinPopup->runAction(engine::sequence(
      engine::delayTime(kFreeSpinLeaveDelay), engine::callFunc([] {
        freespinactive = false;
        engine::Engine::get().director().replaceScene(ScreenRegistry::Shared().CreateOrStandIn("WheelSpine"),
                                                      kWheelFadeSeconds);
      }),
      engine::easeBackIn(engine::scaleTo(kPopupScaleSeconds, 0))));
}

// --- every frame ---

void LevelScreen::update(float /*dt*/) {
  if (IS_REWARD_AVAIL) {
    IS_REWARD_AVAIL = false;
    setAchmt();
  }
  TOTAL_GROCERY = SaveStore().getInt(keys::kGrocery);
  Popups->GroceryLabel->setString(std::to_string(TOTAL_GROCERY));
}

}  // namespace game
