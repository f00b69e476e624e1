/*
 * Runs one opening of the prize wheel, from building its sprites to the return to the level map. A
 * tap only raises the two reward flags; update consumes them and calls StartSpin, which books the
 * spin, draws StopAngle and hands over to Turn's timed actions. ShowPrize then looks the angle up
 * in the prize table, and a tap on the panel runs Collect, which flies a tail, calls Pay and
 * leaves. StopAngle is the shared link: the turn, the prize shown and the tail's target are all
 * read from it. Sprite opacity doubles as the tap state, and spinAsked_, spun_ and leaving_ keep
 * steps from running twice.
 */
#include "game/screens/WheelSpine.h"

#include <string>

#include "engine/content/Label.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "game/screens/MenuScreenParts.h"
#include "game/screens/ScreenExit.h"
#include "game/screens/SpinCooldownStart.h"
#include "game/screens/WheelSpineTables.h"
#include "game/shell/ScreenFactory.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/Saturating.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

constexpr engine::Vec2 kScreenCentre{512, 384};
constexpr engine::Vec2 kWheelAt{250, 328};
constexpr float kCentreButtonRise = 18;
// Slot 0 stays empty so that lights 1 to 4 are indexed by the same number that picks their
// picture.
constexpr std::array<engine::Vec2, 5> kLightAt{{{}, {524, 481}, {525, 190}, {-10, 444}, {11, 113}}};
constexpr engine::Vec2 kPrizeLightAt{512, 471};
constexpr engine::Vec2 kPrizePanelAt{527, 95};
constexpr engine::Vec2 kPrizeTextAt{119, 27};
constexpr engine::Vec2 kPrizeNumberAt{265, 26};
constexpr engine::Vec2 kSpinButtonAt{512, 110};
constexpr float kSpinCaptionRise = 3;
constexpr float kSpinCaptionSize = 35;
constexpr float kCloseX = 960;
constexpr float kCloseY = 700;
constexpr engine::Vec2 kWinStarsAt{512, 360};
constexpr engine::Vec2 kTailFrom{525, 370};
constexpr float kTailTargetY = 742;
constexpr int kOverlayDepth = 5;

// Tap handlers compare a sprite's opacity with exactly 255. Dropping it to 250 is hardly visible
// but makes the comparison fail, so a used button stops answering while it is still on screen.
constexpr std::uint8_t kReady = 255;
constexpr std::uint8_t kUsed = 250;

// The turn: a fast 2 s run, a 2 s full turn, then the stop angle in 1.5 s;
// the prize shows 2 s after the last part starts.
constexpr float kRunSeconds = 2.0f;
// This is 100 whole turns. It must stay a multiple of 360, or the wheel would come to rest away
// from the drawn stop angle.
constexpr float kRunDegrees = 36000.0f;
constexpr float kTurnSeconds = 2.0f;
constexpr float kStopSeconds = 1.5f;
constexpr float kPrizeWaitSeconds = 2.0f;
constexpr float kPrizeFadeSeconds = 0.5f;
constexpr float kWinStarsSeconds = 1000.0f;

// The collect: the tail flies after 0.2 s, the prize is paid 1.2 s later
// and the screen leaves 1 s after that.
constexpr float kTailDelay = 0.2f;
constexpr float kTailSeconds = 0.8f;
constexpr float kPayDelay = 1.2f;
constexpr float kLeaveDelay = 1.0f;
constexpr float kLeaveFadeSeconds = 1.0f;

constexpr float kStarInterval = 0.5f;
constexpr float kBlinkHalfSeconds = 0.5f;
constexpr unsigned kBlinks = 2;

