#pragma once
// Stand-ins for screens that are not built yet, so that the game still
// starts: an empty screen in the frame of the screen it stands for. The two
// screens the launch can open have stand-ins of their own class name (in
// namespace game::standin, apart from the real ones), so that a host's
// dumps show "Story" or "LoadingScreen"; any other name gets a StandInScreen
// named after it.
#include <string_view>

#include "engine/core/Scene.h"
#include "game/shell/ScreenShape.h"

namespace game {

class StandInScreen : public ScreenLayer {
 public:
  // Builds the frame of `screen` (a swallowing screen frame when it has
  // none); the layer's node name is `screen`.
  void Build(std::string_view screen);
};

namespace standin {
class Story final : public StandInScreen {};
class LoadingScreen final : public StandInScreen {};
}  // namespace standin

// A new scene holding the stand-in for `screen`.
engine::Scene* CreateStandInScene(std::string_view screen);

}  // namespace game
