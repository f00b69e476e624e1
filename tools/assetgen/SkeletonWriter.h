#pragma once
#include <string>

#include "assetdata/SkeletonCatalog.h"

namespace qb::assetgen {

// NAME.json in the stand-in skeleton format (assets/README.md).
std::string skeletonJson(const assets::SkeletonDef& def);
// NAME.atlas: a small text companion; the engine only needs it to exist.
std::string skeletonAtlas(const assets::SkeletonDef& def);

}  // namespace qb::assetgen
