#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DesignView.h"
#include "engine/render/QuadDrawing.h"

namespace engine {

namespace {
std::uint8_t toByte(float unit) { return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, PictureLoader pictures)
    : renderer_(renderer), textures_(renderer, std::move(pictures)) {}

Affine SceneRenderer::designView() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return designToPixels(width, height);
}

SDL_Color SceneRenderer::tint(const Node& node, const Inherited& s) {
  const Color3 c = node.color();
  return {toByte(s.red * c.r / 255.0f), toByte(s.green * c.g / 255.0f), toByte(s.blue * c.b / 255.0f),
          toByte(s.alpha * node.opacity() / 255.0f)};
}

void SceneRenderer::drawFrame(const Director& director) {
  textures_.nextFrame();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Scene* shown = director.runningScene();
  if (director.inTransition()) {
    const float progress = director.transitionProgress();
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

void SceneRenderer::drawTree(Node& root) {
  Inherited top;
  top.toPixels = designView();
  // The root's own parent chain (a subtree drawn on its own) still counts.
  if (Node* parent = root.parent()) top.toPixels = top.toPixels * parent->nodeToWorldTransform();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  visit(root, top);
}

void SceneRenderer::visit(Node& node, const Inherited& inherited) {
  if (!node.isVisible()) return;
  // `here`: the node's own transform with what its ancestors pass down;
  // the node's own colour and opacity are folded in by tint() when drawing.
  Inherited here = inherited;
  here.toPixels = inherited.toPixels * node.nodeToParentTransform();
  Inherited forChildren = here;
  const Color3 c = node.color();
  forChildren.alpha *= node.opacity() / 255.0f;
  forChildren.red *= c.r / 255.0f;
  forChildren.green *= c.g / 255.0f;
  forChildren.blue *= c.b / 255.0f;

  const auto& children = node.children();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->localDepth() < 0; ++i) visit(*children[i], forChildren);
  drawNode(node, here);
  for (; i < children.size(); ++i) visit(*children[i], forChildren);
}

void SceneRenderer::drawNode(Node& node, const Inherited& here) {
  if (auto* sprite = dynamic_cast<Sprite*>(&node)) drawSprite(*sprite, here);
}

void SceneRenderer::drawSprite(Sprite& sprite, const Inherited& state) {
  const Size size = sprite.contentSize();
  const Rect local{{0, 0}, size};
  const SDL_Color color = tint(sprite, state);
  SDL_Texture* texture = sprite.hasPicture() ? textures_.texture(sprite.pictureName()) : nullptr;
  if (!texture) {
    fillQuad(renderer_, state.toPixels, local, color);
    return;
  }
  UvRect uv;
  if (sprite.isFlippedX()) std::swap(uv.u0, uv.u1);
  drawQuad(renderer_, state.toPixels, local, texture, uv, color);
}

void SceneRenderer::fillBlack(float alpha) {
  const std::uint8_t a = toByte(alpha);
  if (a == 0) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, a);
  SDL_RenderFillRect(renderer_, nullptr);
}

}  // namespace engine
