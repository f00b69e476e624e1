/*
 * Turns a font name, style and pixel size into an ordered chain of faces, in which glyphFor takes
 * the first face that has a character. chain() gets the named font from entryFor, adds the
 * fallbacks, and opens each through face(), which shares files and sizes between requests. The
 * font map is parsed on first use and kept.
 */
#include "engine/content/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include "engine/content/ContentSetup.h"
#include "engine/core/Engine.h"

namespace engine {

std::pair<const FontFace*, unsigned> FontChain::glyphFor(char32_t codePoint) const {
  for (const FontFace* f : faces)
    if (const unsigned glyph = f->glyphIndex(codePoint)) return {f, glyph};
  // No face has the character, so the first face is returned with glyph 0, FreeType's
  // missing-glyph index.
  return {primary(), 0};
}

FontLibrary::FontLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) library_ = library;
}

FontLibrary::~FontLibrary() {
  faces_.clear();  // faces before their files, files before their library
  files_.clear();
  if (library_) FT_Done_FreeType(library_);
}

const FontMap& FontLibrary::map() {
  if (map_) return *map_;
  Engine& engine = Engine::get();
  // readText reports a missing map; the labels then use the default fonts.
  map_ = FontMap::parse(engine.files().readText(kMapFile).value_or(""));
  return *map_;
}

const FontFace* FontLibrary::face(const FontRef& ref, float pixelSize) {
  // Sizes are compared in 64ths of a pixel, so 24.0 and 24.005 both give 1536 and share one face.
  const auto key = std::make_tuple(ref.path, ref.face, std::lround(pixelSize * 64.0f));
  auto it = faces_.find(key);
  if (it == faces_.end()) {
    std::shared_ptr<FontFile>& file = files_[{ref.path, ref.face}];
    if (!file) file = std::make_shared<FontFile>(library_, ref.path, ref.face);
    it = faces_.emplace(key, std::make_unique<FontFace>(file, pixelSize)).first;
  }
  // A face that failed to open stays in the cache, so later requests get null without trying the
  // file again.
  return it->second->ok() ? it->second.get() : nullptr;
}

std::optional<FontMapEntry> FontLibrary::entryFor(const std::string& fontName, bool systemFont) {
  const FontMap& fonts = map();
  // The order is the font map, then for file fonts an asset of that name, then the map's system
  // default.
  if (const FontMapEntry* e = systemFont ? fonts.system(fontName) : fonts.file(fontName)) return *e;
  if (!systemFont) {
    Engine& engine = Engine::get();
    if (const std::optional<std::string> path = findAssetFile(fontName))
      return FontMapEntry{fontName, {*path, 0}, std::nullopt};
    engine.reportMissingAsset(fontName);
  }
  if (const FontMapEntry* e = fonts.systemDefault()) return *e;
  return std::nullopt;
}

FontChain FontLibrary::chain(const std::string& fontName, bool systemFont, bool bold, float pixelSize) {
  FontChain chain;
  // Written as a negation so that a NaN size is refused along with zero and negative ones.
  if (!library_ || !(pixelSize > 0)) return chain;
  std::vector<FontRef> wanted;
  const std::optional<FontMapEntry> entry = entryFor(fontName, systemFont);
  if (entry) {
    wanted.push_back(bold && entry->bold ? *entry->bold : entry->regular);
    // Without a bold file the strokes are thickened by 1/24 of the size, rounded to 64ths: 24 px
    // gives 1.0 and 36 px gives 1.5.
    if (bold && !entry->bold) chain.embolden = std::round(pixelSize / 24.0f * 64.0f) / 64.0f;
  }
  const std::vector<FontMapEntry>& fallbacks = map().fallbacks();
  for (const FontMapEntry& f : fallbacks) wanted.push_back(bold && f.bold ? *f.bold : f.regular);
  if (fallbacks.empty()) {
    wanted.push_back({kDefaultFont, 0});
    wanted.push_back({kDefaultCjkFont, kDefaultCjkFace});
  }
  if (!entry && bold) chain.embolden = std::round(pixelSize / 24.0f * 64.0f) / 64.0f;

  for (const FontRef& ref : wanted) {
    const FontFace* f = face(ref, pixelSize);
    if (!f) continue;
    bool seen = false;
    // Comparing pointers is enough, since face() returns the same object for the same file, index
    // and size.
    for (const FontFace* have : chain.faces) seen = seen || have == f;
    if (!seen) chain.faces.push_back(f);
  }
  if (chain.faces.empty()) chain.embolden = 0;
  return chain;
}

}  // namespace engine
