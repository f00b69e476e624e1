#pragma once
// A skeleton animation node: tracks of timed animations and coloured slots,
// read from NAME.json and NAME.atlas (SkeletonData).
//
// Time: the node steps its tracks in its own per-frame update, so it runs
// only while the node is in the running scene and unpaused and the director
// is not paused. An animation set or added during a frame takes its first
// step in the next frame, as actions do; each step adds that frame's dt.
//
// Track rules:
// - setAnimation replaces what plays on the track and drops its queue.
// - A non-looping animation ends when its time reaches its duration (within
//   kTimeEpsilon): the track then holds its last pose and still reports the
//   animation, marked ended. A looping one never ends.
// - addAnimation queues an animation behind the last one on the track. It
//   starts `delay` seconds after the one before it ends: after a
//   non-looping animation, once its whole duration has played; after a
//   looping one, at the end of the loop pass that is playing when it becomes
//   next in line (a looping animation plays on during the delay). Time left
//   over in the frame of the switch is carried into the new animation. On an
//   empty track the queued animation starts after `delay` seconds.
// - A missing animation or slot is ignored (the call answers false).
//
// Slot colours (alpha included) read back as set; setToSetupPose puts every
// slot back to the colour the file gives it (white and opaque by default).
// Animations never change them: an animation's colour keys multiply with
// them when drawing.
//
// Mixing: when an animation takes over a track from one that has started
// (set over it, or following it from the queue) and the file gives the
// pair a mix time, the pose blends from the old animation (still running
// on) to the new one over that time. Only the drawing mixes: the track's
// state, its timing and its listeners are the new animation's at once.
//
// The pose (SkeletonPose) is computed on demand, at most once per change:
// the renderer asks for it only for figures it draws. Tracks apply in
// increasing number, so a higher track's keyed channels win over a lower's.
//
// Listeners, optional: `complete` after each finished pass of an animation
// (every loop of a looping one), `end` when an animation stops being the
// track's current one (replaced, followed by a queued one, or cleared).
// They are called after the change, from inside the node's update or the
// call that caused the change.
//
// The content size is the file's bounds (0 x 0 when it gives none), anchored
// at the bottom centre: a figure stands on its position.
//
// A missing skeleton file gives an empty skeleton (no slots, no animations);
// the name is reported once to the missing-asset log.
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/SkeletonData.h"
#include "engine/content/SkeletonPose.h"
#include "engine/core/Node.h"

namespace engine {

struct SkeletonTrackState {
  int track = 0;
  std::string animation;
  bool loop = false;
  bool ended = false;    // a non-looping animation that has played out
  float trackTime = 0;   // seconds since it started (negative while delayed)
  float animationTime = 0;  // position inside the animation: within a loop pass, clamped at the end
  float duration = 0;
  int passes = 0;        // finished passes (loops) so far
  std::size_t queued = 0;  // animations waiting behind it
};

class SkeletonNode : public Node {
 public:
  static SkeletonNode* create(const std::string& jsonFile, const std::string& atlasFile, float loadScale = 1.0f);
  SkeletonNode();

  bool loaded() const { return static_cast<bool>(data_); }
  const std::string& file() const { return file_; }
  const SkeletonData* data() const { return data_.get(); }

  // --- animations ---
  bool hasAnimation(std::string_view name) const;
  // Duration from the file; 0 for a missing animation.
  float animationDuration(std::string_view name) const;
  bool setAnimation(int track, const std::string& name, bool loop);
  bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
  void clearTracks();
  void clearTrack(int track);
  // What plays on a track, or nothing for an empty track.
  std::optional<SkeletonTrackState> trackState(int track) const;
  // Name on the track, "" when empty.
  std::string currentAnimation(int track) const;
  std::vector<int> activeTracks() const;
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  // Seconds left of a mix into the animation on the track (0 when none).
  float mixRemaining(int track) const;
  float timeScale() const { return timeScale_; }

  // --- slots ---
  bool hasSlot(std::string_view slot) const;
  bool setSlotColor(std::string_view slot, ColorF color);
  bool setSlotAlpha(std::string_view slot, float alpha);
  std::optional<ColorF> slotColor(std::string_view slot) const;
  // The colour of the slot at `index` in the file's order (no look-up).
  const ColorF& slotColorAt(std::size_t index) const { return slotColors_[index]; }
  // Slots with alpha > 0, in the file's order.
  std::vector<std::string> visibleSlots() const;
  void setToSetupPose();
  void setSlotsToSetupPose() { setToSetupPose(); }

  // --- pose ---
  // The pose of the tracks as they stand, computed when something changed.
  const SkeletonPose& pose();
  // Skeleton space (origin at the feet, load scale) to the node's space.
  Affine skeletonToNode() const;

  // --- listeners ---
  using CompleteListener = std::function<void(int track, const std::string& animation, int passes)>;
  using EndListener = std::function<void(int track, const std::string& animation)>;
  void setCompleteListener(CompleteListener fn) { onComplete_ = std::move(fn); }
  void setEndListener(EndListener fn) { onEnd_ = std::move(fn); }

  void update(float dt) override;
  void onEnter() override;

  void describe(std::ostream& out) const;

 private:
  struct Entry {
    std::string name;
    float duration = 0;
    bool loop = false;
    float delay = 0;
    // Seconds in double: a long-running loop sums thousands of frame steps,
    // and float rounding would soon outgrow the timing tolerance.
    double time = 0;
    double switchAt = 0;  // for the next in line: the current's time at which it starts
    int passes = 0;
    bool ended = false;
    std::uint64_t setInFrame = 0;
  };
  struct Track {
    std::optional<Entry> current;
    std::deque<Entry> queue;
    std::optional<Entry> mixingFrom;  // the animation the current one takes over from
    double mixElapsed = 0;
    double mixDuration = 0;
  };
  struct Event {
    enum class Kind { Complete, End } kind;
    int track;
    std::string animation;
    int passes;
  };

  Entry makeEntry(const std::string& name, bool loop, float delay) const;
  static double startPointAfter(const Entry& current, float delay);
  void advanceTrack(int index, Track& track, float dt, std::vector<Event>& events);
  void countPasses(int index, Entry& entry, double upTo, std::vector<Event>& events);
  void deliver(std::vector<Event>& events);
  void startMix(Track& track, const Entry& outgoing, const std::string& incoming, double elapsed) const;
  static void advanceMix(Track& track, double seconds);
  void applyEntry(SkeletonPose& pose, const Entry& entry) const;

  std::string file_;
  std::shared_ptr<const SkeletonData> data_;
  std::vector<ColorF> slotColors_;
  std::map<int, Track> tracks_;
  float timeScale_ = 1;
  float loadScale_ = 1;
  SkeletonPose pose_;
  SkeletonPose mixScratch_;
  bool poseDirty_ = true;
  CompleteListener onComplete_;
  EndListener onEnd_;
};

}  // namespace engine