constexpr const char* kBackground = "25_6_19_VKT_SpineMainBg.png";
constexpr const char* kBlinkParticle = "25_6_19_VKT_SpineStarBlinkParticle.plist";
constexpr const char* kWheelBase = "25_6_19_VKT_SpineBG.png";
constexpr const char* kRay = "25_6_19_VKT_SpineRay.png";
constexpr const char* kWheel = "25_6_19_VKT_Spineround.png";
constexpr const char* kCentreButton = "25_6_19_VKT_SpineBtn.png";
constexpr const char* kCentreText = "25_6_19_VKT_SpineText%d.png";
constexpr const char* kPointer = "25_6_19_VKT_Spinearrow.png";
constexpr const char* kLight = "25_6_19_VKT_SpineStar%d.png";
constexpr const char* kPrizePanel = "25_6_19_VKT_SpinecollectTextbar.png";
constexpr const char* kPrizeText = "25_6_19_VKT_SpinecollectText%d.png";
constexpr const char* kFirstNumber = "25_6_19_VKT_SpinecollectNum1.png";
constexpr const char* kSpinButton = "25_6_19_VKT_ppbutton2.png";
constexpr const char* kCloseButton = "UI_Close.png";
constexpr const char* kWinParticle = "25_6_19_VKT_SpineStarparticle.plist";
constexpr const char* kTailParticle = "25_6_19_VKT_Score_ItemTailParticle.plist";
constexpr const char* kTailTexture = "25_6_19_VKT_Score_ItemTailParticleT%d.png";

constexpr const char* kTapSound = "25_6_19_VKT_SpineTapSFX.mp3";
constexpr const char* kTurnSound = "25_6_19_VKT_SpineSoundN.mp3";
constexpr const char* kWinSound = "25_6_19_VKT_SpineWinSound.mp3";
constexpr const char* kCloseSound = "Other button.mp3";

}  // namespace

WheelSpine* WheelSpine::create() { return ScreenFactory::Create<WheelSpine>("WheelSpine"); }

engine::Scene* WheelSpine::createScene() { return ScreenFactory::SceneOf<WheelSpine>("WheelSpine"); }

WheelSpine::~WheelSpine() = default;

// Sprites are added from back to front, and the wheel's parts hang under WheelBase so that they
// can be put away together. The angles are settled first, from the spin count as it stood on
// opening. A missing overlay fails the build, because Pay has no other way to hand out a prize.
bool WheelSpine::Build() {
  if (!BuildButtonLockFrame("WheelSpine")) return false;
  isSpineView = true;
  FillSpinAngles();

  Background = Named(Gen.GetSprite(this, 0, kBackground, kScreenCentre), "Background");
  BlinkStars = engine::ParticleSystem::create(kBlinkParticle);
  BlinkStars->setName("BlinkStars");
  BlinkStars->setPosition(kScreenCentre);
  addChild(BlinkStars);
  BuildWheel();
  BuildPrizePanel();
  BuildSpinButton();

  schedule("star", [this](float dt) { star(dt); }, kStarInterval);
  CloseButton = Named(Gen.GetSprite(this, 0, kCloseButton, {kCloseX + static_cast<float>(BtnPosI5), kCloseY}),
                      "CloseButton");
  Overlay = PopupManager::create();
  if (!Overlay) return false;
  addChild(Overlay, kOverlayDepth);
  Overlay->SET_TOPBAR();
  scheduleUpdate();
  return true;
}

// Picks the angles this opening may draw. With SpineNo at 12 all six are copied and the count
// returns to 0, so the coming spin is saved as number 1; with SpineNo at 3 only 180 and 360 are
// offered and the spin is saved as number 4.
void WheelSpine::FillSpinAngles() {
  SpineNo = ClampSpinCount(SpineNo);
  // The allowed angles come from the count before the reset, so the opening
  // that restarts the cycle still offers all six prizes.
  const auto angles = AllowedStopAngles(SpineNo);
  if (SpineNo == kSpinsPerCycle) SpineNo = 0;
  SpinAngleCount = static_cast<int>(angles.size());
  // Positions start at 1 to match the draw in StartSpin. Six angles at most fit the seven slots,
  // with slot 0 unused.
  for (int i = 0; i < SpinAngleCount; ++i) SpinAngles[static_cast<std::size_t>(i + 1)] = angles[static_cast<std::size_t>(i)];
}

