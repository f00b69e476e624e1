#pragma once
// Fonts for labels: the FreeType library, the font map read from the asset
// folders ("fonts.map", see FontMap), and the opened faces, one per (file,
// face index, pixel size) on one FreeType face per (file, face index), kept
// for the engine's life.
//
// A label's font is found as follows: a TrueType file name through the
// map's "file" lines, else the file itself if the asset folders hold it;
// a system font name through the "system" lines. Anything not found falls
// back to the default system font ("*") or, lacking that, DejaVu Sans; an
// unmapped TrueType name is reported once to the missing-asset log. Each
// character the chosen face lacks is taken from the first fallback face
// that has it (the map's "fallback" lines, or DejaVu Sans and Noto Sans CJK
// when the map gives none). Bold uses the map's bold file when it names
// one, else a synthetic emboldening.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/content/FontFace.h"
#include "engine/content/FontMap.h"

namespace engine {

struct FontChain {
  std::vector<const FontFace*> faces;  // the chosen face first, then fallbacks; all open
  float embolden = 0;                  // synthetic bold, pixels added to every advance

  const FontFace* primary() const { return faces.empty() ? nullptr : faces.front(); }
  // The face that draws a code point and its glyph there; the primary's
  // missing-glyph box when no face has it.
  std::pair<const FontFace*, unsigned> glyphFor(char32_t codePoint) const;
};

class FontLibrary {
 public:
  static constexpr const char* kMapFile = "fonts.map";
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kDefaultCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  static constexpr int kDefaultCjkFace = 2;  // Simplified Chinese in the collection

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  FontChain chain(const std::string& fontName, bool systemFont, bool bold, float pixelSize);
  // Reads the font map again at the next use (the asset folders changed).
  void reloadMap() { map_.reset(); }
  // Uses this map instead of the asset file (tests, tools).
  void setMap(FontMap map) { map_ = std::move(map); }

  FT_LibraryRec_* library() const { return library_; }

 private:
  const FontMap& map();
  const FontFace* face(const FontRef& ref, float pixelSize);
  std::optional<FontMapEntry> entryFor(const std::string& fontName, bool systemFont);

  FT_LibraryRec_* library_ = nullptr;
  std::optional<FontMap> map_;
  std::map<std::pair<std::string, int>, std::shared_ptr<FontFile>> files_;
  std::map<std::tuple<std::string, int, long>, std::unique_ptr<FontFace>> faces_;
};

}  // namespace engine
