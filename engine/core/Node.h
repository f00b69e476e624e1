#pragma once
// The scene-graph node: transform, depth order, state the game reads back,
// and the entry points to actions, timers and input listeners.
//
// Transform rules: `position` is where the anchor point sits in the parent's
// space (layers and scenes instead put their bottom-left corner there, but
// still scale and rotate about the anchor). Scale may be negative (mirror),
// rotation is in degrees clockwise, and the rotation about the x axis squashes
// the node vertically by its cosine.
//
// Draw order: children in increasing depth, equal depths in the order they
// arrived; a node is drawn after its children of negative depth and before
// the others. Changing a child's depth makes it the last among its new equals.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
struct SchedulerEntry;
struct TouchListener;
struct KeyListener;

inline constexpr unsigned kRepeatForever = 0xffffffffu;

class Node : public RefCounted {
 public:
  static Node* create() { return make<Node>(); }
  Node();
  ~Node() override;

  // Class name without namespace, for dumps and the headless host.
  std::string className() const;

  // --- hierarchy ---
  void addChild(Node* child, int depth = 0);
  void addChild(Node* child, int depth, int tag);
  void addChild(Node* child, int depth, std::string_view name);
  // Detaching stops the subtree's actions and timers (cleanup, always).
  void removeFromParent();
  void removeChild(Node* child);
  void removeAllChildren();
  Node* parent() const { return parent_; }
  // Children in draw order.
  const std::vector<Ref<Node>>& children() const;
  std::size_t childCount() const { return children_.size(); }
  Node* getChildByTag(int tag) const;
  Node* getChildByName(std::string_view name) const;
  // Depth-first search of the subtree (this node included), in draw order.
  Node* findByName(std::string_view name);
  void setLocalDepth(int depth);
  int localDepth() const { return depth_; }
  std::uint64_t arrivalOrder() const { return arrival_; }

  // --- transform and appearance ---
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  Vec2 position() const { return position_; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 anchorPoint() const { return anchor_; }
  virtual void setContentSize(Size s) { contentSize_ = s; }
  Size contentSize() const { return contentSize_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float scale() const { return scaleX_; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  float rotation() const { return rotation_; }
  void setRotationX(float degrees) { rotationX_ = degrees; }
  float rotationX() const { return rotationX_; }
  void setIgnoreAnchorForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }
  bool ignoresAnchorForPosition() const { return ignoreAnchorForPosition_; }
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
  std::uint8_t opacity() const { return opacity_; }
  virtual void setColor(Color3 c) { color_ = c; }
  Color3 color() const { return color_; }
  void setTag(int t) { tag_ = t; }
  int tag() const { return tag_; }
  void setName(std::string_view n) { name_ = n; }
  const std::string& name() const { return name_; }

  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }
  Vec2 convertToWorldSpace(Vec2 localPoint) const { return nodeToWorldTransform().apply(localPoint); }
  // The content rectangle carried into the parent's space; ignores
  // visibility and opacity.
  Rect boundingBox() const;
  // The same box in world (design) coordinates.
  Rect worldBoundingBox() const;

  // --- actions (engine/core/Action.h) ---
  Action* runAction(std::unique_ptr<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  // Actions run and not yet finished; a finished one still counts until the
  // end of the step in which it ended.
  int runningActionCount() const;

  // --- timers ---
  using TimerFn = std::function<void(float)>;
  // First call after `delay` (or `interval` when delay is 0), then every
  // `interval`, `repeat` more times (kRepeatForever for ever). Scheduling a
  // key already scheduled replaces it and moves it to the end of the order.
  void schedule(std::string_view key, TimerFn fn, float interval, unsigned repeat = kRepeatForever,
                float delay = 0);
  void scheduleOnce(std::string_view key, TimerFn fn, float delay);
  void unschedule(std::string_view key);
  bool isScheduled(std::string_view key) const;
  void unscheduleAllTimers();
  // Per-frame update(dt), in the step order of when it was switched on.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*dt*/) {}
  // Stops actions, timers and update of this node only.
  void cleanup();

  // --- pause of this node alone: actions, timers, update, touch listeners ---
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  // Part of the running scene (or of either scene during a fade).
  bool isRunning() const { return running_; }

  // --- input (engine/core/Input.h) ---
  TouchListener& addTouchListener(TouchListener listener);
  KeyListener& addKeyListener(KeyListener listener);
  void removeAllListeners();
  const std::vector<std::shared_ptr<TouchListener>>& touchListeners() const { return touchListeners_; }
  const std::vector<std::shared_ptr<KeyListener>>& keyListeners() const { return keyListeners_; }

  // Hooks for subclasses; call the base when overriding.
  virtual void onEnter() {}
  virtual void onExit() {}

  // Engine internals.
  void setRunningRecursive(bool running);
  std::vector<SchedulerEntry*>& schedulerEntries() { return entries_; }

 private:
  void insertChild(Node* child, int depth);
  void detachChild(std::size_t index);
  void sortChildrenIfNeeded() const;

  Node* parent_ = nullptr;
  mutable std::vector<Ref<Node>> children_;
  mutable bool childrenDirty_ = false;
  int depth_ = 0;
  std::uint64_t arrival_ = 0;

  Vec2 position_{};
  Vec2 anchor_{0, 0};
  Size contentSize_{};
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, rotationX_ = 0;
  bool ignoreAnchorForPosition_ = false;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  Color3 color_{};
  int tag_ = -1;
  std::string name_;

  bool paused_ = false;
  bool running_ = false;
  std::vector<SchedulerEntry*> entries_;
  std::vector<std::shared_ptr<TouchListener>> touchListeners_;
  std::vector<std::shared_ptr<KeyListener>> keyListeners_;
};

// Visits a subtree in draw order (back to front).
void visitInDrawOrder(Node& root, const std::function<void(Node&)>& fn);

}  // namespace engine
