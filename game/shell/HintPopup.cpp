/*
 * Shows a help sheet made of three sprites and keeps the director paused while it is up. Build
 * creates the sprites and starts zero-length actions that reveal them and then pause. A tap on the
 * close button leads to Close, which resumes the director and runs the closing actions, the last
 * of which removes the popup. A count shared by all sheets backs IsShowing.
 */
#include "game/shell/HintPopup.h"

#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/PopupManager.h"

namespace game {
namespace {

constexpr const char* kBackdrop = "BlackBg.png";
constexpr const char* kFirstPrisonSheet = "25_6_19_VKT_HintPopMenu.png";
constexpr const char* kSecondPrisonSheet = "25_6_19_VKT_CP_HintPopMenu.png";
constexpr const char* kCloseButton = "25_6_19_VKT_close_btn.png";
constexpr engine::Vec2 kLandscapeCentre{512, 384};
constexpr engine::Vec2 kPortraitCentre{384, 512};
constexpr engine::Vec2 kCloseAt{920, 630};
constexpr int kDepth = 5;
// The close button's opacity doubles as its state: it starts at 254 and counts as ready once the
// fade-in has brought it to 255.
constexpr std::uint8_t kReady = 255;
constexpr std::uint8_t kClosing = 254;

// A count and not a flag: with two sheets open, closing one leaves 1 and IsShowing stays true.
int waitingSheets = 0;

std::string SheetPicture() {
  if (Prison_No == 2) return RESPATH_P2 + kSecondPrisonSheet;
  return kFirstPrisonSheet;
}

engine::Director& TheDirector() { return engine::Engine::get().director(); }

}  // namespace

HintPopup* HintPopup::create() {
  auto* popup = engine::make<HintPopup>();
  popup->setName("HintPopup");
  // A failed build leaves the object unowned; the release pool frees it.
  return popup->Build() ? popup : nullptr;
}

engine::Scene* HintPopup::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (HintPopup* popup = create()) scene->addChild(popup);
  return scene;
}

bool HintPopup::IsShowing() { return waitingSheets > 0; }

// Covers a sheet destroyed without a tap, for instance along with its parent; after a tap this
// does nothing.
HintPopup::~HintPopup() { Closed(); }

bool HintPopup::Build() {
  // Leaving before the count is raised keeps waiting_ false, so the destructor of a failed sheet
  // does not lower it.
  if (!BuildScreenFrame("HintPopup")) return false;
  const engine::Vec2 centre = visibleSize.width > visibleSize.height ? kLandscapeCentre : kPortraitCentre;
  Backdrop = Gen.GetSprite(this, 0, kBackdrop, centre, kDepth, 0);
  Backdrop->setName("Backdrop");
  Sheet = Gen.GetSprite(this, 0, SheetPicture(), centre, kDepth, kClosing);
  Sheet->setName("Sheet");
  Sheet->setScale(0);
  CloseButton = Gen.GetSprite(this, 0, kCloseButton, kCloseAt, kDepth, kClosing);
  CloseButton->setName("CloseButton");
  CloseButton->setScale(0);

  // Zero-length steps: all of it happens in the first frame the sheet runs,
  // which ends with the game loop paused and the close button ready.
  Backdrop->runAction(engine::fadeIn(0));
  Sheet->runAction(engine::sequence(
      engine::delayTime(0),
      engine::spawn(engine::callFunc([] { PlayPopupSound(kPopupOpenSound); }),
                    engine::easeBackOut(engine::scaleTo(0, 1.0f))),
      engine::fadeIn(0)));
  // The pause is the last step, after the fade to 255, so the button is already ready when time
  // stops.
  CloseButton->runAction(engine::sequence(engine::delayTime(0), engine::easeBackOut(engine::scaleTo(0, 1.0f)),
                                          engine::fadeIn(0), engine::callFunc([] { TheDirector().pause(); })));
  waiting_ = true;
  ++waitingSheets;
  return true;
}

// Every touch is taken; only the ready close button acts on one.
bool HintPopup::onTouchBegan(const engine::Touch& touch) {
  if (TouchHits(CloseButton, touch.location) && OpacityLock(*CloseButton, kReady, kClosing)) Close();
  return true;
}

void HintPopup::Close() {
  PlayPopupSound(kPopupTapSound);
  Closed();
  // The closing actions need a running director; while it is paused they would not advance and the
  // sheet would stay.
  TheDirector().resume();
  CloseButton->runAction(engine::spawn(
      PressPulse(), engine::sequence(engine::callFunc([] { PlayPopupSound(kPopupCloseSound); }),
                                     engine::easeBackIn(engine::scaleTo(0, 0.0f)))));
  Sheet->runAction(engine::easeBackIn(engine::scaleTo(0, 0.0f)));
  Backdrop->runAction(engine::sequence(engine::fadeOut(0), engine::callFunc([this] {
    // The flag is cleared first because removal can destroy the popup, after which `this` must not
    // be used.
    ISPOPOPEN = false;
    removeFromParent();
  })));
}

// Runs from both Close and the destructor; waiting_ makes sure each sheet is subtracted once.
void HintPopup::Closed() {
  if (!waiting_) return;
  waiting_ = false;
  --waitingSheets;
}

}  // namespace game
