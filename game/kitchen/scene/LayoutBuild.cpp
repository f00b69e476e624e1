/*
 * Turns the layout table into the kitchen's nodes, one row after another. For each row buildLayout
 * checks the unlock rule, finds the parent, works out the position, has makeNode create the right
 * kind of node, then applies the row's settings, starts its idle motion and registers it in
 * KitchenNodes. Parents are looked up in that same registry, so a parent's row has to stand before
 * the rows of its children. The asset name, the unlock test and the motion are separate functions
 * that work on one row's data at a time.
 */
#include "game/kitchen/scene/LayoutBuild.h"

#include "engine/content/Label.h"
#include "engine/content/ParticleSystem.h"
#include "engine/content/ProgressBar.h"
#include "engine/content/SkeletonNode.h"
#include "engine/core/Action.h"
#include "game/kitchen/NamePattern.h"
#include "game/kitchen/NodeNames.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/ScreenShape.h"

namespace kitchen {
namespace {

using engine::FiniteActionPtr;

constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kBlack{0, 0, 0};

// The top buttons' bounce: a jump on the spot while squashing across, then
// up, then back.
constexpr float kBounceSeconds = 1.0f;
constexpr float kBounceHeight = 5.0f;
constexpr int kBounceJumps = 2;
// Three squash steps of 0.3 seconds make 0.9, which fits within the one second of the jump.
constexpr float kSquashSeconds = 0.3f;
constexpr float kSquash = 0.9f;

// Moves a point sideways for rows tied to a screen edge; y is never changed. With a btnShift of
// 20, x 100 becomes 80 for MinusBtnPos and 120 for PlusBtnPos.
engine::Vec2 shifted(const LayoutContext& c, const LayoutRow& row, engine::Vec2 p) {
  switch (row.shift) {
    case EdgeShift::None: break;
    case EdgeShift::MinusBtnPos: p.x -= c.btnShift; break;
    case EdgeShift::PlusBtnPos: p.x += c.btnShift; break;
    case EdgeShift::MinusToolPos: p.x -= c.toolShift; break;
    case EdgeShift::PlusToolPos: p.x += c.toolShift; break;
  }
  return p;
}

engine::Vec2 placeOf(const LayoutContext& c, const LayoutRow& row, const engine::Node& parent) {
  switch (row.place) {
    // The portrait position counts only if the row has one; otherwise the normal one serves both
    // shapes. The edge shift applies to this kind of place alone.
    case Place::At: return shifted(c, row, c.portrait && row.portraitPos ? *row.portraitPos : row.pos);
    case Place::ParentCentre: return game::Gen.GetCenter(&parent);
    // Only x comes from the parent; y is still the row's own.
    case Place::ParentCentreX: return {game::Gen.GetCenter(&parent).x, row.pos.y};
    case Place::Parked: return game::ParkPosition;
  }
  return row.pos;
}

// One step of an idle loop; a picture step retextures the node (the pack's
// pictures for a row read from the pack).
FiniteActionPtr motionStep(const MotionStep& step, bool fromPack, const std::string& packPath, engine::Node& node) {
  switch (step.kind) {
    case MotionStep::Kind::MoveBy: return engine::moveBy(step.seconds, step.value);
    case MotionStep::Kind::ScaleTo: return engine::scaleTo(step.seconds, step.value.x, step.value.y);
    case MotionStep::Kind::Wait: return engine::delayTime(step.seconds);
    case MotionStep::Kind::Picture: {
      // A picture step works only on nodes that hold a picture; on others it passes without
      // effect. The callback owns its copy of the file name, as the loop runs it again and again
      // long after this function has returned.
      auto* holder = dynamic_cast<engine::PictureHolder*>(&node);
      std::string file = (fromPack ? packPath : std::string()) + std::string(step.picture);
      return engine::callFunc([holder, file = std::move(file)] {
        if (holder) holder->setPicture(file);
      });
    }
  }
  return engine::delayTime(0);
}

}  // namespace

// Starts a row's idle motion as an endless action on the node; a row without motion gets no
// action.
void runMotion(const Motion& m, bool fromPack, const std::string& packPath, engine::Node& node) {
  switch (m.kind) {
    case Motion::Kind::None: return;
    case Motion::Kind::Bounce: {
      // The jump returns to the position the node has now, so the node must be placed before its
      // motion starts. Using this fixed point keeps repeated jumps from drifting.
      const engine::Vec2 home = node.position();
      // One round lasts before + 1 + after seconds, since the jump outlasts the squash beside it.
      // The scale targets are absolute, and each round ends at scale 1.
      node.runAction(engine::repeatForever(engine::sequence(
          engine::delayTime(m.before),
          engine::spawn(engine::jumpTo(kBounceSeconds, home, kBounceHeight, kBounceJumps),
                        engine::sequence(engine::scaleTo(kSquashSeconds, kSquash, 1.0f),
                                         engine::scaleTo(kSquashSeconds, 1.0f, kSquash),
                                         engine::scaleTo(kSquashSeconds, 1.0f))),
          engine::delayTime(m.after))));
      return;
    }
    case Motion::Kind::Turn:
      // For this kind, after is not a pause but the seconds that one full turn takes.
      node.runAction(engine::repeatForever(engine::rotateBy(m.after, 360.0f)));
      return;
    case Motion::Kind::Loop: {
      std::vector<FiniteActionPtr> steps;
      for (const MotionStep& step : m.steps) steps.push_back(motionStep(step, fromPack, packPath, node));
      node.runAction(engine::repeatForever(engine::sequence(std::move(steps))));
      return;
    }
  }
}

namespace {

// Creates the node for a row and hangs it under the parent. Several kinds are created without the
// row's depth, which buildLayout puts right afterwards. An unknown kind gives null, and the row is
// then skipped.
engine::Node* makeNode(const LayoutContext& c, const LayoutRow& row, engine::Node& parent, engine::Vec2 at) {
  const std::string file = rowAsset(c, row);
  const engine::Color3 colour = row.label.white ? kWhite : kBlack;
  switch (row.kind) {
    case NodeKind::Empty: {
      engine::Sprite* s = game::Gen.GetSprite(&parent);
      s->setPosition(at);
      return s;
    }
    case NodeKind::Sprite: return game::Gen.GetSprite(&parent, 0, file, at, row.depth);
    case NodeKind::Skeleton:
      return game::Gen.GetSpineAnimation(&parent, row.scale.x, file, at, std::string(row.animation));
    case NodeKind::TtfLabel:
    case NodeKind::SystemLabel: {
      // The asset of a label row is either the text itself or the key under which the text is
      // looked up.
      const std::string text = row.literalText ? std::string(row.asset) : c.text(row.asset);
      const std::string font(row.label.font);
      engine::Label* label =
          row.kind == NodeKind::TtfLabel
              ? game::Gen.createLabel(&parent, text, font, at.x, at.y, row.label.size, colour, 0)
              : game::Gen.createLabelSystem(&parent, text, font, at.x, at.y, row.label.size, colour, 0);
      if (row.label.bold) label->setBold(true);
      return label;
    }
    case NodeKind::HorizontalBar: return game::Gen.GetHorizontalProgress(&parent, 0, file, at);
    case NodeKind::VerticalBar: return game::Gen.GetVerticalProgress(&parent, 0, file, at);
    // Radial bars and particles are created directly, so they have to be added to the parent here;
    // the other kinds hand the parent to Gen.
    case NodeKind::RadialBar: {
      engine::ProgressBar* bar = engine::ProgressBar::create(file);
      bar->setType(engine::ProgressType::Radial);
      bar->setMidpoint({0.5f, 0.5f});
      bar->setPosition(at);
      parent.addChild(bar, row.depth);
      return bar;
    }
    case NodeKind::Particle: {
      engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
      particles->setPosition(at);
      parent.addChild(particles, row.depth);
      return particles;
    }
  }
  return nullptr;
}

}  // namespace

// Fills the row's index or the language number into the asset name. The pack path is put in front
// only afterwards, so the pattern filling never touches it.
std::string rowAsset(const LayoutContext& c, const LayoutRow& row) {
  std::string name(row.asset);
  if (row.nameArg == NameArg::Index) name = fillNumbers(row.asset, {row.index});
  if (row.nameArg == NameArg::Language) name = fillNumbers(row.asset, {c.language});
  return row.fromPack ? c.packPath + name : name;
}

// Tells whether a row's unlock rule is met now. The rule's number is a food or a tool depending on
// its kind. The locked and unlocked kinds are exact opposites, so two rows with the same number
// can stand in for each other.
bool unlockHolds(const UnlockRule& rule, const UnlockState& unlocks) {
  using K = UnlockRule::Kind;
  switch (rule.kind) {
    case K::Always: return true;
    case K::WhileFoodUnlocked: return unlocks.isFoodUnlocked(rule.number);
    case K::WhileFoodLocked: return !unlocks.isFoodUnlocked(rule.number);
    case K::WhileToolUnlocked: return unlocks.isToolUnlocked(rule.number);
    case K::WhileToolLocked: return !unlocks.isToolUnlocked(rule.number);
  }
  return true;
}

void buildLayout(const LayoutContext& c, KitchenNodes& nodes) {
  for (const LayoutRow& row : c.tables.layout) {
    const bool holds = unlockHolds(row.unlock, c.unlocks);
    // Only createOnly rows are left out while their rule fails. Other rows are still built and
    // registered but made invisible, so other code can find them and child rows can hang on them.
    if (row.unlock.createOnly && !holds) continue;
    // An empty parent name means the layer itself.
    engine::Node* parent = row.parent.empty() ? &c.layer : nodes.find(row.parent, row.parentIndex, row.parentSubIndex);
    // A row without a parent is dropped and not registered, so rows that name it as their parent
    // can drop out too.
    if (!parent) continue;
    engine::Node* node = makeNode(c, row, *parent, placeOf(c, row, *parent));
    if (!node) continue;
    node->setName(nodeName(c.tables, row.node, row.index, row.subIndex));
    if (node->localDepth() != row.depth) node->setLocalDepth(row.depth);
    node->setScale(row.scale.x, row.scale.y);
    if (row.anchor) node->setAnchorPoint(*row.anchor);
    node->setVisible(row.visible && holds);
    if (row.tag) node->setTag(*row.tag);
    if (row.opacity) node->setOpacity(static_cast<std::uint8_t>(*row.opacity));
    if (row.percent) {
      // A percentage on a node that is no progress bar is ignored.
      if (auto* bar = dynamic_cast<engine::Progressable*>(node)) bar->setPercentage(*row.percent);
    }
    // The motion starts after position and scale are set, because a bounce reads the position at
    // its start.
    runMotion(row.motion, row.fromPack, c.packPath, *node);
    // Registered under the row's own name and indexes, the same three values by which child rows
    // name their parent.
    nodes.add(row.node, row.index, row.subIndex, node);
  }
}

}  // namespace kitchen
