#pragma once
// assets/skeletons.json: skeleton families (slots, animations) and the
// skeletons made from them.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assetdata/Manifest.h"

namespace qb::assets {

struct SkeletonDef {
  std::string name;
  std::string family;
  AssetSet set = AssetSet::Main;
  int width = 0, height = 0;  // size of the stand-in figure, design units
  std::string colour;         // "#RRGGBB"
  std::string caption;
  std::vector<std::string> slots;
  std::vector<std::string> hidden;                // slots drawn with alpha 0 in the setup pose
  std::map<std::string, double> animations;       // name -> seconds
};

// Throws std::runtime_error on a malformed file, an unknown family, a hidden
// slot that is not a slot, or an animation without a positive duration.
std::vector<SkeletonDef> readSkeletonCatalog(const std::filesystem::path& path);

}  // namespace qb::assets
