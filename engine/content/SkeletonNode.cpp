/*
 * Plays skeleton animations on numbered tracks and turns them into a pose on demand. Each track
 * holds a current entry, a queue, and during a mix a copy of the outgoing entry. update() moves
 * the times, switches to queued entries and marks the pose stale; pose() rebuilds it when next
 * asked. Events are collected while tracks change and delivered afterwards, so listeners may call
 * back into the node. Slot colours set by the game are kept apart from the pose.
 */
#include "engine/content/SkeletonNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "engine/content/SkeletonDataCache.h"
#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

constexpr std::uint64_t kNotThisFrame = std::numeric_limits<std::uint64_t>::max();
constexpr int kMaxSwitchesPerStep = 1000;  // zero-length queues cannot spin for ever

std::uint64_t currentFrame() { return Engine::get().director().frameCount(); }

}  // namespace

// A figure stands on its position: bottom centre.
SkeletonNode::SkeletonNode() { setAnchorPoint({0.5f, 0.0f}); }

SkeletonNode* SkeletonNode::create(const std::string& jsonFile, const std::string& atlasFile, float loadScale) {
  auto* node = make<SkeletonNode>();
  node->file_ = jsonFile;
  node->loadScale_ = loadScale;
  // The node is returned even when loading fails, with data_ null, so the methods that read it
  // have to check first.
  node->data_ = Engine::get().component<SkeletonDataCache>().load(jsonFile, atlasFile);
  if (node->data_) {
    const Size b = node->data_->bounds;
    node->setContentSize({b.width * loadScale, b.height * loadScale});
    node->setToSetupPose();
  }
  return node;
}

void SkeletonNode::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

// --- animations ---

bool SkeletonNode::hasAnimation(std::string_view name) const {
  return data_ && data_->findAnimation(name) != nullptr;
}

float SkeletonNode::animationDuration(std::string_view name) const {
  const SkeletonAnimationData* a = data_ ? data_->findAnimation(name) : nullptr;
  return a ? a->duration : 0.0f;
}

SkeletonNode::Entry SkeletonNode::makeEntry(const std::string& name, bool loop, float delay) const {
  Entry e;
  e.name = name;
  e.duration = animationDuration(name);
  e.loop = loop;
  e.delay = std::max(0.0f, delay);
  // advanceTrack() skips an entry in the frame that set it, so a new animation shows its first
  // moment before time moves on.
  e.setInFrame = currentFrame();
  return e;
}

// Gives the point on the current entry's own clock where the next one takes over. A loop finishes
// its pass: duration 2 at time 3 with delay 0.5 gives 4.5. A single run waits for its end, or
// starts from now if that has passed: duration 2 at time 5 gives 5.5. A loop of zero length counts
// from now.
double SkeletonNode::startPointAfter(const Entry& current, float delay) {
  const double d = current.duration;
  if (current.loop && d > 0) {
    // The tolerance treats a time just short of a pass's end as having reached it, so the switch
    // is then set for the end of the following pass.
    const double passes = std::floor((std::max(0.0, current.time) + kTimeEpsilon) / d);
    return d * (passes + 1) + delay;
  }
  if (!current.loop) return std::max(d, current.time) + delay;
  return current.time + delay;
}

bool SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
  if (!hasAnimation(name)) return false;
  // Indexing creates the track, so the name is checked first and an unknown one leaves no empty
  // track behind.
  Track& t = tracks_[track];
  std::vector<Event> events;
  if (t.current) {
    events.push_back({Event::Kind::End, track, t.current->name, t.current->passes});
    // Has to run before t.current is replaced, as it copies the outgoing entry.
    startMix(t, *t.current, name, 0);
  }
  t.queue.clear();
  t.current = makeEntry(name, loop, 0);
  poseDirty_ = true;
  // Delivered last, because a listener may clear this track and leave t dangling; nothing may use
  // t after this.
  deliver(events);
  return true;
}

