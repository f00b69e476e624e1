/*
 * Copies the class's known frame, or builds a default one, and clears only the copy's touch lock.
 */
#include "game/screens/ScreenGuards.h"

namespace game {

ScreenFrame UnlockedFrame(std::string_view screenClass) {
  const ScreenFrame* known = ScreenFrameOf(screenClass);
  ScreenFrame frame = known ? *known : ScreenFrame{screenClass, true, FrameKind::Screen};
  frame.touchLock = false;
  return frame;
}

}  // namespace game
