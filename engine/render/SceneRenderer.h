#pragma once
// Draws the scene graph with an SDL renderer (a window's or a software
// surface's).
//
// Rules:
// - the design area is stretched over the whole output, y up (DesignView);
// - a node is drawn under its full world transform; children in draw order
//   (Node::children(): negative depths before the node, the rest after);
// - a hidden node hides its subtree; opacity and colour multiply down the
//   tree here, at drawing time only (the nodes keep what was set);
// - a sprite (and a widget button) with a picture draws it, mirrored by
//   negative scale or its flip flag; a sprite with no picture but a content
//   size is a flat panel in its colour; plain nodes, layers and scenes draw
//   nothing themselves;
// - a label draws its FreeType bitmap (text colour, outline and shadow are
//   in the bitmap; the label's opacity and its ancestors' tint apply);
// - a progress bar draws the visible part of its sprite: a rectangle for
//   the bar kind, a sector from twelve o'clock for the radial kind;
// - a particle system draws each live particle as a square of its size and
//   colour, its texture when it has one (additive when the file's blend
//   says so);
// - a skeleton draws each slot's attachment at its bone's world transform,
//   tinted by the slot's colour (SkeletonDrawing.cpp); one without
//   attachments is a panel in the file's colour;
// - a scroll view clips its children to its rectangle (nested views to the
//   overlap);
// - a fade (Director::replaceScene with seconds) goes through black: over
//   the first half the outgoing scene darkens to black, over the second the
//   incoming one comes up from black;
// - a picture lying wholly outside the output (a parked popup) is not
//   drawn, and its texture is not made until it shows.
//
// Pictures ahead of need (TextureCache::prepare): when a fade begins, the
// pictures the incoming scene shows are decoded in the background during
// its dark first half; a game screen can ask the same for a part of itself
// it is about to show (Engine::preparePictures, which this renderer
// answers while it lives). When a scene has replaced another (the fade
// over, or at once), the textures the new one neither drew nor asked for are
// released; a pushed scene keeps those of the one it covers.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawObserver.h"
#include "engine/render/TextTextures.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Label;
class ParticleSystem;
class ProgressBar;
class ScrollView;
class SkeletonNode;

class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer, PictureFinder pictures = enginePictureFinder());
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears to black and draws what the director shows, fade included.
  void drawFrame(const Director& director);
  // Draws one tree over what is already there.
  void drawTree(Node& root);
  // Starts decoding the pictures of a subtree: those it shows on the output
  // now (OnScreen), or every one it holds, hidden and parked ones too.
  enum class Reach { OnScreen, Everything };
  void preparePictures(Node& root, Reach reach);

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  // Told about each node drawn from now on (null: nobody).
  void setObserver(DrawObserver* observer) { observer_ = observer; }
  TextureCache& textures() { return textures_; }
  TextTextures& texts() { return texts_; }

  // What a node inherits from its ancestors when drawn.
  struct Inherited {
    Affine toPixels;  // node space to output pixels
    float alpha = 1;  // product of opacities, 0..1
    float red = 1, green = 1, blue = 1;
  };
  // The node's own colour and opacity folded into what it inherited.
  static SDL_Color tint(const Node& node, const Inherited& inherited);

 private:
  void drawShown(const Director& director);
  void visit(Node& node, const Inherited& inherited);
  // `here` carries the node's own transform and its ancestors' tint.
  void drawNode(Node& node, const Inherited& here);
  void drawContent(Node& node, const Inherited& here);
  void drawSprite(Sprite& sprite, const Inherited& here);
  void drawLabel(Label& label, const Inherited& here);
  void drawProgressBar(ProgressBar& bar, const Inherited& here);
  void drawParticles(ParticleSystem& system, const Inherited& here);
  void drawSkeleton(SkeletonNode& skeleton, const Inherited& here);
  void drawSkeletonSlots(SkeletonNode& skeleton, const Affine& toPixels, SDL_Color tone);
  void drawSkeletonCaptions(SkeletonNode& skeleton, const Inherited& here, const Rect& box, SDL_Color tone);
  // Draws text (already rasterised into `text`) with its content box's
  // top-left corner at `topLeft` in the node's space.
  void drawText(const TextTextures::Text& text, Vec2 topLeft, const Affine& toPixels, SDL_Color color);
  // Narrows the clip to a scroll view's rectangle (within the current one).
  void clipTo(const ScrollView& view, const Inherited& here);
  void fillBlack(float alpha);
  Affine designView() const;
  void collectPictures(Node& node, const Affine& toPixels, Reach reach, std::vector<std::string>& names) const;
  // Scene changes seen from one drawn frame to the next.
  void noticeSceneChange(const Director& director);
  void releaseAfterSceneChange();
  // Whether a local rectangle lands on the output at all.
  bool onOutput(const Affine& toPixels, const Rect& local) const;

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextTextures texts_;
  std::optional<SDL_Rect> clip_;  // the current scroll-view clip, if any
  DrawObserver* observer_ = nullptr;

  struct SceneWatch {
    const Scene* shown = nullptr;
    std::size_t stackDepth = 0;
    bool fading = false;
    std::uint64_t fadeBegan = 0;       // frame the current or last fade began
    std::uint64_t incomingShown = 0;   // first frame its incoming scene was drawn
    bool releaseDue = false;
    std::uint64_t drawnSince = 0, preparedSince = 0;
  };
  SceneWatch watch_;
  int outputWidth_ = 0, outputHeight_ = 0;  // of the frame being drawn
};

}  // namespace engine
