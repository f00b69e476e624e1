// The toolkit's sprite factories and slide effects (the factories of labels,
// bars, skeletons and particles are in GeneratorContent.cpp).
#include "game/shell/GeneratorClass.h"

#include <algorithm>
#include <array>

#include "engine/core/Action.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/shell/GameState.h"

namespace game {

GeneratorClass Gen;

namespace {

constexpr const char* kExitSound = "exit_sfx.mp3";
constexpr const char* kEntrySound = "entry_sfx.mp3";

// Direction 1..4: which coordinate moves, and where it goes before the
// ToolPosI5 offset is added in the direction's sense.
struct Edge {
  bool movesX;
  float base;
  float offsetSign;
};
constexpr std::array<Edge, 4> kEdges{{
    {true, kSlideNearEdge, -1},  // 1 left
    {true, kSlideFarEdge, +1},   // 2 right
    {false, kSlideFarEdge, +1},  // 3 top
    {false, kSlideNearEdge, -1}, // 4 bottom
}};

// The slide sounds follow MUSIC as it is when the slide starts moving.
engine::FiniteActionPtr SlideSound(const char* file) {
  // The lambda keeps only the pointer, so `file` must outlive the delay. Both callers pass string
  // constants, which do.
  return engine::callFunc([file] {
    if (MUSIC == 1) engine::Engine::get().audio().playEffect(file, false);
  });
}

// The delay holds back sound and movement alike; spawn then starts the two together.
engine::FiniteActionPtr Slide(const char* sound, float time, float delay, engine::Vec2 to) {
  return engine::sequence(engine::delayTime(delay),
                          engine::spawn(SlideSound(sound), engine::easeBackInOut(engine::moveTo(time, to))));
}

// With a null parent the sprite is returned unattached, and the caller has to add it somewhere to
// keep it.
engine::Sprite* AddSprite(engine::Node* parent, engine::Sprite* sprite, int depth) {
  if (parent) parent->addChild(sprite, depth);
  return sprite;
}

}  // namespace

std::optional<engine::Vec2> OffScreenPoint(int direction, engine::Vec2 kept) {
  // This must run before the cast below, where direction 0 would become a huge index.
  if (direction < 1 || direction > static_cast<int>(kEdges.size())) return std::nullopt;
  const Edge& edge = kEdges[static_cast<std::size_t>(direction - 1)];
  // With ToolPosI5 at 40, left gives -1000 - 40 = -1040 and right gives 2000 + 40 = 2040, so a
  // positive offset pushes the point further out on either side.
  const float far = edge.base + edge.offsetSign * static_cast<float>(ToolPosI5);
  return edge.movesX ? engine::Vec2{far, kept.y} : engine::Vec2{kept.x, far};
}

engine::Vec2 GeneratorClass::GetCenter(const engine::Node* node) const {
  if (!node) return {};
  const engine::Size size = node->contentSize();
  return {size.width * 0.5f, size.height * 0.5f};
}

engine::Sprite* GeneratorClass::GetSprite(engine::Node* parent, int ignored, const std::string& file,
                                          engine::Vec2 position) {
  return GetSprite(parent, ignored, file, position, 0);
}

// The other overloads that take a file end up here, so a change to how sprites are added or placed
// belongs in this one.
engine::Sprite* GeneratorClass::GetSprite(engine::Node* parent, int /*ignored*/, const std::string& file,
                                          engine::Vec2 position, int depth) {
  engine::Sprite* sprite = AddSprite(parent, engine::Sprite::create(file), depth);
  sprite->setPosition(position);
  return sprite;
}

engine::Sprite* GeneratorClass::GetSprite(engine::Node* parent, int ignored, const std::string& file,
                                          engine::Vec2 position, int depth, int opacity) {
  engine::Sprite* sprite = GetSprite(parent, ignored, file, position, depth);
  // Clamping comes before the narrowing, which would wrap 300 to 44 and turn -1 into 255.
  sprite->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
  return sprite;
}

engine::Sprite* GeneratorClass::GetSprite(engine::Node* parent, int ignored, const std::string& file) {
  return GetSprite(parent, ignored, file, kUnplacedSpritePosition, 0);
}

engine::Sprite* GeneratorClass::GetSprite(engine::Node* parent) {
  return AddSprite(parent, engine::Sprite::create(), 0);
}

void GeneratorClass::ObjExitEffect(engine::Node* node, int direction, float time, float delay, bool /*soundFlag*/) {
  if (!node) return;
  // The position is read now, not after the delay. With ToolPosI5 at 0, a node at (300, 400)
  // leaving to the right heads for (2000, 400), even if something moves it while it waits.
  const engine::Vec2 target = OffScreenPoint(direction, node->position()).value_or(engine::Vec2{0, 0});
  node->runAction(Slide(kExitSound, time, delay, target));
}

void GeneratorClass::ObjEntryEffect(engine::Node* node, engine::Vec2 destination, int direction, float time,
                                    float delay, bool /*soundFlag*/) {
  if (!node) return;
  // The start shares one coordinate with the destination, so the slide runs along a single axis.
  // Placing the node before the action keeps it beyond the edge during the delay.
  if (const auto start = OffScreenPoint(direction, destination)) node->setPosition(*start);
  node->runAction(Slide(kEntrySound, time, delay, destination));
}

}  // namespace game
