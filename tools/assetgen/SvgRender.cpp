/*
 * Wraps librsvg and Cairo for measuring and drawing SVG. The constructor parses the text into a
 * handle that inkOf and render then share and the destructor releases. render draws on a Cairo
 * surface and toImage converts its pixels. Failures become std::runtime_error with a message that
 * starts with the document's name.
 */
#include "assetgen/SvgRender.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <stdexcept>

namespace qb::assetgen {
namespace {

// Owns the GError that a librsvg call may fill in, and frees it on leaving the scope, also when an
// exception is thrown.
struct ErrorText {
  GError* error = nullptr;
  ~ErrorText() {
    if (error) g_error_free(error);
  }
  std::string message() const { return error ? error->message : "unknown error"; }
};

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

RsvgRectangle toRsvg(const Box& b) { return {b.x, b.y, b.width, b.height}; }

// Divides the alpha back out, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
// Alpha must not be zero.
std::uint8_t unpremultiply(std::uint32_t value, std::uint32_t alpha) {
  return static_cast<std::uint8_t>((value * 255 + alpha / 2) / alpha);
}

// Cairo keeps premultiplied native-endian ARGB words; pictures are straight RGBA.
Image toImage(cairo_surface_t* surface, int width, int height) {
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t word;
      // Rows are stride bytes apart, which may be more than width * 4. Reading a whole word keeps
      // the shifts below right for either byte order.
      std::memcpy(&word, data + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4, 4);
      const std::uint32_t a = word >> 24;
      // Skips fully transparent pixels, which carry no colour and would divide by zero.
      if (a == 0) continue;
      image.set(x, y, {unpremultiply((word >> 16) & 0xFF, a), unpremultiply((word >> 8) & 0xFF, a),
                       unpremultiply(word & 0xFF, a), static_cast<std::uint8_t>(a)});
    }
  }
  return image;
}

}  // namespace

SvgDocument::SvgDocument(const std::string& text, const std::string& where) : where_(where) {
  ErrorText e;
  handle_ = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &e.error);
  if (!handle_) throw std::runtime_error(where + ": librsvg: " + e.message());
  // At 96 dpi one CSS pixel is one unit, so lengths in physical units such as inches get their CSS
  // size.
  rsvg_handle_set_dpi(handle_, 96.0);
}

SvgDocument::~SvgDocument() { g_object_unref(handle_); }

Box SvgDocument::inkOf(const std::string& id, const Box& viewport) const {
  ErrorText e;
  const RsvgRectangle view = toRsvg(viewport);
  RsvgRectangle ink{}, logical{};
  if (!rsvg_handle_get_geometry_for_layer(handle_, ("#" + id).c_str(), &view, &ink, &logical, &e.error)) {
    throw std::runtime_error(where_ + ": cannot measure #" + id + ": " + e.message());
  }
  return {ink.x, ink.y, ink.width, ink.height};
}

Image SvgDocument::render(int width, int height) const {
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  // Cairo reports failure through the surface's status, not through a null pointer.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error(where_ + ": no Cairo surface");
  std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
  ErrorText e;
  const RsvgRectangle view{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(handle_, context.get(), &view, &e.error)) {
    throw std::runtime_error(where_ + ": librsvg: " + e.message());
  }
  return toImage(surface.get(), width, height);
}

}  // namespace qb::assetgen
