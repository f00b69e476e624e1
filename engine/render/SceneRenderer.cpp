/*
 * Walks a node tree and draws it through SDL. Transform, opacity and colour pass down by value,
 * while the scroll clip is shared state that visit() puts back when it leaves a scroll view.
 * Around the walk, drawFrame() compares the director with the last frame to spot scene changes and
 * releases textures only after drawing, when it is known what the new scene used. A second walk,
 * collectPictures(), gathers names for decoding ahead and draws nothing.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Label.h"
#include "engine/content/PictureCache.h"
#include "engine/content/ParticleSystem.h"
#include "engine/content/ProgressBar.h"
#include "engine/content/ScrollView.h"
#include "engine/content/SkeletonNode.h"
#include "engine/core/Engine.h"
#include "engine/render/DesignView.h"
#include "engine/render/QuadDrawing.h"

namespace engine {

namespace {
// Clamps before the cast, which would wrap an out-of-range value; 0.5 gives 128.
std::uint8_t toByte(float unit) { return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, PictureFinder pictures)
    : renderer_(renderer), textures_(renderer, std::move(pictures)), texts_(renderer) {
  // Without an engine the renderer still draws, but answers no requests to prepare pictures.
  if (!Engine::exists()) return;
  Engine::get().setPicturePreparer(this, [this](Node& subtree) { preparePictures(subtree, Reach::Everything); });
  Engine::get().component<PictureCache>().keepDecodedPixels(true);
}

SceneRenderer::~SceneRenderer() {
  if (!Engine::exists()) return;
  // The registered callback holds this renderer's address, so it must not outlive it.
  Engine::get().clearPicturePreparer(this);
  Engine::get().component<PictureCache>().keepDecodedPixels(false);
}

Affine SceneRenderer::designView() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return designToPixels(width, height);
}

SDL_Color SceneRenderer::tint(const Node& node, const Inherited& s) {
  // Multiplies in float and rounds once at the end: inherited alpha 0.5 with opacity 128 gives 64.
  const Color3 c = node.color();
  return {toByte(s.red * c.r / 255.0f), toByte(s.green * c.g / 255.0f), toByte(s.blue * c.b / 255.0f),
          toByte(s.alpha * node.opacity() / 255.0f)};
}

void SceneRenderer::drawFrame(const Director& director) {
  textures_.nextFrame();
  texts_.nextFrame();
  // Needs the frame number that nextFrame() has just advanced, and must see the change before
  // drawing so that a new fade's pictures start decoding at once.
  noticeSceneChange(director);
  drawShown(director);
  releaseAfterSceneChange();
  // What was decoded for this frame's building and not drawn (parked
  // popups) is not kept waiting.
  if (Engine::exists()) Engine::get().component<PictureCache>().dropUntakenPixels();
}

void SceneRenderer::drawShown(const Director& director) {
  // Starts with no clip in both places that hold one, the member and SDL, so that they agree.
  clip_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Scene* shown = director.runningScene();
  if (director.inTransition()) {
    const float progress = director.transitionProgress();
    // Progress 0.25 lays half-opaque black over the outgoing scene and 0.75 the same over the
    // incoming one. At 0.5 the black is full, which hides the switch between them.
    if (progress < 0.5f) {
      if (Scene* outgoing = director.outgoingScene()) drawTree(*outgoing);
      fillBlack(progress * 2.0f);
    } else {
      if (shown) drawTree(*shown);
      fillBlack((1.0f - progress) * 2.0f);
    }
    return;
  }
  if (shown) drawTree(*shown);
}

void SceneRenderer::noticeSceneChange(const Director& director) {
  Scene* shown = director.runningScene();
  const bool fading = director.inTransition();
  const std::uint64_t frame = textures_.frame();
  // True only on the first frame of a fade, since watch_ still holds the previous frame's state
  // until the end of this method.
  if (fading && !watch_.fading) {
    watch_.fadeBegan = frame;
    watch_.incomingShown = 0;
    if (shown) preparePictures(*shown, Reach::OnScreen);
  }
  // Uses the same halfway mark as drawShown(), so this is the first frame that draws the incoming
  // scene. Zero means it has not been drawn yet.
  if (fading && watch_.incomingShown == 0 && director.transitionProgress() >= 0.5f) watch_.incomingShown = frame;
  if (!fading && watch_.fading) {
    watch_.releaseDue = true;
    // A fade begun at frame 100, with the new scene first drawn at 130, keeps textures drawn since
    // 130 or prepared since 100. If no frame fell in the second half, the current frame is used
    // instead.
    watch_.drawnSince = watch_.incomingShown ? watch_.incomingShown : frame;
    // Going from depth 1 to 2 is a push and releases nothing; 2 to 1 or 1 to 1 with another scene
    // does.
    watch_.preparedSince = watch_.fadeBegan;
  } else if (!fading && shown != watch_.shown && director.sceneStackDepth() <= watch_.stackDepth) {
    // Replaced or popped at once; a pushed scene keeps what it covers.
    watch_.releaseDue = true;
    watch_.drawnSince = watch_.preparedSince = frame;
  }
  watch_.shown = shown;
  watch_.stackDepth = director.sceneStackDepth();
  watch_.fading = fading;
}

void SceneRenderer::releaseAfterSceneChange() {
  if (!watch_.releaseDue) return;
  // Cleared so that each change releases once.
  watch_.releaseDue = false;
  textures_.dropUnused(watch_.drawnSince, watch_.preparedSince);
}

void SceneRenderer::preparePictures(Node& root, Reach reach) {
  // This can be called between frames, so the size that onOutput() tests against is refreshed
  // here.
  SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
  Affine toPixels = designView();
  if (Node* parent = root.parent()) toPixels = toPixels * parent->nodeToWorldTransform();
  std::vector<std::string> names;
  collectPictures(root, toPixels, reach, names);
  textures_.prepare(names);
}

void SceneRenderer::collectPictures(Node& node, const Affine& toPixels, Reach reach,
                                    std::vector<std::string>& names) const {
  // A hidden node ends the search for OnScreen only; Everything goes on into hidden subtrees.
  if (reach == Reach::OnScreen && !node.isVisible()) return;
  const Affine here = toPixels * node.nodeToParentTransform();
  auto wanted = [&](const Size& size) { return reach == Reach::Everything || onOutput(here, {{0, 0}, size}); };
  if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
    if (sprite->hasPicture() && wanted(sprite->contentSize())) names.push_back(sprite->pictureName());
  } else if (auto* bar = dynamic_cast<ProgressBar*>(&node)) {
    // The bar's own content size is tested, not that of the sprite inside it.
    if (const Sprite* inner = bar->sprite(); inner && inner->hasPicture() && wanted(bar->contentSize()))
      names.push_back(inner->pictureName());
  } else if (auto* particles = dynamic_cast<ParticleSystem*>(&node)) {
    // Particle textures and skeleton pages are taken without the area test, even for OnScreen.
    if (!particles->texture().empty()) names.push_back(particles->texture());
  } else if (auto* skeleton = dynamic_cast<SkeletonNode*>(&node)) {
    if (const SkeletonData* data = skeleton->data())
      for (const SkeletonAtlasPage& page : data->atlas.pages) names.push_back(page.path);
  }
  // Goes on even when this node is off the output, since a child may lie anywhere relative to its
  // parent. Names can repeat in the list.
  for (const auto& child : node.children()) collectPictures(*child, here, reach, names);
}

// Relies on the output size stored by drawTree() or preparePictures(). A box that merely touches
// the edge counts as on it.
bool SceneRenderer::onOutput(const Affine& toPixels, const Rect& local) const {
  const Rect box = toPixels.applyToRect(local);
  if (!box.origin.isFinite() || !std::isfinite(box.size.width) || !std::isfinite(box.size.height)) return false;
  return box.maxX() >= 0 && box.maxY() >= 0 && box.minX() <= float(outputWidth_) && box.minY() <= float(outputHeight_);
}

void SceneRenderer::drawTree(Node& root) {
  SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
  Inherited top;
  top.toPixels = designView();
  // The root's own parent chain (a subtree drawn on its own) still counts.
  if (Node* parent = root.parent()) top.toPixels = top.toPixels * parent->nodeToWorldTransform();
  // drawShown() leaves blending off after its clear, so it is switched on here for translucent
  // panels.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  visit(root, top);
}

void SceneRenderer::visit(Node& node, const Inherited& inherited) {
  if (!node.isVisible()) return;
  // `here`: the node's own transform with what its ancestors pass down;
  // the node's own colour and opacity are folded in by tint() when drawing.
  Inherited here = inherited;
  here.toPixels = inherited.toPixels * node.nodeToParentTransform();
  // The two copies differ on purpose: tint() adds the node's own colour and opacity to `here`, so
  // handing drawNode() this one would count them twice and turn 0.5 into 0.25.
  Inherited forChildren = here;
  const Color3 c = node.color();
  forChildren.alpha *= node.opacity() / 255.0f;
  forChildren.red *= c.r / 255.0f;
  forChildren.green *= c.g / 255.0f;
  forChildren.blue *= c.b / 255.0f;

  auto* scroll = dynamic_cast<ScrollView*>(&node);
  const std::optional<SDL_Rect> outerClip = clip_;
  // Set before the first loop so that children with negative depth are clipped as well.
  if (scroll) clipTo(*scroll, here);
  const auto& children = node.children();
  std::size_t i = 0;
  // Depends on children being sorted with negative depths first; the second loop carries on from
  // the same index.
  for (; i < children.size() && children[i]->localDepth() < 0; ++i) visit(*children[i], forChildren);
  drawNode(node, here);
  for (; i < children.size(); ++i) visit(*children[i], forChildren);
  if (scroll) {
    clip_ = outerClip;
    SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
  }
}

void SceneRenderer::clipTo(const ScrollView& view, const Inherited& here) {
  const std::optional<SDL_Rect> outer = clip_;
  const Rect box = here.toPixels.applyToRect({{0, 0}, view.contentSize()});
  // Rounds outwards so that partly covered edge pixels show: edges 10.4 and 20.2 give x 10 and
  // width 11.
  SDL_Rect rect{int(std::floor(box.minX())), int(std::floor(box.minY())),
                int(std::ceil(box.maxX()) - std::floor(box.minX())), int(std::ceil(box.maxY()) - std::floor(box.minY()))};
  if (outer) {
    SDL_Rect overlap{};
    if (!SDL_IntersectRect(&rect, &*outer, &overlap)) overlap = {rect.x, rect.y, 0, 0};
    rect = overlap;
  }
  // SDL treats an empty clip rectangle as no clip at all; keep one pixel
  // off screen instead so that nothing shows.
  if (rect.w <= 0 || rect.h <= 0) rect = {-2, -2, 1, 1};
  clip_ = rect;
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SceneRenderer::drawNode(Node& node, const Inherited& here) {
  // The observer gets the ancestors' tint without the node's own, and is called before and after,
  // so it can read the canvas in both states.
  if (observer_) {
    const DrawnNode drawn{node, here.toPixels, here.alpha, here.red, here.green, here.blue, clip_};
    observer_->willDraw(drawn);
    drawContent(node, here);
    observer_->didDraw(drawn);
    return;
  }
  drawContent(node, here);
}

void SceneRenderer::drawContent(Node& node, const Inherited& here) {
  // The first matching type wins, and a node of none of these types draws nothing.
  if (auto* sprite = dynamic_cast<Sprite*>(&node)) drawSprite(*sprite, here);
  else if (auto* label = dynamic_cast<Label*>(&node)) drawLabel(*label, here);
  else if (auto* bar = dynamic_cast<ProgressBar*>(&node)) drawProgressBar(*bar, here);
  else if (auto* particles = dynamic_cast<ParticleSystem*>(&node)) drawParticles(*particles, here);
  else if (auto* skeleton = dynamic_cast<SkeletonNode*>(&node)) drawSkeleton(*skeleton, here);
}

void SceneRenderer::drawText(const TextTextures::Text& text, Vec2 topLeft, const Affine& toPixels, SDL_Color color) {
  // The bitmap holds the content box at (contentLeft, contentTop) from its
  // top-left corner; bitmap rows go down, node space goes up.
  const float left = topLeft.x - float(text.contentLeft);
  // For a top-left of (0, 30) with contentTop 3 the bitmap's top edge is at 33. The rectangle
  // starts at its lower edge, so the height is then taken off.
  const float top = topLeft.y + float(text.contentTop);
  drawQuad(renderer_, toPixels, {{left, top - float(text.height)}, {float(text.width), float(text.height)}},
           text.texture.get(), {}, color);
}

void SceneRenderer::drawSprite(Sprite& sprite, const Inherited& state) {
  const Size size = sprite.contentSize();
  const Rect local{{0, 0}, size};
  // Parked and scrolled-away pictures cost nothing, not even their texture.
  if (!onOutput(state.toPixels, local)) return;
  const SDL_Color color = tint(sprite, state);
  SDL_Texture* texture = sprite.hasPicture() ? textures_.texture(sprite.pictureName()) : nullptr;
  // A sprite without a picture and one whose texture could not be had both end up as a panel in
  // the sprite's colour.
  if (!texture) {
    fillQuad(renderer_, state.toPixels, local, color);
    return;
  }
  UvRect uv;
  // Mirrors the picture only; the quad stays where it is.
  if (sprite.isFlippedX()) std::swap(uv.u0, uv.u1);
  drawQuad(renderer_, state.toPixels, local, texture, uv, color);
}

void SceneRenderer::fillBlack(float alpha) {
  const std::uint8_t a = toByte(alpha);
  if (a == 0) return;
  // The black must cover the whole output, whatever clip SDL holds.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, a);
  SDL_RenderFillRect(renderer_, nullptr);
}

}  // namespace engine
