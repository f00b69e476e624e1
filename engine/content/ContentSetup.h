#pragma once
// Wiring the content nodes into an engine: where assets are found and where
// sprites take their sizes from.
namespace engine {

class AssetPaths;
class Engine;

// Makes the engine resolve asset names against `paths` and take sprite sizes
// from the PNG files found there.
void installContent(Engine& engine, const AssetPaths& paths);

// Only the picture sizes, for a host whose own file service already
// resolves asset names (Engine::setAssetResolver).
void installPictureSizer(Engine& engine);

}  // namespace engine
