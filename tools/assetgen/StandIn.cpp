/*
 * Builds a simple SVG drawing for a picture from its shape kind, size and colour. standInSvg
 * chooses the drawing routine by kind; the routine appends gradients to the defs and shapes to the
 * body of one shared Svg, and text() joins the two at the end. Wheel labels are left unfinished
 * here: they only carry data-box and data-rotate, which fitTexts in SvgComposer.cpp later turns
 * into a transform, so both files must agree on the format of those attributes.
 */
#include "assetgen/StandIn.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assetdata/Palette.h"
#include "assetdata/SvgTemplate.h"
#include "assetdata/Tsv.h"

namespace qb::assetgen {
namespace {

using assets::Colour;
using assets::Rect;

constexpr double kPi = 3.14159265358979;
constexpr const char* kLabelFont = "fonts/CarterOne.ttf";
constexpr int kScreenWide = 1000;  // pieces this wide are screens and layers, drawn flat

// Rounds to a hundredth of a unit, so 2.0 / 3 is written as 0.67.
std::string num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

std::string hex(Colour c) { return assets::toHex(c); }

// The white takes c's own alpha, as the black does in darker, so the blend has no transparency to
// shift. Alpha is written separately, by opacity() or as a gradient's stop-opacity.
Colour lighter(Colour c, float amount) { return assets::mix(c, {255, 255, 255, c.a}, amount); }
Colour darker(Colour c, float amount) { return assets::mix(c, {0, 0, 0, c.a}, amount); }

// A thirtieth of the short side, held between 1.5 and 4 units: a side of 30 gives 1.5 rather than
// 1, 90 gives 3, and 120 or more gives 4.
double outlineWidth(double shortSide) { return std::clamp(shortSide / 30.0, 1.5, 4.0); }

// A vertical fill: light at the top, the colour in the middle, darker at the base.
std::string shadedFill(const std::string& id, Colour c) {
  // The end points are fractions of the painted shape's own box, which is SVG's default for
  // gradients, so the shading spans the shape whatever its size.
  return "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">" + "<stop offset=\"0\" stop-color=\"" +
         hex(lighter(c, 0.22f)) + "\"/><stop offset=\"0.55\" stop-color=\"" + hex(c) +
         "\"/><stop offset=\"1\" stop-color=\"" + hex(darker(c, 0.14f)) + "\"/></linearGradient>";
}

// Collects one document. Gradients and shapes grow in separate strings because a routine adds both
// in one go, while the output wants all definitions inside a single defs element. newId counts s1,
// s2 and so on, unique within this document only; prefixIds in SvgComposer.cpp keeps several
// layers apart.
struct Svg {
  int width, height;
  std::string defs, body;
  int ids = 0;

  std::string newId() { return "s" + std::to_string(++ids); }
  std::string text() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\"><defs>" + defs + "</defs>" + body + "</svg>";
  }
};

// Begins with a space so that it can follow a tag name or an attribute directly. Opaque colours
// need no attribute; an alpha of 128 gives opacity 0.50.
std::string opacity(Colour c) { return c.a == 255 ? "" : " opacity=\"" + num(c.a / 255.0) + "\""; }

void flatPanel(Svg& svg, const Rect& r, Colour c) {
  const std::string id = svg.newId();
  svg.defs += "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
              hex(lighter(c, 0.1f)) + "\"/><stop offset=\"1\" stop-color=\"" + hex(darker(c, 0.06f)) +
              "\"/></linearGradient>";
  svg.body += "<rect x=\"" + num(r.x) + "\" y=\"" + num(r.y) + "\" width=\"" + num(r.width) + "\" height=\"" +
              num(r.height) + "\" fill=\"url(#" + id + ")\"" + opacity(c) + "/>";
}

// Draws outline, fill and gloss inside r. For a 120 x 90 panel the outline is 3 wide, the corner
// radius 15 and the gloss inset 7.5, which makes the gloss 105 wide and 75 * 0.42 = 31.5 high.
void roundedPanel(Svg& svg, const Rect& r, Colour c) {
  const double shortSide = std::min(r.width, r.height);
  const double line = outlineWidth(shortSide), half = line / 2;
  const double radius = std::clamp(shortSide / 6.0, 2.0, 24.0);
  const std::string fill = svg.newId();
  svg.defs += shadedFill(fill, c);
  const auto rect = [&](double x, double y, double w, double h, double rx, const std::string& paint) {
    return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\" rx=\"" +
           num(rx) + "\" " + paint + "/>";
  };
  // Opacity sits on the group, so outline, fill and gloss fade as one. Set on each shape, it would
  // let the fill show through the inner half of the outline.
  svg.body += "<g" + opacity(c) + ">";
  // A stroke is centred on its path, so the path moves in by half a line on each side to keep the
  // outline within r.
  svg.body += rect(r.x + half, r.y + half, r.width - line, r.height - line, radius,
                   "fill=\"url(#" + fill + ")\" stroke=\"" + hex(assets::derivedShade(c, "edge")) +
                       "\" stroke-width=\"" + num(line) + "\"");
  // The gloss of the top light.
  const double inset = line + std::max(1.0, shortSide / 20.0);
  // Small pieces go without gloss. With a short side of 6 the inset is 1.5 + 1 = 2.5, and 3 * 2.5
  // = 7.5 does not fit.
  if (r.height > 3 * inset && r.width > 3 * inset) {
    svg.body += rect(r.x + inset, r.y + inset, r.width - 2 * inset, (r.height - 2 * inset) * 0.42,
                     std::max(1.0, radius - inset / 2), "fill=\"#FFFFFF\" fill-opacity=\"0.22\"");
  }
  svg.body += "</g>";
}

// An ellipse filling the picture, pulled in by half the outline so that the stroke is not cut off
// at the border.
void roundShape(Svg& svg, Colour c) {
  const double cx = svg.width / 2.0, cy = svg.height / 2.0;
  const double line = outlineWidth(std::min(svg.width, svg.height));
  const std::string fill = svg.newId();
  svg.defs += shadedFill(fill, c);
  svg.body += "<g" + opacity(c) + "><ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" +
              num(cx - line / 2) + "\" ry=\"" + num(cy - line / 2) + "\" fill=\"url(#" + fill + ")\" stroke=\"" +
              hex(assets::derivedShade(c, "edge")) + "\" stroke-width=\"" + num(line) + "\"/>";
  // The gloss stays in the upper half: at a height of 100, cy is 50, the gloss centre 31 and its
  // vertical radius 18, so it runs from 13 to 49.
  svg.body += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy * 0.62) + "\" rx=\"" + num(cx * 0.62) + "\" ry=\"" +
              num(cy * 0.36) + "\" fill=\"#FFFFFF\" fill-opacity=\"0.22\"/></g>";
}

