/*
 * Reads the kitchen options one at a time, for use inside a host's own argument loop, and collects
 * them in a DirectPlay. That setup is later handed to the kitchen's screen registration.
 */
#include "hostlib/KitchenOptions.h"

#include <filesystem>
#include <optional>

#include "game/shell/ScreenRegistry.h"
#include "hostlib/NumberArgs.h"

namespace sim {
namespace {

// The usage text repeats both limits as plain digits, so they must be changed together.
constexpr int kLevels = 50;
constexpr int kBoosts = 4;

// On success i rests on the value, not beyond it, so the caller's loop still has to step on. On
// failure i and the target keep their old values, and a missing argument leaves the reason empty.
bool readWhole(int argc, const char* const* argv, int& i, int low, int high, int& into, std::string& why) {
  if (i + 1 >= argc) return false;
  const std::optional<int> value = readInt(argv[i + 1], {double(low), double(high), true}, why);
  if (!value) return false;
  into = *value;
  ++i;
  return true;
}

}  // namespace

OptionTaken parseKitchenOption(int argc, const char* const* argv, int& i, kitchen::DirectPlay& play,
                               std::string& why) {
  const std::string arg = argv[i];
  std::string reason;
  if (arg == "--level") {
    if (readWhole(argc, argv, i, 1, kLevels, play.level, reason)) return OptionTaken::Yes;
    // A trailing --level gives "--level takes a level 1..50"; any reason from readInt follows
    // after a colon.
    why = "--level takes a level 1.." + std::to_string(kLevels) + (reason.empty() ? "" : ": " + reason);
    return OptionTaken::Bad;
  }
  if (arg == "--boost") {
    int boost = 0;
    if (readWhole(argc, argv, i, 1, kBoosts, boost, reason)) {
      // Boosts add up in the order given, duplicates included, while a repeated --level replaces
      // the earlier one.
      play.boosts.push_back(boost);
      return OptionTaken::Yes;
    }
    why = "--boost takes a boost 1.." + std::to_string(kBoosts) + (reason.empty() ? "" : ": " + reason);
    return OptionTaken::Bad;
  }
  if (arg == "--pack") {
    if (i + 1 < argc && argv[i + 1][0] != '\0') {
      // The game reads the pack by full path, whatever the working folder.
      play.packFolder = std::filesystem::absolute(argv[++i]).string();
      return OptionTaken::Yes;
    }
    why = "--pack takes the folder of the unpacked second-prison art";
    return OptionTaken::Bad;
  }
  // Nothing has been changed at this point, so the caller can try the argument against its own
  // options.
  return OptionTaken::No;
}

const char* kitchenUsage() {
  return "With --scene PlayArea or CP_PlayArea: --level N (1..50, default 1) and --boost K (1..4,\n"
         "repeatable) fill the level setup as the target popup would; --pack DIR reads the second\n"
         "prison's art from DIR instead of the downloaded pack's folder.\n";
}

void registerKitchenScreens(const kitchen::DirectPlay& play, const std::string& firstScene) {
  if (firstScene != "PlayArea" && firstScene != "CP_PlayArea") return;
  kitchen::RegisterKitchenScreens(game::ScreenRegistry::Shared(), play);
}

}  // namespace sim
