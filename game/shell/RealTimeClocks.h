#pragma once
// The clocks that follow the wall clock across pauses and restarts: the
// grocery refill (one unit per whole minute up to the cap), the reward
// wheel's rest of 900 s, and the count of days played. GameApp::OnPause and
// GameApp::OnResume call PauseClocks and ResumeClocks between stopping (or
// restarting) the frame loop and pausing (or resuming) the audio; the level
// map reuses the grocery steps.
#include <cstdint>
#include <functional>

#include "engine/services/KeyValueStore.h"
#include "game/shell/EngineHooks.h"

namespace game {

inline constexpr int kSpinRestSeconds = 900;

// Seconds from a time-of-day stamp to now; the date is not compared. In 64
// bits, so that a damaged stamp read from the store cannot overflow.
std::int64_t ElapsedSeconds(int hour, int minute, int second, const LocalTime& now);

// The refill raises a balance towards the cap and never lowers one that is
// already above it (rewards may pass the cap; time passing must not undo
// them).
int GroceryAfterRefill(int balance, std::int64_t units);

// A new day of the month adds one day played and saves both keys.
void CountDayPlayed(engine::KeyValueStore& store, const LocalTime& now);

// Pause: remembers when the current refill minute started, so that the time
// away is counted from there.
void StoreGroceryStamp(engine::KeyValueStore& store, const LocalTime& now);

// Resume: the whole minutes since the stamp become grocery, and the refill
// restarts from now with the rest of the current minute still to run.
void ResumeGroceryRefill(engine::KeyValueStore& store, const LocalTime& now);
// The same with the units credited by `credit` (the level map pays them
// through its overlay): called with the units earned on the stamp's day
// (only when there is one), or with the cap and sameDay false for a stamp
// of another day. It must save the new balance.
using GroceryCredit = std::function<void(std::int64_t units, bool sameDay)>;
void ResumeGroceryRefill(engine::KeyValueStore& store, const LocalTime& now, const GroceryCredit& credit);

// Resume: the wheel rests on while the same date shows less than 900 s since
// it started; wsm and wss then hold what is left.
void ResumeSpinCooldown(engine::KeyValueStore& store, const LocalTime& now);

void PauseClocks(engine::KeyValueStore& store, const LocalTime& now);
void ResumeClocks(engine::KeyValueStore& store, const LocalTime& now);

}  // namespace game
