#pragma once
// Draws every manifest picture into its set's folder, in parallel.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assetdata/FontMap.h"
#include "assetdata/Manifest.h"

namespace qb::assetgen {

struct PictureOutput {
  std::filesystem::path assets, pack;
  std::filesystem::path svg;  // when set, each picture's SVG document is written there too
  unsigned jobs = 1;
  bool devCaptions = false;
};

struct PictureReport {
  std::map<std::string, int> families;  // family -> pictures drawn from it
  int standIns = 0;                     // pictures no family draws yet
};

// Reads the families under source/art. Throws on the first failure.
PictureReport renderPictures(const std::vector<assets::Picture>& pictures, const std::filesystem::path& source,
                             const assets::FontMap& fonts, const PictureOutput& out);

}  // namespace qb::assetgen
