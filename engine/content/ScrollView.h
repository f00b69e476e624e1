#pragma once
// A vertical scroll view: a window of `viewSize` (its content size) onto an
// inner container that holds the scrolled nodes. Placed by its bottom-left
// corner (anchor 0, 0). Only the part inside the view is drawn (clipping
// rectangle) and only taps inside it reach the widgets in it.
//
// Add the scrolled nodes to container() (addContent does that): children
// added to the view itself do not scroll.
//
// Position: the container's y runs from viewHeight - innerHeight (top of the
// content showing) to 0 (bottom showing). Percent 0 is the top, 100 the
// bottom; jumps clamp the percentage to 0..100. An inner container smaller
// than the view is treated as the view's size.
//
// Touch: a drag that begins inside the view scrolls it. With bounce on, the
// content follows the finger beyond either end at half the distance and
// springs back in kBounceSeconds after release; with bounce off it stops at
// the ends. There is no fling. A disabled view neither scrolls nor lets taps
// through to its widgets. The view does not swallow touches unless told to,
// so the screen's own touch handler still sees them.
#include <iosfwd>
#include <optional>

#include "engine/core/Input.h"
#include "engine/core/Node.h"

namespace engine {

class ScrollView : public Node {
 public:
  static constexpr float kBounceSeconds = 0.3f;

  static ScrollView* create(Size viewSize, Size innerSize);
  ScrollView();

  Node* container() const { return container_.get(); }
  void addContent(Node* child, int depth = 0) { container_->addChild(child, depth); }

  void setViewSize(Size size);
  Size viewSize() const { return contentSize(); }
  void setInnerContainerSize(Size size);
  Size innerContainerSize() const { return container_->contentSize(); }

  void setBounceEnabled(bool on) { bounce_ = on; }
  bool isBounceEnabled() const { return bounce_; }
  // Kept for the caller; no scroll bar is drawn either way.
  void setScrollBarEnabled(bool on) { scrollBar_ = on; }
  bool isScrollBarEnabled() const { return scrollBar_; }
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }
  void setSwallowTouches(bool swallow);

  void jumpToTop() { setContainerY(minY()); }
  void jumpToBottom() { setContainerY(0); }
  void jumpToPercentVertical(float percent);
  // Where the view stands: 0 top .. 100 bottom (outside while bouncing).
  float scrolledPercentVertical() const;
  float containerY() const { return container_->position().y; }

  // The view's rectangle in world (design) coordinates.
  Rect clippingRect() const { return worldBoundingBox(); }
  bool isDragging() const { return dragging_; }

  // A widget inside the view hands over a touch that turned into a drag.
  void takeOverDrag(const Touch& touch);
  void dragMoved(const Touch& touch);
  void dragEnded();

  void update(float dt) override;
  void onEnter() override;

  void describe(std::ostream& out) const;

 private:
  float minY() const;
  void setContainerY(float y);
  void layoutContainer();
  bool touchable(Vec2 worldPoint) const;

  Ref<Node> container_;
  Size innerAsked_{};  // as set; the container is never smaller than the view
  const TouchListener* listener_ = nullptr;  // identifies our own listener
  bool bounce_ = false, scrollBar_ = true, enabled_ = true, dragging_ = false;
  Vec2 lastDragPoint_;
  std::optional<float> bounceFrom_;
  float bounceElapsed_ = 0;
};

}  // namespace engine
