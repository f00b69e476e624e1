#pragma once
// Textures of rasterised text: labels, and the captions of stand-in figures.
// Rasterising is the costly part, so each piece of text keeps its texture
// until what shapes its pixels (its signature) changes; one that was not
// drawn for kKeepFrames frames is dropped, so labels that go away do not
// pile up.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/TextRasterizer.h"
#include "engine/render/SdlHandles.h"

namespace engine {

class TextTextures {
 public:
  static constexpr std::uint64_t kKeepFrames = 120;

  struct Text {
    TextureHandle texture;
    int width = 0, height = 0;
    int contentLeft = 0, contentTop = 0;  // the content box's corner in the bitmap
    std::string signature;
    std::uint64_t usedInFrame = 0;
  };

  explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The text drawn under `key` (who draws it, and which part); made with
  // `rasterize` when new or when the signature changed. Null for empty text.
  const Text* get(const std::string& key, const std::string& signature, const std::function<TextBitmap()>& rasterize);
  void nextFrame();
  // A key for one piece of text a node draws.
  static std::string keyFor(const void* node, std::string_view part);
  std::size_t size() const { return texts_.size(); }

 private:
  SDL_Renderer* renderer_;
  std::uint64_t frame_ = 0;
  std::map<std::string, Text, std::less<>> texts_;
};

}  // namespace engine
