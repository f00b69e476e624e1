/*
 * Merges SVG layers into one document. composePicture sends each layer through placedLayer, which
 * makes its ids unique, parses it, has fitTexts size its marked texts and then sets its place; the
 * result is copied under the common root, inside a rotated group if the layer is turned. Layers
 * are painted in the order given, later ones on top. Texts are measured by librsvg through
 * SvgDocument, on a serialised copy of the layer, so every change that affects their size must
 * come before that.
 */
#include "assetgen/SvgComposer.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "assetdata/Tsv.h"
#include "assetgen/SvgRender.h"

namespace qb::assetgen {
namespace {

constexpr const char* kLineStep = "1.15em";

// Layers share one document, so each one's ids get their own prefix.
std::string prefixIds(const std::string& svg, const std::string& prefix) {
  // Works on the plain text, so it finds only double-quoted ids and references. With the prefix
  // l2-, id="s1" becomes id="l2-s1" and url(#s1) becomes url(#l2-s1); xlink:href is covered
  // because it ends in href.
  std::string out = assets::replaceAll(svg, "id=\"", "id=\"" + prefix);
  out = assets::replaceAll(out, "url(#", "url(#" + prefix);
  return assets::replaceAll(out, "href=\"#", "href=\"#" + prefix);
}

std::vector<double> numbers(const std::string& text, std::size_t count, const std::string& what) {
  std::string spaced = text;
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::istringstream in(spaced);
  std::vector<double> values;
  for (double v; in >> v;) values.push_back(v);
  // The loop ends at the first thing that is not a number. Unless that is the end of the text,
  // something else follows: "1 2 3 4;" has four values but is still rejected.
  if (values.size() != count || !in.eof()) throw std::runtime_error("bad " + what + " '" + text + "'");
  return values;
}

// Always passes five values; printf ignores those the pattern does not use, so a rotate pattern
// with three gets zeros for the rest.
std::string format(const char* pattern, double a, double b, double c, double d, double e) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, a, b, c, d, e);
  return text;
}

// Replaces the content by one tspan per line, since SVG does not break lines at a newline. Each
// span repeats the text's x to start at the same anchor, and all but the first move down by
// kLineStep.
void splitLines(pugi::xml_node text) {
  const std::string content = text.text().get();
  if (content.find('\n') == std::string::npos) return;
  while (text.first_child()) text.remove_child(text.first_child());
  const auto lines = assets::splitOn(content, '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    pugi::xml_node span = text.append_child("tspan");
    if (auto x = text.attribute("x")) span.append_attribute("x") = x.value();
    span.append_attribute("dy") = i == 0 ? "0" : kLineStep;
    span.text().set(lines[i].c_str());
  }
}

// Raw format adds no indentation or line breaks to the markup.
std::string serialise(const pugi::xml_node& node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return out.str();
}

