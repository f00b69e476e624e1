#include "desktop/DesktopOptions.h"

#include <cmath>
#include <cstdlib>
#include <ostream>

#include "hostlib/FrameSize.h"
#include "hostlib/KitchenOptions.h"
#include "hostlib/PackOptions.h"
#include "hostlib/ScriptRunner.h"

namespace desktop {

void printUsage(std::ostream& out) {
  out << "usage: quillbarrow [--data-dir DIR] [--assets DIR] [--seed N] [--scene NAME]\n"
         "                   [--frame-size WxH] [--banner-height N] [--fullscreen]\n"
         "Mouse: touch. Escape or Backspace: Back. F12: screenshot into the data folder.\n"
      << sim::kitchenUsage() << sim::packUsage();
}

ParsedOptions parseDesktopOptions(int argc, const char* const* argv, std::ostream& out) {
  ParsedOptions parsed;
  DesktopOptions& o = parsed.options;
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
    std::string why;
    const sim::OptionTaken kitchenOption = sim::parseKitchenOption(argc, argv, i, o.play, why);
    if (kitchenOption == sim::OptionTaken::Yes) continue;
    if (kitchenOption == sim::OptionTaken::Bad) return bad(why);
    const sim::OptionTaken packOption = sim::parsePackOption(argc, argv, i, o.pack, why);
    if (packOption == sim::OptionTaken::Yes) continue;
    if (packOption == sim::OptionTaken::Bad) return bad(why);
    const bool takesValue = arg == "--data-dir" || arg == "--assets" || arg == "--seed" || arg == "--scene" ||
                            arg == "--frame-size" || arg == "--banner-height" || arg == "--script";
    if (!takesValue) return bad("bad option " + arg);
    if (i + 1 >= argc) return bad(arg + " needs a value");
    const std::string value = argv[++i];
    double number = 0;
    if (arg == "--data-dir") o.dataDir = value;
    else if (arg == "--assets") o.assetsDir = value;
    else if (arg == "--scene") o.scene = value;
    else if (arg == "--script") o.scriptPath = value;
    else if (arg == "--frame-size") {
      if (!sim::parseFrameSize(value, o.frameSize)) return bad("--frame-size takes WxH, e.g. 1280x720");
    } else if (arg == "--seed") {
      if (!sim::ScriptRunner::parseNumber(value, number) || number < 0 || number > 4294967295.0 ||
          number != std::floor(number))
        return bad("--seed takes a whole number >= 0");
      o.seed = unsigned(number);
    } else if (arg == "--banner-height") {
      if (!sim::ScriptRunner::parseNumber(value, number) || number < 0 || number > 16384 ||
          number != std::floor(number))
        return bad("--banner-height takes whole pixels >= 0");
      o.bannerHeight = int(number);
    }
  }
  return parsed;
}

std::string defaultDataDir() {
  std::string base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.local/share";
  if (base.empty()) return {};
  if (base.back() != '/') base += '/';
  return base + "quillbarrow/";
}

}  // namespace desktop
