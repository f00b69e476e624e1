/*
 * Parses atlas text line by line into pages and the regions cut from them. A region line belongs
 * to the latest page above it, so the order of lines matters. Pages that end up with no valid
 * region get a whole-page one after the text is read, which places those behind all explicit
 * regions in the list.
 */
#include "engine/content/SkeletonAtlas.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace engine {
namespace {

bool endsWithImageExtension(const std::string& line) {
  std::string lower = line;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const std::string ext : {".png", ".jpg", ".jpeg", ".webp"})
    if (lower.size() > ext.size() && lower.compare(lower.size() - ext.size(), ext.size(), ext) == 0) return true;
  return false;
}

std::string stem(const std::string& file) {
  const auto slash = file.find_last_of('/');
  const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
  // Only the last extension goes, so "a/b.c.png" gives "b.c"; a name without a dot stays whole.
  return base.substr(0, base.find_last_of('.'));
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// "region: NAME x, y, w, h"
std::optional<SkeletonAtlasRegion> parseRegion(const std::string& rest, int page) {
  std::string spaced = rest;
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::istringstream in(spaced);
  SkeletonAtlasRegion r;
  r.page = page;
  r.wholePage = false;
  // With commas turned into spaces, "head 0, 0, 60, 58" reads as one word and four integers. A
  // missing or non-numeric value rejects the line.
  if (!(in >> r.name >> r.x >> r.y >> r.width >> r.height)) return std::nullopt;
  if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0) return std::nullopt;
  return r;
}

}  // namespace

SkeletonAtlas SkeletonAtlas::parse(const std::string& text) {
  SkeletonAtlas atlas;
  std::vector<bool> pageHasRegions;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Text with Windows line ends leaves a carriage return, which would hide the image extension
    // from the page test.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    if (!std::isspace(static_cast<unsigned char>(line.front())) && endsWithImageExtension(line)) {
      // The path starts out as the name written in the atlas.
      atlas.pages.push_back({line, line});
      pageHasRegions.push_back(false);
      continue;
    }
    const std::string body = trimmed(line);
    if (atlas.pages.empty() || body.rfind("region:", 0) != 0) continue;
    const int page = static_cast<int>(atlas.pages.size()) - 1;
    if (auto region = parseRegion(body.substr(7), page)) {
      atlas.regions.push_back(std::move(*region));
      pageHasRegions[static_cast<std::size_t>(page)] = true;
    }
  }
  // A page whose region lines were all rejected is treated as having none. The new entry keeps
  // wholePage at its default of true, so its zero sizes are not a cut.
  for (std::size_t p = 0; p < atlas.pages.size(); ++p)
    if (!pageHasRegions[p]) atlas.regions.push_back({stem(atlas.pages[p].file), static_cast<int>(p)});
  return atlas;
}

// Names are compared exactly, case included, and the first of several equal names wins.
int SkeletonAtlas::findRegion(std::string_view name) const {
  for (std::size_t i = 0; i < regions.size(); ++i)
    if (regions[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
