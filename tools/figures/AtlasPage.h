#pragma once
// One atlas page: rendered part drawings packed into rows, written as a PNG,
// and the atlas text (our format, engine/content/SkeletonAtlas.h) naming
// each region, followed by whole-picture pages (the dishes in the hands).
#include <filesystem>
#include <string>
#include <vector>

#include "assetgen/Image.h"

namespace qb::figures {

class AtlasPage {
 public:
  // Adds a region; names must be unique.
  void add(const std::string& region, assetgen::Image drawing);
  // A picture file used whole, as its own page.
  void addWholePicture(const std::string& file);
  bool has(const std::string& region) const;

  // Packs the regions, writes the page PNG (when there are regions) and
  // returns the atlas text. Throws std::runtime_error when writing fails.
  std::string write(const std::filesystem::path& pagePath);

 private:
  struct Region {
    std::string name;
    assetgen::Image drawing;
    int x = 0, y = 0;
  };
  std::vector<Region> regions_;
  std::vector<std::string> wholePictures_;
};

}  // namespace qb::figures
