#pragma once
// The content pack in the hosts: where the pack comes from.
//
//   --content-server URL   the server's http or https address (no path);
//                          the pack is fetched from URL + "/Prison2.zip"
//   --pack-sha256 HEX      the pack must hash to this (64 hex digits)
#include <string>

#include "game/shell/ContentPackSettings.h"
#include "hostlib/KitchenOptions.h"

namespace sim {

// Looks at argv[i]; a pack option takes its value too (i moves past it).
OptionTaken parsePackOption(int argc, const char* const* argv, int& i, game::ContentPackSettings& settings,
                            std::string& why);
const char* packUsage();

}  // namespace sim
