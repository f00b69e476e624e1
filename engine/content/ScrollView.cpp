/*
 * Scrolls by moving one inner container vertically behind a fixed window. Touches reach the drag
 * methods through the view's own listener or from a widget that hands its touch over, and both
 * share one drag state. A release beyond an end records where the container stood, and the
 * per-frame update eases it back from there. Jumps and new drags clear that record, so a
 * spring-back cannot work against them.
 */
#include "engine/content/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace engine {
namespace {

bool visibleWithAncestors(const Node& node) {
  for (const Node* n = &node; n; n = n->parent())
    if (!n->isVisible()) return false;
  return true;
}

}  // namespace

ScrollView::ScrollView() {
  setAnchorPoint({0, 0});
  container_ = Node::create();
  container_->setAnchorPoint({0, 0});
  addChild(container_.get(), 0);
  listener_ = &addTouchListener({
      .began = [this](const Touch& t) {
        if (!touchable(t.location)) return false;
        takeOverDrag(t);
        return true;
      },
      .moved = [this](const Touch& t) { dragMoved(t); },
      .ended = [this](const Touch&) { dragEnded(); },
      .cancelled = [this](const Touch&) { dragEnded(); },
      .swallow = false,
  });
}

ScrollView* ScrollView::create(Size viewSize, Size innerSize) {
  auto* view = make<ScrollView>();
  view->setViewSize(viewSize);
  view->setInnerContainerSize(innerSize);
  return view;
}

void ScrollView::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ScrollView::setViewSize(Size size) {
  setContentSize(size);
  layoutContainer();
}

void ScrollView::setInnerContainerSize(Size size) {
  innerAsked_ = size;
  layoutContainer();
}

void ScrollView::layoutContainer() {
  const Size view = contentSize();
  // The requested size is kept apart from the applied one, so it survives a larger view: 300 asked
  // in a 400 high view gives 400, and shrinking the view to 200 brings back 300. Any resize also
  // returns to the top.
  container_->setContentSize({std::max(innerAsked_.width, view.width), std::max(innerAsked_.height, view.height)});
  jumpToTop();
}

float ScrollView::minY() const { return contentSize().height - container_->contentSize().height; }

void ScrollView::setContainerY(float y) {
  bounceFrom_.reset();
  container_->setPosition(0, y);
}

void ScrollView::jumpToPercentVertical(float percent) {
  const float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
  // With a view 400 high and an inner height of 1000, minY() is -600, so 25 % puts the container
  // at -600 + 150 = -450.
  setContainerY(minY() - minY() * p);
}

float ScrollView::scrolledPercentVertical() const {
  const float range = -minY();
  // Content that just fits has no range, and dividing by it would fail.
  if (range <= 0) return 0;
  return (containerY() - minY()) / range * 100.0f;
}

void ScrollView::setEnabled(bool on) {
  enabled_ = on;
  // Ending the drag here lets content held beyond an end spring back; update() runs that even
  // while the view is disabled.
  if (!on && dragging_) dragEnded();
}

void ScrollView::setSwallowTouches(bool swallow) {
  // Looked up rather than kept: the listener list belongs to the node.
  for (const auto& l : touchListeners())
    if (l.get() == listener_) l->swallow = swallow;
}

bool ScrollView::touchable(Vec2 worldPoint) const {
  return enabled_ && visibleWithAncestors(*this) && clippingRect().containsPoint(worldPoint);
}

void ScrollView::takeOverDrag(const Touch& t) {
  if (!enabled_ || dragging_) return;
  dragging_ = true;
  // Starting from the touch's first point means the next move also covers the distance travelled
  // before the handover.
  lastDragPoint_ = t.startLocation;  // a widget hands over after the touch wandered
  bounceFrom_.reset();
}

void ScrollView::dragMoved(const Touch& t) {
  if (!dragging_ || !enabled_) return;
  // From the last point seen, so a touch reported twice (by the view and by a
  // widget in it) moves the content once.
  const float dy = convertToNodeSpace(t.location).y - convertToNodeSpace(lastDragPoint_).y;
  lastDragPoint_ = t.location;
  if (!std::isfinite(dy)) return;
  float y = containerY();
  // Judged before the move, so the step that crosses an end counts in full: from -5 a drag of 20
  // reaches 15, and a further 10 adds only 5.
  const bool beyond = y < minY() || y > 0;
  y += bounce_ && beyond ? dy * 0.5f : dy;
  if (!bounce_) y = std::clamp(y, minY(), 0.0f);
  container_->setPosition(0, y);
}

void ScrollView::dragEnded() {
  if (!dragging_) return;
  dragging_ = false;
  const float y = containerY();
  if (y < minY() || y > 0) {
    bounceFrom_ = y;
    bounceElapsed_ = 0;
  }
}

void ScrollView::update(float dt) {
  if (!bounceFrom_ || dragging_) return;
  bounceElapsed_ += dt;
  // The starting point decides the end to return to, since the container itself nears the limit as
  // it moves.
  const float target = containerY() > 0 || *bounceFrom_ > 0 ? 0.0f : minY();
  const float t = std::clamp(bounceElapsed_ / kBounceSeconds, 0.0f, 1.0f);
  // Fast at first, then slowing. Released at 40, the content stands at 10 after half the time, as
  // 1 - 0.5 * 0.5 = 0.75 of the way is done.
  const float eased = 1 - (1 - t) * (1 - t);
  const float from = *bounceFrom_;
  container_->setPosition(0, from + (target - from) * eased);
  if (t >= 1) bounceFrom_.reset();
}

void ScrollView::describe(std::ostream& out) const {
  out << "  scroll view=" << contentSize().width << "x" << contentSize().height
      << " inner=" << innerContainerSize().width << "x" << innerContainerSize().height
      << " percent=" << scrolledPercentVertical() << " enabled=" << (enabled_ ? 1 : 0) << "\n";
}

}  // namespace engine
