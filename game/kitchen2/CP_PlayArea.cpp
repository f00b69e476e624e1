#include "game/kitchen2/CP_PlayArea.h"

namespace kitchen {

engine::Scene* CP_PlayArea::createScene() {
  engine::Scene* scene = engine::Scene::create();
  CP_PlayArea* layer = engine::make<CP_PlayArea>();
  if (layer->init()) scene->addChild(layer);
  return scene;
}

CP_PlayArea::CP_PlayArea() : KitchenScene(secondKitchenTables()) { setName("CP_PlayArea"); }

bool CP_PlayArea::init() { return BuildKitchen(); }

}  // namespace kitchen
