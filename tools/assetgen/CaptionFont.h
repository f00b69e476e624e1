#pragma once
// Captions on the stand-in pictures: FreeType faces with fallback, a fitting
// layout (word wrap, largest size that fits) and drawing into an Image.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>
#include <vector>

#include "assetdata/FontMap.h"
#include "assetgen/Image.h"

namespace qb::assetgen {

class CaptionFont {
 public:
  // faces: tried in order for each character. Throws when a face cannot be
  // opened. One object per thread: FreeType objects are not shared.
  explicit CaptionFont(const std::vector<assets::FontFace>& faces);
  ~CaptionFont();
  CaptionFont(const CaptionFont&) = delete;
  CaptionFont& operator=(const CaptionFont&) = delete;

  // Lays the caption out in the box (line breaks kept, words wrapped, the
  // largest pixel size up to maxSize that fits) and draws it centred.
  // Returns false when even the smallest size does not fit (it is then
  // drawn at that size, clipped by the picture).
  bool drawFitted(Image& image, const Rect& box, const std::string& caption, Colour ink, int maxSize);
  // The size drawFitted would choose; 0 when nothing fits.
  int fittedSize(const Rect& box, const std::string& caption, int maxSize) const;

 private:
  struct Glyph {
    char32_t code;
    std::size_t face;
    double advanceEm;  // advance in em, unhinted
  };
  struct Line {
    std::vector<Glyph> glyphs;
    double widthEm = 0;
  };

  std::vector<Glyph> shape(const std::string& utf8) const;
  std::vector<Line> wrap(const std::vector<Glyph>& glyphs, double maxWidthEm) const;
  bool fits(const std::vector<Glyph>& glyphs, const Rect& box, int size, std::vector<Line>& lines) const;
  int largestFit(const std::vector<Glyph>& glyphs, const Rect& box, int maxSize) const;
  void drawLine(Image& image, const Line& line, int size, double left, double baseline, Colour ink);

  FT_Library library_ = nullptr;
  std::vector<FT_Face> faces_;
};


}  // namespace qb::assetgen
