/*
 * Runs a prize machine with two wheels: a paid spin yields one dish and one tool, and claiming
 * saves both for the current prison. Taps enter at onTouchBegan, which chooses Spin, Stop, Claim
 * or Close by the exact opacity of the button, so those opacities are the machine's state. Spin
 * charges and starts endless turns; Stop picks the segments and turns the wheels onto them;
 * ShowResult then opens the prizes and arms Claim. Once Claim or Close has set leaving_, taps and
 * the Back key have no effect.
 */
#include "game/screens/SMSpin.h"

#include <cmath>
#include <string>

#include "engine/content/ParticleSystem.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "game/screens/MenuScreenParts.h"
#include "game/screens/ScreenExit.h"
#include "game/shell/ScreenFactory.h"
#include "game/shell/Ad_Popup.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/HintPopup.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

constexpr engine::Vec2 kScreenCentre{512, 384};
constexpr engine::Vec2 kWheelsAt{512, 334};
constexpr float kWheelScale = 0.9f;
constexpr engine::Vec2 kCentreButtonAt{512, 330};
constexpr engine::Vec2 kPointerAt{512, 619};
constexpr float kGoX = 885;
constexpr float kGoY = 110;
constexpr engine::Vec2 kBackdropAt{512, 694};
constexpr engine::Vec2 kDishResultAt{323, 384};
constexpr engine::Vec2 kToolResultAt{699, 384};
constexpr engine::Vec2 kClaimAt{504, 110};
constexpr float kCloseX = 60;
constexpr float kCloseY = 700;
constexpr int kResultDepth = 3;
constexpr int kCelebrationDepth = 2;
constexpr int kCloseDepth = 4;
constexpr int kOverlayDepth = 5;

// The Go button's states in order: 255 waits for a spin, 254 begins the fade, 250 accepts Stop,
// 249 is spent. Tests are for equality, so the values passed during the fade from 254 to 250 match
// nothing and taps then are ignored.
constexpr std::uint8_t kGoReady = 255;
constexpr std::uint8_t kGoStarting = 254;
constexpr std::uint8_t kStopReady = 250;
constexpr std::uint8_t kStopped = 249;
// The claim button starts at 253, becomes 255 when the prizes are fully open and drops to 249 when
// tapped, so a prize is claimed once.
constexpr std::uint8_t kClaimReady = 255;
constexpr std::uint8_t kClaimWaiting = 253;
constexpr std::uint8_t kClaimed = 249;
constexpr std::uint8_t kCloseReady = 255;
constexpr std::uint8_t kCloseUsed = 254;

constexpr float kRingLightFrameSeconds = 0.1f;
constexpr float kWheelTurnSeconds = 0.75f;
constexpr float kRingTurnSeconds = 1.5f;
// Serves as the length of the last turn and as the wait before the result, so the prizes appear
// when the wheels come to rest.
constexpr float kFinalTurnSeconds = 1.5f;
constexpr float kGoFadeSeconds = 0.5f;
// Outlasts the half-second fade to the Stop state, so Stop becomes available after one second, not
// half.
constexpr float kStopLockSeconds = 1.0f;
constexpr float kRaySeconds = 0.5f;
constexpr float kResultShowSeconds = 0.5f;
constexpr float kResultPulseSeconds = 0.5f;
constexpr int kCelebrationParticles = 10;
constexpr int kCelebrationSounds = 12;
constexpr float kClaimLeaveDelay = 1.0f;
constexpr float kClaimFadeSeconds = 1.0f;
constexpr float kCloseFadeSeconds = 0.5f;

