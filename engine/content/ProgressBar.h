#pragma once
// A progress bar drawn over a sprite: the bar kind shows a growing
// rectangle of the sprite, the radial kind a growing sector.
//
// Bar kind: `midpoint` is where the bar grows from (unit coordinates of the
// sprite, y up) and `barChangeRate` says which axes grow with the
// percentage; an axis with rate 0 is always shown whole. Midpoint (0, 0.5)
// with rate (1, 0) fills from left to right; midpoint (0.5, 0) with rate
// (0, 1) fills from the bottom up.
//
// Radial kind: a sector about `midpoint`, starting at twelve o'clock and
// growing clockwise (anticlockwise when reversed).
//
// The percentage reads back exactly as set, outside 0..100 included (the
// game keeps state in it); only drawing clamps it. The progress actions of
// the core (progressTo, progressFromTo) drive it.
#include <iosfwd>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Scene.h"

namespace engine {

enum class ProgressType { Bar, Radial };

class ProgressBar : public Node, public Progressable {
 public:
  static ProgressBar* create(Sprite* sprite);
  static ProgressBar* create(const std::string& pictureFile);
  ProgressBar();

  // The sprite drawn through the bar (not a child: the bar draws it).
  Sprite* sprite() const { return sprite_.get(); }
  void setSprite(Sprite* sprite);

  void setType(ProgressType type) { type_ = type; }
  ProgressType type() const { return type_; }
  void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
  Vec2 midpoint() const { return midpoint_; }
  void setBarChangeRate(Vec2 rate) { rate_ = rate; }
  Vec2 barChangeRate() const { return rate_; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }

  float percentage() const override { return percentage_; }
  void setPercentage(float percent) override { percentage_ = percent; }

  // The shown fraction, 0..1, from the percentage clamped to 0..100.
  float drawnFraction() const;
  // Bar kind: the shown part of the sprite in unit coordinates (0..1, y up).
  // Radial kind: the whole sprite, or an empty rectangle at 0 %.
  Rect visibleFraction() const;
  // The same in the bar's own coordinates (design units).
  Rect visibleRect() const;
  // Radial kind: the sector's sweep in degrees, 0..360.
  float radialSweepDegrees() const { return drawnFraction() * 360.0f; }

  void describe(std::ostream& out) const;

 private:
  Ref<Sprite> sprite_;
  ProgressType type_ = ProgressType::Bar;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 rate_{1, 1};
  bool reverse_ = false;
  float percentage_ = 0;
};

}  // namespace engine
