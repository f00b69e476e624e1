#pragma once
// Wiring the content nodes into an engine, and how they find their files:
// through the engine's FileUtils search paths (absolute names as they
// stand).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// Sprites take their sizes from the PNG files found by the engine's files.
void installPictureSizer(Engine& engine);

// Sets the asset search paths and installs the picture sizer; the font map
// is read again from the new folders.
void installContent(Engine& engine, std::vector<std::string> assetFolders);

// Full path of an asset that is a regular file, or nothing; asks only,
// reports nothing.
std::optional<std::string> findAssetFile(std::string_view name);

}  // namespace engine