constexpr const char* kBackground = "25_6_19_VKT_SMSpin_bg.png";
constexpr const char* kRing = "25_6_19_VKT_SMSpin_frame.png";
constexpr const char* kRingLight1 = "25_6_19_VKT_SMSpin_Frame-1.png";
constexpr const char* kRingLight2 = "25_6_19_VKT_SMSpin_Frame-2.png";
constexpr const char* kCentreButton = "25_6_19_VKT_SMSpin_Spin-Btn.png";
constexpr const char* kCentreText = "25_6_19_VKT_SMSpin_Spintxt%d.png";
constexpr const char* kPointer = "25_6_19_VKT_SMSpin_Arrow.png";
constexpr const char* kGoButton = "25_6_19_VKT_SMSpin_GOBtn.png";
constexpr const char* kStopText = "25_6_19_VKT_SMSpin_Stoptxt%d.png";
constexpr const char* kBackdrop = "BlackBg.png";
constexpr const char* kRays = "25_6_19_VKT_SMSpin_ClaimRays.png";
constexpr const char* kClaimButton = "25_6_19_VKT_SMSpin_ClaimBtn%d.png";
constexpr const char* kCloseButton = "UI_Close.png";
constexpr const char* kCelebration = "EventParticle2.plist";

constexpr const char* kSpinSound = "25_6_19_VKT_SpineSound.mp3";
constexpr const char* kStopSound = "25_6_19_VKT_SpineSound2.mp3";
constexpr const char* kCelebrationSound = "EventCompleteSFX%d.mp3";
constexpr const char* kCloseSound = "Other button.mp3";

engine::AudioEngine& Audio() { return engine::Engine::get().audio(); }

}  // namespace

SMSpin* SMSpin::create() { return ScreenFactory::Create<SMSpin>("SMSpin"); }

engine::Scene* SMSpin::createScene() { return ScreenFactory::SceneOf<SMSpin>("SMSpin"); }

SMSpin::~SMSpin() = default;

// The order matters: the prison is clamped first, its wheel table is looked up with it, and both
// build steps read that table. A false return means the screen could not be built.
bool SMSpin::Build() {
  if (!BuildButtonLockFrame("SMSpin")) return false;
  // Shared flag that the machine is open; Claim and Close clear it on the way out.
  IS_SM_SPIN = true;
  prison_ = ClampPrison(Prison_No);
  wheels_ = &UnlockWheelsOf(prison_);

  BuildWheels();
  BuildResultPopup();
  CloseButton = Named(
      Gen.GetSprite(this, 0, kCloseButton, {kCloseX - static_cast<float>(BtnPosI5), kCloseY}, kCloseDepth),
      "CloseButton");
  Overlay = PopupManager::create();
  if (!Overlay) return false;
  addChild(Overlay, kOverlayDepth);
  Overlay->SET_TOPBAR();
  return true;
}

void SMSpin::BuildWheels() {
  Background = Named(Gen.GetSprite(this, 0, kBackground, kScreenCentre), "Background");
  Ring = Named(Gen.GetSprite(this, 0, kRing, kWheelsAt), "Ring");
  RingLights = Named(Gen.GetSprite(this, 0, kRingLight1, kWheelsAt), "RingLights");
  RingLights->runAction(engine::repeatForever(engine::animateFrames({kRingLight1, kRingLight2}, kRingLightFrameSeconds)));
  DishWheel = Named(Gen.GetSprite(this, 0, wheels_->dishWheel, kWheelsAt), "DishWheel");
  ToolWheel = Named(Gen.GetSprite(this, 0, wheels_->toolWheel, kWheelsAt), "ToolWheel");
  CentreButton = Named(Gen.GetSprite(this, 0, kCentreButton, kCentreButtonAt), "CentreButton");
  // One scale for all five parts keeps them fitting together around the common centre.
  for (engine::Sprite* part : {Ring, RingLights, DishWheel, ToolWheel, CentreButton}) part->setScale(kWheelScale);
  Gen.GetSprite(CentreButton, 0, Numbered(kCentreText, ClampLanguage(LanNo)), Gen.GetCenter(CentreButton))
      ->setScale(kWheelScale);
  Pointer = Named(Gen.GetSprite(this, 0, kPointer, kPointerAt), "Pointer");
  GoButton = Named(Gen.GetSprite(this, 0, kGoButton, {kGoX + static_cast<float>(ToolPosI5), kGoY}), "GoButton");
}

