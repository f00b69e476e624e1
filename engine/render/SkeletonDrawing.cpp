// Skeletons: every slot's attachment at its bone's world transform, back to
// front, tinted by the slot's colour (the game's, times the animation's)
// and the node's. A figure without attachments (a file of the older form)
// is a flat panel in the file's colour. With developer captions built in
// (QB_DEV_CAPTIONS) the name, the tracks and the shown slots are printed
// over the figure.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/content/Label.h"
#include "engine/content/SkeletonNode.h"
#include "engine/render/QuadDrawing.h"
#include "engine/render/SceneRenderer.h"

#ifndef QB_DEV_CAPTIONS
#define QB_DEV_CAPTIONS 0
#endif

namespace engine {

namespace {

constexpr bool kDevCaptions = QB_DEV_CAPTIONS != 0;
constexpr Size kFigureWhenUnsized{120, 160};
constexpr Color3 kFigureWhenUncoloured{150, 150, 160};
// Limbs, hops and carried dishes reach past the bounds; a figure this far
// outside the output is certainly not seen (parked figures are far away).
constexpr float kReachBeyondBounds = 1.0f;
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

std::uint8_t scaled(std::uint8_t x, float f) { return std::uint8_t(std::lround(x * std::clamp(f, 0.0f, 1.0f))); }

SDL_Color times(SDL_Color a, float r, float g, float b, float alpha) {
  return {scaled(a.r, r), scaled(a.g, g), scaled(a.b, b), scaled(a.a, alpha)};
}

SDL_Color slotTone(SDL_Color node, const ColorF& game, const ColorF& animated) {
  return times(node, game.r * animated.r, game.g * animated.g, game.b * animated.b, game.a * animated.a);
}

// An upright part lands on whole pixels: the window's renderer covers the
// pixels whose centres its edges enclose, the software one rounds its copy
// rectangle, and unsnapped they would disagree by a row along every edge.
Affine snappedToPixels(const Affine& placed, const Rect& local) {
  if (std::fabs(placed.b) > 1e-4f || std::fabs(placed.c) > 1e-4f) return placed;
  const Vec2 a = placed.apply(local.origin), b = placed.apply({local.maxX(), local.maxY()});
  const float x0 = std::round(a.x), x1 = std::round(b.x), y0 = std::round(a.y), y1 = std::round(b.y);
  if (x0 == x1 || y0 == y1) return placed;
  const float sx = (x1 - x0) / local.size.width, sy = (y1 - y0) / local.size.height;
  return {sx, 0, 0, sy, x0 - sx * local.origin.x, y0 - sy * local.origin.y};
}

bool outsideOutput(SDL_Renderer* renderer, const Affine& toPixels, const Rect& box) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return false;
  const Rect reach{{box.minX() - box.size.width * kReachBeyondBounds, box.minY() - box.size.height * kReachBeyondBounds},
                   {box.size.width * (1 + 2 * kReachBeyondBounds), box.size.height * (1 + 2 * kReachBeyondBounds)}};
  const Rect onOutput = toPixels.applyToRect(reach);
  if (!onOutput.origin.isFinite()) return true;
  return onOutput.maxX() < 0 || onOutput.maxY() < 0 || onOutput.minX() > float(width) || onOutput.minY() > float(height);
}

}  // namespace

void SceneRenderer::drawSkeleton(SkeletonNode& skeleton, const Inherited& here) {
  const SkeletonData* data = skeleton.data();
  const bool sized = skeleton.contentSize().width > 0 && skeleton.contentSize().height > 0;
  const Size size = sized ? skeleton.contentSize() : kFigureWhenUnsized;
  // An unsized figure still stands on its anchor, centred.
  const Vec2 origin = sized ? Vec2{0, 0} : Vec2{-size.width / 2, 0};
  if (outsideOutput(renderer_, here.toPixels, {origin, size})) return;
  const SDL_Color tone = tint(skeleton, here);
  if (data && data->hasAttachments()) {
    drawSkeletonSlots(skeleton, here.toPixels * skeleton.skeletonToNode(), tone);
  } else {
    const Color3 body = data ? parseHexColour(data->colour) : kFigureWhenUncoloured;
    fillQuad(renderer_, here.toPixels, {origin, size},
             times({body.r, body.g, body.b, 255}, tone.r / 255.0f, tone.g / 255.0f, tone.b / 255.0f, tone.a / 255.0f));
  }
  if constexpr (kDevCaptions) drawSkeletonCaptions(skeleton, here, {origin, size}, tone);
}

