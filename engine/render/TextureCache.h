#pragma once
// Textures made from pictures, one per picture name and renderer (textures
// belong to the renderer that made them). Pictures come from a loader, by
// default the engine's picture cache, which reads the PNG files found
// through the asset search paths.
//
// A picture that could not be loaded is tried again after kRetryFrames
// drawn frames, so art that appears while the game runs (the content pack
// is unpacked into the writable folder) shows without a restart, while a
// missing one costs one look-up a second, not one a frame.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/content/RgbaImage.h"
#include "engine/render/SdlHandles.h"

namespace engine {

using PictureLoader = std::function<std::optional<RgbaImage>(const std::string& name)>;

// The engine's picture cache as a loader.
PictureLoader enginePictureLoader();

class TextureCache {
 public:
  static constexpr std::uint64_t kRetryFrames = 60;

  TextureCache(SDL_Renderer* renderer, PictureLoader loader)
      : renderer_(renderer), loader_(std::move(loader)) {}

  // The texture of a picture, or null when there is none.
  SDL_Texture* texture(const std::string& pictureName);
  // Counts drawn frames, for the retry of missing pictures.
  void nextFrame() { ++frame_; }
  // A texture made straight from pixels (text, stand-in figures).
  static TextureHandle fromImage(SDL_Renderer* renderer, const RgbaImage& image);
  std::size_t size() const { return textures_.size(); }

 private:
  struct Entry {
    TextureHandle texture;
    std::uint64_t triedInFrame = 0;
  };
  SDL_Renderer* renderer_;
  PictureLoader loader_;
  std::uint64_t frame_ = 0;
  std::map<std::string, Entry, std::less<>> textures_;
};

}  // namespace engine
