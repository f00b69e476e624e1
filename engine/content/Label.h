#pragma once
// A text label measured and drawn with FreeType.
//
// Fonts: a TrueType file name (createWithTTF) or a system font name
// (createWithSystemFont), resolved through the font map (FontLibrary); any
// character the font lacks comes from the fallback faces, so CJK text
// measures with a CJK face.
//
// Content size, the same on every host (no renderer involved):
// - without a box: the widest line by the sum of its glyph advances (and
//   kerning) by lines x line height + spacing between lines, both plus twice
//   the outline width; empty text is 0 x 0;
// - with a box width (setDimensions / setMaxLineWidth): the text wraps to
//   the box width less twice the outline; the width is the box width and
//   the height the box height, or the text's height when the box gives 0.
// Lines are aligned inside the box (or inside the widest line); the text
// block is aligned vertically inside a box that is taller than it.
//
// Bold uses the map's bold font, or a synthetic emboldening that widens
// each advance; italic is a synthetic slant that leaves advances alone.
// Anchor 0.5, 0.5. The label's colour (Node::setColor) is the text colour;
// rasterize() bakes it into the bitmap, so a renderer applies only opacity.
#include <iosfwd>
#include <string>

#include "engine/content/TextLayout.h"
#include "engine/content/TextRasterizer.h"
#include "engine/core/Node.h"

namespace engine {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

class Label : public Node {
 public:
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              Size dimensions = {}, TextHAlign h = TextHAlign::Left, TextVAlign v = TextVAlign::Top);
  static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                     Size dimensions = {}, TextHAlign h = TextHAlign::Left,
                                     TextVAlign v = TextVAlign::Top);
  Label();

  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  void setFontSize(float size);
  float fontSize() const { return fontSize_; }
  void setFont(const std::string& name, bool systemFont);
  const std::string& fontName() const { return fontName_; }
  bool isSystemFont() const { return systemFont_; }

  void setBold(bool on);
  void enableBold() { setBold(true); }
  bool isBold() const { return bold_; }
  void setItalic(bool on);
  void enableItalic() { setItalic(true); }
  bool isItalic() const { return italic_; }
  void enableOutline(Color4 color, float width);
  void disableOutline() { enableOutline(outlineColor_, 0); }
  float outlineWidth() const { return outlineWidth_; }
  Color4 outlineColor() const { return outlineColor_; }
  void enableShadow(Color4 color, Vec2 offset);
  void disableShadow() { shadow_ = false; }
  bool hasShadow() const { return shadow_; }
  Color4 shadowColor() const { return shadowColor_; }
  Vec2 shadowOffset() const { return shadowOffset_; }

  void setHorizontalAlignment(TextHAlign h) { hAlign_ = h; }
  TextHAlign horizontalAlignment() const { return hAlign_; }
  void setVerticalAlignment(TextVAlign v) { vAlign_ = v; }
  TextVAlign verticalAlignment() const { return vAlign_; }
  // A box of this size; width 0 means no wrapping, height 0 fits the text.
  void setDimensions(Size box);
  Size dimensions() const { return dimensions_; }
  void setMaxLineWidth(float width) { setDimensions({width, dimensions_.height}); }
  void setLineSpacing(float spacing);
  float lineSpacing() const { return lineSpacing_; }

  const TextLayout& layout() const { return layout_; }
  std::size_t lineCount() const { return layout_.lines.size(); }
  // Every glyph's pen position in the content box (y down from its top).
  std::vector<GlyphPlacement> glyphPlacements() const;
  TextBitmap rasterize() const;

  void describe(std::ostream& out) const;

 private:
  static Label* create(const std::string& text, const std::string& font, bool systemFont, float fontSize,
                       Size dimensions, TextHAlign h, TextVAlign v);
  void relayout();

  std::string text_;
  std::string fontName_;
  bool systemFont_ = false;
  float fontSize_ = 12;
  bool bold_ = false, italic_ = false;
  float outlineWidth_ = 0;
  Color4 outlineColor_{0, 0, 0, 255};
  bool shadow_ = false;
  Color4 shadowColor_{0, 0, 0, 255};
  Vec2 shadowOffset_{};
  TextHAlign hAlign_ = TextHAlign::Left;
  TextVAlign vAlign_ = TextVAlign::Top;
  Size dimensions_{};
  float lineSpacing_ = 0;
  FontChain chain_;
  TextLayout layout_;
};

}  // namespace engine
