#pragma once
// One skeleton of the catalogue made into a figure: NAME.json (bones, slots,
// attachments, draw order, animations), NAME.atlas and the page NAME.png
// of its part drawings, written into its set's folder. The hand-item slots
// show the dish pictures already in that folder, by name.
#include <filesystem>

#include "assetdata/SkeletonCatalog.h"
#include "figures/FigureSources.h"

namespace qb::figures {

// Throws std::runtime_error naming the skeleton and what is wrong.
void writeFigure(const assets::SkeletonDef& skeleton, const Sources& sources, const std::filesystem::path& folder);

}  // namespace qb::figures
