/*
 * Steps actions, timers and updates from one list in the order they were added. The scheduler owns
 * the entries, and each target node keeps plain pointers to its own, through which it flags them
 * as stopped. A step skips flagged entries but leaves them in place; collect must run afterwards
 * to unlink and destroy them.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Action.h"

namespace engine {

Scheduler::~Scheduler() { clear(); }

SchedulerEntry& Scheduler::append(Node& target, SchedulerEntry::Kind kind) {
  auto entry = std::make_unique<SchedulerEntry>();
  entry->kind = kind;
  entry->target = &target;
  target.schedulerEntries().push_back(entry.get());
  entries_.push_back(std::move(entry));
  return *entries_.back();
}

Action* Scheduler::addAction(Node& target, std::unique_ptr<Action> action) {
  SchedulerEntry& e = append(target, SchedulerEntry::Kind::Action);
  e.action = std::move(action);
  // The action receives the address of the entry's stopped flag, which stays put because the entry
  // is on the heap.
  e.action->start(&target, &e.stopped);
  return e.action.get();
}

void Scheduler::addTimer(Node& target, std::string_view key, Node::TimerFn fn, float interval,
                         unsigned repeat, float delay) {
  for (SchedulerEntry* old : target.schedulerEntries())
    if (old->kind == SchedulerEntry::Kind::Timer && !old->stopped && old->key == key) old->stopped = true;
  SchedulerEntry& e = append(target, SchedulerEntry::Kind::Timer);
  e.key = key;
  e.fn = std::move(fn);
  e.interval = std::max(0.0f, interval);
  e.delay = std::max(0.0f, delay);
  e.forever = repeat == kRepeatForever;
  e.repeatsLeft = e.forever ? 0 : repeat;
}

void Scheduler::addUpdate(Node& target) {
  for (SchedulerEntry* old : target.schedulerEntries())
    if (old->kind == SchedulerEntry::Kind::Update && !old->stopped) return;
  append(target, SchedulerEntry::Kind::Update);
}

void Scheduler::step(float dt) {
  stepping_ = true;
  // Looping by index survives growth of the vector when a callback adds entries.
  const std::size_t count = entries_.size();  // later additions wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    SchedulerEntry& e = *entries_[i];
    if (e.stopped || e.finished) continue;
    Node& node = *e.target;
    if (!node.isRunning() || node.isPaused()) continue;
    switch (e.kind) {
      case SchedulerEntry::Kind::Action:
        e.action->step(dt);
        if (!e.stopped && e.action->isDone()) e.finished = true;
        break;
      case SchedulerEntry::Kind::Timer:
        stepTimer(e, dt);
        break;
      case SchedulerEntry::Kind::Update:
        node.update(dt);
        break;
    }
  }
  stepping_ = false;
}

void Scheduler::stepTimer(SchedulerEntry& e, float dt) {
  e.elapsed += dt;
  // A long frame may owe several calls; a zero interval means once a frame.
  for (int guard = 0; guard < 1000 && !e.stopped; ++guard) {
    // The delay replaces only the first wait. With interval 0.2 and no delay, a 0.5 s frame fires
    // twice and carries about 0.1 over.
    const float due = e.firedOnce ? e.interval : (e.delay > 0 ? e.delay : e.interval);
    if (e.elapsed + kTimeEpsilon < due) break;
    e.elapsed = std::max(0.0, e.elapsed - due);
    e.firedOnce = true;
    const bool last = !e.forever && e.repeatsLeft == 0;
    // The first call is not counted as a repeat: repeat 2 goes 2, 1, 0 and makes three calls.
    if (!e.forever && !last) --e.repeatsLeft;
    // Flagged before the call, so the callback can schedule the same key again without its new
    // timer being dropped.
    if (last) e.stopped = true;
    e.fn(dt);
    if (e.interval <= 0) break;
  }
}

void Scheduler::collect() {
  // During a step the running entry is still referenced, so removal waits for a later call.
  if (stepping_) return;
  auto dead = [](const std::unique_ptr<SchedulerEntry>& e) { return e->stopped || e->finished; };
  if (std::none_of(entries_.begin(), entries_.end(), dead)) return;
  std::vector<std::unique_ptr<SchedulerEntry>> keep;
  keep.reserve(entries_.size());
  std::vector<std::unique_ptr<SchedulerEntry>> drop;
  for (auto& e : entries_) (dead(e) ? drop : keep).push_back(std::move(e));
  entries_.swap(keep);
  for (auto& e : drop) {
    // Unlinked from the node while the entry still exists, as destroying it may drop the last ref
    // to that node.
    auto& list = e->target->schedulerEntries();
    list.erase(std::remove(list.begin(), list.end(), e.get()), list.end());
  }
  drop.clear();  // releases targets; the release pool settles them
}

void Scheduler::clear() {
  for (auto& e : entries_) e->stopped = true;
  collect();
}

}  // namespace engine
