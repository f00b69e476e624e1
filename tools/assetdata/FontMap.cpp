/*
 * Reads the font table into a list in row order and answers lookups by scanning it, so the row
 * order decides both which match wins and the order of the fallbacks.
 */
#include "assetdata/FontMap.h"

#include <stdexcept>

#include "assetdata/Tsv.h"

namespace qb::assets {
// Returns a copy of the first match. Repeated rows are not refused on reading, so a later
// duplicate has no effect here.
std::optional<FontEntry> FontMap::find(const std::string& kind, const std::string& name) const {
  for (const auto& entry : entries) {
    if (entry.kind == kind && entry.name == name) return entry;
  }
  return std::nullopt;
}

std::vector<FontEntry> FontMap::fallbacks() const {
  std::vector<FontEntry> out;
  for (const auto& entry : entries) {
    if (entry.kind == "fallback") out.push_back(entry);
  }
  return out;
}

FontMap readFontMap(const std::filesystem::path& path) {
  const TsvTable table = readTsv(path);
  const std::size_t kind = table.column("kind"), name = table.column("name"), file = table.column("path"),
                    face = table.column("face"), boldFile = table.column("bold_path"),
                    boldFace = table.column("bold_face");
  FontMap map;
  for (const auto& row : table.rows) {
    const auto& c = row.cells;
    // A misspelt kind would otherwise load quietly and match no lookup for the three known kinds.
    if (c[kind] != "file" && c[kind] != "system" && c[kind] != "fallback") {
      throw std::runtime_error(path.string() + ":" + std::to_string(row.line) + ": unknown kind '" + c[kind] + "'");
    }
    map.entries.push_back({c[kind], c[name], {c[file], parseUnsigned(c[face])}, {c[boldFile], parseUnsigned(c[boldFace])}});
  }
  return map;
}

}  // namespace qb::assets
