#pragma once
// The hosts' options for opening a kitchen directly, without the level
// map's popups: --level N (1..50) and --boost K (1..4, repeatable) fill the
// level setup as the target popup would when --scene PlayArea or
// --scene CP_PlayArea opens the kitchen; --pack DIR points the second
// kitchen at an unpacked art folder.
#include <string>

#include "game/app/DirectPlay.h"

namespace sim {

enum class OptionTaken { No, Yes, Bad };

// Looks at argv[i]; a kitchen option takes its value too (i moves past it).
// Bad: the value is missing or out of range; `why` says so.
OptionTaken parseKitchenOption(int argc, const char* const* argv, int& i, kitchen::DirectPlay& play,
                               std::string& why);

// The usage lines of these options.
const char* kitchenUsage();

// Registers the kitchen screens for this play (before --scene is checked),
// only when the host opens the kitchen itself: reached through the level
// map, the kitchen plays the setup its popups fixed.
void registerKitchenScreens(const kitchen::DirectPlay& play, const std::string& firstScene);

}  // namespace sim
