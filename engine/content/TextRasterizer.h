#pragma once
// Draws placed glyphs into an RGBA bitmap with FreeType: fill, an outline
// stroked around each glyph, and a drop shadow, composited shadow, outline,
// fill. Used by a renderer; measuring never needs it.
#include <cstdint>
#include <vector>

#include "engine/content/RgbaImage.h"
#include "engine/core/Geometry.h"

struct FT_LibraryRec_;

namespace engine {

class FontFace;

struct Color4 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color4&) const = default;
};

struct GlyphPlacement {
  const FontFace* face = nullptr;
  unsigned glyph = 0;
  float x = 0;         // pen position, pixels from the left of the content box
  float baseline = 0;  // pixels down from the top of the content box
};

struct TextPaint {
  Color4 fill;
  float embolden = 0;  // synthetic bold, pixels
  bool italic = false;  // synthetic slant
  float outlineWidth = 0;
  Color4 outline{0, 0, 0, 255};
  bool shadow = false;
  Color4 shadowColor{0, 0, 0, 255};
  Vec2 shadowOffset{};  // design units, y up
};

struct TextBitmap {
  RgbaImage image;
  // Where the content box's top-left corner lies in the image (the image
  // grows beyond the box to hold the shadow).
  int contentLeft = 0;
  int contentTop = 0;
};

TextBitmap rasterizeGlyphs(FT_LibraryRec_* library, const std::vector<GlyphPlacement>& glyphs, Size contentSize,
                           const TextPaint& paint);

}  // namespace engine
