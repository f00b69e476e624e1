// The title board, the buttons and the heroine: where they start, how they
// come in, and the idle motion each starts on arrival.
#include <array>

#include "engine/content/SkeletonNode.h"
#include "engine/core/Action.h"
#include "game/screens/MainScreen.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/PopupManager.h"
#include "game/shell/PopupParts.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

// Where the board and the buttons wait before they come in (y for the board).
constexpr float kOffScreen = 1500;
// The turns share the entry time: Play's 1.5 s gives two turns of 0.75 s.
constexpr int kEntryTurns = 2;
constexpr float kEntryTurnDegrees = -360;

constexpr const char* kHeroineSkeleton = "25_6_19_VKT_main";
constexpr float kHeroineScale = 0.8f;
constexpr int kHeroineTrack = 1;
constexpr float kIdleEverySeconds = 3.0f;
constexpr const char* kIdleTimer = "randomanim";
constexpr const char* kTitleArrivalSound = "25_6_19_VKT_MS_TitleSound1.mp3";

constexpr float kRockDegrees = 20;
constexpr float kRockSeconds = 0.5f;
constexpr float kSwingDegrees = 5;
constexpr float kSwingSeconds = 0.5f;
constexpr float kSoundPulseSeconds = 0.5f;
constexpr float kStoryPulseSeconds = 0.1f;
constexpr float kPulseScale = 0.9f;

// One row of the entry table: wait `delay`, travel to `to` in `seconds`, then call `arrived` on
// the screen.
struct Entrant {
  engine::Node* node;
  engine::Vec2 to;
  float seconds;
  float delay;
  int turns;  // whole turns of -360 degrees during the move
  void (MainScreen::*arrived)();
};

// Turns by firstDegrees and back, so the rocking goes from the rest angle to one side and does not
// drift. The endless repeat is a single action, which is what OnlyIdle counts on.
engine::ActionPtr Rocking(float firstDegrees) {
  return engine::repeatForever(
      engine::sequence(engine::rotateBy(kRockSeconds, firstDegrees), engine::rotateBy(kRockSeconds, -firstDegrees)));
}

// The scales are absolute, so this also works from scale 0: the Story button grows to 0.9 in its
// first half and then pulses between 0.9 and 1.
engine::ActionPtr Pulsing(float halfSeconds) {
  return engine::repeatForever(
      engine::sequence(engine::scaleTo(halfSeconds, kPulseScale), engine::scaleTo(halfSeconds, 1.0f)));
}

engine::Sprite* NamedAt(engine::Node* parent, const char* name, const std::string& file, engine::Vec2 at) {
  engine::Sprite* sprite = Gen.GetSprite(parent, 0, file, at);
  sprite->setName(name);
  return sprite;
}

}  // namespace

// Nodes that slide in start at their final height, or for the board at its final x, so
// StartEntries moves them along one axis.
void MainScreen::AddButtons() {
  // Clamped first because the number goes into picture names.
  const int language = ClampLanguage(LanNo);
  TitleBoard = NamedAt(this, "TitleBoard", "25_6_19_VKT_MsTitleBack.png", {781, kOffScreen});
  // A child of the board, so it drops, swings and tilts with it.
  TitleName = NamedAt(TitleBoard, "TitleName", popup::WithNumber("25_6_19_VKT_MsTitleName%d.png", language),
                      Gen.GetCenter(TitleBoard));
  PlayButton = NamedAt(this, "PlayButton", "25_6_19_VKT_MS_play.png", {kOffScreen, 293});
  MoreGamesButton = NamedAt(this, "MoreGamesButton",
                            popup::WithNumber("25_6_19_VKT_MS_more-games%d.png", language), {kOffScreen, 80});
  SoundButton = NamedAt(this, "SoundButton", "25_6_19_VKT_MS_sound.png", {kOffScreen, 74});
  // This button has no row in StartEntries: it waits at its final place, shifted left by BtnPosI5,
  // and appears by growing from scale 0.
  StoryButton = NamedAt(this, "StoryButton", "UI_StoryBtn.png", {80.0f - static_cast<float>(BtnPosI5), 100});
  StoryButton->setScale(0);
  ShopButton = NamedAt(this, "ShopButton", "UI_Shop.png", {kOffScreen, 80});

  Heroine = Gen.GetSpineAnimation(this, kHeroineScale, kHeroineSkeleton, {-500, -35}, "Random");
  Heroine->setName("Heroine");
  AnimationNames = {"Random", "Random2"};
  // Loops on the track that randomanim adds to, so an animation is already playing when the first
  // one is queued.
  Heroine->setAnimation(kHeroineTrack, AnimationNames.front(), true);
}

