/*
 * Shows a question over the game and holds the director paused until it is answered. The popup is
 * either a child of the running screen or the content of a scene of its own, and pushed_ decides
 * how it is taken down. Yes goes to the level map, No returns to the game, and More games leaves
 * the question open. A count shared by all popups keeps the game paused until the last waiting one
 * has its answer.
 */
#include "game/shell/Ad_Popup.h"

#include <array>

#include "engine/core/Engine.h"
#include "game/platform/BrixelBridge.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/PopupManager.h"
#include "game/shell/PopupParts.h"
#include "game/shell/ScreenRegistry.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

constexpr const char* kButtonSound = "Other button.mp3";
constexpr const char* kLeaveEvent = "LevelBack_1_%d";
constexpr const char* kMoreGamesEvent = "MoreG_AdPop";
constexpr float kLeaveFadeSeconds = 1.0f;
constexpr std::uint8_t kGateOpen = 255;
// One step below full opacity looks the same but fails the equality test in onTouchBegan, so Yes
// and No act once between them.
constexpr std::uint8_t kGateAnswered = 254;
constexpr float kPressStep = 0.2f;
constexpr float kPressScale = 1.1f;

// The wobble of More games.
constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 5;
constexpr int kJumps = 2;
constexpr float kSquashStep = 0.3f;
constexpr float kWobbleRest = 1.5f;

// Back to front.
struct PopupPicture {
  // A pointer to the field lets Build fill the popup's named sprites straight from the table.
  engine::Sprite* Ad_Popup::*member;
  const char* name;
  const char* file;  // "%d" takes the display language
  engine::Vec2 at;
};
constexpr std::array<PopupPicture, 6> kPictures{{
    {&Ad_Popup::Background, "Background", "25_6_19_VKT_AP_BG.png", {512, 384}},
    {&Ad_Popup::Backdrop, "Backdrop", "BlackBg.png", {512, 384}},
    {&Ad_Popup::Question, "Question", "25_6_19_VKT_AP_Text%d.png", {512, 110}},
    {&Ad_Popup::YesButton, "YesButton", "25_6_19_VKT_AP_Yes%d.png", {900, 625}},
    {&Ad_Popup::NoButton, "NoButton", "25_6_19_VKT_AP_No%d.png", {900, 475}},
    {&Ad_Popup::MoreGamesButton, "MoreGamesButton", "25_6_19_VKT_AP_MoreGames%d.png", {900, 300}},
}};

int waitingPopups = 0;

engine::Director& TheDirector() { return engine::Engine::get().director(); }

engine::FiniteActionPtr PressEffect() {
  return engine::sequence(engine::scaleTo(kPressStep, kPressScale), engine::scaleTo(kPressStep, 1.0f));
}

// Everything of the scene but `keep` stops where it is: the screen being
// left must not go on playing (a level must not end, pay or sound) while it
// fades out.
void FreezeAllBut(engine::Node& root, engine::Node& keep) {
  // The walk over the root also pauses `keep`, so its subtree has to be resumed afterwards, in
  // this order.
  engine::visitInDrawOrder(root, [](engine::Node& node) { node.pause(); });
  engine::visitInDrawOrder(keep, [](engine::Node& node) { node.resume(); });
}

}  // namespace

Ad_Popup* Ad_Popup::create() {
  auto* popup = engine::make<Ad_Popup>();
  popup->setName("Ad_Popup");
  // A failed build leaves the object unowned; the release pool frees it.
  return popup->Build(false) ? popup : nullptr;
}

// The scene is returned even when the popup cannot be built; it is then empty.
engine::Scene* Ad_Popup::createScene() {
  engine::Scene* scene = engine::Scene::create();
  auto* popup = engine::make<Ad_Popup>();
  popup->setName("Ad_Popup");
  if (popup->Build(true)) scene->addChild(popup);
  return scene;
}

bool Ad_Popup::IsShowing() { return waitingPopups > 0; }

// A popup destroyed without an answer gives its count back here; otherwise IsShowing would stay
// true.
Ad_Popup::~Ad_Popup() { Answered(); }