// Two strokes on the same centre line, the dark one wide and the coloured one 0.6 as wide on top,
// leave a dark rim on both sides of the band. A 100 x 100 ring is 11 thick on a radius of 44.5, so
// its outer edge just touches the border at 50.
void ringShape(Svg& svg, Colour c) {
  const double cx = svg.width / 2.0, cy = svg.height / 2.0;
  const double thick = std::min(cx, cy) * 0.22;
  svg.body += "<g" + opacity(c) + "><ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" +
              num(cx - thick / 2) + "\" ry=\"" + num(cy - thick / 2) + "\" fill=\"none\" stroke=\"" +
              hex(assets::derivedShade(c, "dark")) + "\" stroke-width=\"" + num(thick) + "\"/>";
  svg.body += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(cx - thick / 2) + "\" ry=\"" +
              num(cy - thick / 2) + "\" fill=\"none\" stroke=\"" + hex(c) + "\" stroke-width=\"" +
              num(thick * 0.6) + "\"/></g>";
}

// The colour's alpha goes into the centre stop instead of an opacity attribute, and fades to
// nothing at the ellipse's edge.
void glowShape(Svg& svg, Colour c) {
  const std::string id = svg.newId();
  svg.defs += "<radialGradient id=\"" + id + "\"><stop offset=\"0\" stop-color=\"" + hex(c) + "\" stop-opacity=\"" +
              num(c.a / 255.0) + "\"/><stop offset=\"1\" stop-color=\"" + hex(c) +
              "\" stop-opacity=\"0\"/></radialGradient>";
  svg.body += "<ellipse cx=\"" + num(svg.width / 2.0) + "\" cy=\"" + num(svg.height / 2.0) + "\" rx=\"" +
              num(svg.width / 2.0) + "\" ry=\"" + num(svg.height / 2.0) + "\" fill=\"url(#" + id + ")\"/>";
}