bool SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
  if (!hasAnimation(name)) return false;
  Track& t = tracks_[track];
  Entry e = makeEntry(name, loop, delay);
  poseDirty_ = true;
  if (!t.current) {
    // A delay on an empty track is a negative start time: 0.5 seconds begin at -0.5 and the
    // animation starts at 0.
    e.time = -static_cast<double>(e.delay);
    t.current = std::move(e);
  } else {
    // Only the front of the queue has a valid switchAt. Later entries get theirs in advanceTrack()
    // once the entry before them is current and its clock is known.
    if (t.queue.empty()) e.switchAt = startPointAfter(*t.current, e.delay);
    t.queue.push_back(std::move(e));
  }
  return true;
}

void SkeletonNode::clearTracks() {
  std::vector<Event> events;
  for (const auto& [index, t] : tracks_)
    if (t.current) events.push_back({Event::Kind::End, index, t.current->name, t.current->passes});
  tracks_.clear();
  poseDirty_ = true;
  deliver(events);
}

void SkeletonNode::clearTrack(int track) {
  auto it = tracks_.find(track);
  if (it == tracks_.end()) return;
  std::vector<Event> events;
  if (it->second.current) events.push_back({Event::Kind::End, track, it->second.current->name, it->second.current->passes});
  tracks_.erase(it);
  poseDirty_ = true;
  deliver(events);
}

std::optional<SkeletonTrackState> SkeletonNode::trackState(int track) const {
  auto it = tracks_.find(track);
  if (it == tracks_.end() || !it->second.current) return std::nullopt;
  const Entry& e = *it->second.current;
  SkeletonTrackState s;
  s.track = track;
  s.animation = e.name;
  s.loop = e.loop;
  s.ended = e.ended;
  s.trackTime = static_cast<float>(e.time);
  s.duration = e.duration;
  s.passes = e.passes;
  s.queued = it->second.queue.size();
  const double t = std::max(0.0, e.time);
  // For duration 2 at track time 5, a loop reports 1 and a single run stays at 2. A start delay
  // reports 0.
  if (e.loop) s.animationTime = e.duration > 0 ? static_cast<float>(std::fmod(t, static_cast<double>(e.duration))) : 0;
  else s.animationTime = static_cast<float>(std::min(t, static_cast<double>(e.duration)));
  return s;
}

std::string SkeletonNode::currentAnimation(int track) const {
  auto state = trackState(track);
  return state ? state->animation : std::string();
}

std::vector<int> SkeletonNode::activeTracks() const {
  std::vector<int> out;
  for (const auto& [index, t] : tracks_) if (t.current) out.push_back(index);
  return out;
}

// Emits a Complete event for each pass finished by upTo. The limit is passed in because a switch
// can lie before the entry's current time, and passes after it must not count.
void SkeletonNode::countPasses(int index, Entry& e, double upTo, std::vector<Event>& events) {
  if (upTo + kTimeEpsilon < 0) return;  // still in its starting delay
  if (!e.loop) {
    if (!e.ended && upTo + kTimeEpsilon >= e.duration) {
      e.ended = true;
      e.passes = 1;
      events.push_back({Event::Kind::Complete, index, e.name, e.passes});
    }
    return;
  }
  if (e.duration <= 0) return;  // a zero-length loop has no passes to count
  // With duration 0.5 and upTo 1.6 the total is 3; if one pass was already reported, events for 2
  // and 3 follow.
  const int total = static_cast<int>(std::floor((upTo + kTimeEpsilon) / static_cast<double>(e.duration)));
  for (int guard = 0; e.passes < total && guard < kMaxSwitchesPerStep; ++guard)
    events.push_back({Event::Kind::Complete, index, e.name, ++e.passes});
  // When the guard cut the loop short, this skips the remaining passes so they are not reported in
  // later steps.
  e.passes = std::max(e.passes, total);
}