void WheelSpine::BuildWheel() {
  WheelBase = Named(Gen.GetSprite(this, 0, kWheelBase, kScreenCentre), "WheelBase");
  const engine::Vec2 centre = Gen.GetCenter(WheelBase);
  Ray = Named(Gen.GetSprite(WheelBase, 0, kRay, centre, -1), "Ray");
  Wheel = Named(Gen.GetSprite(WheelBase, 0, kWheel, kWheelAt), "Wheel");
  CentreButton = Named(Gen.GetSprite(WheelBase, 0, kCentreButton, centre + engine::Vec2{0, kCentreButtonRise}),
                       "CentreButton");
  Gen.GetSprite(CentreButton, 0, Numbered(kCentreText, ClampLanguage(LanNo)), Gen.GetCenter(CentreButton));
  Pointer = Named(Gen.GetSprite(WheelBase, 0, kPointer, centre), "Pointer");
  for (int light = 1; light <= 4; ++light) {
    auto& sprite = WheelLight[static_cast<std::size_t>(light)];
    sprite = Gen.GetSprite(WheelBase, 0, Numbered(kLight, light), kLightAt[static_cast<std::size_t>(light)]);
    sprite->setName("WheelLight" + std::to_string(light));
  }
}

void WheelSpine::BuildPrizePanel() {
  // The glow and the number start with the pictures of the 360 degree prize as placeholders;
  // ShowPrize swaps in the real ones before it reveals them.
  PrizeLight = Named(Gen.GetSprite(this, 0, WheelPrizeAt(360).light, kPrizeLightAt, 0, 0), "PrizeLight");
  PrizePanel = Named(Gen.GetSprite(this, 0, kPrizePanel, kPrizePanelAt, 2), "PrizePanel");
  // The panel exists from the start but has no size until ShowPrize scales it up to 1.
  PrizePanel->setScale(0);
  Gen.GetSprite(PrizePanel, 0, Numbered(kPrizeText, ClampLanguage(LanNo)), kPrizeTextAt);
  PrizeNumber = Named(Gen.GetSprite(PrizePanel, 0, kFirstNumber, kPrizeNumberAt), "PrizeNumber");
}

// Creates one button and stores it in the field that tells the kind of spin. The other field stays
// null, which is how ShownSpinButton finds the right one and how AskForSpin knows that a free spin
// must be used up.
void WheelSpine::BuildSpinButton() {
  const bool freeSpin = SaveStore().getInt(keys::kIsFreeSpin) != 0;
  engine::Sprite* button = Gen.GetSprite(this, 0, kSpinButton, kSpinButtonAt);
  (freeSpin ? FreeSpinButton : SpinButton) = Named(button, freeSpin ? "FreeSpinButton" : "SpinButton");
  engine::Label* caption = engine::Label::createWithSystemFont(GetLanguageManager("Spin"), "arial", kSpinCaptionSize);
  caption->setName("SpinCaption");
  caption->setColor({0, 0, 0});
  caption->setBold(true);
  caption->setPosition(Gen.GetCenter(button) + engine::Vec2{0, kSpinCaptionRise});
  button->addChild(caption);
}

void WheelSpine::star(float /*dt*/) {
  engine::Sprite* light = WheelLight[static_cast<std::size_t>(RandomInt(1, 4))];
  // A light drawn again while it still blinks starts its blink afresh.
  light->stopAllActions();
  light->runAction(engine::repeat(
      engine::sequence(engine::fadeOut(kBlinkHalfSeconds), engine::fadeIn(kBlinkHalfSeconds)), kBlinks));
}

// The close button is tested first, then the prize panel; any other tap is offered to the spin
// button. A button already marked as used also falls through to AskForSpin, which makes its own
// checks.
bool WheelSpine::onTouchBegan(const engine::Touch& touch) {
  if (TouchHits(CloseButton, touch.location) && CloseButton->opacity() == kReady) {
    Close();
  } else if (TouchHits(PrizePanel, touch.location) && PrizePanel->opacity() == kReady) {
    Collect();
  } else {
    AskForSpin(touch.location);
  }
  return true;
}