void SceneRenderer::drawSkeletonSlots(SkeletonNode& skeleton, const Affine& toPixels, SDL_Color tone) {
  const SkeletonData& data = *skeleton.data();
  const SkeletonPose& pose = skeleton.pose();
  for (const int index : data.drawOrder) {
    const auto i = static_cast<std::size_t>(index);
    const SkeletonSlotPose& shown = pose.slots()[i];
    const SkeletonSlotData& slot = data.slots[i];
    if (shown.attachment < 0 || static_cast<std::size_t>(shown.attachment) >= slot.attachments.size()) continue;
    const SkeletonAttachmentData& attachment = slot.attachments[static_cast<std::size_t>(shown.attachment)];
    if (attachment.regionIndex < 0) continue;
    const SDL_Color color = slotTone(tone, skeleton.slotColorAt(i), shown.color);
    if (color.a == 0) continue;
    const SkeletonAtlasRegion& region = data.atlas.regions[static_cast<std::size_t>(attachment.regionIndex)];
    SDL_Texture* texture = textures_.texture(data.atlas.pages[static_cast<std::size_t>(region.page)].path);
    int pageWidth = 0, pageHeight = 0;
    if (!texture || !pictureSizeOf(texture, pageWidth, pageHeight)) continue;
    UvRect uv;
    Size drawn{float(pageWidth), float(pageHeight)};
    if (!region.wholePage) {
      uv = {float(region.x) / float(pageWidth), float(region.y) / float(pageHeight),
            float(region.x + region.width) / float(pageWidth), float(region.y + region.height) / float(pageHeight)};
      drawn = {float(region.width), float(region.height)};
    }
    if (attachment.width > 0 && attachment.height > 0) drawn = {attachment.width, attachment.height};
    const Affine placed = toPixels * pose.world()[static_cast<std::size_t>(slot.bone)] * attachment.placement();
    const Rect local{{-drawn.width / 2, -drawn.height / 2}, drawn};
    drawQuad(renderer_, snappedToPixels(placed, local), local, texture, uv, color);
  }
}

void SceneRenderer::drawSkeletonCaptions(SkeletonNode& skeleton, const Inherited& here, const Rect& box,
                                         SDL_Color tone) {
  const SkeletonData* data = skeleton.data();
  // The name and the tracks, from the top.
  std::ostringstream caption;
  caption << (data && !data->caption.empty() ? data->caption : data ? data->name : skeleton.file());
  for (int track : skeleton.activeTracks()) {
    const auto state = skeleton.trackState(track);
    if (state) caption << "\n" << track << ": " << state->animation << (state->ended ? " (ended)" : "");
  }
  const float textWidth = box.size.width - 2 * kMargin;
  const std::string captionText = caption.str();
  const SDL_Color asRasterised{255, 255, 255, tone.a};
  if (const auto* text = texts_.get(TextTextures::keyFor(&skeleton, "caption"), captionText,
                                    [&] { return rasterizeCaption(captionText, kNameFontSize, textWidth); }))
    drawText(*text, box.origin + Vec2{kMargin, box.size.height - kMargin}, here.toPixels, asRasterised);

  // Tokens for the slots shown, from the bottom up, in the file's slot order.
  float y = box.origin.y + kMargin;
  for (const std::string& slot : skeleton.visibleSlots()) {
    const ColorF c = skeleton.slotColor(slot).value_or(ColorF{});
    fillQuad(renderer_, here.toPixels, {{box.origin.x + kMargin, y}, {textWidth, kTokenHeight}},
             slotTone(tone, c, ColorF{}));
    if (const auto* text = texts_.get(TextTextures::keyFor(&skeleton, "slot:" + slot), slot, [&] {
          return rasterizeCaption(slot, kTokenFontSize, textWidth - 2 * kTokenTextInset);
        }))
      drawText(*text, {box.origin.x + kMargin + kTokenTextInset, y + kTokenHeight - 2}, here.toPixels, asRasterised);
    y += kTokenHeight + kTokenGap;
  }
}

}  // namespace engine
