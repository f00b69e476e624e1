// The toolkit's factories of labels, progress bars, skeletons and particles.
#include <string>

#include "engine/content/Label.h"
#include "engine/content/ParticleSystem.h"
#include "engine/content/ProgressBar.h"
#include "engine/content/SkeletonNode.h"
#include "engine/core/Engine.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GeneratorClass.h"

namespace game {
namespace {

constexpr int kSkeletonTrack = 1;
constexpr int kCelebrationDepth = 50;
// These three are the upper ends of draws that start at 1 and become part of a file name, so
// raising one calls for a file with each new number.
constexpr int kCelebrationParticles = 10;
constexpr int kCelebrationSounds = 12;
constexpr int kCelebrationVoices = 16;

// The midpoint is the spot the fill grows from, and the change rate picks the axis that follows
// the percentage: {1, 0} varies the width and leaves the height full, {0, 1} does the reverse.
engine::ProgressBar* MakeBar(engine::Node* parent, const std::string& file, engine::Vec2 position,
                             engine::Vec2 midpoint, engine::Vec2 changeRate) {
  engine::ProgressBar* bar = engine::ProgressBar::create(file);
  bar->setType(engine::ProgressType::Bar);
  bar->setMidpoint(midpoint);
  bar->setBarChangeRate(changeRate);
  bar->setPercentage(0);
  bar->setPosition(position);
  if (parent) parent->addChild(bar, 0);
  return bar;
}

// Shared tail of both label makers, which differ only in how the font is found. Labels go in at
// depth 1, while bars and skeletons go in at 0.
engine::Label* PlaceLabel(engine::Node* parent, engine::Label* label, float x, float y, engine::Color3 colour,
                          int tag) {
  label->setPosition(x, y);
  label->setTag(tag);
  label->setColor(colour);
  if (parent) parent->addChild(label, 1);
  return label;
}

// MUSIC is not consulted here, unlike in the slide effects.
void PlayEffect(const std::string& file) { engine::Engine::get().audio().playEffect(file, false); }

}  // namespace

engine::ProgressBar* GeneratorClass::GetHorizontalProgress(engine::Node* parent, int /*ignored*/,
                                                           const std::string& file, engine::Vec2 position) {
  return MakeBar(parent, file, position, {0.0f, 0.5f}, {1.0f, 0.0f});
}

engine::ProgressBar* GeneratorClass::GetVerticalProgress(engine::Node* parent, int /*ignored*/,
                                                         const std::string& file, engine::Vec2 position) {
  return MakeBar(parent, file, position, {0.5f, 0.0f}, {0.0f, 1.0f});
}

engine::SkeletonNode* GeneratorClass::GetSpineAnimation(engine::Node* parent, float scale, const std::string& name,
                                                        engine::Vec2 position, const std::string& animation) {
  // One name yields both files: "cook" would load "cook.json" and "cook.atlas". The caller's scale
  // goes on the node afterwards, not into loading.
  engine::SkeletonNode* skeleton = engine::SkeletonNode::create(name + ".json", name + ".atlas", 1.0f);
  // Spine layers its tracks, so code that wants to replace this loop later has to set its
  // animation on the same track.
  skeleton->setAnimation(kSkeletonTrack, animation, true);
  skeleton->setScale(scale);
  skeleton->setPosition(position);
  if (parent) parent->addChild(skeleton, 0);
  return skeleton;
}

engine::Label* GeneratorClass::createLabel(engine::Node* parent, const std::string& text,
                                           const std::string& fontFile, float x, float y, float size,
                                           engine::Color3 colour, int tag) {
  return PlaceLabel(parent, engine::Label::createWithTTF(text, fontFile, size), x, y, colour, tag);
}

engine::Label* GeneratorClass::createLabelSystem(engine::Node* parent, const std::string& text,
                                                 const std::string& fontName, float x, float y, float size,
                                                 engine::Color3 colour, int tag) {
  return PlaceLabel(parent, engine::Label::createWithSystemFont(text, fontName, size), x, y, colour, tag);
}

// Nothing is returned, so a caller that needs the system later must find it through the parent.
// The duration set here replaces the one loaded from the file.
void GeneratorClass::PlayParAny(engine::Node* parent, const std::string& file, engine::Vec2 position,
                                bool /*unusedA*/, bool /*unusedB*/, int depth, float duration, int rotation) {
  engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
  particles->setPosition(position);
  particles->setDuration(duration);
  particles->setRotation(static_cast<float>(rotation));
  if (parent) parent->addChild(particles, depth);
}

// Draws come in a fixed order: particle file, sound, whether a voice plays, and then which voice.
// Since the random engine is shared, adding or moving a draw changes what later users of it get.
void GeneratorClass::PlayCompPar(engine::Node* parent, engine::Vec2 position) {
  const int burst = RandomInt(1, kCelebrationParticles);
  // A draw of 7 loads "EventParticle7.plist".
  engine::ParticleSystem* particles = engine::ParticleSystem::create("EventParticle" + std::to_string(burst) + ".plist");
  particles->setPosition(position);
  if (parent) parent->addChild(particles, kCelebrationDepth);

  PlayEffect("EventCompleteSFX" + std::to_string(RandomInt(1, kCelebrationSounds)) + ".mp3");
  // The voice number is drawn only when the first draw gives 2, so a call uses either three or
  // four random numbers.
  if (RandomInt(1, 2) == 2) PlayEffect("vac_snd_" + std::to_string(RandomInt(1, kCelebrationVoices)) + ".mp3");
}

}  // namespace game
