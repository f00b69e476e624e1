#include "engine/content/SkeletonDataCache.h"

#include <filesystem>

#include "engine/content/ContentSetup.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// A page lies next to its atlas (the pack's folder for the pack's
// skeletons), or else is found by name like any picture.
void locatePages(SkeletonAtlas& atlas, const std::string& atlasPath) {
  const std::filesystem::path folder = std::filesystem::path(atlasPath).parent_path();
  for (SkeletonAtlasPage& page : atlas.pages) {
    const std::filesystem::path beside = folder / page.file;
    std::error_code error;
    page.path = std::filesystem::is_regular_file(beside, error) ? beside.string() : page.file;
  }
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonDataCache::load(const std::string& jsonFile,
                                                            const std::string& atlasFile) {
  Engine& engine = Engine::get();
  const std::optional<std::string> jsonPath = findAssetFile(jsonFile);
  const std::optional<std::string> atlasPath = findAssetFile(atlasFile);
  const std::string key = (jsonPath ? *jsonPath : jsonFile) + '\n' + (atlasPath ? *atlasPath : atlasFile);
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;

  const std::optional<std::string> text = jsonPath ? engine.files().readText(*jsonPath) : std::nullopt;
  std::optional<SkeletonData> data = text ? SkeletonData::parseJson(*text) : std::nullopt;
  if (!data) {
    engine.reportMissingAsset(jsonFile);
    return nullptr;
  }
  if (const std::optional<std::string> atlas = atlasPath ? engine.files().readText(*atlasPath) : std::nullopt) {
    SkeletonAtlas parsed = SkeletonAtlas::parse(*atlas);
    locatePages(parsed, *atlasPath);
    data->useAtlas(std::move(parsed));
  } else
    engine.reportMissingAsset(atlasFile);
  auto shared = std::make_shared<const SkeletonData>(std::move(*data));
  loaded_.emplace(key, shared);
  return shared;
}

}  // namespace engine
