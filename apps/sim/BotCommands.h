#pragma once
// The test players' commands:
//
//   bot                    today's test player plays the running kitchen until
//                          its level-done popup shows and prints
//                          "bot: won|lost stars S coins C served N tips T time MM:SS"
//   bot plan [win]         the planning test player does the same and prints
//                          "bot plan: " the same numbers, then what it noted of
//                          the level's targets (see PlanReport); with win the
//                          command also fails when the level was lost
//   kitchen open PRISON LEVEL SEED
//                          replaces the running screen with the prison's kitchen
//                          at LEVEL, set up as the target popup would with the
//                          random numbers seeded by SEED, so that one run can
//                          play many levels
//   unlocks all PRISON     saves every dish and tool of the prison as unlocked
//   unlocks by-level PRISON LEVEL SEED
//                          saves what a player has unlocked when LEVEL starts
//                          (see PlayerUnlocks.h)
//
// Both players fail when the coins and totals saved differ from the popup.
namespace sim {

class Host;

void addBotCommands(Host& host);

}  // namespace sim