// The tap only raises the two flags; the next frame's step spins.
void WheelSpine::AskForSpin(engine::Vec2 point) {
  engine::Sprite* button = ShownSpinButton();
  if (spinAsked_ || Lock.locked || !TouchHits(button, point) || button->opacity() != kReady) return;
  // Set before the flags go up, since update starts a spin only when this is true. It is not
  // cleared again, so one opening accepts one request.
  spinAsked_ = true;
  if (button == FreeSpinButton) {
    engine::KeyValueStore& store = SaveStore();
    // The use goes under the prison and milestone the spin was granted for
    // (a save from before the grant kept them: the current ones).
    const int grantPrison = store.getInt(keys::kFreeSpinPrison);
    const int grantMilestone = store.getInt(keys::kFreeSpinMilestone);
    // Both halves of the grant must be present. If either is 0 the pair is dropped as a whole, so
    // a stored prison is not combined with the current milestone.
    const bool recorded = grantPrison != 0 && grantMilestone != 0;
    store.setInt(keys::PrisonFreeSpinUse(ClampPrison(recorded ? grantPrison : Prison_No),
                                         recorded ? grantMilestone : TOTALLEVELCOMP),
                 1);
    // The free spin is cleared and flushed at the tap, before the wheel moves, so quitting during
    // the turn does not bring it back.
    store.setInt(keys::kIsFreeSpin, 0);
    store.flush();
  }
  IS_REWARD_COMPLTED = true;
  IS_REWARD_CLOSED = true;
}

// Both flags must be up, and both are lowered before the request is looked at. A pair raised
// elsewhere is therefore used up here and cannot linger to start a spin later.
void WheelSpine::update(float /*dt*/) {
  if (!IS_REWARD_COMPLTED || !IS_REWARD_CLOSED) return;
  IS_REWARD_COMPLTED = false;
  IS_REWARD_CLOSED = false;
  if (spinAsked_ && !spun_) StartSpin();
}

// Books the spin before showing anything of its result: the cycle count and the lifetime total are
// flushed first, and only then is the angle drawn. The draw uses the list made on opening, so
// raising SpineNo here does not change what this spin can give.
void WheelSpine::StartSpin() {
  spun_ = true;
  Park(*CloseButton);
  engine::Sprite* button = ShownSpinButton();
  button->setOpacity(kUsed);
  button->runAction(engine::sequence(PressPulse(), engine::callFunc([button] { Park(*button); })));
  engine::Engine::get().audio().playEffect(kTapSound, false);
  // The lock stays closed from here on, as a second guard on the spin button beside spinAsked_.
  Lock.locked = true;

  engine::KeyValueStore& store = SaveStore();
  ++SpineNo;
  store.setInt(keys::kSpinCount, SpineNo);
  // The total is read afresh from the store, and the saturating add keeps it from overflowing at
  // the top of its range.
  TOTALSPINUSED = SaturatingAdd(store.getInt(keys::kTotalSpinUsed), 1);
  store.setInt(keys::kTotalSpinUsed, TOTALSPINUSED);
  store.flush();

  // Both start from 0 so that the final heading equals StopAngle. With 240 drawn the wheel turns
  // 36000 + 360 + 240 = 36600 degrees, which is 101 whole turns and 240 degrees.
  Wheel->setRotation(0);
  Ray->setRotation(0);
  StopAngle = static_cast<float>(SpinAngles[static_cast<std::size_t>(RandomInt(1, SpinAngleCount))]);
  engine::Engine::get().audio().playEffect(kTurnSound, false);
  Turn();
}

// Wheel and ray cover the same degrees in the same 5.5 s, but the wheel's fast part eases in while
// the ray's eases out. They drift apart during the first 2 s and are level again when it ends.
void WheelSpine::Turn() {
  Wheel->runAction(engine::sequence(
      engine::easeCircleIn(engine::rotateBy(kRunSeconds, kRunDegrees)), engine::rotateBy(kTurnSeconds, 360),
      engine::callFunc([this] {
        // The stop runs as an action of its own, beside the sequence that started it. The 2 s wait
        // thus begins at 4 s together with the stop, and the prize comes at 6 s, half a second
        // after the wheel rests at 5.5 s.
        Wheel->runAction(engine::rotateBy(kStopSeconds, StopAngle));
        BlinkStars->stopSystem();
      }),
      engine::delayTime(kPrizeWaitSeconds), engine::callFunc([this] { ShowPrize(); })));
  Ray->runAction(engine::sequence(engine::easeCircleOut(engine::rotateBy(kRunSeconds, kRunDegrees)),
                                  engine::rotateBy(kTurnSeconds, 360), engine::rotateBy(kStopSeconds, StopAngle)));
}

