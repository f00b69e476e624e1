#include "engine/content/SkeletonDataCache.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"

namespace engine {
namespace {

std::optional<std::string> readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonDataCache::load(const std::string& jsonFile,
                                                            const std::string& atlasFile) {
  Engine& engine = Engine::get();
  const std::optional<std::string> jsonPath = engine.resolveAsset(jsonFile);
  const std::optional<std::string> atlasPath = engine.resolveAsset(atlasFile);
  const std::string key = (jsonPath ? *jsonPath : jsonFile) + '\n' + (atlasPath ? *atlasPath : atlasFile);
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;

  const std::optional<std::string> text = jsonPath ? readText(*jsonPath) : std::nullopt;
  std::optional<SkeletonData> data = text ? SkeletonData::parseJson(*text) : std::nullopt;
  if (!data) {
    engine.reportMissingAsset(jsonFile);
    return nullptr;
  }
  if (const std::optional<std::string> atlas = atlasPath ? readText(*atlasPath) : std::nullopt)
    data->atlasPages = SkeletonData::parseAtlasPages(*atlas);
  else
    engine.reportMissingAsset(atlasFile);
  auto shared = std::make_shared<const SkeletonData>(std::move(*data));
  loaded_.emplace(key, shared);
  return shared;
}

}  // namespace engine
