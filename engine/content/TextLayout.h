#pragma once
// Lines of text placed with a font chain: explicit line breaks ("\n"),
// optional word wrapping to a box width, and each glyph's pen position.
//
// Wrapping breaks after spaces and on either side of CJK characters (which
// need no spaces); a word wider than the box is broken between letters.
// Spaces at a wrap point are dropped; spaces the text starts a line with
// after an explicit break are kept. Every wrapped line fits the box width,
// except a single character wider than the box, which gets a line alone.
//
// Height: lines x line height + (lines - 1) x line spacing (spacing may be
// negative). Empty text has no line and measures 0 x 0.
#include <string_view>
#include <vector>

#include "engine/content/FontLibrary.h"

namespace engine {

struct PlacedGlyph {
  char32_t codePoint = 0;
  const FontFace* face = nullptr;
  unsigned glyph = 0;
  float x = 0;  // pen position from the start of the line
  float advance = 0;
};

struct TextLine {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  float lineHeight = 0;
  float ascender = 0;
  float lineSpacing = 0;
  float width = 0;   // the widest line
  float height = 0;

  // wrapWidth <= 0: no wrapping.
  static TextLayout build(std::u32string_view text, const FontChain& chain, float wrapWidth, float lineSpacing);
  // Top of line i, measured down from the top of the text.
  float lineTop(std::size_t i) const { return static_cast<float>(i) * (lineHeight + lineSpacing); }
};

bool isCjkCodePoint(char32_t c);

}  // namespace engine