// Creates every possible prize picture in advance, all hidden, with prize n at index n - 1. The
// layer's scale of 0 hides them a second time, which lets Stop reveal the won dish early without
// its being seen.
void SMSpin::BuildResultPopup() {
  Backdrop = Named(Gen.GetSprite(this, 0, kBackdrop, kBackdropAt, 0, 0), "Backdrop");
  ResultLayer = engine::Layer::create();
  ResultLayer->setName("ResultLayer");
  ResultLayer->setScale(0);
  addChild(ResultLayer);
  for (int dish = 1; dish <= DishCount(*wheels_); ++dish) {
    DishResult.push_back(
        AddResult(DishResultPicture(*wheels_, dish), kDishResultAt, "DishResult" + std::to_string(dish)));
  }
  for (int tool = 1; tool <= wheels_->toolCount; ++tool) {
    ToolResult.push_back(
        AddResult(ToolResultPicture(*wheels_, tool), kToolResultAt, "ToolResult" + std::to_string(tool)));
  }
  // Starts in the waiting state, so it does not respond until ShowResult has finished opening the
  // layer.
  ClaimButton = Named(
      Gen.GetSprite(ResultLayer, 0, Numbered(kClaimButton, ClampLanguage(LanNo)), kClaimAt, 0, kClaimWaiting),
      "ClaimButton");
}

// The rays are a child of the picture, so they are shown and hidden with it. The returned pointer
// is kept in a list, while the sprite itself hangs on the result layer.
engine::Sprite* SMSpin::AddResult(const std::string& picture, engine::Vec2 at, std::string_view name) {
  engine::Sprite* result = Named(Gen.GetSprite(ResultLayer, 0, picture, at, kResultDepth), name);
  result->setVisible(false);
  Gen.GetSprite(result, 0, kRays, Gen.GetCenter(result), -1)
      ->runAction(engine::repeatForever(engine::rotateBy(kRaySeconds, 360)));
  return result;
}

bool SMSpin::onTouchBegan(const engine::Touch& touch) {
  // The shop opened on coins holds the machine's taps until it closes.
  if (leaving_ || (Overlay && Overlay->ShopOpen)) return true;
  const engine::Vec2 point = touch.location;
  // The lock holds back the Go button alone; Close and Claim depend on their own opacity.
  const bool onGo = TouchHits(GoButton, point) && !Lock.locked;
  if (TouchHits(CloseButton, point) && CloseButton->opacity() == kCloseReady) {
    Close();
  } else if (onGo && GoButton->opacity() == kGoReady) {
    Spin();
  } else if (onGo && GoButton->opacity() == kStopReady) {
    Stop();
  } else if (TouchHits(ClaimButton, point) && ClaimButton->opacity() == kClaimReady) {
    Claim();
  }
  return true;
}

// Checks the balance before anything changes: with too few coins it opens the shop on coins and
// returns, leaving the machine ready for another try.
void SMSpin::Spin() {
  if (PopupManager::GET_TOTAL_VALUE(CURRENCY_COINS) < kUnlockSpinPrice) {
    PURCHASE_POPUP_ITEM = CURRENCY_COINS;
    Overlay->Purchase_item_select();
    Overlay->ShowPurchasePopup();
    return;
  }
  // Through the overlay, so that the top bar shows what is left.
  Overlay->COIN_DECREMENT(kUnlockSpinPrice);
  // Close is moved out of reach once the player has paid, so a running spin cannot be dropped with
  // it.
  Park(*CloseButton);
  PlayPopupSound(kPopupTapSound);
  LockButtons(kStopLockSeconds);
  // Leaves the ready state at once, so a second tap cannot charge again; the fade then brings the
  // same button to its Stop state with a new picture.
  GoButton->setOpacity(kGoStarting);
  GoButton->runAction(engine::spawn(PressPulse(), engine::fadeTo(kGoFadeSeconds, kStopReady)));
  GoButton->setPicture(Numbered(kStopText, ClampLanguage(LanNo)));

  DishWheel->setRotation(0);
  ToolWheel->setRotation(0);
  // The sound loops, so its id is kept for Stop to end it.
  spinSound_ = Audio().playEffect(kSpinSound, true);
  // The wheels turn against each other, one turn in 0.75 seconds; the ring goes at half that
  // speed.
  DishWheel->runAction(engine::repeatForever(engine::rotateBy(kWheelTurnSeconds, 360)));
  ToolWheel->runAction(engine::repeatForever(engine::rotateBy(kWheelTurnSeconds, -360)));
  Ring->runAction(engine::repeatForever(engine::rotateBy(kRingTurnSeconds, 360)));
}

