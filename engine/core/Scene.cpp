/*
 * Sets the starting geometry: scenes and layers fill the design size, while a sprite takes its
 * size from the picture the engine finds.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

namespace engine {

Scene::Scene() {
  setIgnoreAnchorForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(kDesignSize);
}

Layer::Layer() {
  setIgnoreAnchorForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(kDesignSize);
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite* Sprite::create(const std::string& file) {
  Sprite* sprite = make<Sprite>();
  sprite->setPicture(file);
  return sprite;
}

void Sprite::setPicture(const std::string& file) {
  picture_ = file;
  // An empty name skips the lookup and ends like a missing picture, with size 0 x 0.
  std::optional<Size> size = file.empty() ? std::nullopt : Engine::get().pictureSize(file);
  hasPicture_ = size.has_value();
  setContentSize(size.value_or(Size{}));
}

}  // namespace engine
