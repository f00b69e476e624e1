#pragma once
// The content pack in the hosts: where the pack comes from, and a way for a
// script to let a real transfer (on its worker thread) end.
//
//   --content-server URL   the server's http or https address (no path);
//                          the pack is fetched from URL + "/Prison2.zip"
//   --pack-sha256 HEX      the pack must hash to this (64 hex digits)
//
//   download wait [SECONDS]  steps frames, pausing in real time between
//                            them, until no pack download runs (at most
//                            SECONDS of real time, default 30; fails after)
#include <string>

#include "game/shell/ContentPackSettings.h"
#include "simlib/KitchenOptions.h"

namespace sim {

class Host;

// Looks at argv[i]; a pack option takes its value too (i moves past it).
OptionTaken parsePackOption(int argc, const char* const* argv, int& i, game::ContentPackSettings& settings,
                            std::string& why);
const char* packUsage();

void addDownloadCommands(Host& host);

}  // namespace sim