// Ends the endless turning and settles both prizes. The outcome is fixed here, before the last
// turn begins; the animation just leads to it.
void SMSpin::Stop() {
  PlayPopupSound(kPopupTapSound);
  // Set without a timer this time. Together with the spent opacity, which fades from 249 to 0
  // without meeting a ready value, it limits a visit to one spin.
  Lock.locked = true;
  Audio().stopEffect(spinSound_);
  Audio().playEffect(kStopSound, false);
  GoButton->setOpacity(kStopped);
  GoButton->runAction(engine::spawn(PressPulse(), engine::fadeTo(kGoFadeSeconds, 0)));
  // The endless turns must be gone before the rotations are set, or they would go on adding to the
  // final turn.
  for (engine::Sprite* part : {DishWheel, ToolWheel, Ring}) part->stopAllActions();

  // A result of 0 means that no dish is prescribed for this level, and a random one is drawn. Any
  // other value is used as the segment itself.
  const int scripted = ScriptedDishSegment(*wheels_, LEVEL_NO);
  DishSegment = scripted ? scripted : RandomInt(1, DishCount(*wheels_));
  ToolSegment = RandomInt(1, wheels_->toolCount);
  DishAngle = DishStopAngle(*wheels_, DishSegment);
  ToolAngle = ToolStopAngle(*wheels_, ToolSegment);

  // Back to the start orientation at once (whole turns), then onto the
  // segments; the ring follows the dish wheel.
  DishWheel->setRotation(std::floor(DishWheel->rotation() / 360) * 360);
  // The turn is relative. A wheel stopped at 800 degrees was just set to floor(800 / 360) * 360 =
  // 720, so with a DishAngle of 90 it ends at 810, which looks the same as 90.
  DishWheel->runAction(engine::rotateBy(kFinalTurnSeconds, DishAngle));
  Ring->setRotation(Ring->rotation() + DishAngle);
  Ring->runAction(engine::rotateBy(kFinalTurnSeconds, DishAngle));
  // Negative because this wheel spins the other way; ShowResult looks the tool up with the
  // positive angle.
  ToolWheel->setRotation(0);
  ToolWheel->runAction(engine::rotateBy(kFinalTurnSeconds, -ToolAngle));

  // The dish is read back from the angle and not taken from the segment number, so the prize
  // agrees with where the wheel stops. Dishes count from 1, hence the minus one below.
  WonDish = DishAtAngle(prison_, DishAngle);
  DishResult[static_cast<std::size_t>(WonDish - 1)]->setVisible(true);
  // The wait runs on a fresh child sprite, separate from the wheels and their own actions.
  Gen.GetSprite(this)->runAction(
      engine::sequence(engine::delayTime(kFinalTurnSeconds), engine::callFunc([this] { ShowResult(); })));
}

