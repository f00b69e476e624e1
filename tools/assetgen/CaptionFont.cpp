/*
 * Sets captions in a box with FreeType, choosing a face per character and a size per caption.
 * shape() measures glyphs in em, wrap() breaks them into lines and fits() tests one size; em
 * widths do not depend on the size, so largestFit() can search sizes on one shaped text. Drawing
 * wraps again at the chosen size. It also changes the FreeType faces, so one CaptionFont must not
 * draw on two threads at once.
 */
#include "assetgen/CaptionFont.h"

#include "assetdata/Tsv.h"

#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qb::assetgen {
namespace {

constexpr int kSmallestSize = 7;
// fits() measures and drawFitted() places lines with the same factor; they must agree or fitted
// text could leave the box.
constexpr double kLineHeightEm = 1.2;

bool breaksAnywhere(char32_t c) { return c >= 0x2E80; }  // CJK text has no spaces between words

}  // namespace

CaptionFont::CaptionFont(const std::vector<assets::FontFace>& faces) {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType did not start");
  for (const auto& face : faces) {
    FT_Face handle = nullptr;
    if (FT_New_Face(library_, face.path.c_str(), face.face, &handle) != 0) {
      // The destructor does not run when a constructor throws, so what is open is released here.
      // Faces go before the library that owns them.
      for (FT_Face f : faces_) FT_Done_Face(f);
      FT_Done_FreeType(library_);
      throw std::runtime_error("cannot open font " + face.path + " face " + std::to_string(face.face));
    }
    faces_.push_back(handle);
  }
  if (faces_.empty()) {
    FT_Done_FreeType(library_);
    throw std::runtime_error("no caption font");
  }
}

CaptionFont::~CaptionFont() {
  for (FT_Face f : faces_) FT_Done_Face(f);
  FT_Done_FreeType(library_);
}

std::vector<CaptionFont::Glyph> CaptionFont::shape(const std::string& utf8) const {
  std::vector<Glyph> glyphs;
  for (char32_t code : assets::decodeUtf8(utf8)) {
    // The first face with the character wins, so the order of faces is the order of preference.
    // When none has it, face 0 supplies its missing-glyph width.
    std::size_t chosen = 0;
    for (std::size_t f = 0; f < faces_.size(); ++f) {
      if (FT_Get_Char_Index(faces_[f], code) != 0) {
        chosen = f;
        break;
      }
    }
    FT_Fixed advance = 0;
    const FT_UInt index = FT_Get_Char_Index(faces_[chosen], code);
    FT_Get_Advance(faces_[chosen], index, FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in font units: 1024 in a face of 2048 units per em is 0.5 em.
    glyphs.push_back({code, chosen, static_cast<double>(advance) / faces_[chosen]->units_per_EM});
  }
  return glyphs;
}

std::vector<CaptionFont::Line> CaptionFont::wrap(const std::vector<Glyph>& glyphs, double maxWidthEm) const {
  // Words are runs up to a space, or single CJK characters.
  std::vector<Line> lines(1);
  std::vector<Glyph> word;
  double wordWidth = 0;
  bool pendingSpace = false;
  Glyph space{U' ', 0, 0};
  // Moves the collected word to the current line or a new one. With 5 em allowed, a line of 3, a
  // space of 0.25 and a word of 2 make 5.25, so the word starts a new line and the space is
  // dropped. A word wider than a whole line is not split; fits() then rejects the size.
  const auto flushWord = [&] {
    if (word.empty()) return;
    Line& line = lines.back();
    const double spaceWidth = pendingSpace && !line.glyphs.empty() ? space.advanceEm : 0;
    if (!line.glyphs.empty() && line.widthEm + spaceWidth + wordWidth > maxWidthEm) {
      lines.push_back({});
    } else if (spaceWidth > 0) {
      line.glyphs.push_back(space);
      line.widthEm += spaceWidth;
    }
    // push_back may have moved the lines, so the reference is taken afresh.
    Line& target = lines.back();
    target.glyphs.insert(target.glyphs.end(), word.begin(), word.end());
    target.widthEm += wordWidth;
    word.clear();
    wordWidth = 0;
    pendingSpace = false;
  };
  for (const Glyph& g : glyphs) {
    if (g.code == U'\n') {
      flushWord();
      lines.push_back({});
      pendingSpace = false;
    } else if (g.code == U' ') {
      flushWord();
      space = g;
      // A flag, not a count: runs of spaces shrink to one, and those at a line's start vanish.
      pendingSpace = true;
    } else if (breaksAnywhere(g.code)) {
      flushWord();
      word.push_back(g);
      wordWidth = g.advanceEm;
      flushWord();
    } else {
      word.push_back(g);
      wordWidth += g.advanceEm;
    }
  }
  flushWord();
  return lines;
}

void CaptionFont::drawLine(Image& image, const Line& line, int size, double left, double baseline, Colour ink) {
  double pen = left;
  for (const Glyph& g : line.glyphs) {
    FT_Face face = faces_[g.face];
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    if (g.code != U' ' && FT_Load_Char(face, g.code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0) {
      const FT_Bitmap& bitmap = face->glyph->bitmap;
      const int x0 = static_cast<int>(std::lround(pen)) + face->glyph->bitmap_left;
      const int y0 = static_cast<int>(std::lround(baseline)) - face->glyph->bitmap_top;
      for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned col = 0; col < bitmap.width; ++col) {
          const std::uint8_t value = bitmap.buffer[row * static_cast<unsigned>(std::abs(bitmap.pitch)) + col];
          if (value) image.blend(x0 + static_cast<int>(col), y0 + static_cast<int>(row), ink, value / 255.0f);
        }
      }
    }
    // The pen stays fractional and advances even if a glyph failed to load, so drawn widths match
    // those wrap() measured.
    pen += g.advanceEm * size;
  }
}

