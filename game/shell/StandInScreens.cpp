/*
 * Makes a scene around one empty layer, picking the layer's type by name before Build gives it
 * that name and its frame.
 */
#include "game/shell/StandInScreens.h"

namespace game {
void StandInScreen::Build(std::string_view screen) {
  setName(screen);
  const ScreenFrame* frame = ScreenFrameOf(screen);
  // The by-name overload would build nothing for an unknown name, so a frame is passed explicitly.
  BuildScreenFrame(frame ? *frame : ScreenFrame{screen, true, FrameKind::Screen});
}

engine::Scene* CreateStandInScene(std::string_view screen) {
  StandInScreen* layer = nullptr;
  if (screen == "Story") {
    layer = engine::make<standin::Story>();
  } else if (screen == "LoadingScreen") {
    layer = engine::make<standin::LoadingScreen>();
  } else {
    layer = engine::make<StandInScreen>();
  }
  layer->Build(screen);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

}  // namespace game