// Fixes amount and kind from the stop angle; Collect and Pay use these stored values later. The
// stars wait for the glow's 0.5 s fade, while the panel grows during that same time.
void WheelSpine::ShowPrize() {
  Park(*WheelBase);
  engine::Engine::get().audio().playEffect(kWinSound, false);
  const WheelPrize& prize = WheelPrizeAt(StopAngle);
  PrizeAmount = prize.amount;
  PrizeKind = prize.kind;
  PrizeLight->setPicture(prize.light);
  PrizeNumber->setPicture(prize.number);
  PrizeLight->runAction(engine::sequence(engine::fadeIn(kPrizeFadeSeconds), engine::callFunc([this] {
    Gen.PlayParAny(this, kWinParticle, kWinStarsAt, false, false, 1, kWinStarsSeconds, 0);
  })));
  PrizePanel->runAction(engine::easeBackOut(engine::scaleTo(kPrizeFadeSeconds, 1.0f)));
}

void WheelSpine::Collect() {
  if (leaving_) return;
  // leaving_ is set only at the end of the sequence, so until then this opacity is what turns away
  // a second tap and a second payment.
  PrizePanel->setOpacity(kUsed);
  PrizePanel->runAction(PressPulse());
  // Looked up now and captured by value, as the tail is created 0.2 s later. A coin prize sends it
  // to x 385.
  const float tailX = WheelPrizeAt(StopAngle).tailTargetX;
  // The timeline runs on an extra sprite made for it, apart from the panel and its press pulse.
  Gen.GetSprite(this)->runAction(engine::sequence(
      engine::delayTime(kTailDelay), engine::callFunc([this, tailX] {
        engine::ParticleSystem* tail = engine::ParticleSystem::create(kTailParticle);
        tail->setName("PrizeTail");
        tail->setTexture(Numbered(kTailTexture, PrizeKind));
        tail->setPosition(kTailFrom);
        // Depth 10 lifts the tail above the overlay at depth 5, so it is seen reaching the top
        // bar.
        addChild(tail, 10);
        tail->runAction(engine::moveTo(kTailSeconds, {tailX, kTailTargetY}));
        engine::Engine::get().audio().playEffect(kScoreIncrementSound, false);
      }),
      engine::delayTime(kPayDelay), engine::callFunc([this] { Pay(); }), engine::delayTime(kLeaveDelay),
      engine::callFunc([this] {
        // The rest period starts only on this path, after the prize has been paid; Close does not
        // touch it.
        StartSpinCooldown(SaveStore(), LocalNow());
        LeaveForLevelMap();
      })));
}

// Pays through the overlay's increments. A kind without a case here would pay nothing.
void WheelSpine::Pay() {
  switch (PrizeKind) {
    case CURRENCY_COINS: Overlay->COIN_INCREMENT(PrizeAmount); break;
    case CURRENCY_DIAMONDS: Overlay->DIAMOND_INCREMENT(PrizeAmount, true); break;
    case CURRENCY_GROCERY: Overlay->GROCERY_INCREMENT(PrizeAmount); break;
  }
}

// Leaves without writing to the store, so the spin count and a free spin still waiting are kept.
void WheelSpine::Close() {
  if (leaving_) return;
  CloseButton->setOpacity(kUsed);
  engine::Engine::get().audio().playEffect(kCloseSound, false);
  CloseButton->runAction(PressPulse());
  LeaveForLevelMap();
}

// Shared end of both ways out. leaving_ goes up before the screen change so that taps during the 1
// s fade cannot start another exit.
void WheelSpine::LeaveForLevelMap() {
  leaving_ = true;
  isSpineView = false;
  ReplaceWithScreen("LevelScreen", kLeaveFadeSeconds);
}

}  // namespace game
