#pragma once
// Puts a picture's filled templates together into one SVG document of the
// picture's size: each layer becomes a nested <svg> over the whole picture
// or its placed rectangle, and every fitted text is scaled into its box.
//
// A fitted text is an element with data-box="x y w h" (in the layer's
// viewBox units, no transformed parent): it is centred in the box by its
// ink and shrunk until it fits; line breaks in its text become lines.
// data-rotate="degrees cx cy" then turns it about that point.
#include <optional>
#include <string>
#include <vector>

#include "assetdata/Manifest.h"

namespace qb::assetgen {

struct FilledLayer {
  std::string svg;  // the template with its placeholders filled
  std::optional<assets::Rect> place;
  std::string where;  // for messages
  double turn = 0;    // degrees clockwise about the place's centre
};

// Throws std::runtime_error naming the layer when its SVG is malformed, has
// no viewBox, or a fitted text is malformed.
std::string composePicture(const std::vector<FilledLayer>& layers, int width, int height);

}  // namespace qb::assetgen
