#pragma once
#include "assetdata/Manifest.h"
#include "assetgen/CaptionFont.h"
#include "assetgen/Image.h"

namespace qb::assetgen {

// Draws a manifest row: its shape in its colour with its caption.
Image renderPicture(const assets::Picture& picture, CaptionFont& font);

}  // namespace qb::assetgen