bool Ad_Popup::Build(bool pushed) {
  if (!BuildScreenFrame("Ad_Popup")) return false;
  pushed_ = pushed;
  // Positions and sizes are stretched separately on each axis. On a view 1.25 times the design
  // width, Yes moves from x 900 to 1125.
  sx = visibleSize.width / engine::kDesignSize.width;
  sy = visibleSize.height / engine::kDesignSize.height;
  BrixelBridge::Hide_Banner();

  const int language = ClampLanguage(LanNo);
  for (const PopupPicture& picture : kPictures) {
    engine::Sprite* sprite = Gen.GetSprite(this, 0, popup::WithNumber(picture.file, language),
                                           {picture.at.x * sx, picture.at.y * sy});
    sprite->setName(picture.name);
    sprite->setScale(sx, sy);
    this->*picture.member = sprite;
  }
  Background->setOpacity(kGateOpen);

  // The jump ends where it began, so repeating it does not make the button wander. One round is a
  // 1 s jump with 0.9 s of squashing inside it, then 1.5 s of rest.
  const engine::Vec2 home = MoreGamesButton->position();
  MoreGamesButton->runAction(engine::repeatForever(engine::sequence(
      engine::spawn(engine::jumpTo(kJumpSeconds, home, kJumpHeight, kJumps),
                    engine::sequence(engine::scaleTo(kSquashStep, 0.9f, 1.0f), engine::scaleTo(kSquashStep, 1.0f, 0.9f),
                                     engine::scaleTo(kSquashStep, 1.0f))),
      engine::delayTime(kWobbleRest))));

  // Set only after the frame has been built, so a popup that failed does not lower the count when
  // it is destroyed.
  waiting_ = true;
  ++waitingPopups;
  TheDirector().pause();
  return true;
}

// Only the first button that matches acts; the touch never reaches below.
bool Ad_Popup::onTouchBegan(const engine::Touch& touch) {
  const engine::Vec2 at = touch.location;
  // Read once for both answers. More games ignores the gate and can be tapped repeatedly.
  const bool gateOpen = Background->opacity() == kGateOpen;
  if (gateOpen && TouchHits(YesButton, at)) {
    Leave();
  } else if (gateOpen && TouchHits(NoButton, at)) {
    GoOn();
  } else if (TouchHits(MoreGamesButton, at)) {
    ShowMoreGames();
  }
  return true;
}

// Order matters here. Effects are stopped before the button's own sound is played, and the old
// screen is frozen before the director resumes, so it gets no further step during the fade.
void Ad_Popup::Leave() {
  Background->setOpacity(kGateAnswered);
  YesButton->runAction(PressEffect());
  auto& audio = engine::Engine::get().audio();
  audio.stopAllEffects();
  PlayPopupSound(kButtonSound);
  BrixelBridge::firebase_event(LevelEventName(kLeaveEvent, LEVEL_NO));
  Answered();
  engine::Director& director = TheDirector();
  // In the pushed form the screen below goes with the popup's scene, since
  // replacing the scene releases the whole stack.
  if (!pushed_) {
    if (engine::Scene* scene = director.runningScene()) FreezeAllBut(*scene, *this);
  }
  // Resumes without asking IsShowing, unlike GoOn, because the whole scene is being replaced.
  director.resume();
  LEVELVIEWNO = VIEW_LEVEL_MAP;
  director.replaceScene(ScreenRegistry::Shared().CreateOrStandIn("LevelScreen"), kLeaveFadeSeconds);
}

// The popup must count as answered before IsShowing is asked, or its own entry would keep the game
// paused.
void Ad_Popup::GoOn() {
  Background->setOpacity(kGateAnswered);
  NoButton->runAction(PressEffect());
  engine::Engine::get().audio().resumeAllEffects();
  PlayPopupSound(kButtonSound);
  Answered();
  engine::Director& director = TheDirector();
  // Another popup still waiting for its answer keeps the game standing.
  if (!IsShowing()) director.resume();
  // Taking the popup down comes last, as it may end the object's life. A pushed scene is popped
  // only if another lies beneath it.
  if (!pushed_) {
    removeFromParent();
  } else if (director.sceneStackDepth() > 1) {
    director.popScene();
  }
}

void Ad_Popup::ShowMoreGames() {
  PlayPopupSound(kButtonSound);
  MoreGamesButton->runAction(PressPulse());
  BrixelBridge::Show_MoreGames();
  BrixelBridge::firebase_event(kMoreGamesEvent);
}

// Leave, GoOn and the destructor all come here; waiting_ makes sure that each popup lowers the
// count once.
void Ad_Popup::Answered() {
  if (!waiting_) return;
  waiting_ = false;
  --waitingPopups;
}

}  // namespace game
