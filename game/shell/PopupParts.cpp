/*
 * Builds file names and keys from a pattern or name plus a number, and makes sprites and labels
 * through Gen, naming each before handing it back.
 */
#include "game/shell/PopupParts.h"

#include "engine/content/Label.h"
#include "engine/core/Scene.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/ValueRanges.h"

namespace game::popup {
namespace {

// Language 1..8 is element language - 1.
constexpr std::array kBoostNameScales{1.0f, 0.7f, 1.0f, 0.7f, 0.7f, 0.8f, 0.8f, 0.9f};

}  // namespace

std::string WithNumber(std::string_view pattern, int number) {
  std::string text(pattern);
  // Replaces the first "%d" and leaves a pattern without one unchanged. The pattern is treated as
  // plain text, not as a printf format, so other percent signs stay as they are.
  if (const auto at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(number));
  return text;
}

std::string NumberedName(std::string_view name, int number) { return std::string(name) + std::to_string(number); }

engine::Sprite* NamedSprite(engine::Node* parent, std::string_view name, const std::string& file, engine::Vec2 at,
                            int depth) {
  engine::Sprite* sprite = Gen.GetSprite(parent, 0, file, at, depth);
  sprite->setName(name);
  return sprite;
}

engine::Label* NamedLabel(engine::Node* parent, std::string_view name, const std::string& text, const char* font,
                          engine::Vec2 at, float size, engine::Color3 colour) {
  engine::Label* label = Gen.createLabel(parent, text, font, at.x, at.y, size, colour, 0);
  label->setName(name);
  return label;
}

// Differs from NamedLabel in taking no font argument: the font is fixed to kSystemFont.
engine::Label* NamedSystemLabel(engine::Node* parent, std::string_view name, const std::string& text,
                                engine::Vec2 at, float size, engine::Color3 colour) {
  engine::Label* label = Gen.createLabelSystem(parent, text, kSystemFont, at.x, at.y, size, colour, 0);
  label->setName(name);
  return label;
}

std::string BoostDescriptionKey(int boost) { return NumberedName("Boost", boost); }

// Relies on ClampLanguage to keep the index within the eight scales; language 2 reads element 1
// and gives 0.7.
float BoostNameScale() { return kBoostNameScales[static_cast<std::size_t>(ClampLanguage(LanNo) - 1)]; }

}  // namespace game::popup
