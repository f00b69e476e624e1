/*
 * Connects an engine to its asset folders, font map and picture sizes.
 */
#include "engine/content/ContentSetup.h"

#include "engine/content/FontLibrary.h"
#include "engine/content/PictureCache.h"
#include "engine/core/Engine.h"

namespace engine {

void installPictureSizer(Engine& engine) {
  // The lambda keeps a reference to the engine that stores it.
  engine.setPictureSizer([&engine](const std::string& name) { return engine.component<PictureCache>().size(name); });
}

void installContent(Engine& engine, std::vector<std::string> assetFolders) {
  // The search paths must be set before the font map is reloaded, or the map would be looked for
  // in the old folders.
  engine.files().setSearchPaths(std::move(assetFolders));
  engine.component<FontLibrary>().reloadMap();
  installPictureSizer(engine);
}

std::optional<std::string> findAssetFile(std::string_view name) {
  FileUtils& files = Engine::get().files();
  if (!files.isFileExist(name)) return std::nullopt;
  return files.fullPathForFilename(name);
}

}  // namespace engine
