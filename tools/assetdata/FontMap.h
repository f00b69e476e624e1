#pragma once
// assets/fonts.map: the font names the game asks for, mapped to font files
// on the machine (see assets/README.md for the format).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qb::assets {

struct FontFace {
  std::string path;
  int face = 0;  // index inside a collection
};

struct FontEntry {
  std::string kind;  // file, system, fallback
  std::string name;  // "-" for fallback rows
  FontFace regular, bold;
};

struct FontMap {
  std::vector<FontEntry> entries;

  // The entry of a font file name or a system font name (exact match; "*"
  // names the system font asked for without a name).
  std::optional<FontEntry> find(const std::string& kind, const std::string& name) const;
  std::vector<FontEntry> fallbacks() const;  // in the order they are tried
};

FontMap readFontMap(const std::filesystem::path& path);

}  // namespace qb::assets
