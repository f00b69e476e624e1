#pragma once
// Part drawings: an SVG template whose {name} placeholders take a look's
// colours ({name-light} and {name-dark} are lighter and darker tones of the
// same colour, {name-shine} a near-white highlight of it), rendered by
// librsvg into a premultiplied ARGB Cairo surface.
#include <cairo.h>

#include <map>
#include <memory>
#include <string>

namespace qb::figures {

struct SurfaceCloser {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceCloser>;

using Colours = std::map<std::string, std::string>;

// "#RRGGBB" scaled towards black (factor < 1) or white (factor > 1).
std::string shadeHex(const std::string& hex, double factor);

// Fills the placeholders; every colour is first shaded by `shade`. Throws
// on a placeholder the colours do not give.
std::string fillTemplate(const std::string& svg, const Colours& colours, double shade);

// Renders the SVG's view box stretched over width x height pixels.
// Throws std::runtime_error when librsvg cannot read it.
Surface renderSvg(const std::string& svg, int width, int height, bool flipX);

}  // namespace qb::figures
