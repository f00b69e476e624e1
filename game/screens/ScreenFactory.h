#pragma once
// The create pattern every screen class shares: allocate, run the build
// step, hand the object to reference counting, or nothing when the build
// fails; and a scene holding one such layer. A screen makes its private
// init() reachable with `friend struct ScreenFactory;`.
#include <string_view>

#include "engine/core/Scene.h"

namespace game {

struct ScreenFactory {
  template <class Screen>
  static Screen* Create(std::string_view nodeName) {
    auto* layer = engine::make<Screen>();
    layer->setName(nodeName);
    // A failed build leaves the object unowned; the release pool frees it.
    return layer->init() ? layer : nullptr;
  }

  // Empty when the build fails.
  template <class Screen>
  static engine::Scene* SceneOf() {
    engine::Scene* scene = engine::Scene::create();
    if (Screen* layer = Screen::create()) scene->addChild(layer);
    return scene;
  }
};

}  // namespace game
