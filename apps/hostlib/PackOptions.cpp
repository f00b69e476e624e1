/*
 * Recognises two options and checks each value before it reaches the settings, so a refused value
 * leaves them unchanged. The caller's index moves only when an option is taken.
 */
#include "hostlib/PackOptions.h"

#include <algorithm>
#include <cctype>

#include "engine/services/Downloader.h"

namespace sim {

namespace {

// Digits of either case pass. The unsigned char parameter matters, since isxdigit is undefined for
// negative char values.
bool IsSha256Hex(const std::string& text) {
  return text.size() == 64 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

OptionTaken parsePackOption(int argc, const char* const* argv, int& i, game::ContentPackSettings& settings,
                            std::string& why) {
  const std::string arg = argv[i];
  if (arg != "--content-server" && arg != "--pack-sha256") return OptionTaken::No;
  if (i + 1 >= argc) {
    why = arg + " needs a value";
    return OptionTaken::Bad;
  }
  const std::string value = argv[i + 1];
  if (arg == "--content-server") {
    if (!engine::Downloader::isAcceptedUrl(value)) {
      why = "--content-server takes an http:// or https:// address";
      return OptionTaken::Bad;
    }
    settings.serverAddress = value;
  } else {
    if (!IsSha256Hex(value)) {
      why = "--pack-sha256 takes 64 hex digits";
      return OptionTaken::Bad;
    }
    settings.expectedSha256 = value;
  }
  // Leaves i on the value, not after it: an option at 3 ends with i at 4, and the caller still has
  // to advance by one.
  ++i;
  return OptionTaken::Yes;
}

const char* packUsage() {
  return "--content-server URL (http or https, default http://127.0.0.1:8765) is where the second\n"
         "prison's pack is fetched from; --pack-sha256 HEX is the digest it must have.\n";
}

}  // namespace sim
