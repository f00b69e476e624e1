#include "engine/render/TextureCache.h"

namespace engine {

TextureHandle TextureCache::fromPicture(SDL_Renderer* renderer, const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  TextureHandle texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          picture.width, picture.height));
  if (!texture) return {};
  std::vector<std::uint8_t> argb(picture.rgba.size());
  SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), picture.width * 4,
                    SDL_PIXELFORMAT_ARGB8888, argb.data(), picture.width * 4);
  SDL_UpdateTexture(texture.get(), nullptr, argb.data(), picture.width * 4);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* TextureCache::texture(const std::string& pictureName) {
  if (auto it = textures_.find(pictureName); it != textures_.end()) return it->second.get();
  const Picture* picture = pictures_.find(pictureName);
  TextureHandle texture = picture ? fromPicture(renderer_, *picture) : TextureHandle{};
  return textures_.emplace(pictureName, std::move(texture)).first->second.get();
}

}  // namespace engine
