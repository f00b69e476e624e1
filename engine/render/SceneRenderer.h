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
// - a sprite with a picture draws it (mirrored by negative scale or its
//   flip flag); a sprite with no picture but a content size is a flat panel
//   in its colour; plain nodes, layers and scenes draw nothing themselves;
// - a fade (Director::replaceScene with seconds) goes through black: over
//   the first half the outgoing scene darkens to black, over the second the
//   incoming one comes up from black.
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/TextureCache.h"

namespace engine {

class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer, PictureLoader pictures = enginePictureLoader());

  // Clears to black and draws what the director shows, fade included.
  void drawFrame(const Director& director);
  // Draws one tree over what is already there.
  void drawTree(Node& root);

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  TextureCache& textures() { return textures_; }

  // What a node inherits from its ancestors when drawn.
  struct Inherited {
    Affine toPixels;  // node space to output pixels
    float alpha = 1;  // product of opacities, 0..1
    float red = 1, green = 1, blue = 1;
  };
  // The node's own colour and opacity folded into what it inherited.
  static SDL_Color tint(const Node& node, const Inherited& inherited);

 private:
  void visit(Node& node, const Inherited& inherited);
  // `here` carries the node's own transform and its ancestors' tint.
  void drawNode(Node& node, const Inherited& here);
  void drawSprite(Sprite& sprite, const Inherited& state);
  void fillBlack(float alpha);
  Affine designView() const;

  SDL_Renderer* renderer_;
  TextureCache textures_;
};

}  // namespace engine
