/*
 * Reads the picture manifest into checked records. readManifest takes each row through the size,
 * colour, set and shape parsers, then tests what needs several columns together, namely that the
 * shape's rectangles fit the picture. The parsers report only the bad text, and the row loop adds
 * file and line. One bad row stops the whole read, so no partial list is returned.
 */
#include "assetdata/Manifest.h"

#include <set>
#include <stdexcept>

#include "assetdata/Tsv.h"

namespace qb::assets {
namespace {

// The range is inclusive at both ends, so a picture has at least one pixel each way.
int parseSize(const std::string& text) {
  const int value = parseUnsigned(text);
  if (value < 1 || value > 4096) throw std::runtime_error("size out of range: " + text);
  return value;
}

// The caller has checked the length, so two characters exist at this offset. The digit test comes
// first because stoi alone would accept a sign or a leading space, or stop early at a bad second
// digit.
std::uint8_t hexByte(const std::string& text, std::size_t at) {
  const std::string pair = text.substr(at, 2);
  if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    throw std::runtime_error("bad colour '" + text + "'");
  }
  return static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16));
}

}  // namespace

Colour parseColour(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
    throw std::runtime_error("bad colour '" + text + "'");
  }
  // Alpha stays opaque unless the longer form gives it: "#FF8000" is 255, 128, 0, 255.
  Colour c{hexByte(text, 1), hexByte(text, 3), hexByte(text, 5), 255};
  if (text.size() == 9) c.a = hexByte(text, 7);
  return c;
}

// Checks the form of the text only. The picture's size is not known here, so readManifest tests
// the rectangles against it.
Shape parseShape(const std::string& text) {
  const auto colon = text.find(':');
  const std::string kind = text.substr(0, colon);
  Shape shape;
  if (kind == "panel") shape.kind = ShapeKind::Panel;
  else if (kind == "round") shape.kind = ShapeKind::Round;
  else if (kind == "ring") shape.kind = ShapeKind::Ring;
  else if (kind == "glow") shape.kind = ShapeKind::Glow;
  else if (kind == "wheel") shape.kind = ShapeKind::Wheel;
  else if (kind == "overlay") shape.kind = ShapeKind::Overlay;
  else if (kind == "hole") shape.kind = ShapeKind::Hole;
  else throw std::runtime_error("unknown shape '" + text + "'");
  const bool needsRect = shape.kind == ShapeKind::Overlay || shape.kind == ShapeKind::Hole;
  // Refuses both mismatches: "overlay" without rectangles and "panel:0,0,8,8" with one it has no
  // use for.
  if (needsRect != (colon != std::string::npos)) throw std::runtime_error("bad shape '" + text + "'");
  if (needsRect) {
    for (const auto& rectText : splitOn(text.substr(colon + 1), ';')) {
      const auto parts = splitOn(rectText, ',');
      if (parts.size() != 4) throw std::runtime_error("bad rectangle in '" + text + "'");
      shape.rects.push_back({parseUnsigned(parts[0]), parseUnsigned(parts[1]), parseUnsigned(parts[2]), parseUnsigned(parts[3])});
    }
    // Overlays may list several rectangles, but a hole must have exactly one, so code handling a
    // hole can rely on rects[0].
    if (shape.kind == ShapeKind::Hole && shape.rects.size() != 1) throw std::runtime_error("a hole has one rectangle");
  }
  return shape;
}

AssetSet parseSet(const std::string& text) {
  if (text == "main") return AssetSet::Main;
  if (text == "pack") return AssetSet::Pack;
  throw std::runtime_error("unknown set '" + text + "'");
}

std::vector<Picture> readManifest(const std::filesystem::path& path) {
  const TsvTable table = readTsv(path);
  const std::size_t name = table.column("name"), width = table.column("width"),
                    height = table.column("height"), colour = table.column("colour"),
                    set = table.column("set"), shape = table.column("shape"),
                    caption = table.column("caption");
  std::vector<Picture> pictures;
  std::set<std::string> seen;
  for (const auto& row : table.rows) {
    try {
      Picture p;
      p.name = row.cells[name];
      // The insertion is part of the test: it records the name and fails if an earlier row used
      // it. Names are compared exactly, including case.
      if (p.name.empty() || !seen.insert(p.name).second) throw std::runtime_error("empty or repeated name '" + p.name + "'");
      p.width = parseSize(row.cells[width]);
      p.height = parseSize(row.cells[height]);
      p.colour = parseColour(row.cells[colour]);
      p.set = parseSet(row.cells[set]);
      p.shape = parseShape(row.cells[shape]);
      for (const Rect& r : p.shape.rects) {
        // x + width may equal the picture's width: in a picture 100 wide, x 60 with width 40 fits
        // and 41 does not.
        if (r.width < 1 || r.height < 1 || r.x + r.width > p.width || r.y + r.height > p.height) {
          throw std::runtime_error("shape rectangle outside the picture");
        }
      }
      p.caption = unescapeLineBreaks(row.cells[caption]);
      pictures.push_back(std::move(p));
    } catch (const std::exception& e) {
      throw std::runtime_error(path.string() + ":" + std::to_string(row.line) + ": " + e.what());
    }
  }
  return pictures;
}

}  // namespace qb::assets
