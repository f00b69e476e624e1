#pragma once
// The game's side of the activity's reward callbacks (declared for the
// bridge in game/platform/RewardCallbacks.h): RewardCompleted and
// RewardClosed post these bodies to the main thread.
#include "game/platform/RewardCallbacks.h"

namespace game {

// The video was watched to the end.
void ApplyRewardCompleted();
// The video was closed: a completed one is counted in "TOTALVIDEODONE" and
// leaves both flags set for the screen that asked; a skipped one clears them.
void ApplyRewardClosed();

// Videos closed so far in this process, watched or skipped (main thread).
// A skipped video leaves no flag behind, so a screen that waits for the end
// of its video compares this with the count it saw when it asked.
unsigned RewardsClosed();

}  // namespace game
