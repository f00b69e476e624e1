// Skeletons as stand-in figures: a panel in the file's colour carrying the
// skeleton's name (or caption) and what plays on each track, and one token
// per slot whose alpha is above 0, bearing the slot's name.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/content/Label.h"
#include "engine/content/SkeletonNode.h"
#include "engine/render/QuadDrawing.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

namespace {

constexpr Size kFigureWhenUnsized{120, 160};
constexpr Color3 kFigureWhenUncoloured{150, 150, 160};
constexpr float kMargin = 4, kTokenHeight = 18, kTokenGap = 3, kTokenTextInset = 4;
constexpr float kNameFontSize = 13, kTokenFontSize = 11;
constexpr const char* kFont = "Arial";  // mapped to a free font (DejaVu Sans when unmapped)

Color3 parseHexColour(const std::string& hex) {
  if (hex.size() != 7 || hex[0] != '#') return kFigureWhenUncoloured;
  char* end = nullptr;
  const unsigned long v = std::strtoul(hex.c_str() + 1, &end, 16);
  if (*end != '\0') return kFigureWhenUncoloured;
  return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
}

TextBitmap rasterizeCaption(const std::string& text, float fontSize, float width) {
  Ref<Label> label(Label::createWithSystemFont(text, kFont, fontSize, {std::max(1.0f, width), 0}));
  label->setColor({0, 0, 0});
  return label->rasterize();
}

SDL_Color times(SDL_Color a, float r, float g, float b, float alpha) {
  auto mul = [](std::uint8_t x, float f) { return std::uint8_t(std::lround(x * std::clamp(f, 0.0f, 1.0f))); };
  return {mul(a.r, r), mul(a.g, g), mul(a.b, b), mul(a.a, alpha)};
}

}  // namespace

void SceneRenderer::drawSkeleton(SkeletonNode& skeleton, const Inherited& here) {
  const SkeletonData* data = skeleton.data();
  const Size size = skeleton.contentSize().width > 0 && skeleton.contentSize().height > 0 ? skeleton.contentSize()
                                                                                           : kFigureWhenUnsized;
  // An unsized figure still stands on its anchor, centred.
  const Vec2 origin = skeleton.contentSize().width > 0 ? Vec2{0, 0} : Vec2{-size.width / 2, 0};
  const SDL_Color tone = tint(skeleton, here);
  const Color3 body = data ? parseHexColour(data->colour) : kFigureWhenUncoloured;
  fillQuad(renderer_, here.toPixels, {origin, size}, times({body.r, body.g, body.b, 255}, tone.r / 255.0f,
                                                             tone.g / 255.0f, tone.b / 255.0f, tone.a / 255.0f));

  // The name and the tracks, from the top.
  std::ostringstream caption;
  caption << (data && !data->caption.empty() ? data->caption : data ? data->name : skeleton.file());
  for (int track : skeleton.activeTracks()) {
    const auto state = skeleton.trackState(track);
    if (state) caption << "\n" << track << ": " << state->animation << (state->ended ? " (ended)" : "");
  }
  const float textWidth = size.width - 2 * kMargin;
  const std::string captionText = caption.str();
  const SDL_Color asRasterised{255, 255, 255, tone.a};
  if (const auto* text = texts_.get(TextTextures::keyFor(&skeleton, "caption"), captionText,
                                    [&] { return rasterizeCaption(captionText, kNameFontSize, textWidth); }))
    drawText(*text, origin + Vec2{kMargin, size.height - kMargin}, here.toPixels, asRasterised);

  // Tokens from the bottom up, in the file's slot order.
  float y = origin.y + kMargin;
  for (const std::string& slot : skeleton.visibleSlots()) {
    const ColorF c = skeleton.slotColor(slot).value_or(ColorF{});
    const SDL_Color token = times({255, 255, 255, 255}, c.r * tone.r / 255.0f, c.g * tone.g / 255.0f,
                                  c.b * tone.b / 255.0f, c.a * tone.a / 255.0f);
    fillQuad(renderer_, here.toPixels, {{origin.x + kMargin, y}, {textWidth, kTokenHeight}}, token);
    if (const auto* text = texts_.get(TextTextures::keyFor(&skeleton, "slot:" + slot), slot, [&] {
          return rasterizeCaption(slot, kTokenFontSize, textWidth - 2 * kTokenTextInset);
        }))
      drawText(*text, {origin.x + kMargin + kTokenTextInset, y + kTokenHeight - 2}, here.toPixels, asRasterised);
    y += kTokenHeight + kTokenGap;
  }
}

}  // namespace engine
