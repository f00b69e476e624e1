#pragma once
// Textures made from pictures, one per picture name and renderer, kept until
// the cache goes (textures belong to the renderer that made them).
#include <map>
#include <string>

#include "engine/render/Picture.h"
#include "engine/render/SdlHandles.h"

namespace engine {

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, PictureSource& pictures) : renderer_(renderer), pictures_(pictures) {}

  // The texture of a picture, or null when the source has none.
  SDL_Texture* texture(const std::string& pictureName);
  // A texture made straight from pixels (labels, particle dots).
  static TextureHandle fromPicture(SDL_Renderer* renderer, const Picture& picture);
  std::size_t size() const { return textures_.size(); }

 private:
  SDL_Renderer* renderer_;
  PictureSource& pictures_;
  std::map<std::string, TextureHandle, std::less<>> textures_;
};

}  // namespace engine
