/*
 * Shows a timed waiting screen and then replaces it with the next scene. init puts up the
 * pictures, starts the endless dot cycle, arms a one-shot timer and adds the tip; the animations
 * run by themselves and nothing waits for them. The bar and the timer share kLoadingSeconds, so
 * the bar fills just as the time runs out. Replace then looks LEVELVIEWNO up in a small table and
 * asks the screen registry for that scene by name.
 */
#include "game/screens/LoadingScreen.h"

#include <string>

#include "engine/content/Label.h"
#include "engine/content/ProgressBar.h"
#include "engine/content/SkeletonNode.h"
#include "engine/core/Engine.h"
#include "game/shell/ScreenFactory.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/ScreenRegistry.h"

namespace game {
namespace {

constexpr const char* kBarFrameFile = "25_6_19_VKT_LoadBack_progres.png";
constexpr const char* kBarFile = "25_6_19_VKT_middle_progres.png";
constexpr const char* kBackgroundFile = "25_6_19_VKT_LoadBg.png";
constexpr const char* kSpinnerFile = "25_6_19_VKT_Back.png";
constexpr const char* kCookSkeleton = "25_6_19_VKT_loding";
constexpr const char* kLoadingTextFile = "25_6_19_VKT_LoadLoadText.png";
constexpr const char* kDotFile = "25_6_19_VKT_LoadLoadDot.png";
constexpr const char* kTipFont = "fonts/NotoSansCJKsc-Regular.otf";

constexpr engine::Vec2 kBarFrameAt{675, 189};
constexpr engine::Vec2 kBackgroundAt{512, 384};
constexpr engine::Vec2 kSpinnerAt{676, 500};
constexpr float kSpinnerScale = 0.5f;
constexpr float kSpinSeconds = 0.5f;
constexpr engine::Vec2 kCookAt{680, 211};
constexpr engine::Vec2 kLoadingTextAt{670, 115};
constexpr std::array<engine::Vec2, 3> kDotsAt{{{783, 105}, {809, 105}, {835, 105}}};
constexpr engine::Vec2 kTipAt{512, 40};
constexpr float kTipSize = 20;

constexpr int kCookTrack = 1;
constexpr const char* kCookFirst = "Random";
constexpr const char* kCookIdle = "Idle";
constexpr const char* kCookHiddenSlot = "Img";

// The dots come back one by one after each hiding.
constexpr float kFirstDotWait = 0.5f;
constexpr float kNextDotWait = 0.3f;

// The tip is drawn from 1 to this number, so the language texts need a key for each, "Tip1" to
// "Tip5".
constexpr int kTipCount = 5;

constexpr float kToTitleFade = 1.0f;
constexpr float kToLevelMapFade = 0.5f;
constexpr const char* kReplaceTimer = "Replace";

// One way out of this screen: the LEVELVIEWNO value that selects it, the registry name of the
// scene and the length of the fade in seconds.
struct NextScreen {
  int view;
  const char* screen;
  float fade;
};
// The first row is also the fallback in Replace, so the title must stay at the front.
constexpr std::array<NextScreen, 2> kNextScreens{{
    {VIEW_TITLE, "MainScreen", kToTitleFade},
    {VIEW_LEVEL_MAP, "LevelScreen", kToLevelMapFade},
}};

// Hands the sprite back so that creating, naming and storing it fit in one statement. The sprite
// must not be null.
engine::Sprite* Named(engine::Sprite* sprite, const char* name) {
  sprite->setName(name);
  return sprite;
}

}  // namespace

engine::Scene* LoadingScreen::createScene() { return ScreenFactory::SceneOf<LoadingScreen>("LoadingScreen"); }

LoadingScreen* LoadingScreen::create() { return ScreenFactory::Create<LoadingScreen>("LoadingScreen"); }

bool LoadingScreen::init() {
  if (!BuildScreenFrame("LoadingScreen")) return false;
  // The engine keeps no picture or skeleton data that a purge could free
  // (picture sizes are re-read when a file changes), so nothing is purged.
  AddPictures();
  // Follows AddPictures because the cycle's callbacks use the entries of Dots without a null
  // check.
  StartDotCycle();
  scheduleOnce(kReplaceTimer, [this](float) { Replace(); }, kLoadingSeconds);
  AddTip();
  return true;
}

// The nodes are created in the back-to-front order that the header lists, so moving a line here
// can change what covers what.
void LoadingScreen::AddPictures() {
  BarFrame = Named(Gen.GetSprite(this, 0, kBarFrameFile, kBarFrameAt), "BarFrame");
  LoadingBar = Gen.GetHorizontalProgress(BarFrame, 0, kBarFile, Gen.GetCenter(BarFrame));
  LoadingBar->setName("LoadingBar");
  // Takes the same time as the Replace timer; a different length would leave the bar short or full
  // too early.
  LoadingBar->runAction(engine::progressTo(kLoadingSeconds, 100));

  Background = Named(Gen.GetSprite(this, 0, kBackgroundFile, kBackgroundAt), "Background");
  Spinner = Named(Gen.GetSprite(this, 0, kSpinnerFile, kSpinnerAt), "Spinner");
  Spinner->setScale(kSpinnerScale);
  // One full turn every 0.5 s, without end.
  Spinner->runAction(engine::repeatForever(engine::rotateBy(kSpinSeconds, 360)));

  AddLoadingCook();

  LoadingText = Named(Gen.GetSprite(this, 0, kLoadingTextFile, kLoadingTextAt), "LoadingText");
  for (std::size_t i = 0; i < Dots.size(); ++i) {
    Dots[i] = Named(Gen.GetSprite(this, 0, kDotFile, kDotsAt[i]), ("Dot" + std::to_string(i + 1)).c_str());
  }
}

void LoadingScreen::AddLoadingCook() {
  LoadingCook = Gen.GetSpineAnimation(this, 1.0f, kCookSkeleton, kCookAt, kCookFirst);
  LoadingCook->setName("LoadingCook");
  LoadingCook->setSlotAlpha(kCookHiddenSlot, 0);
  // Plays the first animation once, and the next line queues the looping idle behind it on the
  // same track. The order matters, since setting an animation replaces what the track holds,
  // queued entries included.
  LoadingCook->setAnimation(kCookTrack, kCookFirst, false);
  LoadingCook->addAnimation(kCookTrack, kCookIdle, true, 0);
}

// Wait 0.5 s, dot 1, 0.3 s, dot 2, 0.3 s, dot 3, 0.3 s, all hidden: 1.4 s
// a round, starting with all three showing.
void LoadingScreen::StartDotCycle() {
  // An invisible node that only carries the action. One sequence on one node keeps the three dots
  // in step, where separate actions on each dot would have to be timed against one another.
  DotCarrier = Gen.GetSprite(this);
  DotCarrier->setName("DotCarrier");
  DotCarrier->setVisible(false);
  // Takes the index by value, because the callback runs long after this function has returned.
  auto showDot = [this](int i) { return engine::callFunc([this, i] { Dots[i]->setVisible(true); }); };
  DotCarrier->runAction(engine::repeatForever(engine::sequence(
      engine::delayTime(kFirstDotWait), showDot(0), engine::delayTime(kNextDotWait), showDot(1),
      engine::delayTime(kNextDotWait), showDot(2), engine::delayTime(kNextDotWait), engine::callFunc([this] {
        for (engine::Sprite* dot : Dots) dot->setVisible(false);
      }))));
}

void LoadingScreen::AddTip() {
  tipNumber_ = RandomInt(1, kTipCount);
  // With tip 3 the text joins the entries "Tip" and "Tip3" with a colon between them.
  const std::string text = GetLanguageManager("Tip") + " : " + GetLanguageManager("Tip" + std::to_string(tipNumber_));
  TipLabel = engine::Label::createWithTTF(text, kTipFont, kTipSize, {}, engine::TextHAlign::Left,
                                          engine::TextVAlign::Top);
  TipLabel->setName("TipLabel");
  TipLabel->setPosition(kTipAt);
  addChild(TipLabel, 0);
  TipLabel->enableBold();
}

void LoadingScreen::Replace() {
  if (leaving_) return;
  leaving_ = true;
  // Matters when Replace is called directly before the 6.0 s are up, as the timer is then still
  // waiting.
  unschedule(kReplaceTimer);
  // The title is the way on for any view without a row of its own.
  const NextScreen* next = &kNextScreens.front();
  for (const NextScreen& row : kNextScreens) {
    // VIEW_LEVEL_MAP picks the second row and its 0.5 s fade; a value that matches no row keeps
    // the title and its 1.0 s.
    if (row.view == LEVELVIEWNO) next = &row;
  }
  engine::Engine::get().director().replaceScene(ScreenRegistry::Shared().CreateOrStandIn(next->screen), next->fade);
}

}  // namespace game
