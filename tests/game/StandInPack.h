#pragma once
// Where the build unpacks the stand-in second-prison pack, as the game's
// downloaded pack folder would read ("…/Prison2/").
#include <string>

namespace game::testing {

inline std::string StandInPackFolder() {
  const std::string zip = QB_DEFAULT_PACK_ZIP;
  return zip.substr(0, zip.size() - std::string(".zip").size()) + "/";
}

}  // namespace game::testing
