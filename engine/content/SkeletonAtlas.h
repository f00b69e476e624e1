#pragma once
// NAME.atlas: the pictures a skeleton's attachments are cut from.
//
//   # a comment
//   NAME.png                        a page: an unindented line ending in an
//     size: 256, 512                image extension (optional size)
//     region: head 0, 0, 60, 58     a region: name, then x, y, w, h in the
//     region: arm 60, 0, 16, 40     page's pixels from its top-left corner
//   25_6_19_VKT_PA_Food1UseAn1.png  a page without regions is one region
//                                   covering it whole, named after the file
//                                   without its extension
//
// Other lines are ignored, so older atlas texts still read (their pages
// become whole-page regions). Page files are looked for next to the atlas
// first, then by name through the asset search paths.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SkeletonAtlasPage {
  std::string file;  // as written in the atlas
  std::string path;  // where it is read from (set when the atlas is loaded)
};

struct SkeletonAtlasRegion {
  std::string name;
  int page = 0;
  bool wholePage = true;
  int x = 0, y = 0, width = 0, height = 0;  // pixels, when not the whole page
};

struct SkeletonAtlas {
  std::vector<SkeletonAtlasPage> pages;
  std::vector<SkeletonAtlasRegion> regions;

  static SkeletonAtlas parse(const std::string& text);
  // Index into `regions`, or -1.
  int findRegion(std::string_view name) const;
};

}  // namespace engine
