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
//
// The overlay is the running scene's node named "PopupManager".
namespace sim {

class Host;

void addPopupCommands(Host& host);

}  // namespace sim
