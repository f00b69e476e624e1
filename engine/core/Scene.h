#pragma once
// Scenes, layers and sprites (the picture-less part; pictures are resolved
// through the engine's picture source).
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace engine {

// The root of what the director shows. Covers the visible area; placed by
// its bottom-left corner.
class Scene : public Node {
 public:
  static Scene* create() { return make<Scene>(); }
  Scene();
};

// A full-screen container; placed by its bottom-left corner, scaled and
// rotated about its anchor (0.5, 0.5 unless changed).
class Layer : public Node {
 public:
  static Layer* create() { return make<Layer>(); }
  Layer();
};

// A picture on screen. Its content size is the picture's size in pixels
// (= design units); an empty sprite, or one whose picture is missing, is
// 0 x 0. Anchor 0.5, 0.5.
class Sprite : public Node, public PictureHolder {
 public:
  static Sprite* create() { return make<Sprite>(); }
  static Sprite* create(const std::string& file);
  Sprite();

  const std::string& pictureName() const override { return picture_; }
  // Changes the picture (and the content size to the new picture's).
  void setPicture(const std::string& file) override;
  // Whether a picture was found for the current name.
  bool hasPicture() const { return hasPicture_; }
  void setFlippedX(bool f) { flippedX_ = f; }
  bool isFlippedX() const { return flippedX_; }

 private:
  std::string picture_;
  bool hasPicture_ = false;
  bool flippedX_ = false;
};

}  // namespace engine