void MainScreen::StartEntries() {
  const std::array<Entrant, 6> entrants{{
      {TitleBoard, {781, 595}, 1.5f, 0.5f, 0, &MainScreen::TitleBoardArrived},
      {PlayButton, {768, 293}, 1.5f, 0, kEntryTurns, &MainScreen::PlayArrived},
      {MoreGamesButton, {783, 80}, 2.5f, 0, kEntryTurns, &MainScreen::MoreGamesArrived},
      {SoundButton, {914, 74}, 3.0f, 0, kEntryTurns, &MainScreen::SoundArrived},
      {ShopButton, {643, 80}, 2.0f, 0, kEntryTurns, &MainScreen::ShopArrived},
      {Heroine, {255, -35}, 1.5f, 0, 0, &MainScreen::HeroineArrived},
  }};
  for (const Entrant& entrant : entrants) {
    std::vector<engine::FiniteActionPtr> steps;
    if (entrant.delay > 0) steps.push_back(engine::delayTime(entrant.delay));
    engine::FiniteActionPtr move = engine::moveTo(entrant.seconds, entrant.to);
    // Also keeps the division below away from zero for the board and the heroine, which do not
    // spin.
    if (entrant.turns > 0) {
      // Move and spin end together. More games takes 2.5 s, so each of its two turns lasts 1.25 s,
      // and whole turns leave it upright.
      move = engine::spawn(std::move(move),
                           engine::repeat(engine::rotateBy(entrant.seconds / static_cast<float>(entrant.turns),
                                                           kEntryTurnDegrees),
                                          static_cast<unsigned>(entrant.turns)));
    }
    steps.push_back(std::move(move));
    // The method pointer is copied into the callback because the table is gone by the time the
    // entry ends.
    steps.push_back(engine::callFunc([this, arrived = entrant.arrived] { (this->*arrived)(); }));
    // Wait, move and callback form one action, so OnlyIdle already holds during an entry.
    entrant.node->runAction(engine::sequence(std::move(steps)));
  }
}

// One swing takes 1.5 s: 5 degrees over, a rest, 5 degrees back. The board's readiness is not set
// here but in ShopArrived, which is also due at 2.0 s (0.5 s delay plus 1.5 s move).
void MainScreen::TitleBoardArrived() {
  PlayPopupSound(kTitleArrivalSound);
  TitleBoard->runAction(engine::repeatForever(engine::sequence(engine::rotateXBy(kSwingSeconds, kSwingDegrees),
                                                               engine::delayTime(kSwingSeconds),
                                                               engine::rotateXBy(kSwingSeconds, -kSwingDegrees))));
}

// Leaves the opacity alone, so Play rocks from 1.5 s but takes no tap until SoundArrived.
void MainScreen::PlayArrived() { PlayButton->runAction(Rocking(kRockDegrees)); }

// TryMoreGames tests the action count and not this opacity.
void MainScreen::MoreGamesArrived() {
  MoreGamesButton->setOpacity(kTitleButtonReady);
  MoreGamesButton->runAction(Rocking(-kRockDegrees));
}

// The longest entry, at 3.0 s, so it also makes Play ready.
void MainScreen::SoundArrived() {
  PlayButton->setOpacity(kTitleButtonReady);
  SoundButton->setOpacity(kTitleButtonReady);
  SoundButton->runAction(Pulsing(kSoundPulseSeconds));
}

// Makes the title board ready as well; without this TryTitleBoard would refuse its taps.
void MainScreen::ShopArrived() {
  ShopButton->setOpacity(kTitleButtonReady);
  TitleBoard->setOpacity(kTitleButtonReady);
  ShopButton->runAction(Rocking(-kRockDegrees));
}

// Starts the idle draws and brings up the Story button, whose first pulse step takes it from
// nothing to 0.9 in 0.1 s.
void MainScreen::HeroineArrived() {
  schedule(kIdleTimer, [this](float elapsed) { randomanim(elapsed); }, kIdleEverySeconds);
  StoryButton->runAction(Pulsing(kStoryPulseSeconds));
}

void MainScreen::randomanim(float /*elapsed*/) {
  // With no names the range below would run from 0 to -1.
  if (AnimationNames.empty()) return;
  const int index = RandomInt(0, static_cast<int>(AnimationNames.size()) - 1);
  // Queued and looping, so the current animation is not cut short. The same name may be drawn
  // twice in a row.
  Heroine->addAnimation(kHeroineTrack, AnimationNames[static_cast<std::size_t>(index)], true, 0);
}

}  // namespace game
