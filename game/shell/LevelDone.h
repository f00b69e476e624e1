#pragma once
// What the end of a level leaves in the saved progress, and how the
// level-done popup (PopupManager::ShowLevelDone) words its summary.
#include <string>

namespace game {

// A won level of the prison: the next level unlocked (level 50 unlocks an
// entry 51 that nothing shows) and `stars` (1..3) kept only when it beats
// the saved count; globals and keys both, the store flushed. The level is
// clamped to 1..50; a prison outside 1..5, which has no keys, records
// nothing.
void RecordLevelWin(int prison, int level, int stars);

// "03:07" for 3 minutes 7 seconds: each number with a leading 0 below 10.
std::string PlayTimeText(int minutes, int seconds);

// How far the result's star bar fills for 0..3 stars, in per cent.
float ResultBarPercent(int stars);

}  // namespace game
