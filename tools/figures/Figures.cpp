#include "figures/Figures.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "figures/FigureBuilder.h"
#include "figures/FigureSources.h"

namespace qb::figures {

void writeFigures(const std::vector<assets::SkeletonDef>& skeletons, const std::filesystem::path& sourceFolder,
                  const std::filesystem::path& mainFolder, const std::filesystem::path& packFolder, unsigned jobs) {
  const Sources sources = loadSources(sourceFolder);
  std::atomic<std::size_t> next{0};
  std::mutex errorLock;
  std::string firstError;
  const auto worker = [&] {
    for (std::size_t i = next++; i < skeletons.size(); i = next++) {
      const assets::SkeletonDef& s = skeletons[i];
      try {
        writeFigure(s, sources, s.set == assets::AssetSet::Pack ? packFolder : mainFolder);
      } catch (const std::exception& e) {
        std::lock_guard lock(errorLock);
        if (firstError.empty()) firstError = e.what();
        next = skeletons.size();
      }
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < std::max(1u, jobs); ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  if (!firstError.empty()) throw std::runtime_error(firstError);
}

}  // namespace qb::figures
