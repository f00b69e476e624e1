#pragma once
// The director: the running scene, scene changes, the frame and its order,
// the three pauses, and the design resolution.
//
// One frame = one step(dt):
//   1. every unpaused action, timer and update (Scheduler), in setup order;
//   2. functions posted to the main thread, in posting order;
//   3. scene changes asked for (replace, push, pop, fade progress); then the
//      draw hook, if a renderer is attached;
//   and at the very end finished actions are dropped and releases settled.
//
// Pauses, never mixed up:
//   pause()/resume()        – actions, timers and updates stop; drawing,
//                             touches and keys go on;
//   Node::pause()           – that node's own actions, timers and touches;
//   stopAnimation()/start…  – the whole frame: nothing happens at all.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class Scheduler;

inline constexpr Size kDesignSize{1024, 768};

class Director {
 public:
  Director(Scheduler& scheduler, std::function<void()> runPostedFunctions);
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // Starts the first scene at once.
  void runWithScene(Scene* scene);
  // Scene changes take effect in step 3 of the next frame.
  void replaceScene(Scene* scene);
  // Fade: input off for the whole fade; the incoming scene enters (and its
  // clocks start) at the fade's start, the outgoing keeps running until the
  // fade ends and is released then. The fade's end also switches input back
  // on when it was switched off with setInputEnabled(false).
  void replaceScene(Scene* scene, float fadeSeconds);
  void pushScene(Scene* scene);
  void popScene();
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  Scene* runningScene() const;
  // The scene fading out, while a fade runs.
  Scene* outgoingScene() const { return outgoing_.get(); }
  bool inTransition() const { return static_cast<bool>(outgoing_); }
  // 0..1 through the current fade.
  float transitionProgress() const;
  std::size_t sceneStackDepth() const { return stack_.size(); }

  void step(float dt);

  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  bool inputEnabled() const { return !inTransition() && inputEnabled_; }
  void setInputEnabled(bool on) { inputEnabled_ = on; }

  // Design resolution 1024 x 768 stretched over the frame.
  Size visibleSize() const { return kDesignSize; }
  Vec2 visibleOrigin() const { return {0, 0}; }
  Size designSize() const { return kDesignSize; }
  void setFrameSize(Size frame) { frame_ = frame; }
  Size frameSize() const { return frame_; }
  // A frame pixel (origin top-left, y down) to design units (y up).
  Vec2 frameToDesign(Vec2 framePixel) const;
  Vec2 designToFrame(Vec2 designPoint) const;

  void setAnimationInterval(float seconds) { interval_ = seconds; }
  float animationInterval() const { return interval_; }
  std::uint64_t frameCount() const { return frames_; }
  double totalTime() const { return totalTime_; }

  using DrawHook = std::function<void(const Director&)>;
  void setDrawHook(DrawHook hook) { drawHook_ = std::move(hook); }

  // Releases every scene (shutdown).
  void releaseAll();

 private:
  struct Change {
    enum class Kind { Replace, Push, Pop } kind;
    Ref<Scene> scene;
    float fade = 0;
  };
  void applyChanges();
  void advanceFade(float dt);
  void enter(Scene* scene);
  void leave(Scene* scene);
  // A scene gone for good: its subtree's actions and timers are dropped so
  // that nothing pending keeps its nodes alive.
  void discard(Scene* scene);

  Scheduler& scheduler_;
  std::function<void()> runPosted_;
  std::vector<Ref<Scene>> stack_;
  std::vector<Change> changes_;
  Ref<Scene> outgoing_;
  float fadeLength_ = 0;
  double fadeElapsed_ = 0;
  bool paused_ = false, animating_ = true, ended_ = false, inputEnabled_ = true;
  Size frame_ = kDesignSize;
  float interval_ = 1.0f / 60.0f;
  std::uint64_t frames_ = 0;
  double totalTime_ = 0;
  DrawHook drawHook_;
};

}  // namespace engine
