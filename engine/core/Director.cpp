/*
 * Runs the game frame by frame and owns the stack of scenes. Requests to replace, push or pop a
 * scene go into a queue, and step() applies them after the scheduler and the posted functions have
 * run, so the scene is not swapped under them. During a fade the old scene lives in outgoing_,
 * outside the stack, and the queue stands still until it is gone.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/core/Scheduler.h"

namespace engine {

Director::Director(Scheduler& scheduler, std::function<void()> runPostedFunctions)
    : scheduler_(scheduler), runPosted_(std::move(runPostedFunctions)) {}

Director::~Director() { releaseAll(); }

void Director::enter(Scene* scene) { scene->setRunningRecursive(true); }
void Director::leave(Scene* scene) { scene->setRunningRecursive(false); }

void Director::discard(Scene* scene) {
  leave(scene);
  visitInDrawOrder(*scene, [](Node& n) { n.cleanup(); });
}

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  // With a scene already on the stack the call becomes a queued replacement, so only the very
  // first scene starts at once.
  if (!stack_.empty()) {
    replaceScene(scene);
    return;
  }
  stack_.emplace_back(scene);
  enter(scene);
}

void Director::replaceScene(Scene* scene) { replaceScene(scene, 0); }

void Director::replaceScene(Scene* scene, float fadeSeconds) {
  if (!scene) return;
  changes_.push_back({Change::Kind::Replace, Ref<Scene>(scene), std::max(0.0f, fadeSeconds)});
}

void Director::pushScene(Scene* scene) {
  if (!scene) return;
  changes_.push_back({Change::Kind::Push, Ref<Scene>(scene), 0});
}

void Director::popScene() { changes_.push_back({Change::Kind::Pop, {}, 0}); }

Scene* Director::runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

float Director::transitionProgress() const {
  // Without a fade the answer is 1, and the length check also keeps the division below from
  // dividing by zero.
  if (!outgoing_ || fadeLength_ <= 0) return 1.0f;
  return std::clamp(static_cast<float>(fadeElapsed_ / fadeLength_), 0.0f, 1.0f);
}

void Director::step(float dt) {
  if (!animating_) return;
  ++frames_;
  totalTime_ += dt;
  // Pausing holds back the scheduler alone: the frame count, total time, posted functions, fades
  // and scene changes go on.
  if (!paused_) scheduler_.step(dt);
  if (runPosted_) runPosted_();
  advanceFade(dt);
  applyChanges();
  if (drawHook_) drawHook_(*this);
  scheduler_.collect();
  ReleasePool::shared().drain();
}

void Director::advanceFade(float dt) {
  if (!outgoing_) return;
  fadeElapsed_ += dt;
  // The tolerance keeps rounding in the summed dt values from stretching a fade by one more frame.
  if (fadeElapsed_ + kTimeEpsilon < fadeLength_) return;
  discard(outgoing_.get());
  outgoing_ = {};
  // A screen may switch input off as it starts leaving; the end of the
  // fade is where it comes back.
  inputEnabled_ = true;
}

void Director::applyChanges() {
  // A change asked for during a fade waits until the fade is over.
  while (!changes_.empty() && !outgoing_) {
    // Moved out of the queue before it is applied, so a change queued meanwhile may reallocate the
    // vector without harm.
    Change change = std::move(changes_.front());
    changes_.erase(changes_.begin());
    switch (change.kind) {
      case Change::Kind::Replace: {
        // This reference keeps the old scene alive when the stack is cleared below.
        Ref<Scene> old = stack_.empty() ? Ref<Scene>{} : stack_.back();
        // Scenes pushed below go with the replaced one.
        for (std::size_t i = 0; i + 1 < stack_.size(); ++i) discard(stack_[i].get());
        stack_.clear();
        stack_.push_back(change.scene);
        if (change.fade > 0 && old) {
          // The old scene is not told to leave here; advanceFade() does that at the end. With A
          // and B stacked and C fading in over 0.5 s, A is discarded now, B becomes outgoing_ and
          // the stack holds only C.
          outgoing_ = old;
          fadeLength_ = change.fade;
          fadeElapsed_ = 0;
          enter(change.scene.get());
        } else {
          if (old) discard(old.get());
          enter(change.scene.get());
        }
        break;
      }
      case Change::Kind::Push:
        // The covered scene leaves but is not cleaned up, so a later pop can enter it again.
        if (!stack_.empty()) leave(stack_.back().get());
        stack_.push_back(change.scene);
        enter(change.scene.get());
        break;
      case Change::Kind::Pop:
        if (stack_.size() <= 1) {
          end();  // popping the last scene ends the game
          break;
        }
        discard(stack_.back().get());
        stack_.pop_back();
        enter(stack_.back().get());
        break;
    }
  }
}

void Director::releaseAll() {
  // Queued changes hold references to scenes too, so they must go as well.
  changes_.clear();
  if (outgoing_) leave(outgoing_.get());
  outgoing_ = {};
  for (auto& s : stack_) leave(s.get());
  for (auto& s : stack_) s->removeAllChildren();
  stack_.clear();
}

Vec2 Director::frameToDesign(Vec2 p) const {
  // A frame without a positive size counts as design-sized, which avoids dividing by zero. In a
  // 2048 x 1536 frame, pixel (512, 384) becomes (256, 576).
  const float w = frame_.width > 0 ? frame_.width : kDesignSize.width;
  const float h = frame_.height > 0 ? frame_.height : kDesignSize.height;
  return {p.x * kDesignSize.width / w, kDesignSize.height - p.y * kDesignSize.height / h};
}

Vec2 Director::designToFrame(Vec2 p) const {
  return {p.x * frame_.width / kDesignSize.width, (kDesignSize.height - p.y) * frame_.height / kDesignSize.height};
}

}  // namespace engine