// Scales and centres every fitted text of the layer into its box.
void fitTexts(pugi::xml_document& doc, const std::vector<double>& viewBox, const std::string& idPrefix) {
  std::vector<pugi::xml_node> fitted;
  for (const auto& hit : doc.select_nodes("//*[@data-box]")) fitted.push_back(hit.node());
  if (fitted.empty()) return;
  for (std::size_t i = 0; i < fitted.size(); ++i) {
    pugi::xml_node node = fitted[i];
    // The fit is stored as the node's transform, so the attribute must still be free.
    if (node.attribute("transform")) throw std::runtime_error("a fitted text has a transform of its own");
    // inkOf looks elements up by id. The layer prefix is added here because prefixIds has already
    // run, giving for example l2-fit0.
    if (!node.attribute("id")) node.append_attribute("id") = (idPrefix + "fit" + std::to_string(i)).c_str();
    if (std::string(node.name()) == "text") splitLines(node);
  }
  const SvgDocument measured(serialise(doc), "measuring");
  // A viewport equal to the viewBox means a scale of 1, so ink sizes come back in the units of
  // data-box.
  const Box view{viewBox[0], viewBox[1], viewBox[2], viewBox[3]};
  for (pugi::xml_node node : fitted) {
    const auto box = numbers(node.attribute("data-box").value(), 4, "data-box");
    const Box ink = measured.inkOf(node.attribute("id").value(), view);
    // Blank text has no ink to centre and would divide by zero below, so it gets no transform.
    if (ink.width > 0 && ink.height > 0) {
      // Text is shrunk but never enlarged: ink of 200 x 20 in a box of 100 x 20 gives 0.5. The
      // transform works from right to left: ink centre to the origin, scale, then on to the box
      // centre. A rotation is put in front and so acts last.
      const double scale = std::min({1.0, box[2] / ink.width, box[3] / ink.height});
      std::string transform = format("translate(%.3f %.3f) scale(%.4f) translate(%.3f %.3f)", box[0] + box[2] / 2,
                                     box[1] + box[3] / 2, scale, -(ink.x + ink.width / 2), -(ink.y + ink.height / 2));
      if (auto rotate = node.attribute("data-rotate")) {
        const auto r = numbers(rotate.value(), 3, "data-rotate");
        transform = format("rotate(%.3f %.3f %.3f) ", r[0], r[1], r[2], 0, 0) + transform;
        node.remove_attribute(rotate);
      }
      node.append_attribute("transform") = transform.c_str();
    }
    node.remove_attribute("data-box");
  }
}

// The layer's document as a nested <svg> over its place, its texts fitted.
pugi::xml_document placedLayer(const FilledLayer& layer, const std::string& prefix, bool prefixed, int width, int height) {
  const std::string text = prefixed ? prefixIds(layer.svg, prefix) : layer.svg;
  pugi::xml_document doc;
  if (const auto parsed = doc.load_string(text.c_str()); !parsed) {
    throw std::runtime_error(std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset));
  }
  pugi::xml_node svg = doc.document_element();
  if (std::string(svg.name()) != "svg") throw std::runtime_error("the root element is not <svg>");
  if (!svg.attribute("viewBox")) throw std::runtime_error("the template has no viewBox");
  fitTexts(doc, numbers(svg.attribute("viewBox").value(), 4, "viewBox"), prefix);
  const assets::Rect place = layer.place.value_or(assets::Rect{0, 0, width, height});
  // append_attribute does not replace an existing attribute, so the template's own position and
  // size must go first. The viewBox stays and scales the content into the place.
  for (const char* name : {"x", "y", "width", "height"}) svg.remove_attribute(name);
  svg.append_attribute("x") = place.x;
  svg.append_attribute("y") = place.y;
  svg.append_attribute("width") = place.width;
  svg.append_attribute("height") = place.height;
  return doc;
}

}  // namespace

std::string composePicture(const std::vector<FilledLayer>& layers, int width, int height) {
  pugi::xml_document picture;
  pugi::xml_node root = picture.append_child("svg");
  root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
  root.append_attribute("width") = width;
  root.append_attribute("height") = height;
  root.append_attribute("viewBox") = ("0 0 " + std::to_string(width) + " " + std::to_string(height)).c_str();
  for (std::size_t k = 0; k < layers.size(); ++k) {
    const FilledLayer& layer = layers[k];
    try {
      const auto placed = placedLayer(layer, "l" + std::to_string(k + 1) + "-", layers.size() > 1, width, height);
      pugi::xml_node parent = root;
      // The turn goes on a group around the layer, about the place's centre in picture units: a
      // place at 100, 50 of 200 x 100 turns about 200, 100.
      if (layer.turn != 0) {
        const assets::Rect place = layer.place.value_or(assets::Rect{0, 0, width, height});
        parent = root.append_child("g");
        parent.append_attribute("transform") =
            format("rotate(%.3f %.3f %.3f)", layer.turn, place.x + place.width / 2.0, place.y + place.height / 2.0, 0, 0).c_str();
      }
      // Copies the nodes into the picture's own document, because placed is destroyed at the end
      // of this pass.
      parent.append_copy(placed.document_element());
    } catch (const std::exception& e) {
      throw std::runtime_error(layer.where + ": " + e.what());
    }
  }
  return serialise(picture);
}

}  // namespace qb::assetgen
