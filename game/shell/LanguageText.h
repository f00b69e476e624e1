#pragma once
// Captions in the display language: element LanNo of the array stored under
// a key in "Language.plist" (achievement texts in its "Achievments"
// dictionary). The table is read through the plist hook at each lookup, so a
// change of LanNo shows in the very next caption. A missing key, a value
// that is not an array or an array too short for LanNo gives an empty text.
#include <concepts>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kLanguageTableFile = "Language.plist";

std::string LanguageText(std::string_view key);
// Looks only inside "Achievments".
std::string AchievementText(std::string_view key);

// Whatever the engine's text label is: something that takes its text (the
// one place to follow the label's setter if it is named otherwise).
template <class Label>
concept TextLabel = requires(Label& label, std::string text) { label.setString(text); };

// The lookup members every screen class reaches the table through; a screen
// inherits them so that each calls them by its own class's name.
struct LanguageLookups {
  static std::string GetLanguageManager(std::string_view key) { return LanguageText(key); }

  template <TextLabel Label>
  static void LanguageManager(Label* label, std::string_view key) {
    if (label) label->setString(LanguageText(key));
  }

  // The level map's achievement captions; the number is not used.
  template <TextLabel Label>
  static void LanguageManager(Label* label, std::string_view key, int /*unused*/) {
    if (label) label->setString(AchievementText(key));
  }
};

}  // namespace game
