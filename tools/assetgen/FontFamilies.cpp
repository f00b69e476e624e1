/*
 * Turns the font map into CSS family lists by opening faces with FreeType and reading the family
 * names stored in them. The fallback families are read first and then appended to the own family
 * of each other entry. One FamilyReader serves the whole call, so a face named by several entries
 * is opened once.
 */
#include "assetgen/FontFamilies.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace qb::assetgen {
namespace {

class FamilyReader {
 public:
  FamilyReader() {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType did not start");
  }
  ~FamilyReader() { FT_Done_FreeType(library_); }
  FamilyReader(const FamilyReader&) = delete;
  FamilyReader& operator=(const FamilyReader&) = delete;

  std::string familyOf(const assets::FontFace& face) {
    // Path and face index form the key together, since one font file can hold several faces.
    const std::string key = face.path + "#" + std::to_string(face.face);
    if (const auto it = known_.find(key); it != known_.end()) return it->second;
    FT_Face handle = nullptr;
    if (FT_New_Face(library_, face.path.c_str(), face.face, &handle) != 0) {
      throw std::runtime_error("cannot open font " + face.path + " face " + std::to_string(face.face));
    }
    // The name is copied before FT_Done_Face frees the memory it points to. FreeType may give no
    // name, hence the generic family.
    const std::string family = handle->family_name ? handle->family_name : "sans-serif";
    FT_Done_Face(handle);
    return known_[key] = family;
  }

 private:
  FT_Library library_ = nullptr;
  std::map<std::string, std::string> known_;
};

}  // namespace

std::map<std::string, std::string> fontFamilies(const assets::FontMap& map) {
  FamilyReader reader;
  std::vector<std::string> fallbacks;
  for (const auto& entry : map.fallbacks()) fallbacks.push_back(reader.familyOf(entry.regular));
  std::map<std::string, std::string> families;
  for (const auto& entry : map.entries) {
    if (entry.kind == "fallback") continue;
    std::vector<std::string> list{reader.familyOf(entry.regular)};
    for (const auto& f : fallbacks) {
      // Keeps a family from appearing twice when an entry's own face belongs to a fallback family.
      if (std::find(list.begin(), list.end(), f) == list.end()) list.push_back(f);
    }
    std::string text;
    for (const auto& f : list) text += (text.empty() ? "'" : ", '") + f + "'";
    families[entry.name] = text;
  }
  return families;
}

}  // namespace qb::assetgen
