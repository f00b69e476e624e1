#pragma once
// The start of the reward wheel's rest after a prize: the local time is
// kept as its start stamp, "ISSPINOPEN" is set and the countdown exit stamp
// is written beside it. The level map and the resume read the stamp back.
#include "engine/services/KeyValueStore.h"
#include "game/shell/EngineHooks.h"

namespace game {

void StartSpinCooldown(engine::KeyValueStore& store, const LocalTime& now);

}  // namespace game
