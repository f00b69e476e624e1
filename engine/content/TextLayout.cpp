/*
 * Splits text into paragraphs at newlines, turns each into glyphs with advances, chooses the line
 * breaks and then assigns pen positions. Breaking and placing add up the same kerning and
 * advances, so the width that was tested is the width that gets placed; a change to one sum must
 * be made in the other.
 */
#include "engine/content/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

// Absorbs float rounding in the summed advances, so text that exactly fills its box does not wrap.
constexpr float kFitTolerance = 1e-3f;

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

struct Shaped {
  char32_t codePoint;
  const FontFace* face;
  unsigned glyph;
  float advance;
};

std::vector<Shaped> shape(std::u32string_view text, const FontChain& chain) {
  std::vector<Shaped> out;
  out.reserve(text.size());
  for (char32_t c : text) {
    // Dropping the carriage return makes "\r\n" break like "\n", with no stray glyph.
    if (c == U'\r') continue;
    const auto [face, glyph] = chain.glyphFor(c);
    const float advance = face ? face->advance(glyph) + chain.embolden : 0;
    out.push_back({c, face, glyph, advance});
  }
  return out;
}

// Glyph indices belong to one face, so a pair across two faces gets no kerning.
float kerningBetween(const Shaped& a, const Shaped& b) {
  return a.face && a.face == b.face ? a.face->kerning(a.glyph, b.glyph) : 0;
}

TextLine place(const std::vector<Shaped>& run, std::size_t begin, std::size_t end) {
  TextLine line;
  float pen = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (i > begin) pen += kerningBetween(run[i - 1], run[i]);
    line.glyphs.push_back({run[i].codePoint, run[i].face, run[i].glyph, pen, run[i].advance});
    pen += run[i].advance;
  }
  line.width = std::max(0.0f, pen);
  return line;
}

// Greedy wrapping of one paragraph (no explicit breaks inside).
void wrapParagraph(const std::vector<Shaped>& run, float wrapWidth, std::vector<TextLine>& lines) {
  const std::size_t n = run.size();
  // An empty paragraph still adds a line, so "a\n\nb" gives three lines.
  if (wrapWidth <= 0 || n == 0) {
    lines.push_back(place(run, 0, n));
    return;
  }
  std::size_t start = 0;
  while (start < n) {
    float width = 0;
    std::size_t lastBreak = start;  // a line may end before this index
    std::size_t end = n;
    for (std::size_t i = start; i < n; ++i) {
      // The break before a CJK character is noted ahead of the width test, so the character that
      // overflows can itself move down.
      if (isCjkCodePoint(run[i].codePoint) && i > start) lastBreak = i;
      width += (i > start ? kerningBetween(run[i - 1], run[i]) : 0) + run[i].advance;
      // Requiring i > start leaves at least one glyph on each line, so the outer loop always
      // advances.
      if (width > wrapWidth + kFitTolerance && i > start) {
        // With 10-wide glyphs, no kerning and a box of 50, "ab cdef" overflows at "e"; the last
        // break is index 3, giving "ab" and "cdef".
        if (isSpace(run[i].codePoint)) end = i;
        else end = lastBreak > start ? lastBreak : i;
        break;
      }
      if (isSpace(run[i].codePoint) || isCjkCodePoint(run[i].codePoint)) lastBreak = i + 1;
    }
    std::size_t trimmed = end;
    // The paragraph's last line keeps its trailing spaces.
    if (end < n)
      while (trimmed > start && isSpace(run[trimmed - 1].codePoint)) --trimmed;
    lines.push_back(place(run, start, trimmed));
    start = end;
    if (start < n)
      while (start < n && isSpace(run[start].codePoint)) ++start;
  }
}

}  // namespace

bool isCjkCodePoint(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

TextLayout TextLayout::build(std::u32string_view text, const FontChain& chain, float wrapWidth, float lineSpacing) {
  TextLayout layout;
  layout.lineSpacing = lineSpacing;
  if (const FontFace* primary = chain.primary()) {
    layout.lineHeight = primary->lineHeight();
    layout.ascender = primary->ascender();
  }
  if (text.empty()) return layout;

  std::size_t begin = 0;
  while (true) {
    const std::size_t newline = text.find(U'\n', begin);
    const std::u32string_view paragraph = text.substr(begin, newline == std::u32string_view::npos ? std::u32string_view::npos : newline - begin);
    wrapParagraph(shape(paragraph, chain), wrapWidth, layout.lines);
    if (newline == std::u32string_view::npos) break;
    begin = newline + 1;
  }
  for (const TextLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
  const auto count = static_cast<float>(layout.lines.size());
  // Three lines of height 20 with spacing -4 measure 52; the clamp covers spacing that outweighs
  // the line height.
  layout.height = std::max(0.0f, count * layout.lineHeight + (count - 1) * lineSpacing);
  return layout;
}

}  // namespace engine