void SkeletonNode::startMix(Track& track, const Entry& outgoing, const std::string& incoming, double elapsed) const {
  const double mix = data_ ? data_->mixDuration(outgoing.name, incoming) : 0;
  // An animation still in its starting delay has shown nothing to mix from.
  if (mix <= 0 || outgoing.time < 0 || elapsed >= mix) {
    track.mixingFrom.reset();
    return;
  }
  // Copies the entry alone, so a mix that interrupts another drops the older animation from the
  // blend.
  track.mixingFrom = outgoing;
  track.mixElapsed = elapsed;
  track.mixDuration = mix;
}

void SkeletonNode::advanceMix(Track& track, double seconds) {
  if (!track.mixingFrom) return;
  // The outgoing animation keeps playing while it fades.
  track.mixingFrom->time += seconds;
  track.mixElapsed += seconds;
  if (track.mixElapsed + kTimeEpsilon >= track.mixDuration) track.mixingFrom.reset();
}

float SkeletonNode::mixRemaining(int track) const {
  auto it = tracks_.find(track);
  if (it == tracks_.end() || !it->second.mixingFrom) return 0;
  return static_cast<float>(it->second.mixDuration - it->second.mixElapsed);
}

void SkeletonNode::advanceTrack(int index, Track& track, float dt, std::vector<Event>& events) {
  if (!track.current || track.current->setInFrame == currentFrame()) return;
  const double step = static_cast<double>(dt) * timeScale_;
  track.current->time += step;
  // Must precede the switches below: a mix started there already includes its share of this step.
  advanceMix(track, step);
  // One long step can pass through several queued entries, each handled by one turn of this loop.
  for (int guard = 0; guard < kMaxSwitchesPerStep; ++guard) {
    Entry& current = *track.current;
    if (track.queue.empty() || current.time + kTimeEpsilon < track.queue.front().switchAt) {
      countPasses(index, current, current.time, events);
      return;
    }
    const double switchAt = track.queue.front().switchAt;
    countPasses(index, current, switchAt, events);
    events.push_back({Event::Kind::End, index, current.name, current.passes});
    Entry next = std::move(track.queue.front());
    track.queue.pop_front();
    // Carries the overshoot over so no time is lost: a switch at 2 reached at time 2.1 starts the
    // next entry at 0.1.
    next.time = std::max(0.0, current.time - switchAt);
    next.setInFrame = kNotThisFrame;
    // current refers to the entry that the next line overwrites, so the mix has to copy it first.
    startMix(track, current, next.name, next.time);
    track.current = std::move(next);
    if (!track.queue.empty())
      track.queue.front().switchAt = startPointAfter(*track.current, track.queue.front().delay);
  }
}

void SkeletonNode::update(float dt) {
  if (!tracks_.empty()) poseDirty_ = true;
  std::vector<Event> events;
  for (auto& [index, track] : tracks_) advanceTrack(index, track, dt, events);
  // Called after the loop, since a listener that changes tracks_ would invalidate the iteration.
  deliver(events);
}

void SkeletonNode::deliver(std::vector<Event>& events) {
  if (events.empty()) return;
  // Copies: a listener may replace the listeners or change the tracks.
  const CompleteListener complete = onComplete_;
  const EndListener end = onEnd_;
  for (const Event& e : events) {
    if (e.kind == Event::Kind::Complete && complete) complete(e.track, e.animation, e.passes);
    if (e.kind == Event::Kind::End && end) end(e.track, e.animation);
  }
}

// --- slots ---

bool SkeletonNode::hasSlot(std::string_view slot) const { return data_ && data_->findSlot(slot) >= 0; }

bool SkeletonNode::setSlotColor(std::string_view slot, ColorF color) {
  const int i = data_ ? data_->findSlot(slot) : -1;
  if (i < 0) return false;
  slotColors_[static_cast<std::size_t>(i)] = color;
  return true;
}