bool CaptionFont::fits(const std::vector<Glyph>& glyphs, const Rect& box, int size, std::vector<Line>& lines) const {
  // Filled even when the answer is false; drawFitted uses the lines for text that is too large.
  lines = wrap(glyphs, box.width / static_cast<double>(size));
  double widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.widthEm);
  return widest * size <= box.width && lines.size() * kLineHeightEm * size <= box.height;
}

int CaptionFont::largestFit(const std::vector<Glyph>& glyphs, const Rect& box, int maxSize) const {
  // Fitting only gets easier as the size falls, so search for the largest.
  std::vector<Line> lines;
  // With 7 to 20 and 15 the largest that fits, the sizes tried are 13, 17, 15, 16. best stays 0
  // when even the smallest fails.
  int low = kSmallestSize, high = std::max(kSmallestSize, maxSize), best = 0;
  while (low <= high) {
    const int mid = (low + high) / 2;
    if (fits(glyphs, box, mid, lines)) {
      best = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return best;
}

int CaptionFont::fittedSize(const Rect& box, const std::string& caption, int maxSize) const {
  if (caption.empty() || box.width < 4 || box.height < kSmallestSize) return 0;
  return largestFit(shape(caption), box, maxSize);
}

bool CaptionFont::drawFitted(Image& image, const Rect& box, const std::string& caption, Colour ink, int maxSize) {
  if (caption.empty() || box.width < 4 || box.height < kSmallestSize) return true;
  const auto glyphs = shape(caption);
  const int best = largestFit(glyphs, box, maxSize);
  const int size = best ? best : kSmallestSize;
  std::vector<Line> lines;
  fits(glyphs, box, size, lines);
  const double lineHeight = kLineHeightEm * size;
  const double top = box.y + (box.height - lines.size() * lineHeight) / 2.0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double left = box.x + (box.width - lines[i].widthEm * size) / 2.0;
    // Box height 60 and two lines at size 20: the text is 48 high, top is 6 below the box's edge,
    // and the baselines are at 25 and 49.
    const double baseline = top + i * lineHeight + size * 0.95;
    drawLine(image, lines[i], size, left, baseline, ink);
  }
  return best != 0;
}

}  // namespace qb::assetgen
