#pragma once
// Test-only driving of the real window (--script FILE): the headless host's
// script format and runner, with commands that inject SDL's own events, so
// that the mouse, keys, window events and F12 go through the same paths as
// a person's. One command a line; `frames N` lets N host frames pass.
//
//   frames N                        let N frames pass (real time, 60 a second)
//   click X Y                       left button down and up at a design point
//   key F12|Escape|Backspace|Return|Space   press and release
//   window minimize|restore|focus-lost|focus-gained
//   resize W H                      set the window size in window points
//   close                           the window is closed (SDL_QUIT)
//   video show                      the game asks for a rewarded video
//                                   (BrixelBridge::ShowRewardedVideo); its
//                                   Skip button is at 924 708
//   expect node NAME FIELD VALUE    as in the headless host
//   expect paused true|false        the application pause
//   expect animating true|false     the director's frame loop
//   expect window W H               the window's size in points
//   expect screenshot X Y R G B     the last F12 picture's colour at a design point
//   expect video showing|hidden     the rewarded video overlay
//   expect state NAME VALUE         a game global, as in the headless host
//   print tree
//
// A bad line ends the run with status 2, a failed expect makes it 1; when
// the script runs out the window is closed.
#include <SDL.h>

#include <string>
#include <vector>

#include "hostlib/NodeDump.h"
#include "hostlib/ScriptRunner.h"

namespace desktop {

class DesktopHost;

class DesktopScript {
 public:
  explicit DesktopScript(DesktopHost& host);

  bool load(const std::string& path, std::string& error);
  // Once a frame, before the events are read: runs lines until one waits.
  void tick();
  int status() const;

 private:
  void addCommands();
  void pushKey(SDL_Keycode key);
  void pushWindowEvent(SDL_WindowEventID id);

  DesktopHost& host_;
  sim::ScriptRunner runner_;
  sim::NodeDump dump_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  long waitFrames_ = 0;
  bool failedExpect_ = false;
  int hardStatus_ = 0;
};

}  // namespace desktop
