/*
 * Steps to a key's entry in the loaded plist and returns the element numbered LanNo as text.
 */
#include "game/shell/LanguageText.h"

#include "engine/services/PlistValue.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"

namespace game {
namespace {

constexpr std::string_view kAchievementsKey = "Achievments";

std::string InLanguage(const engine::PlistValue& texts) {
  // A negative LanNo would become a huge index in the cast, so it is caught first.
  if (LanNo < 0) return "";
  return texts[static_cast<std::size_t>(LanNo)].asString();
}

}  // namespace

std::string LanguageText(std::string_view key) {
  return InLanguage(LoadPlist(kLanguageTableFile)[key]);
}

std::string AchievementText(std::string_view key) {
  return InLanguage(LoadPlist(kLanguageTableFile)[kAchievementsKey][key]);
}

}  // namespace game
