/*
 * Each setter on a Row fills part of the LayoutRow it holds and returns the same Row, so a node is
 * described in one chained expression that then converts to plain data. Setters overwrite, so
 * where two touch the same field, as the placing calls do, the last one wins. The motion helpers
 * at the end build step lists and timings for motion() to store.
 */
#pragma once
// A small fluent builder that keeps the layout tables readable: one line a
// node, in creation order. Used only by the layout files.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "game/kitchen/LayoutRow.h"

namespace kitchen::layout {

class Row {
 public:
  Row(NodeKind kind, std::string_view node, int index, std::string_view asset) {
    r_.kind = kind;
    r_.node = node;
    r_.index = index;
    r_.asset = asset;
  }
  Row& sub(int k) {
    r_.subIndex = k;
    return *this;
  }
  Row& at(float x, float y) {
    r_.place = Place::At;
    r_.pos = {x, y};
    return *this;
  }
  Row& at(engine::Vec2 p) { return at(p.x, p.y); }
  // Leaves any position set earlier in the row; the place kind alone changes.
  Row& centre() {
    r_.place = Place::ParentCentre;
    return *this;
  }
  Row& centreX(float y) {
    r_.place = Place::ParentCentreX;
    r_.pos = {0, y};
    return *this;
  }
  Row& parked() {
    r_.place = Place::Parked;
    return *this;
  }
  Row& portrait(float x, float y) {
    r_.portraitPos = engine::Vec2{x, y};
    return *this;
  }
  // Writes all three parts of the parent's address, so leaving out index or sub resets them to 0.
  Row& in(std::string_view parent, int index = 0, int sub = 0) {
    r_.parent = parent;
    r_.parentIndex = index;
    r_.parentSubIndex = sub;
    return *this;
  }
  Row& depth(int d) {
    r_.depth = d;
    return *this;
  }
  Row& shift(EdgeShift s) {
    r_.shift = s;
    return *this;
  }
  Row& scale(float s) {
    r_.scale = {s, s};
    return *this;
  }
  Row& scale(float sx, float sy) {
    r_.scale = {sx, sy};
    return *this;
  }
  Row& anchor(float x, float y) {
    r_.anchor = engine::Vec2{x, y};
    return *this;
  }
  Row& hidden() {
    r_.visible = false;
    return *this;
  }
  Row& tag(int t) {
    r_.tag = t;
    return *this;
  }
  Row& opacity(int o) {
    r_.opacity = o;
    return *this;
  }
  Row& percent(float p) {
    r_.percent = p;
    return *this;
  }
  Row& anim(std::string_view a) {
    r_.animation = a;
    return *this;
  }
  Row& nameArg(NameArg a) {
    r_.nameArg = a;
    return *this;
  }
  Row& pack() {
    r_.fromPack = true;
    return *this;
  }
  // Replaces the whole label, so a second call keeps nothing of the first.
  Row& text(std::string_view font, float size, bool white, bool bold = false) {
    r_.label = {font, size, white, bold};
    return *this;
  }
  Row& literal() {
    r_.literalText = true;
    return *this;
  }
  Row& unlock(UnlockRule::Kind kind, int number, bool createOnly = false) {
    r_.unlock = {kind, number, createOnly};
    return *this;
  }
  Row& motion(Motion m) {
    r_.motion = std::move(m);
    return *this;
  }
  // Implicit, so a Row can go straight into a vector of LayoutRow; it hands out a copy and the Row
  // stays usable.
  operator LayoutRow() const { return r_; }  // NOLINT: rows read as plain data

 private:
  LayoutRow r_;
};

inline Row sprite(std::string_view node, int index, std::string_view asset) {
  return Row(NodeKind::Sprite, node, index, asset);
}
// Index 0 marks a node that stands alone, the same default KitchenTables::layoutRow searches with.
inline Row sprite(std::string_view node, std::string_view asset) { return sprite(node, 0, asset); }
inline Row node(NodeKind kind, std::string_view node, int index, std::string_view asset) {
  return Row(kind, node, index, asset);
}

// The heroine's five figures, all at one depth.
struct HeroineView {
  std::string_view node, skeleton;
  engine::Vec2 pos;
  std::string_view anim;
};
inline void addHeroineViews(std::vector<LayoutRow>& rows, std::initializer_list<HeroineView> views, int depth,
                            bool fromPack) {
  for (const HeroineView& v : views) {
    // The chain ends in a reference to a temporary, so r must be a Row by value; a reference would
    // dangle after this line.
    Row r = node(NodeKind::Skeleton, v.node, 0, v.skeleton).at(v.pos).depth(depth).anim(v.anim);
    if (fromPack) r.pack();
    rows.push_back(r);
  }
}

// The top buttons' jump-and-squash, between two waits.
inline Motion bounce(float before, float after) { return {Motion::Kind::Bounce, before, after, {}}; }
// The seconds go in the slot where bounce keeps its second wait.
inline Motion turn(float secondsPerTurn) { return {Motion::Kind::Turn, 0, secondsPerTurn, {}}; }
inline Motion loop(std::vector<MotionStep> steps) { return {Motion::Kind::Loop, 0, 0, std::move(steps)}; }
// Move by `delta` and back, each in `seconds`.
inline Motion bob(float dx, float dy, float seconds) {
  // The two moves cancel out, so the node doesn't drift: bob(0, 5, 0.5) goes 5 up and 5 back in 1
  // s.
  return loop({{MotionStep::Kind::MoveBy, {dx, dy}, seconds, {}}, {MotionStep::Kind::MoveBy, {-dx, -dy}, seconds, {}}});
}
// Show `first` at once, then `second`, each for `seconds`.
inline Motion frames(std::string_view first, std::string_view second, float seconds) {
  // Picture steps take no time, so one round lasts twice `seconds`: 0.4 s for 0.2.
  return loop({{MotionStep::Kind::Picture, {}, 0, first},
               {MotionStep::Kind::Wait, {}, seconds, {}},
               {MotionStep::Kind::Picture, {}, 0, second},
               {MotionStep::Kind::Wait, {}, seconds, {}}});
}
// Wait, show `second`, wait, show `first`: a flame flickering.
inline Motion flicker(std::string_view first, std::string_view second, float seconds) {
  // Starts with a wait, so until the first change the node shows whatever picture it was built
  // with; that should be `first`.
  return loop({{MotionStep::Kind::Wait, {}, seconds, {}},
               {MotionStep::Kind::Picture, {}, 0, second},
               {MotionStep::Kind::Wait, {}, seconds, {}},
               {MotionStep::Kind::Picture, {}, 0, first}});
}
// The target slots' pulse: 0.9, 1, 0.9, 1 in 0.2 s each, then a rest of 1 s.
inline Motion targetPulse() {
  const auto to = [](float s) { return MotionStep{MotionStep::Kind::ScaleTo, {s, s}, 0.2f, {}}; };
  // One round lasts 4 x 0.2 + 1 = 1.8 s and ends at scale 1, where the next begins.
  return loop({to(0.9f), to(1.0f), to(0.9f), to(1.0f), {MotionStep::Kind::Wait, {}, 1.0f, {}}});
}

}  // namespace kitchen::layout
