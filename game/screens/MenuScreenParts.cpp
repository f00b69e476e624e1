/*
 * Gives menu screens a frame without its own touch lock and a separate lock that a timer releases,
 * plus two helpers for file and node names.
 */
#include "game/screens/MenuScreenParts.h"

#include <cstdio>

namespace game {

void ButtonLockScreen::AllTouchSet(float /*dt*/) {
  // A busy lock stays shut, and this timer does not run again by itself.
  if (Lock.busy == 0) Lock.locked = false;
}

bool ButtonLockScreen::BuildButtonLockFrame(std::string_view screenClass) {
  const ScreenFrame* known = ScreenFrameOf(screenClass);
  ScreenFrame frame = known ? *known : ScreenFrame{screenClass, true, FrameKind::Screen};
  frame.touchLock = false;
  if (!BuildScreenFrame(frame)) return false;
  LockButtons(kTouchLockSeconds);
  return true;
}

void ButtonLockScreen::LockButtons(float seconds) {
  Lock = {.locked = true, .busy = 0};
  scheduleOnce("AllTouchSet", [this](float dt) { AllTouchSet(dt); }, seconds);
}

std::string Numbered(const char* format, int number) {
  // Names longer than 95 characters are cut, not overrun.
  char name[96];
  std::snprintf(name, sizeof name, format, number);
  return name;
}

engine::Sprite* Named(engine::Sprite* sprite, std::string_view name) {
  sprite->setName(name);
  return sprite;
}

}  // namespace game
