#pragma once
// The activity's two reward callbacks, as the bridge hands them on. The
// bridge only forwards them: the game defines them (the shell's
// RewardCallbacks.h), so the platform knows no game state. They arrive on
// the activity's thread, so each posts its whole body to the main thread:
// the reward flags and the saved video count are only ever touched there,
// between frames.
namespace game {

// Called on any thread by the natives (and by the desktop back end).
void RewardCompleted();
void RewardClosed();

}  // namespace game
