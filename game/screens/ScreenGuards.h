#pragma once
// The menu screens whose touch lock guards only some of their buttons keep
// the lock themselves: their frame is the class's frame with the frame-wide
// lock (which would hold every tap) switched off.
#include <string_view>

#include "game/shell/ScreenShape.h"

namespace game {

// The frame of the class without its frame-wide touch lock; a swallowing
// screen frame for a class with none.
ScreenFrame UnlockedFrame(std::string_view screenClass);

}  // namespace game
