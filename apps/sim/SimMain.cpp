/*
 * Turns the command line into host options, builds the host, and feeds it one script. Options are
 * checked before the host exists, so a bad one ends the run with status 2 and nothing launched.
 * The script comes from a built-in text for the test player or the demo, from a file, or from the
 * input stream, and from then on the host's run decides the exit status.
 */
#include "sim/SimMain.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "hostlib/FrameSize.h"
#include "hostlib/KitchenOptions.h"
#include "hostlib/NumberArgs.h"
#include "hostlib/PackOptions.h"
#include "sim/DownloadCommands.h"
#include "sim/GameCommands.h"
#include "sim/Host.h"
#include "sim/BotCommands.h"
#include "sim/ServiceCommands.h"

namespace sim {

namespace {
void usage(std::ostream& out) {
  out << "usage: quillbarrow-sim [--script FILE] [--seed N] [--data-dir DIR] [--assets DIR] [--frame-size WxH]\n"
         "                       [--clock \"YYYY-MM-DD HH:MM:SS\"] [--scene NAME] [--demo] [--bot [plan]]\n"
         "Launches the game (or opens the screen NAME; --demo is --scene Demo) and runs the script\n"
         "from FILE, or from standard input without --script. --bot (without --script) launches and\n"
         "lets the test player play the kitchen level until its level-done popup shows; --bot plan\n"
         "lets the planning test player play it.\n"
      << kitchenUsage() << packUsage();
}
}  // namespace

int simMain(int argc, char** argv, std::ostream& out, std::istream& in) {
  HostOptions options;
  std::string scriptPath;
  bool demo = false;
  bool bot = false;
  bool planningBot = false;
  kitchen::DirectPlay play;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument as the option's value and steps i past it. With none left it returns
    // false and i stays, so the option falls through the checks below.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string v;
    auto bad = [&](const std::string& why) {
      out << "quillbarrow-sim: " << why << "\n";
      usage(out);
      return 2;
    };
    if (arg == "--script" && value(scriptPath)) continue;
    if (arg == "--data-dir" && value(options.dataDir)) continue;
    if (arg == "--assets" && value(options.assetsDir)) continue;
    if (arg == "--scene" && value(options.scene)) continue;
    if (arg == "--clock" && value(v)) {
      engine::CalendarTime t;
      // The parsed fields are used only to reject bad text here; the host gets the text itself.
      if (!parseCalendarTime(v, t)) return bad("--clock takes \"YYYY-MM-DD HH:MM:SS\", not " + v);
      options.clock = v;
      continue;
    }
    if (arg == "--seed" && value(v)) {
      std::string why;
      const auto seed = readNumber(v, kSeedRange, why);
      if (!seed) return bad("--seed: " + why);
      options.seed = unsigned(*seed);
      continue;
    }
    if (arg == "--frame-size" && value(v)) {
      if (!parseFrameSize(v, options.frameSize)) return bad("--frame-size takes WxH with whole sides in 1..16384, not " + v);
      continue;
    }
    if (arg == "--demo") { demo = true; continue; }
    if (arg == "--bot") {
      bot = true;
      // Only the exact word "plan" belongs to --bot. Any other next argument is left for the loop
      // to read as an option of its own.
      if (i + 1 < argc && std::string(argv[i + 1]) == "plan") {
        planningBot = true;
        ++i;
      }
      continue;
    }
    if (arg == "--help" || arg == "-h") { usage(out); return 0; }
    std::string why;
    // What is not matched above goes to the kitchen options first, then to the pack options. Bad
    // stops with the parser's own reason, and an option neither takes is rejected as unknown.
    const OptionTaken kitchenOption = parseKitchenOption(argc, argv, i, play, why);
    if (kitchenOption == OptionTaken::Yes) continue;
    if (kitchenOption == OptionTaken::Bad) return bad(why);
    const OptionTaken packOption = parsePackOption(argc, argv, i, game::PackSettings(), why);
    if (packOption == OptionTaken::Yes) continue;
    if (packOption == OptionTaken::Bad) return bad(why);
    return bad("bad option " + arg);
  }

  // --demo wins over --scene, whatever their order on the command line.
  if (demo) options.scene = "Demo";
  // Comes before the name check below, so that check runs with the kitchen screens registered.
  registerKitchenScreens(play, demo ? std::string("Demo") : options.scene);
  if (!options.scene.empty() && !isOpenableScene(options.scene)) {
    out << "quillbarrow-sim: no screen named " << options.scene << "; there are:";
    for (const auto& name : openableScenes()) out << " " << name;
    out << "\n";
    return 2;
  }

  Host host(options, out);
  addGameCommands(host);
  addBotCommands(host);
  addDownloadCommands(host);
  // --bot without a script: the test player plays the opened level.
  if (bot && scriptPath.empty()) {
    // Tested before the demo script: with both --bot and --demo the test player runs, on the Demo
    // screen. A --script turns both built-in scripts off.
    std::istringstream script(planningBot ? "app launch\nbot plan\n" : "app launch\nbot\n");
    return host.run(script);
  }
  if (demo && scriptPath.empty()) {
    std::istringstream script("wait 2\ntap-node Button\nwait 1\nprint tree\n");
    return host.run(script);
  }
  if (scriptPath.empty()) return host.run(in);
  std::error_code ec;
  // The error_code form reports a missing path as false instead of throwing. Directories are
  // turned away here too, since some platforms let a stream open one.
  if (!std::filesystem::is_regular_file(scriptPath, ec)) {
    out << "quillbarrow-sim: " << scriptPath << " is not a script file\n";
    return 2;
  }
  std::ifstream file(scriptPath);
  if (!file) {
    out << "quillbarrow-sim: cannot read " << scriptPath << "\n";
    return 2;
  }
  return host.run(file);
}

}  // namespace sim
