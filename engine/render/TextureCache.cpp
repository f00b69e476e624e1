#include "engine/render/TextureCache.h"

#include <vector>

#include "engine/content/PictureCache.h"
#include "engine/core/Engine.h"

namespace engine {

PictureLoader enginePictureLoader() {
  return [](const std::string& name) { return Engine::get().component<PictureCache>().pixels(name); };
}

TextureHandle TextureCache::fromImage(SDL_Renderer* renderer, const RgbaImage& image) {
  if (image.empty()) return {};
  // ARGB8888 is the layout SDL's software blitters have fast paths for.
  TextureHandle texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          image.width, image.height));
  if (!texture) return {};
  std::vector<std::uint8_t> argb(image.pixels.size());
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                    SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4);
  SDL_UpdateTexture(texture.get(), nullptr, argb.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* TextureCache::texture(const std::string& pictureName) {
  auto it = textures_.find(pictureName);
  if (it != textures_.end() && (it->second.texture || frame_ < it->second.triedInFrame + kRetryFrames))
    return it->second.texture.get();
  std::optional<RgbaImage> image = loader_ ? loader_(pictureName) : std::nullopt;
  Entry entry{image ? fromImage(renderer_, *image) : TextureHandle{}, frame_};
  if (it == textures_.end()) it = textures_.emplace(pictureName, Entry{}).first;
  it->second = std::move(entry);
  return it->second.texture.get();
}

}  // namespace engine
