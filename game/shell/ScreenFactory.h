#pragma once
// The create pattern every screen class shares: allocate, name, run the
// build step (init() or Build()), hand the object to reference counting,
// or nothing when the build fails; and a scene holding one such layer. A
// screen whose build step is not public declares `friend struct ScreenFactory;`.
#include <string_view>

#include "engine/core/Scene.h"

namespace game {

struct ScreenFactory {
  // An empty `nodeName` keeps the name the screen gives itself.
  template <class Screen>
  static Screen* Create(std::string_view nodeName = {}) {
    auto* layer = engine::make<Screen>();
    if (!nodeName.empty()) layer->setName(nodeName);
    // A failed build leaves the object unowned; the release pool frees it.
    return Build(*layer) ? layer : nullptr;
  }

  // Empty when the build fails.
  template <class Screen>
  static engine::Scene* SceneOf(std::string_view nodeName = {}) {
    engine::Scene* scene = engine::Scene::create();
    if (Screen* layer = Create<Screen>(nodeName)) scene->addChild(layer);
    return scene;
  }

 private:
  template <class Screen>
  static bool Build(Screen& screen) {
    if constexpr (requires { screen.init(); }) {
      return screen.init();
    } else {
      return screen.Build();
    }
  }
};

}  // namespace game
