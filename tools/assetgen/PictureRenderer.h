#pragma once
// Draws one manifest picture: from its family's templates when a family
// draws it, else as the neutral stand-in of its shape; the developer caption
// on top when asked for.
#include <map>
#include <string>

#include "assetdata/ArtCatalog.h"
#include "assetdata/Manifest.h"
#include "assetgen/CaptionFont.h"
#include "assetgen/Image.h"

namespace qb::assetgen {

struct RenderSources {
  const assets::ArtCatalog& art;
  const std::map<std::string, std::string>& fontFamilies;  // {{font:NAME}}
};

struct RenderedPicture {
  std::string svg;  // the whole picture as one SVG document
  Image image;
};

// devCaptions: null for the shipped look.
RenderedPicture renderPicture(const assets::Picture& picture, const RenderSources& sources, CaptionFont* devCaptions);

}  // namespace qb::assetgen
