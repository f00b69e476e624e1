#pragma once
// The game's toolkit of node factories and canned effects, used by every
// screen through its one global object `Gen`. Gen is never shown: each
// factory builds a node, adds it to the parent it is given (which then owns
// it) and returns a plain pointer that stays valid while the parent lives.
//
// GeneratorClass is a plain class, not a layer node: our nodes are
// reference counted and join the release pool when made, so a node that is
// a process-wide global could never be owned correctly. It keeps no state.
//
// Several factories take an int right after the parent that they ignore;
// callers pass a small number there. The slide effects' last argument (a
// sound flag) is ignored as well: their sounds follow MUSIC alone.
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Sprite;
class Label;
class ProgressBar;
class SkeletonNode;
}  // namespace engine

namespace game {

// Sprites made without a position wait here, outside the design area,
// until the caller places them.
inline constexpr engine::Vec2 kUnplacedSpritePosition{58645, 58451};

// Off-screen distances of the slide effects (ToolPosI5 is added on top).
inline constexpr float kSlideFarEdge = 2000.0f;
inline constexpr float kSlideNearEdge = -1000.0f;

class GeneratorClass {
 public:
  // The node's centre in its own coordinates: half its content size.
  engine::Vec2 GetCenter(const engine::Node* node) const;

  // Sprite from a picture, added to the parent at depth 0 (or `depth`),
  // then placed (and given the opacity).
  engine::Sprite* GetSprite(engine::Node* parent, int ignored, const std::string& file, engine::Vec2 position);
  engine::Sprite* GetSprite(engine::Node* parent, int ignored, const std::string& file, engine::Vec2 position,
                            int depth);
  engine::Sprite* GetSprite(engine::Node* parent, int ignored, const std::string& file, engine::Vec2 position,
                            int depth, int opacity);
  // Added at depth 0 and left at kUnplacedSpritePosition.
  engine::Sprite* GetSprite(engine::Node* parent, int ignored, const std::string& file);
  // An empty sprite at (0, 0), depth 0: a carrier of repeating actions or a
  // container.
  engine::Sprite* GetSprite(engine::Node* parent);

  // A bar over a sprite of the file at 0 %, filling from the left
  // (horizontal) or from the bottom (vertical); depth 0.
  engine::ProgressBar* GetHorizontalProgress(engine::Node* parent, int ignored, const std::string& file,
                                             engine::Vec2 position);
  engine::ProgressBar* GetVerticalProgress(engine::Node* parent, int ignored, const std::string& file,
                                           engine::Vec2 position);

  // The skeleton NAME.json with NAME.atlas at load scale 1, `animation`
  // looping on track 1, scaled and placed; depth 0.
  engine::SkeletonNode* GetSpineAnimation(engine::Node* parent, float scale, const std::string& name,
                                          engine::Vec2 position, const std::string& animation);

  // A label aligned left and top at (x, y), with the tag and colour, added
  // at depth 1: from a TrueType file, or a system font by name.
  engine::Label* createLabel(engine::Node* parent, const std::string& text, const std::string& fontFile, float x,
                             float y, float size, engine::Color3 colour, int tag);
  engine::Label* createLabelSystem(engine::Node* parent, const std::string& text, const std::string& fontName,
                                   float x, float y, float size, engine::Color3 colour, int tag);

  // A particle system from the ".plist" file emitting for `duration`
  // seconds, placed, rotated and added at `depth`; it stays a child when it
  // has finished. The two flags are unused.
  void PlayParAny(engine::Node* parent, const std::string& file, engine::Vec2 position, bool unusedA, bool unusedB,
                  int depth, float duration, int rotation);
  // The celebration: one of "EventParticle1..10.plist" at depth 50, one of
  // "EventCompleteSFX1..12.mp3", and one time in two a voice
  // "vac_snd_1..16.mp3"; all drawn from the shared random engine.
  void PlayCompPar(engine::Node* parent, engine::Vec2 position);

  // Slides the node out beyond an edge (1 left, 2 right, 3 top, 4 bottom;
  // any other direction goes to (0, 0)) after `delay`, in `time` with ease
  // back in-out, with "exit_sfx.mp3" when MUSIC is 1.
  void ObjExitEffect(engine::Node* node, int direction, float time, float delay, bool soundFlag);
  // Puts the node beyond the edge at once (any other direction leaves it
  // where it is), then after `delay` slides it to `destination` the same
  // way, with "entry_sfx.mp3" when MUSIC is 1.
  void ObjEntryEffect(engine::Node* node, engine::Vec2 destination, int direction, float time, float delay,
                      bool soundFlag);

  // Nothing in the game calls the operations below; they are declared so the
  // toolkit's table is whole, and have no bodies.
  void PressButton(engine::Node* node, float scale);
  void PressButtonC(engine::Node* node, float scale);
  void PressButton(engine::Node* node, float scale, float delay);
  void FillAction(engine::Node* node, engine::Vec2 point, int direction, float angle);
  void FillAction2(engine::Node* node, engine::Vec2 point, int direction, float angle);
  float GetMoveTime(engine::Vec2 from, engine::Vec2 to, float speed);
  void SetMoveInstruction(engine::Node* parent, engine::Vec2 from, engine::Vec2 to);
  void SetMoveInstruction(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, float time);
  void SetDoubleMoveInstruction(engine::Node* parent, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
  void SetDDoubleMoveInstruction(engine::Node* parent, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c,
                                 engine::Vec2 d);
  void SetScaleInstruction(engine::Node* parent, engine::Vec2 at);
  void SetScaleInstruction(engine::Node* parent, engine::Vec2 at, float scale);
  void SetJumpInstruction(engine::Node* parent, engine::Vec2 at);
  void ClearInstruction(engine::Node* parent);
  void ClearInstruction(engine::Node* parent, int tag);
  void hide_indication(engine::Node* parent);
  void show_indication(engine::Node* parent);
  engine::Sprite* GetSprite(engine::Node* parent, const std::string& file);
  engine::Sprite* GetSprite(engine::Node* parent, int ignored);
  engine::Sprite* GetSprite(engine::Node* parent, int ignored, engine::Vec2 position);
  engine::Sprite* GetSprite(engine::Node* parent, int ignored, engine::Vec2 position, int depth);
  engine::ProgressBar* GetHorizontalProgress(engine::Node* parent, const std::string& backgroundFile,
                                             const std::string& barFile, engine::Vec2 position);
  engine::ProgressBar* GetVerticalProgress(engine::Node* parent, const std::string& backgroundFile,
                                           const std::string& barFile, engine::Vec2 position);
  void PlayNOSound();
};

// The one toolkit object, alive for the whole process.
extern GeneratorClass Gen;

// The point beyond the edge of `direction` for a slide effect, the kept
// coordinate taken from `kept`; nothing for a direction outside 1..4.
std::optional<engine::Vec2> OffScreenPoint(int direction, engine::Vec2 kept);

}  // namespace game
