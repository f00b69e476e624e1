/*
 * Keeps a text's style together with the layout measured from it, and turns both into glyph
 * positions and a bitmap on request. Changes that affect measurement go through relayout(), which
 * picks the faces, wraps the text and sets the node's content size. Alignment, italic and shadow
 * are read later, by glyphPlacements() and rasterize(), so they need no new layout.
 */
#include "engine/content/Label.h"

#include <algorithm>
#include <ostream>

#include "engine/content/FontLibrary.h"
#include "engine/content/Utf8.h"
#include "engine/core/Engine.h"

namespace engine {

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Label* Label::create(const std::string& text, const std::string& font, bool systemFont, float fontSize,
                     Size dimensions, TextHAlign h, TextVAlign v) {
  // Fields are set directly instead of through the setters, so the text is measured once, at the
  // end. Negative box sides become 0, which relayout() takes as no limit.
  auto* label = make<Label>();
  label->text_ = text;
  label->fontName_ = font;
  label->systemFont_ = systemFont;
  label->fontSize_ = fontSize;
  label->dimensions_ = {std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height)};
  label->hAlign_ = h;
  label->vAlign_ = v;
  label->relayout();
  return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                            TextHAlign h, TextVAlign v) {
  return create(text, fontFile, false, fontSize, dimensions, h, v);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   Size dimensions, TextHAlign h, TextVAlign v) {
  return create(text, fontName, true, fontSize, dimensions, h, v);
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  relayout();
}

void Label::setFontSize(float size) {
  fontSize_ = size;
  relayout();
}

void Label::setFont(const std::string& name, bool systemFont) {
  fontName_ = name;
  systemFont_ = systemFont;
  relayout();
}

void Label::setBold(bool on) {
  bold_ = on;
  relayout();
}

void Label::setItalic(bool on) { italic_ = on; }

void Label::enableOutline(Color4 color, float width) {
  outlineColor_ = color;
  outlineWidth_ = std::max(0.0f, width);
  relayout();
}

void Label::enableShadow(Color4 color, Vec2 offset) {
  shadow_ = true;
  shadowColor_ = color;
  shadowOffset_ = offset;
}

void Label::setDimensions(Size box) {
  dimensions_ = {std::max(0.0f, box.width), std::max(0.0f, box.height)};
  relayout();
}

void Label::setLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  relayout();
}

void Label::relayout() {
  chain_ = Engine::get().component<FontLibrary>().chain(fontName_, systemFont_, bold_, fontSize_);
  const float margin = 2 * outlineWidth_;
  // The outline takes room on both sides: a box 100 wide with outline 2 wraps at 96. The floor of
  // 1 keeps a very narrow box from reaching 0, which means no wrapping.
  const float wrap = dimensions_.width > 0 ? std::max(1.0f, dimensions_.width - margin) : 0;
  layout_ = TextLayout::build(decodeUtf8(text_), chain_, wrap, lineSpacing_);
  Size size{};
  // A layout without lines gets no outline margin, yet a box side above 0 still sets that side of
  // the content size.
  if (!layout_.lines.empty()) size = {layout_.width + margin, layout_.height + margin};
  if (dimensions_.width > 0) size.width = dimensions_.width;
  if (dimensions_.height > 0) size.height = dimensions_.height;
  setContentSize(size);
}

std::vector<GlyphPlacement> Label::glyphPlacements() const {
  std::vector<GlyphPlacement> out;
  const Size box = contentSize();
  const float o = outlineWidth_;
  const float innerWidth = dimensions_.width > 0 ? box.width - 2 * o : layout_.width;
  // Negative when the text is taller than the box; centred text then sticks out evenly at top and
  // bottom, and bottom-aligned text at the top.
  const float spare = box.height - 2 * o - layout_.height;
  const float top = o + (vAlign_ == TextVAlign::Top ? 0 : vAlign_ == TextVAlign::Center ? spare / 2 : spare);
  for (std::size_t i = 0; i < layout_.lines.size(); ++i) {
    const TextLine& line = layout_.lines[i];
    const float free = innerWidth - line.width;
    // With a box 100 wide, outline 2 and a line of 60, the inner width is 96 and 36 is free, so a
    // centred line starts at 2 + 18 = 20.
    const float x = o + (hAlign_ == TextHAlign::Left ? 0 : hAlign_ == TextHAlign::Center ? free / 2 : free);
    const float baseline = top + layout_.lineTop(i) + layout_.ascender;
    for (const PlacedGlyph& g : line.glyphs) out.push_back({g.face, g.glyph, x + g.x, baseline});
  }
  return out;
}

TextBitmap Label::rasterize() const {
  const Color3 c = color();
  TextPaint paint;
  // Alpha is fixed at 255, so the node's opacity stays out of the bitmap.
  paint.fill = {c.r, c.g, c.b, 255};
  paint.embolden = chain_.embolden;
  paint.italic = italic_;
  paint.outlineWidth = outlineWidth_;
  paint.outline = outlineColor_;
  paint.shadow = shadow_;
  paint.shadowColor = shadowColor_;
  paint.shadowOffset = shadowOffset_;
  return rasterizeGlyphs(Engine::get().component<FontLibrary>().library(), glyphPlacements(), contentSize(), paint);
}

void Label::describe(std::ostream& out) const {
  // One line per node: line breaks in the text are shown as \n.
  std::string shown;
  for (char c : text_) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
  out << "  label text=\"" << shown << "\" font=\"" << fontName_ << "\" size=" << fontSize_
      << " lines=" << layout_.lines.size() << "\n";
}

}  // namespace engine