void SMSpin::ShowResult() {
  WonTool = ToolAtAngle(*wheels_, ToolAngle);
  ToolResult[static_cast<std::size_t>(WonTool - 1)]->setVisible(true);
  Backdrop->runAction(engine::fadeIn(kResultShowSeconds));
  // Claim is armed, and the stars, sound and pulsing start, after the layer has reached full size.
  // A tap during the opening therefore does nothing.
  ResultLayer->runAction(engine::sequence(
      engine::easeBackIn(engine::scaleTo(kResultShowSeconds, 1.0f)), engine::callFunc([this] {
        ClaimButton->setOpacity(kClaimReady);
        // One burst for each prize, placed at depth 2 so that it lies beneath the pictures at
        // depth 3.
        for (engine::Vec2 at : {kToolResultAt, kDishResultAt}) {
          engine::ParticleSystem* stars = engine::ParticleSystem::create(kCelebration);
          stars->setTotalParticles(kCelebrationParticles);
          stars->setDuration(-1);
          stars->setPosition(at);
          ResultLayer->addChild(stars, kCelebrationDepth);
        }
        Audio().playEffect(Numbered(kCelebrationSound, RandomInt(1, kCelebrationSounds)), false);
        // All the pictures pulse, hidden ones included, so the winners need not be singled out.
        // From full size they shrink to 0.8 and then swing between 0.8 and 0.9.
        for (const auto* results : {&DishResult, &ToolResult}) {
          for (engine::Sprite* result : *results) {
            result->runAction(engine::repeatForever(engine::sequence(
                engine::scaleTo(kResultPulseSeconds, 0.8f), engine::scaleTo(kResultPulseSeconds, 0.9f))));
          }
        }
      })));
}

void SMSpin::Claim() {
  PlayPopupSound(kPopupTapSound);
  ClaimButton->runAction(PressPulse());
  ClaimButton->setOpacity(kClaimed);
  // Set before the one-second wait, so that no further tap or Back press can interfere before the
  // screen changes.
  leaving_ = true;

  engine::KeyValueStore& store = SaveStore();
  const std::string dishKey = keys::PrisonFoodUnlocked(prison_, WonDish);
  // Must be read before the key is written below, or every dish would seem to be known already.
  const bool known = store.getBool(dishKey);
  // The table keeps what was read; its readers load the keys again.
  if (prison_ == 1) {
    // Prison 1 has a table indexed by dish alone; the others share one indexed by prison and dish.
    // Both use the dish number as it is, counting from 1.
    ISFOODUNLOCKED[static_cast<std::size_t>(WonDish)] = known;
  } else {
    ISALLFOODUNLOCKED[static_cast<std::size_t>(prison_)][static_cast<std::size_t>(WonDish)] = known;
  }
  // A hint is raised for a new dish only. Winning dish 3 for the first time sets the hint to 3 and
  // saves the dish; winning it again leaves the hint and the dish key alone.
  if (!known) {
    ISHINTACTIVE = true;
    HINTACTIVENO = WonDish;
    store.setBool(keys::FirstHint(prison_), true);
    store.setInt(keys::FirstHintNo(prison_), WonDish);
    store.setBool(dishKey, true);
  }
  store.flush();
  // Written whether or not the tool was owned, as a repeat simply stores true again.
  store.setBool(keys::PrisonToolUnlocked(prison_, WonTool), true);
  store.flush();

  // The callback uses globals and captures nothing from the screen. The view number is set before
  // the loading screen takes over.
  Gen.GetSprite(this)->runAction(engine::sequence(engine::delayTime(kClaimLeaveDelay), engine::callFunc([] {
    LEVELVIEWNO = VIEW_LEVEL_MAP;
    IS_SM_SPIN = false;
    ReplaceWithScreen("LoadingScreen", kClaimFadeSeconds);
  })));
}

void SMSpin::Close() {
  CloseButton->setOpacity(kCloseUsed);
  leaving_ = true;
  // The pause comes before the close sound; the other way round, that sound would be paused with
  // the rest.
  Audio().pauseAllEffects();
  Audio().playEffect(kCloseSound, false);
  CloseButton->runAction(PressPulse());
  IS_SM_SPIN = false;
  ReplaceWithScreen("LevelScreen", kCloseFadeSeconds);
}

// The leave popup comes as its own scene over the machine; its No shows
// the machine again as it was.
void SMSpin::onBackKey() {
  // Back is ignored while the screen is leaving or another popup is up, so popups do not stack.
  if (leaving_ || Ad_Popup::IsShowing() || HintPopup::IsShowing()) return;
  Audio().pauseAllEffects();
  // Pushed, not replaced, so this screen and a spin in progress stay in memory beneath the popup.
  engine::Engine::get().director().pushScene(Ad_Popup::createScene());
}

}  // namespace game
