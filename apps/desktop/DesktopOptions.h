#pragma once
// The desktop host's command line. The options are those of the headless
// host (so scripts and tests can start either the same way) plus the
// window's own.
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/core/Director.h"
#include "game/app/DirectPlay.h"
#include "game/shell/ContentPackSettings.h"

namespace desktop {

// The window's first size: the game lays out for wide phones, and at 4:3
// every circle would be squeezed into an oval.
inline constexpr engine::Size kWindowSize{1280, 720};

struct DesktopOptions {
  unsigned seed = 1;
  std::string dataDir;      // writable directory; empty: defaultDataDir()
  std::string assetsDir;    // asset search path
  engine::Size frameSize = kWindowSize;  // also the window's first size
  std::string scene;        // a named scene to open instead of the game (for later use)
  int bannerHeight = 0;     // height kept free for the ad banner, in frame pixels
  bool fullscreen = false;
  std::string scriptPath;   // test-only: drive the window from a script
  bool printLaunchTime = false;  // say when the first frame was presented
  kitchen::DirectPlay play;  // --level and --boost for --scene PlayArea
  game::ContentPackSettings pack;  // --content-server and --pack-sha256
};

enum class ParseStatus { Run, Help, Bad };

struct ParsedOptions {
  ParseStatus status = ParseStatus::Run;
  DesktopOptions options;
};

// Prints the usage on --help and the reason on a bad option.
ParsedOptions parseDesktopOptions(int argc, const char* const* argv, std::ostream& out);
void printUsage(std::ostream& out);

// $XDG_DATA_HOME/quillbarrow/, else ~/.local/share/quillbarrow/ (with a
// trailing separator); empty when neither is known.
std::string defaultDataDir();

}  // namespace desktop
