/*
 * Hands reward events over to the main thread, where the flags, the closed count and the saved
 * video total change. A completion must be applied before its close, because the close reads the
 * completed flag to decide whether the video counts.
 */
#include "game/shell/RewardCallbacks.h"

#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/Saturating.h"
#include "game/shell/SavedKeys.h"

namespace game {

void RewardCompleted() { PostToMainThread(&ApplyRewardCompleted); }

void RewardClosed() { PostToMainThread(&ApplyRewardClosed); }

void ApplyRewardCompleted() { IS_REWARD_COMPLTED = true; }

namespace {
unsigned closedVideos = 0;
}  // namespace

unsigned RewardsClosed() { return closedVideos; }

void ApplyRewardClosed() {
  ++closedVideos;
  IS_REWARD_CLOSED = true;
  if (!IS_REWARD_COMPLTED) {
    IS_REWARD_COMPLTED = false;
    IS_REWARD_CLOSED = false;
    return;
  }
  IS_REWARD_AVAIL = true;
  auto& store = SaveStore();
  // Counts up from the saved total, so the global need not be loaded first.
  TOTALVIDEODONE = SaturatingAdd(store.getInt(keys::kTotalVideoDone), 1);
  store.setInt(keys::kTotalVideoDone, TOTALVIDEODONE);
  store.flush();
}

}  // namespace game