// Segment k is centred k steps clockwise from the top; its label reads
// upright when the segment is at the top.
void wheelShape(Svg& svg, Colour c, const std::string& caption, const std::string& font) {
  const auto labels = assets::splitOn(caption, '|');
  const int n = static_cast<int>(labels.size());
  const double cx = svg.width / 2.0, cy = svg.height / 2.0, radius = std::min(cx, cy);
  const double line = outlineWidth(radius * 2), inner = radius - line;
  const double step = 360.0 / n;
  const Colour edge = assets::derivedShade(c, "edge");
  // A disc in the edge colour lies under the slices. It reaches half a line beyond them and so
  // forms the wheel's rim.
  svg.body += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(radius - line / 2) + "\" fill=\"" +
              hex(edge) + "\"/>";
  // Degrees run clockwise from the top, since y grows downwards in SVG: 0 gives (cx, cy - r) and
  // 90 gives (cx + r, cy).
  const auto pointAt = [&](double degrees, double r) {
    const double a = degrees * kPi / 180.0;
    return num(cx + r * std::sin(a)) + " " + num(cy - r * std::cos(a));
  };
  // Neighbouring slices differ in shade: five segments get the factors 1, 0.86, 1, 0.86 and 0.93.
  for (int k = 0; k < n; ++k) {
    // With an odd count the last slice would match its neighbour, the first.
    const float factor = k % 2 ? 0.86f : (n % 2 && k == n - 1 && n > 1) ? 0.93f : 1.0f;
    // Half a step to each side puts segment 0 across the top; with eight segments it spans -22.5
    // to 22.5 degrees.
    const double from = k * step - step / 2, to = k * step + step / 2;
    svg.body += "<path d=\"M " + num(cx) + " " + num(cy) + " L " + pointAt(from, inner) + " A " + num(inner) + " " +
                num(inner) + " 0 0 1 " + pointAt(to, inner) + " Z\" fill=\"" + hex(darker(c, 1.0f - factor)) +
                "\" stroke=\"" + hex(edge) + "\" stroke-width=\"" + num(line / 2) + "\"/>";
  }
  const double labelRadius = radius * 0.68;
  // The box takes nine tenths of the arc one segment has at the label radius. With radius 100 and
  // eight segments that is 2 * pi * 68 / 8 * 0.9, about 48 wide, and the box is 24 high.
  const double boxWidth = 2 * kPi * labelRadius / n * 0.9, boxHeight = radius * 0.24;
  const double fontSize = std::max(8.0, boxHeight * 0.8);
  for (int k = 0; k < n; ++k) {
    // Each label is written at the top of the wheel with its box there, and data-rotate holds the
    // turn to its own segment. Until fitTexts applies that turn, all labels lie on one another.
    svg.body += "<text x=\"" + num(cx) + "\" y=\"" + num(cy - labelRadius) + "\" text-anchor=\"middle\" font-family=\"" +
                assets::escapeXml(font) + "\" font-weight=\"bold\" font-size=\"" + num(fontSize) + "\" fill=\"" +
                hex(edge) + "\" data-box=\"" + num(cx - boxWidth / 2) + " " + num(cy - labelRadius - boxHeight / 2) +
                " " + num(boxWidth) + " " + num(boxHeight) + "\" data-rotate=\"" + num(k * step) + " " + num(cx) + " " +
                num(cy) + "\">" + assets::escapeXml(labels[static_cast<std::size_t>(k)]) + "</text>";
  }
}

// Fills the whole picture except the window, which stays transparent.
void holeShape(Svg& svg, const Rect& window, Colour c) {
  const std::string id = svg.newId();
  svg.defs += "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
              hex(lighter(c, 0.1f)) + "\"/><stop offset=\"1\" stop-color=\"" + hex(darker(c, 0.06f)) +
              "\"/></linearGradient>";
  // Both boxes run in the same direction, so the window is cut out only by the evenodd rule:
  // points inside it lie within two outlines and count as outside. The default nonzero rule would
  // fill it.
  const auto box = [](double x, double y, double w, double h) {
    return "M " + num(x) + " " + num(y) + " h " + num(w) + " v " + num(h) + " h " + num(-w) + " Z ";
  };
  svg.body += "<path fill-rule=\"evenodd\" fill=\"url(#" + id + ")\"" + opacity(c) + " d=\"" +
              box(0, 0, svg.width, svg.height) + box(window.x, window.y, window.width, window.height) + "\"/>";
}

}  // namespace

std::string standInSvg(const assets::Picture& p, const std::map<std::string, std::string>& fontFamilies) {
  Svg svg{p.width, p.height, "", ""};
  const Rect whole{0, 0, p.width, p.height};
  switch (p.shape.kind) {
    case assets::ShapeKind::Panel:
      if (p.width >= kScreenWide) flatPanel(svg, whole, p.colour);
      else roundedPanel(svg, whole, p.colour);
      break;
    case assets::ShapeKind::Round: roundShape(svg, p.colour); break;
    case assets::ShapeKind::Ring: ringShape(svg, p.colour); break;
    case assets::ShapeKind::Glow: glowShape(svg, p.colour); break;
    case assets::ShapeKind::Wheel: {
      // Without an entry for the label font the generic sans-serif family is used, so a wheel can
      // still be drawn.
      const auto font = fontFamilies.find(kLabelFont);
      wheelShape(svg, p.colour, p.caption, font == fontFamilies.end() ? "sans-serif" : font->second);
      break;
    }
    case assets::ShapeKind::Overlay:
      // The first part in the colour, later ones darker, so that things
      // drawn on a counter stand out from it.
      for (std::size_t k = 0; k < p.shape.rects.size(); ++k) {
        // The flat or rounded choice goes by each part's own width here, not the picture's. Parts
        // are painted in list order, so a later one covers an earlier one where they overlap.
        const Rect& r = p.shape.rects[k];
        const Colour c = k == 0 ? p.colour : darker(p.colour, 0.25f);
        if (r.width >= kScreenWide) flatPanel(svg, r, c);
        else roundedPanel(svg, r, c);
      }
      break;
    // A Hole needs at least one rect; the first is its window and further ones are not used.
    case assets::ShapeKind::Hole: holeShape(svg, p.shape.rects.front(), p.colour); break;
  }
  return svg.text();
}

}  // namespace qb::assetgen
