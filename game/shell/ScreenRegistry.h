#pragma once
// The screens the game can open by name. Each screen registers its
// createScene under its class name ("Story", "LoadingScreen", ...) in
// RegisterGameScreens (game/app/GameScreens.h); the launch asks for its
// first scene here, and the hosts open a screen directly with --scene NAME.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace game {

using SceneFactory = std::function<engine::Scene*()>;

class ScreenRegistry {
 public:
  // The process-wide registry.
  static ScreenRegistry& Shared();

  // A second registration under the same name replaces the first.
  void Register(std::string name, SceneFactory factory);
  void Unregister(std::string_view name);
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;

  // A new scene of the named screen, or nullptr when none is registered.
  engine::Scene* Create(std::string_view name) const;
  // For the launch, which must always have a scene to run: a screen that is
  // not built yet is replaced by a stand-in (StandInScreens.h), and the log
  // says so.
  engine::Scene* CreateOrStandIn(std::string_view name) const;

 private:
  std::map<std::string, SceneFactory, std::less<>> factories_;
};

}  // namespace game
