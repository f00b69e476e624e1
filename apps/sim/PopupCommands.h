#pragma once
// The popup overlay in the headless host, so that scripts can play a
// level's end and the currencies before the screens that hold an overlay
// exist:
//
//   overlay add [DEPTH]        a PopupManager on the running screen's layer
//                              (depth 100, as a kitchen adds it at the end)
//   overlay topbar             its currency top bar
//   overlay level-done MIN SEC SERVED COINS TIPS STARS
//   overlay currency coins|diamonds|grocery N
//                              the increment (N > 0, with effects) or the
//                              decrement (N < 0)
//   overlay video coins|diamonds|grocery|free-play
//                              a rewarded video asked for through it
//   overlay level-popup N      the level popup of level N, as the level map
//                              opens it (LEVEL_NO = N, no boost active)
//   overlay booster            the booster popup
//   overlay shop coins|diamonds|grocery
//                              the shop on that currency
//   overlay targets N          the target popup of level N, as Play leads
//                              there (the kitchen follows 2.6 s later)
//
// The overlay is the running scene's node named "PopupManager". And the
// popups a kitchen opens from its controls:
//
//   leave-popup add            a leave-level popup on the running screen's
//                              layer at depth 100 (sound effects paused
//                              first, as the Back key does)
//   leave-popup push           the same as its own scene pushed over it
//   help-sheet add             the help sheet at depth 100 (ISPOPOPEN set
//                              first, as the help button does)
//   expect director paused|running
//                              the game loop's state
//   videos watched|skipped|pending
//                              how the stand-in activity ends the rewarded
//                              videos asked for from now on (pending: they
//                              wait for "reward complete" / "reward close")
namespace sim {

class Host;

void addPopupCommands(Host& host);

}  // namespace sim
