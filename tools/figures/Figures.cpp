/*
 * Loads the figure sources once, then lets parallel jobs write one skeleton each into the pack or
 * main folder by its set. The jobs share the sources by reference, so nothing may change them
 * while figures are written.
 */
#include "figures/Figures.h"

#include "assetdata/ToolRun.h"
#include "figures/FigureBuilder.h"
#include "figures/FigureSources.h"

namespace qb::figures {

void writeFigures(const std::vector<assets::SkeletonDef>& skeletons, const std::filesystem::path& sourceFolder,
                  const std::filesystem::path& mainFolder, const std::filesystem::path& packFolder, unsigned jobs) {
  const Sources sources = loadSources(sourceFolder);
  assets::runInParallel(skeletons.size(), jobs, [&]() -> assets::ItemJob {
    return [&](std::size_t i) {
      const assets::SkeletonDef& s = skeletons[i];
      writeFigure(s, sources, s.set == assets::AssetSet::Pack ? packFolder : mainFolder);
    };
  });
}

}  // namespace qb::figures
