/*
 * Hands the shared kitchen scene the second kitchen's tables at construction, so that init builds
 * from those rows.
 */
#include "game/kitchen2/CP_PlayArea.h"

#include "game/shell/ScreenFactory.h"

namespace kitchen {

engine::Scene* CP_PlayArea::createScene() { return game::ScreenFactory::SceneOf<CP_PlayArea>(); }

CP_PlayArea::CP_PlayArea() : KitchenScene(secondKitchenTables()) { setName("CP_PlayArea"); }

bool CP_PlayArea::init() { return BuildKitchen(); }

}  // namespace kitchen
