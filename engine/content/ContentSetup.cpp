#include "engine/content/ContentSetup.h"

#include "engine/content/AssetPaths.h"
#include "engine/content/PictureCache.h"
#include "engine/core/Engine.h"

namespace engine {

void installPictureSizer(Engine& engine) {
  engine.setPictureSizer([&engine](const std::string& name) { return engine.component<PictureCache>().size(name); });
}

void installContent(Engine& engine, const AssetPaths& paths) {
  engine.setAssetResolver([paths](const std::string& name) { return paths.resolve(name); });
  installPictureSizer(engine);
}

}  // namespace engine
