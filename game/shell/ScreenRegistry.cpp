#include "game/shell/ScreenRegistry.h"

#include "engine/core/Engine.h"
#include "game/shell/StandInScreens.h"

namespace game {

ScreenRegistry& ScreenRegistry::Shared() {
  static ScreenRegistry registry;
  return registry;
}

void ScreenRegistry::Register(std::string name, SceneFactory factory) {
  factories_.insert_or_assign(std::move(name), std::move(factory));
}

void ScreenRegistry::Unregister(std::string_view name) {
  if (auto it = factories_.find(name); it != factories_.end()) factories_.erase(it);
}

bool ScreenRegistry::Has(std::string_view name) const { return factories_.contains(name); }

std::vector<std::string> ScreenRegistry::Names() const {
  std::vector<std::string> names;
  // The map is ordered, so the names come out sorted.
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

engine::Scene* ScreenRegistry::Create(std::string_view name) const {
  const auto it = factories_.find(name);
  // An entry holding an empty function gives nullptr, although Has reports it as present.
  return it == factories_.end() || !it->second ? nullptr : it->second();
}

engine::Scene* ScreenRegistry::CreateOrStandIn(std::string_view name) const {
  if (engine::Scene* scene = Create(name)) return scene;
  engine::Engine::get().log().info("screens: " + std::string(name) + " is not built yet; a stand-in runs in its place");
  return CreateStandInScene(name);
}

}  // namespace game
