#pragma once
// The game in the headless host. addGameCommands makes the host launch the
// game (GameApp::OnLaunch, or the screen given with --scene) before the
// first command that needs a running game, sends "app pause" and "app
// resume" to GameApp::OnPause and OnResume, stands in for the activity with
// a DesktopBridge that prints to the host's output, and adds:
//
//   app launch               launch now (before it, store set / clock set
//                            prepare the save); one launch per process
//   print events             the analytics events sent so far
//   expect event NAME        NAME was sent
//   reward complete|close    the activity's reward natives; their bodies run
//                            on the main thread in the next frame
//   print state NAME         a game global ("TOTAL_GROCERY", "LvlStar[3]")
//   expect state NAME VALUE  (booleans as true/false or 1/0)
//   net on|off               whether the activity reports a network
//   banner HEIGHT            the banner height the ad SDK answers, in pixels
//
// and a node field "anchor" (x,y) for expect node.
#include "hostlib/HostScreens.h"

namespace sim {

class Host;

void addGameCommands(Host& host);

}  // namespace sim
