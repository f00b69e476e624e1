#pragma once
// Every skeleton of the catalogue drawn as a figure, into its set's folder.
#include <filesystem>
#include <vector>

#include "assetdata/SkeletonCatalog.h"

namespace qb::figures {

// `sources` is the assets folder; the pictures the hands carry must already
// be in the output folders. Throws std::runtime_error on the first fault.
void writeFigures(const std::vector<assets::SkeletonDef>& skeletons, const std::filesystem::path& sources,
                  const std::filesystem::path& mainFolder, const std::filesystem::path& packFolder, unsigned jobs);

}  // namespace qb::figures
