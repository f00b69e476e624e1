#pragma once
// SVG documents through librsvg on Cairo: measuring an element and drawing
// the whole document into a picture.
#include <memory>
#include <string>

#include "assetgen/Image.h"

typedef struct _RsvgHandle RsvgHandle;

namespace qb::assetgen {

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

class SvgDocument {
 public:
  // Throws std::runtime_error naming `where` when librsvg cannot read it.
  SvgDocument(const std::string& text, const std::string& where);
  ~SvgDocument();
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  // The ink extent of the element with this id (without '#') when the
  // document is drawn into the viewport.
  Box inkOf(const std::string& id, const Box& viewport) const;
  // Draws the document into a transparent width x height picture.
  Image render(int width, int height) const;

 private:
  RsvgHandle* handle_ = nullptr;
  std::string where_;
};

}  // namespace qb::assetgen
