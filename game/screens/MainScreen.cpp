/*
 * Builds the title layer and turns taps on it into actions. init() lays the scenery and buttons,
 * starts their entries and adds the shop overlay last, since the entries need the nodes and the
 * touch handler needs the overlay. A tap then runs through the Try methods in a fixed order until
 * one takes it. Opacity values and running action counts, set here and by the arrival callbacks,
 * say whether a button is ready. Both ways to another screen go through Leave(), which works once.
 */
#include "game/screens/MainScreen.h"

#include <array>

#include "engine/content/SkeletonNode.h"
#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "game/shell/ScreenFactory.h"
#include "game/platform/BrixelBridge.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/PopupManager.h"
#include "game/shell/ScreenRegistry.h"

namespace game {
namespace {

constexpr const char* kOpenedEvent = "MainScreen";
constexpr const char* kMoreGamesEvent = "MoreG_MainScrn";
constexpr const char* kToggleSound = "Sound_MuteSFX.mp3";
constexpr const char* kTitleTapSound = "25_6_19_VKT_MS_TitleSound.mp3";
constexpr float kLeaveFadeSeconds = 0.5f;
constexpr int kOverlayDepth = 5;

// Angles are absolute, since TryPlay feeds them to rotateTo: four steps of 0.15 s make a 0.6 s
// rock that ends upright.
constexpr std::array kPlayRock{-30.0f, 0.0f, 30.0f, 0.0f};
constexpr float kPlayRockStep = 0.15f;

constexpr engine::Vec2 kTitleBurstAt{793, 597};
constexpr float kTitleTiltDegrees = 5;
constexpr float kTitleTiltSeconds = 1.0f;
constexpr float kTitleHopHeight = 10;
constexpr float kTitleSettleSeconds = 0.2f;

constexpr float kSoundTurnSeconds = 0.5f;

// Sound on (MUSIC 1) and muted (0): the button, its turn and the volumes.
struct SoundSetting {
  int music;
  float turnDegrees;  // the turn that leads to this setting
  const char* picture;
  float volume;
};
// SettingFor depends on this order: row 0 is sound on, row 1 is muted.
constexpr std::array<SoundSetting, 2> kSoundSettings{{
    {1, -360, "25_6_19_VKT_MS_sound.png", 1.0f},
    {0, 360, "25_6_19_VKT_MS_mute.png", 0.0f},
}};

// Any MUSIC value other than 1 counts as muted, so an unexpected number still gives a valid row.
const SoundSetting& SettingFor(int music) { return music == 1 ? kSoundSettings[0] : kSoundSettings[1]; }

engine::Director& TheDirector() { return engine::Engine::get().director(); }

// The tilt and the hop run together for 1 s. The jump has a zero offset, so the board lands where
// it started, while the tilt stays at the given angle.
engine::FiniteActionPtr TiltAndHop(float degrees) {
  return engine::spawn(engine::rotateXTo(kTitleTiltSeconds, degrees),
                       engine::jumpBy(kTitleTiltSeconds, {0, 0}, kTitleHopHeight, 1));
}

}  // namespace

engine::Scene* MainScreen::createScene() { return ScreenFactory::SceneOf<MainScreen>("MainScreen"); }

MainScreen* MainScreen::create() { return ScreenFactory::Create<MainScreen>("MainScreen"); }

// StartEntries reads the node pointers that AddButtons fills, so the order matters. A missing
// overlay fails the build because onTouchBegan uses Overlay without a null test.
bool MainScreen::init() {
  BrixelBridge::firebase_event(kOpenedEvent);
  if (!BuildScreenFrame("MainScreen")) return false;
  AddScenery();
  AddButtons();
  StartEntries();
  // AddButtons gives the button the sound-on picture; this replaces it to match MUSIC, so a player
  // who muted earlier sees the mute picture.
  SoundButton->setPicture(SettingFor(MUSIC).picture);
  Overlay = PopupManager::create();
  if (!Overlay) return false;
  addChild(Overlay, kOverlayDepth);
  return true;
}

// The first button hit and ready takes the tap; the touch is always claimed.
bool MainScreen::onTouchBegan(const engine::Touch& /*touch*/) {
  if (leaving_ || Overlay->ShopOpen) return true;
  // Each test returns true when it has acted. A button that is hit but not ready returns false, so
  // the tests after it still get their turn.
  const std::array tests{&MainScreen::TryPlay,       &MainScreen::TryStory,      &MainScreen::TrySound,
                         &MainScreen::TryMoreGames,  &MainScreen::TryTitleBoard, &MainScreen::TryShop};
  for (auto test : tests) {
    if ((this->*test)()) break;
  }
  return true;
}

void MainScreen::onBackKey() { TheDirector().end(); }

// A button's box in the layer, where the touch point is kept. A button at
// scale 0 has no box at all.
bool MainScreen::Hits(const engine::Node* button) const {
  const engine::Rect box = button->boundingBox();
  return box.size.width > 0 && box.size.height > 0 && box.containsPoint(touchPoint);
}

// Nothing runs on the button but its entry or its idle motion.
bool MainScreen::OnlyIdle(const engine::Node* button) { return button->runningActionCount() == 1; }

// Readiness is opacity 254, which SoundArrived sets at 3.0 s, although the button itself arrives
// at 1.5 s.
bool MainScreen::TryPlay() {
  if (!Hits(PlayButton) || PlayButton->opacity() != kTitleButtonReady) return false;
  // leaving_ is not set until the rocking ends 0.6 s later, so input goes off now to keep other
  // taps out of that gap.
  TheDirector().setInputEnabled(false);
  Gen.PlayCompPar(this, PlayButton->position());
  PlayPopupSound(kPopupTapSound);
  PlayButton->setOpacity(kTitleButtonBusy);
  std::vector<engine::FiniteActionPtr> steps;
  for (float degrees : kPlayRock) steps.push_back(engine::rotateTo(kPlayRockStep, degrees));
  // Runs as the last step, so the fade begins when the button is upright again.
  steps.push_back(engine::callFunc([this] { Leave("PrisonSelection", kLeaveFadeSeconds); }));
  PlayButton->runAction(engine::sequence(std::move(steps)));
  return true;
}

// There is no readiness test: the button has scale 0 until HeroineArrived starts its pulse, and
// Hits refuses a box without size.
bool MainScreen::TryStory() {
  if (!Hits(StoryButton)) return false;
  TheDirector().setInputEnabled(false);
  Leave("Story", kLeaveFadeSeconds);
  return true;
}

// ToggleSound adds a 0.5 s turn to the idle pulse. The action count is then 2, so further taps are
// refused until the turn ends and the count is back to 1.
bool MainScreen::TrySound() {
  if (!Hits(SoundButton) || SoundButton->opacity() != kTitleButtonReady || !OnlyIdle(SoundButton)) return false;
  ToggleSound();
  return true;
}

// The press pulse runs beside the entry or the rocking, so OnlyIdle refuses a second tap until it
// ends.
bool MainScreen::TryMoreGames() {
  if (!Hits(MoreGamesButton) || !OnlyIdle(MoreGamesButton)) return false;
  MoreGamesButton->runAction(PressPulse());
  PlayPopupSound(kPopupTapSound);
  BrixelBridge::Show_MoreGames();
  BrixelBridge::firebase_event(kMoreGamesEvent);
  return true;
}

bool MainScreen::TryTitleBoard() {
  if (!Hits(TitleBoard) || TitleBoard->opacity() != kTitleButtonReady || !OnlyIdle(TitleBoard)) return false;
  Gen.PlayCompPar(this, kTitleBurstAt);
  // Must come before the two sounds below, or it would cut them off as well.
  engine::Engine::get().audio().stopAllEffects();
  PlayPopupSound(kPopupTapSound);
  // Two tilts of 1 s and a 0.2 s fade: the board is ready again after 2.2 s, when the fade brings
  // the opacity back to 254.
  TitleBoard->runAction(engine::sequence(TiltAndHop(-kTitleTiltDegrees), TiltAndHop(kTitleTiltDegrees),
                                         engine::fadeTo(kTitleSettleSeconds, kTitleButtonReady)));
  TitleBoard->setOpacity(kTitleButtonBusy);
  PlayPopupSound(kTitleTapSound);
  return true;
}

// Once the overlay reports ShopOpen, onTouchBegan drops taps before they reach these tests.
bool MainScreen::TryShop() {
  if (!Hits(ShopButton) || !OnlyIdle(ShopButton)) return false;
  ShopButton->runAction(PressPulse());
  PlayPopupSound(kPopupTapSound);
  PURCHASE_POPUP_ITEM = CURRENCY_COINS;
  Overlay->Purchase_item_select();
  Overlay->ShowPurchasePopup();
  return true;
}

// Sound on turns it off and the other way round; only this button sets the
// engine's volumes.
void MainScreen::ToggleSound() {
  // Played while MUSIC and both volumes still hold the old setting.
  PlayPopupSound(kToggleSound);
  const SoundSetting& next = SettingFor(MUSIC == 1 ? 0 : 1);
  // A full turn either way, so the button ends at the angle it had.
  SoundButton->runAction(engine::rotateBy(kSoundTurnSeconds, next.turnDegrees));
  SoundButton->setPicture(next.picture);
  engine::AudioEngine& audio = engine::Engine::get().audio();
  audio.setMusicVolume(next.volume);
  audio.setEffectsVolume(next.volume);
  MUSIC = next.music;
}

// The flag is set before the new scene is made, so a second call returns without creating another.
// Switching input off is left to the callers, TryPlay and TryStory.
void MainScreen::Leave(const char* screen, float fadeSeconds) {
  if (leaving_) return;
  leaving_ = true;
  TheDirector().replaceScene(ScreenRegistry::Shared().CreateOrStandIn(screen), fadeSeconds);
}

}  // namespace game
