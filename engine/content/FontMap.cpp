/*
 * Turns tab-separated text into three ordered lists of font entries and answers name lookups on
 * them. Parsing drops a line it cannot use and reads on, so it has no failure result. Lookups go
 * from strict to loose and give null when nothing matches; the pointers lead into the map's own
 * vectors and last no longer than those do.
 */
#include "engine/content/FontMap.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

// Empty cells are kept, so columns hold their positions: "file", two tabs and "x" give three cells
// with an empty second one.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cells;
}

// Text without a leading number, and values outside 0 to 1000, give face 0; "2x" gives 2.
int faceIndex(const std::string& cell) {
  char* end = nullptr;
  const long v = std::strtol(cell.c_str(), &end, 10);
  return (end == cell.c_str() || v < 0 || v > 1000) ? 0 : static_cast<int>(v);
}

std::string baseName(std::string_view name) {
  const auto slash = name.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts are needed because std::tolower is undefined for negative char values.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

FontMap FontMap::parse(const std::string& text) {
  FontMap map;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> cells = splitTabs(line);
    if (cells.size() < 3 || cells[2].empty()) continue;
    FontMapEntry entry{cells[1], {cells[2], cells.size() > 3 ? faceIndex(cells[3]) : 0}, std::nullopt};
    if (cells.size() > 4 && !cells[4].empty()) entry.bold = FontRef{cells[4], cells.size() > 5 ? faceIndex(cells[5]) : 0};
    if (cells[0] == "file") map.files_.push_back(std::move(entry));
    else if (cells[0] == "system") map.systems_.push_back(std::move(entry));
    else if (cells[0] == "fallback") map.fallbacks_.push_back(std::move(entry));
  }
  return map;
}

const FontMapEntry* FontMap::file(std::string_view name) const {
  for (const auto& e : files_) if (e.name == name) return &e;
  const std::string base = baseName(name);
  // The loose pass ignores folders on both sides: "ui/Main.ttf" finds an entry named
  // "fonts/Main.ttf". Among duplicates the earliest line wins.
  for (const auto& e : files_) if (baseName(e.name) == base) return &e;
  return nullptr;
}

const FontMapEntry* FontMap::system(std::string_view name) const {
  for (const auto& e : systems_) if (e.name == name) return &e;
  for (const auto& e : systems_) if (equalsIgnoringCase(e.name, name)) return &e;
  return nullptr;
}

const FontMapEntry* FontMap::systemDefault() const { return system("*"); }

}  // namespace engine
