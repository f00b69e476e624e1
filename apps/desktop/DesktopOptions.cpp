/*
 * Reads the command line into DesktopOptions and finds the default data folder. Each argument is
 * offered in turn to the window's own flags, the shared kitchen and pack parsers, and then the
 * options that take a value. The first help request or bad argument ends the parsing, so later
 * arguments are not looked at.
 */
#include "desktop/DesktopOptions.h"

#include <cstdlib>
#include <ostream>

#include "hostlib/FrameSize.h"
#include "hostlib/KitchenOptions.h"
#include "hostlib/NumberArgs.h"
#include "hostlib/PackOptions.h"

namespace desktop {

namespace {
constexpr sim::NumberRange kBannerPixels{0, 16384, true};
}  // namespace

void printUsage(std::ostream& out) {
  out << "usage: quillbarrow [--data-dir DIR] [--assets DIR] [--seed N] [--scene NAME]\n"
         "                   [--frame-size WxH] [--banner-height N] [--fullscreen] [--script FILE]\n"
         "                   [--print-launch-time]\n"
         "Mouse: touch. Escape or Backspace: Back. F12: screenshot into the data folder.\n"
      << sim::kitchenUsage() << sim::packUsage();
}

ParsedOptions parseDesktopOptions(int argc, const char* const* argv, std::ostream& out) {
  ParsedOptions parsed;
  DesktopOptions& o = parsed.options;
  // Every failure leaves through here, so the reason is printed before the usage and the status is
  // set in one place.
  auto bad = [&](const std::string& why) {
    out << "quillbarrow: " << why << "\n";
    printUsage(out);
    parsed.status = ParseStatus::Bad;
    return parsed;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      printUsage(out);
      parsed.status = ParseStatus::Help;
      return parsed;
    }
    if (arg == "--fullscreen") {
      o.fullscreen = true;
      continue;
    }
    if (arg == "--print-launch-time") {
      o.printLaunchTime = true;
      continue;
    }
    std::string why;
    // Yes means the shared parser took the argument and Bad that it refused its value; with any
    // other answer the argument is tried further down.
    const sim::OptionTaken kitchenOption = sim::parseKitchenOption(argc, argv, i, o.play, why);
    if (kitchenOption == sim::OptionTaken::Yes) continue;
    if (kitchenOption == sim::OptionTaken::Bad) return bad(why);
    const sim::OptionTaken packOption = sim::parsePackOption(argc, argv, i, o.pack, why);
    if (packOption == sim::OptionTaken::Yes) continue;
    if (packOption == sim::OptionTaken::Bad) return bad(why);
    const bool takesValue = arg == "--data-dir" || arg == "--assets" || arg == "--seed" || arg == "--scene" ||
                            arg == "--frame-size" || arg == "--banner-height" || arg == "--script";
    // Comes before the check for a missing value, so an unknown last argument is reported as
    // unknown.
    if (!takesValue) return bad("bad option " + arg);
    if (i + 1 >= argc) return bad(arg + " needs a value");
    // Steps over the value: for --seed 7 at index 1, i becomes 2 here and the loop goes on at 3. A
    // repeated option overwrites the earlier value.
    const std::string value = argv[++i];
    if (arg == "--data-dir") o.dataDir = value;
    else if (arg == "--assets") o.assetsDir = value;
    else if (arg == "--scene") o.scene = value;
    else if (arg == "--script") o.scriptPath = value;
    else if (arg == "--frame-size") {
      if (!sim::parseFrameSize(value, o.frameSize))
        return bad("--frame-size takes WxH with whole sides in 1..16384, e.g. 1280x720");
    } else if (arg == "--seed") {
      const auto seed = sim::readNumber(value, sim::kSeedRange, why);
      if (!seed) return bad("--seed: " + why);
      o.seed = unsigned(*seed);
    } else if (arg == "--banner-height") {
      const auto height = sim::readInt(value, kBannerPixels, why);
      if (!height) return bad("--banner-height takes whole pixels: " + why);
      o.bannerHeight = *height;
    }
  }
  return parsed;
}

// A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and HOME is used instead.
// XDG_DATA_HOME=/data gives /data/quillbarrow/, and HOME=/home/me alone gives
// /home/me/.local/share/quillbarrow/.
std::string defaultDataDir() {
  std::string base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.local/share";
  // Lets the caller choose: the host then falls back to the current folder.
  if (base.empty()) return {};
  if (base.back() != '/') base += '/';
  return base + "quillbarrow/";
}

}  // namespace desktop
