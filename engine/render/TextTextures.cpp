/*
 * Keeps rasterised text as textures by key, rasterising again only when the signature changes, and
 * drops those left unused as frames pass.
 */
#include "engine/render/TextTextures.h"

#include <cstdio>

#include "engine/render/TextureCache.h"

namespace engine {

const TextTextures::Text* TextTextures::get(const std::string& key, const std::string& signature,
                                            const std::function<TextBitmap()>& rasterize) {
  auto [it, isNew] = texts_.try_emplace(key);
  Text& text = it->second;
  text.usedInFrame = frame_;
  // isNew matters for an empty signature, which would equal a fresh entry's.
  if (isNew || text.signature != signature) {
    const TextBitmap bitmap = rasterize();
    text.texture = TextureCache::fromImage(renderer_, bitmap.image);
    text.width = bitmap.image.width;
    text.height = bitmap.image.height;
    text.contentLeft = bitmap.contentLeft;
    text.contentTop = bitmap.contentTop;
    text.signature = signature;
  }
  return text.texture ? &text : nullptr;
}

std::string TextTextures::keyFor(const void* node, std::string_view part) {
  char address[32];
  std::snprintf(address, sizeof address, "%p:", node);
  return address + std::string(part);
}

void TextTextures::nextFrame() {
  ++frame_;
  // Text last used in frame 10 survives frame 130 and goes in frame 131, ending any pointer get
  // returned for it.
  std::erase_if(texts_, [this](const auto& entry) { return entry.second.usedInFrame + kKeepFrames < frame_; });
}

}  // namespace engine
