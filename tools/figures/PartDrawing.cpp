#include "figures/PartDrawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace qb::figures {
namespace {

struct Rgb {
  double r, g, b;
};

Rgb parseHex(const std::string& hex) {
  unsigned v = 0;
  if (hex.size() != 7 || hex[0] != '#' || std::sscanf(hex.c_str() + 1, "%6x", &v) != 1)
    throw std::runtime_error("not a #RRGGBB colour: " + hex);
  return {double((v >> 16) & 0xFF), double((v >> 8) & 0xFF), double(v & 0xFF)};
}

std::string toHex(Rgb c) {
  auto byte = [](double v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 255.0))); };
  char out[8];
  std::snprintf(out, sizeof out, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return out;
}

// The tone a placeholder names: "skin", "skin-light", "skin-dark", "skin-shine".
std::string tone(const std::string& key, const Colours& colours, double shade) {
  static const std::pair<const char*, double> kTones[] = {{"-light", 1.22}, {"-dark", 0.72}, {"-shine", 1.6}};
  for (const auto& [suffix, factor] : kTones) {
    const std::string s(suffix);
    if (key.size() > s.size() && key.compare(key.size() - s.size(), s.size(), s) == 0) {
      auto it = colours.find(key.substr(0, key.size() - s.size()));
      if (it != colours.end()) return shadeHex(shadeHex(it->second, shade), factor);
    }
  }
  auto it = colours.find(key);
  if (it == colours.end()) throw std::runtime_error("no colour for {" + key + "}");
  return shadeHex(it->second, shade);
}

struct HandleCloser {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct ContextCloser {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

}  // namespace

std::string shadeHex(const std::string& hex, double factor) {
  const Rgb c = parseHex(hex);
  if (factor <= 1) return toHex({c.r * factor, c.g * factor, c.b * factor});
  const double towardsWhite = std::min(1.0, factor - 1);
  return toHex({c.r + (255 - c.r) * towardsWhite, c.g + (255 - c.g) * towardsWhite, c.b + (255 - c.b) * towardsWhite});
}

std::string fillTemplate(const std::string& svg, const Colours& colours, double shade) {
  std::string out;
  out.reserve(svg.size());
  for (std::size_t i = 0; i < svg.size();) {
    if (svg[i] != '{') {
      out += svg[i++];
      continue;
    }
    const std::size_t close = svg.find('}', i);
    if (close == std::string::npos) throw std::runtime_error("unclosed { in a part drawing");
    out += tone(svg.substr(i + 1, close - i - 1), colours, shade);
    i = close + 1;
  }
  return out;
}

Surface renderSvg(const std::string& svg, int width, int height, bool flipX) {
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, HandleCloser> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) {
    const std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error("librsvg: " + why);
  }
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  std::unique_ptr<cairo_t, ContextCloser> cr(cairo_create(surface.get()));
  gdouble naturalWidth = 0, naturalHeight = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &naturalWidth, &naturalHeight) || naturalWidth <= 0 ||
      naturalHeight <= 0) {
    naturalWidth = width;
    naturalHeight = height;
  }
  // Stretched to the wanted size: the view box fills the whole surface.
  cairo_scale(cr.get(), width / naturalWidth, height / naturalHeight);
  const RsvgRectangle viewport{0, 0, naturalWidth, naturalHeight};
  if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
    const std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error("librsvg: " + why);
  }
  cairo_surface_flush(surface.get());
  if (!flipX) return surface;
  // librsvg refuses a mirroring transform: mirror the finished drawing.
  Surface mirrored(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  std::unique_ptr<cairo_t, ContextCloser> flip(cairo_create(mirrored.get()));
  cairo_translate(flip.get(), width, 0);
  cairo_scale(flip.get(), -1, 1);
  cairo_set_source_surface(flip.get(), surface.get(), 0, 0);
  cairo_paint(flip.get());
  cairo_surface_flush(mirrored.get());
  return mirrored;
}

}  // namespace qb::figures
