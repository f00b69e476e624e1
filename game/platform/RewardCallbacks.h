#pragma once
// The activity's two reward callbacks. They arrive on the activity's thread,
// so each posts its whole body to the main thread: the reward flags and the
// saved video count are only ever touched there, between frames.
namespace game {

// Called on any thread by the natives (and by the desktop back end).
void RewardCompleted();
void RewardClosed();

// The bodies, as they run on the main thread.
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
