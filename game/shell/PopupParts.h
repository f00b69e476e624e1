#pragma once
// What the overlay's level, booster, target and shop popups share: their
// fonts and colours, the boosts' captions, and named nodes made with the
// toolkit (each node a popup keeps gets its member's name, so that tests and
// the headless host find it).
#include <array>
#include <string>
#include <string_view>

#include "engine/content/TextRasterizer.h"
#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace game::popup {

inline constexpr const char* kCaptionFont = "fonts/NotoSansCJKsc-Regular.otf";
inline constexpr const char* kNumberFont = "fonts/FRADMCN.TTF";
inline constexpr const char* kPriceFont = "fonts/ARLRDBD.TTF";
inline constexpr const char* kSystemFont = "Arial";
inline constexpr const char* kBackdrop = "BlackBg.png";
inline constexpr const char* kShade = "25_6_19_lptbg.png";
inline constexpr const char* kCloseButton = "25_6_19_VKT_close_btn.png";
inline constexpr engine::Vec2 kScreenCentre{512, 384};
inline constexpr engine::Color3 kWhite{255, 255, 255};
inline constexpr engine::Color3 kBlack{0, 0, 0};
inline constexpr engine::Color3 kBoostBrown{118, 53, 2};
inline constexpr engine::Color4 kTitleOutline{33, 44, 103, 255};
inline constexpr float kTitleOutlineWidth = 3;

// `pattern` with its "%d" replaced by the number ("lpst%d.png", 3 -> "lpst3.png").
std::string WithNumber(std::string_view pattern, int number);

// "BoostButton" + 2 -> "BoostButton2".
std::string NumberedName(std::string_view name, int number);

// A sprite added to `parent` at `depth` and named.
engine::Sprite* NamedSprite(engine::Node* parent, std::string_view name, const std::string& file, engine::Vec2 at,
                            int depth = 0);
// A TrueType label (centred on `at`, text aligned left and top), named.
engine::Label* NamedLabel(engine::Node* parent, std::string_view name, const std::string& text, const char* font,
                          engine::Vec2 at, float size, engine::Color3 colour);
// The same from a system font.
engine::Label* NamedSystemLabel(engine::Node* parent, std::string_view name, const std::string& text,
                                engine::Vec2 at, float size, engine::Color3 colour);

// The boosts' names (LanguageText keys), BoostKind 1..4.
inline constexpr std::array<const char*, 5> kBoostNames{"", "Patience Bomb", "No burning", "Double Tips",
                                                        "Quick Cooking"};
// "Boost1".."Boost4": the boosts' descriptions.
std::string BoostDescriptionKey(int boost);
// How much a boost's name is scaled in the display language LanNo.
float BoostNameScale();

}  // namespace game::popup