bool SkeletonNode::setSlotAlpha(std::string_view slot, float alpha) {
  auto color = slotColor(slot);
  if (!color) return false;
  color->a = alpha;
  return setSlotColor(slot, *color);
}

std::optional<ColorF> SkeletonNode::slotColor(std::string_view slot) const {
  const int i = data_ ? data_->findSlot(slot) : -1;
  if (i < 0) return std::nullopt;
  return slotColors_[static_cast<std::size_t>(i)];
}

// Judges by the set alpha alone; a slot without an attachment, or one faded by an animation, is
// still listed.
std::vector<std::string> SkeletonNode::visibleSlots() const {
  std::vector<std::string> out;
  if (!data_) return out;
  for (std::size_t i = 0; i < slotColors_.size(); ++i)
    if (slotColors_[i].a > 0) out.push_back(data_->slots[i].name);
  return out;
}

// Resets slot colours only; tracks play on. It also sizes slotColors_ to match the slots, which
// the colour methods rely on when indexing.
void SkeletonNode::setToSetupPose() {
  slotColors_.clear();
  if (!data_) return;
  for (const SkeletonSlotData& s : data_->slots) slotColors_.push_back(s.setupColor);
}

// --- pose ---

void SkeletonNode::applyEntry(SkeletonPose& pose, const Entry& e) const {
  // data_ is used unchecked here; pose() has returned already when it is null.
  const SkeletonAnimationData* animation = data_->findAnimation(e.name);
  if (!animation || e.time + kTimeEpsilon < 0) return;  // not started: nothing to show yet
  const double t = std::max(0.0, e.time), d = e.duration;
  // A loop wraps, so its exact end shows the start again, while a single run holds its last
  // moment.
  const double at = e.loop ? (d > 0 ? std::fmod(t, d) : 0) : std::min(t, d);
  pose.apply(*data_, *animation, static_cast<float>(at));
}

// Starts from the setup pose and applies the tracks in turn, each on top of what the earlier ones
// left. With nothing stale it returns the stored pose.
const SkeletonPose& SkeletonNode::pose() {
  if (!poseDirty_ || !data_) return pose_;
  poseDirty_ = false;
  pose_.setToSetup(*data_);
  for (const auto& [index, track] : tracks_) {
    if (!track.current) continue;
    if (!track.mixingFrom) {
      applyEntry(pose_, *track.current);
      continue;
    }
    // Both animations start from the same pose, one in each buffer, and are then blended: 0.05
    // seconds into a mix of 0.2 lies a quarter of the way to the incoming one.
    mixScratch_ = pose_;
    applyEntry(pose_, *track.mixingFrom);
    applyEntry(mixScratch_, *track.current);
    pose_.blendTowards(mixScratch_, static_cast<float>(track.mixElapsed / track.mixDuration));
  }
  // World transforms depend on the final local values, so they are computed once after the last
  // track.
  pose_.computeWorld(*data_);
  return pose_;
}

Affine SkeletonNode::skeletonToNode() const {
  // Scales and moves the skeleton's origin to the bottom middle of the content: bounds 100 wide at
  // load scale 0.5 put it at x = 25.
  return {loadScale_, 0, 0, loadScale_, contentSize().width / 2, 0};
}

void SkeletonNode::describe(std::ostream& out) const {
  out << "  skeleton \"" << file_ << "\"" << (data_ ? "" : " (missing)") << "\n";
  for (const auto& [index, t] : tracks_) {
    const auto s = trackState(index);
    if (!s) continue;
    out << "  track " << index << ": " << s->animation << (s->loop ? " loop" : " once") << " time=" << s->trackTime;
    if (s->ended) out << " ended";
    if (s->queued) out << " queued=" << s->queued;
    out << "\n";
  }
  out << "  slots shown:";
  for (const std::string& name : visibleSlots()) out << " " << name;
  out << "\n";
}

}  // namespace engine
