#pragma once
// Small pieces the menu screens share.
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "game/shell/ScreenShape.h"

namespace game {

// A screen whose touch lock guards only some of its buttons. The frame's
// own lock would hold every tap, so the screen is built in its class's
// frame without it and keeps its lock here; its handler asks Lock.locked
// for the buttons it guards.
class ButtonLockScreen : public ScreenLayer {
 public:
  // Releases the lock while nothing keeps it busy.
  void AllTouchSet(float dt);

  TouchLock Lock{};

 protected:
  virtual bool Build() = 0;

  // The class's frame (a swallowing screen frame for a class with none),
  // then the lock for 0.7 s.
  bool BuildButtonLockFrame(std::string_view screenClass);
  // Lock byte 1, busy counter 0, and AllTouchSet once after `seconds`.
  void LockButtons(float seconds);
};

// A picture or sound name with one number put in ("...%d.png").
std::string Numbered(const char* format, int number);

// Gives the sprite its member's name, for tests and the host's dumps.
engine::Sprite* Named(engine::Sprite* sprite, std::string_view name);

}  // namespace game
