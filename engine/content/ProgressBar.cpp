/*
 * Turns a percentage into the part of a sprite to show. The percentage is clamped to a fraction,
 * the fraction becomes a rectangle in unit coordinates, and that is scaled by the content size
 * taken over from the sprite. For the radial kind the rectangle only tells something from nothing;
 * the sweep angle carries the progress.
 */
#include "engine/content/ProgressBar.h"

#include <algorithm>
#include <ostream>

namespace engine {

ProgressBar::ProgressBar() { setAnchorPoint({0.5f, 0.5f}); }

ProgressBar* ProgressBar::create(Sprite* sprite) {
  auto* bar = make<ProgressBar>();
  bar->setSprite(sprite);
  return bar;
}

ProgressBar* ProgressBar::create(const std::string& pictureFile) { return create(Sprite::create(pictureFile)); }

void ProgressBar::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  setContentSize(sprite ? sprite->contentSize() : Size{});
}

float ProgressBar::drawnFraction() const { return std::clamp(percentage_, 0.0f, 100.0f) / 100.0f; }

Rect ProgressBar::visibleFraction() const {
  const float alpha = drawnFraction();
  if (type_ == ProgressType::Radial) return alpha > 0 ? Rect{{0, 0}, {1, 1}} : Rect{{midpoint_.x, midpoint_.y}, {0, 0}};
  const Vec2 rate{std::clamp(rate_.x, 0.0f, 1.0f), std::clamp(rate_.y, 0.0f, 1.0f)};
  const Vec2 mid{std::clamp(midpoint_.x, 0.0f, 1.0f), std::clamp(midpoint_.y, 0.0f, 1.0f)};
  // Each axis shows (1 - rate) of itself regardless, plus rate * alpha;
  // the shown span grows out of the midpoint in proportion.
  const Vec2 extent{(1 - rate.x) + rate.x * alpha, (1 - rate.y) + rate.y * alpha};
  // Clamping the midpoint keeps the span inside the sprite. With midpoint 0.5 and rate 1, 40 %
  // gives extent 0.4 and start 0.5 * 0.6 = 0.3, so 0.3 to 0.7 shows.
  const Vec2 min{mid.x * (1 - extent.x), mid.y * (1 - extent.y)};
  return {min, {extent.x, extent.y}};
}

Rect ProgressBar::visibleRect() const {
  const Rect f = visibleFraction();
  const Size s = contentSize();
  return {{f.origin.x * s.width, f.origin.y * s.height}, {f.size.width * s.width, f.size.height * s.height}};
}

void ProgressBar::describe(std::ostream& out) const {
  out << "  progress " << (type_ == ProgressType::Bar ? "bar" : "radial") << " percentage=" << percentage_
      << " picture=\"" << (sprite_ ? sprite_->pictureName() : std::string()) << "\"\n";
}

}  // namespace engine
