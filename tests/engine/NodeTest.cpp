// Transforms, boxes, depth order and state read back as set.
#include "EngineFixture.h"

using namespace engine;

namespace {
// Adds a sprite of known size and position to the parent and returns it for further changes.
Sprite* box(Node* parent, Size size, Vec2 pos, int depth = 0) {
  Sprite* s = Sprite::create();
  s->setContentSize(size);
  s->setPosition(pos);
  parent->addChild(s, depth);
  return s;
}
// Compares with a small tolerance, because scaling and rotation leave rounding errors in the
// floats.
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.minX(), x, 1e-3);
  EXPECT_NEAR(r.minY(), y, 1e-3);
  EXPECT_NEAR(r.size.width, w, 1e-3);
  EXPECT_NEAR(r.size.height, h, 1e-3);
}
}  // namespace

struct BoxCase {
  // Prints the case by name in failure messages.
  friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; } const char* name; Vec2 anchor; float sx, sy, rotation, rotationX; Rect expected; };
class BoundingBox : public EngineTest, public ::testing::WithParamInterface<BoxCase> {};
TEST_P(BoundingBox, FollowsScaleAnchorAndRotation) {
  const auto c = GetParam();
  // The box is 100 by 50 and its anchor lies at (200, 300) in each case; only anchor, scale and
  // rotation vary.
  Sprite* s = box(scene_, {100, 50}, {200, 300});
  s->setAnchorPoint(c.anchor);
  s->setScale(c.sx, c.sy);
  s->setRotation(c.rotation);
  s->setRotationX(c.rotationX);
  expectRect(s->boundingBox(), c.expected.minX(), c.expected.minY(), c.expected.size.width, c.expected.size.height);
}
// Centre starts at 200 - 50 = 150 and 300 - 25 = 275. Mirrored extends left from x = 200, so it
// covers 100 to 200 and still has a positive width. QuarterTurn swaps the sides about the centre.
// Squashed shrinks the height to 50 * cos 60° = 25, while the bottom edge stays at 300.
INSTANTIATE_TEST_SUITE_P(
    Table, BoundingBox,
    ::testing::Values(BoxCase{"centre", {0.5f, 0.5f}, 1, 1, 0, 0, {{150, 275}, {100, 50}}},
                      BoxCase{"corner", {0, 0}, 1, 1, 0, 0, {{200, 300}, {100, 50}}},
                      BoxCase{"scaled", {0.5f, 0.5f}, 2, 0.5f, 0, 0, {{100, 287.5f}, {200, 25}}},
                      BoxCase{"mirrored", {0, 0}, -1, 1, 0, 0, {{100, 300}, {100, 50}}},
                      BoxCase{"quarterTurn", {0.5f, 0.5f}, 1, 1, 90, 0, {{175, 250}, {50, 100}}},
                      BoxCase{"squashed", {0.5f, 0}, 1, 1, 0, 60, {{150, 300}, {100, 25}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, ClockwiseRotationTurnsRightIntoDown) {
  Node* n = addNode();
  n->setRotation(90);
  // The y axis points up, so a clockwise quarter turn takes (10, 0) to (0, -10).
  const Vec2 p = n->convertToWorldSpace({10, 0});
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST_F(EngineTest, LayerIsPlacedByItsCornerButScalesAboutItsAnchor) {
  Layer* layer = Layer::create();
  scene_->addChild(layer);
  expectRect(layer->boundingBox(), 0, 0, 1024, 768);
  // Moving the anchor does not move the unscaled layer; it only picks the point that stays fixed
  // when scaling. Here that is the middle of the bottom edge, so the height becomes 768 * 0.875 =
  // 672 with y still 0.
  layer->setAnchorPoint({0.5f, 0});
  layer->setScaleY(0.875f);  // the banner squeeze keeps the bottom edge
  expectRect(layer->boundingBox(), 0, 0, 1024, 672);
  // Shrinks evenly from both sides: the width is 1024 * 0.8 = 819.2, and the left edge is (1024 -
  // 819.2) / 2 = 102.4.
  layer->setScaleX(0.8f);
  expectRect(layer->boundingBox(), 102.4f, 0, 819.2f, 672);
}

TEST_F(EngineTest, PointConversionRoundTripsThroughNestedNodes) {
  Layer* layer = Layer::create();
  scene_->addChild(layer);
  layer->setScaleX(0.8f);
  // Uneven scale on the layer and even scale on the sprite, so the conversion has to undo both
  // levels.
  Sprite* s = box(layer, {40, 40}, {300, 200});
  s->setScale(1.5f);
  const Vec2 world = s->convertToWorldSpace({10, 30});
  const Vec2 back = s->convertToNodeSpace(world);
  EXPECT_NEAR(back.x, 10, 1e-3);
  EXPECT_NEAR(back.y, 30, 1e-3);
}

TEST_F(EngineTest, ANodeAtScaleZeroIsNeverHit) {
  Sprite* s = box(scene_, {100, 100}, {500, 500});
  const Rect local{{0, 0}, s->contentSize()};
  EXPECT_TRUE(local.containsPoint(s->convertToNodeSpace({500, 500})));
  // A scale of zero has no inverse, so the conversion back must still give a point outside the
  // box.
  s->setScale(0);
  EXPECT_FALSE(local.containsPoint(s->convertToNodeSpace({500, 500})));
  s->setScale(1);
  // The sprite itself is at scale 1 again; a zero scale on its parent has to rule out the hit as
  // well.
  s->parent()->setScale(0);
  EXPECT_FALSE(local.containsPoint(s->convertToNodeSpace({500, 500})));
}

TEST_F(EngineTest, DepthOrderThenArrivalAndReorderGoesLastAmongEquals) {
  Node* a = addNode(scene_, 1);
  Node* b = addNode(scene_, 0);
  Node* c = addNode(scene_, 1);
  Node* d = addNode(scene_, -1);
  auto order = [&] {
    std::vector<Node*> v;
    for (auto& ch : scene_->children()) v.push_back(ch.get());
    return v;
  };
  EXPECT_EQ(order(), (std::vector<Node*>{d, b, a, c}));
  // Sets the depth that a already has, yet a still moves behind c, the other node at depth 1.
  a->setLocalDepth(1);
  EXPECT_EQ(order(), (std::vector<Node*>{d, b, c, a}));
  b->setLocalDepth(5);
  EXPECT_EQ(order(), (std::vector<Node*>{d, c, a, b}));
  std::vector<Node*> drawn;
  visitInDrawOrder(*scene_, [&](Node& n) { drawn.push_back(&n); });
  // The scene is drawn between its children: d at depth -1 comes before it, the others after.
  EXPECT_EQ(drawn, (std::vector<Node*>{d, scene_, c, a, b}));
}

TEST_F(EngineTest, StateReadsBackExactlyAsSet) {
  Node* n = addNode();
  n->setOpacity(254);
  n->setTag(-7);
  n->setVisible(false);
  n->setScale(-1.0f, 0.35f);
  n->setName("FoodPanel_3");
  EXPECT_EQ(n->opacity(), 254);
  EXPECT_EQ(n->tag(), -7);
  EXPECT_FALSE(n->isVisible());
  // Compared exactly, not with a tolerance, so the setters must store the floats unchanged.
  EXPECT_EQ(n->scaleX(), -1.0f);
  EXPECT_EQ(n->scaleY(), 0.35f);
  EXPECT_EQ(scene_->findByName("FoodPanel_3"), n);
  EXPECT_EQ(scene_->getChildByTag(-7), n);
}

TEST_F(EngineTest, ClassNameDropsTheNamespace) {
  EXPECT_EQ(scene_->className(), "Scene");
  EXPECT_EQ(Layer::create()->className(), "Layer");
}
