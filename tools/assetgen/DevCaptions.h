#pragma once
// Developer captions: the manifest's caption of a picture written over it,
// for builds made with QB_DEV_CAPTIONS (assetgen --dev-captions).
#include "assetdata/Manifest.h"
#include "assetgen/CaptionFont.h"
#include "assetgen/Image.h"

namespace qb::assetgen {

void drawDevCaption(Image& image, const assets::Picture& picture, CaptionFont& font);

}  // namespace qb::assetgen
