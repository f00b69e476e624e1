#pragma once
// One ordered list of everything that steps with time: actions, timers and
// per-frame updates. Within a frame they step in the order they were run,
// scheduled or switched on, whatever their kind; something added during a
// step takes its first step in the next frame. A thing whose node is paused
// or not part of the running scene is held (not dropped) until it is again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class Action;

// Timing tolerance: 60 steps of 1/60 s make 1.0 s. Times are summed in
// double; a point inside a compound (its time fraction is a float) is
// compared with a tolerance that grows with its size.
inline constexpr float kTimeEpsilon = 1e-6f;
inline float timeTolerance(float at) { return at > 1.0f ? kTimeEpsilon * at : kTimeEpsilon; }

struct SchedulerEntry {
  enum class Kind { Action, Timer, Update };
  Kind kind = Kind::Action;
  Ref<Node> target;
  bool stopped = false;   // dropped; skipped, removed at the end of the step
  bool finished = false;  // an action that ended; counted until removed

  std::unique_ptr<Action> action;

  std::string key;
  Node::TimerFn fn;
  float interval = 0, delay = 0;
  double elapsed = 0;
  unsigned repeatsLeft = 0;
  bool forever = false;
  bool firedOnce = false;
};

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  Action* addAction(Node& target, std::unique_ptr<Action> action);
  void addTimer(Node& target, std::string_view key, Node::TimerFn fn, float interval, unsigned repeat,
                float delay);
  void addUpdate(Node& target);

  void step(float dt);
  // Removes dropped and finished entries; run at the end of every frame.
  void collect();
  // Drops every entry (engine shutdown).
  void clear();

  std::size_t size() const { return entries_.size(); }

 private:
  void stepTimer(SchedulerEntry& e, float dt);
  SchedulerEntry& append(Node& target, SchedulerEntry::Kind kind);

  std::vector<std::unique_ptr<SchedulerEntry>> entries_;
  bool stepping_ = false;
};

}  // namespace engine
