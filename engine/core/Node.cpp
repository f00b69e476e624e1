/*
 * Keeps a tree of nodes in draw order, turns their placement into matrices, and hands actions and
 * timers to the engine's scheduler. A parent owns its children through counted refs, while the
 * link back up is a plain pointer that the tree code maintains. Inserting a child or changing its
 * depth only marks the list dirty; children() sorts it on the next read. Stopping an action or
 * timer sets a flag on its scheduler entry, which Scheduler::collect removes later. Detaching
 * takes the child off the list, runs the exit hooks if it was running, then stops the whole
 * subtree's entries.
 */
#include "engine/core/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {
std::uint64_t gArrivalCounter = 0;
}

Node::Node() = default;

// A child that something else still holds outlives this node, so its plain parent pointer must not
// be left dangling.
Node::~Node() {
  for (auto& child : children_) child->parent_ = nullptr;
}

std::string Node::className() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter; if it fails, the raw
  // type name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// --- hierarchy ---

void Node::insertChild(Node* child, int depth) {
  if (!child || child == this) return;
  // Moving a node goes through a full detach, which stops its subtree's actions and timers even
  // when the new parent is the old one.
  if (child->parent_) child->removeFromParent();
  child->parent_ = this;
  child->depth_ = depth;
  child->arrival_ = ++gArrivalCounter;
  children_.emplace_back(child);
  childrenDirty_ = true;
  // Joining a running parent fires onEnter at once; otherwise it waits until the parent starts
  // running.
  if (running_) child->setRunningRecursive(true);
}

void Node::addChild(Node* child, int depth) { insertChild(child, depth); }

void Node::addChild(Node* child, int depth, int tag) {
  if (!child) return;
  // Set before the insert, because onEnter may run during it and can then read the tag.
  child->setTag(tag);
  insertChild(child, depth);
}

void Node::addChild(Node* child, int depth, std::string_view name) {
  if (!child) return;
  child->setName(name);
  insertChild(child, depth);
}

void Node::detachChild(std::size_t index) {
  Ref<Node> child = children_[index];  // keep it alive through the cleanup
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  if (child->running_) child->setRunningRecursive(false);
  visitInDrawOrder(*child, [](Node& n) { n.cleanup(); });
  // Cleared last, so onExit can still reach the old parent, although that parent no longer lists
  // the child.
  child->parent_ = nullptr;
}

void Node::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void Node::removeChild(Node* child) {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) {
      detachChild(i);
      return;
    }
  }
}

void Node::removeAllChildren() {
  while (!children_.empty()) detachChild(children_.size() - 1);
}

void Node::sortChildrenIfNeeded() const {
  if (!childrenDirty_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
    if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
    return a->arrival_ < b->arrival_;
  });
  childrenDirty_ = false;
}

const std::vector<Ref<Node>>& Node::children() const {
  sortChildrenIfNeeded();
  return children_;
}

// Looks at direct children only, and with duplicate tags the first in draw order wins. The default
// tag is -1, so asking for -1 finds the first untagged child.
Node* Node::getChildByTag(int tag) const {
  for (const auto& c : children()) if (c->tag_ == tag) return c.get();
  return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
  for (const auto& c : children()) if (c->name_ == name) return c.get();
  return nullptr;
}

Node* Node::findByName(std::string_view name) {
  if (name_ == name) return this;
  for (const auto& c : children())
    if (Node* found = c->findByName(name)) return found;
  return nullptr;
}

// A fresh arrival number is taken even when the depth stays the same: of two children at depth 0
// with arrivals 5 and 8, calling this with 0 on the first moves it after the second.
void Node::setLocalDepth(int depth) {
  depth_ = depth;
  arrival_ = ++gArrivalCounter;
  if (parent_) parent_->childrenDirty_ = true;
}

// Parents enter before their children and exit after them. A node already in the requested state
// ends the descent there.
void Node::setRunningRecursive(bool running) {
  if (running_ == running) return;
  running_ = running;
  if (running) onEnter();
  for (auto& c : children()) c->setRunningRecursive(running);
  if (!running) onExit();
}

// --- transform ---

Affine Node::nodeToParentTransform() const {
  const float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;  // clockwise
  const float squash = std::cos(rotationX_ * std::numbers::pi_v<float> / 180.0f);
  const float cosR = std::cos(radians), sinR = std::sin(radians);
  const float sx = scaleX_, sy = scaleY_ * squash;
  const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  // p -> R * S * (p - pivot) + origin
  Affine m{cosR * sx, sinR * sx, -sinR * sy, cosR * sy, 0, 0};
  // With size 100 x 50, anchor 0.5, 0.5, position (200, 100) and no scaling or rotation, the pivot
  // is (50, 25) and the corner lands at (150, 75). When the anchor is ignored, adding the pivot to
  // the origin puts the corner at (200, 100) itself.
  const Vec2 origin = ignoreAnchorForPosition_ ? position_ + pivot : position_;
  const Vec2 shifted = m.apply(pivot * -1.0f);
  m.tx = shifted.x + origin.x;
  m.ty = shifted.y + origin.y;
  return m;
}

Affine Node::nodeToWorldTransform() const {
  Affine m = nodeToParentTransform();
  // Each ancestor is multiplied in on the left, so the node's own transform applies first and the
  // root's last.
  for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
  return m;
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().applyToRect({{0, 0}, contentSize_});
}

Rect Node::worldBoundingBox() const {
  return nodeToWorldTransform().applyToRect({{0, 0}, contentSize_});
}

// --- actions ---

Action* Node::runAction(std::unique_ptr<Action> action) {
  if (!action) return nullptr;
  return Engine::get().scheduler().addAction(*this, std::move(action));
}

// Only flags the entries: the scheduler may be in the middle of stepping one of them, so they must
// stay alive until collect.
void Node::stopAllActions() {
  for (SchedulerEntry* e : entries_) if (e->kind == SchedulerEntry::Kind::Action) e->stopped = true;
}

void Node::stopAction(Action* action) {
  for (SchedulerEntry* e : entries_) if (e->action.get() == action) e->stopped = true;
}

void Node::stopActionByTag(int tag) {
  for (SchedulerEntry* e : entries_) {
    if (e->kind == SchedulerEntry::Kind::Action && !e->stopped && e->action->tag() == tag) {
      e->stopped = true;
      return;
    }
  }
}

// Skips an action that has finished but is not yet collected, whereas runningActionCount still
// counts it.
Action* Node::getActionByTag(int tag) const {
  for (SchedulerEntry* e : entries_)
    if (e->kind == SchedulerEntry::Kind::Action && !e->stopped && !e->finished && e->action->tag() == tag)
      return e->action.get();
  return nullptr;
}

int Node::runningActionCount() const {
  int count = 0;
  for (SchedulerEntry* e : entries_) if (e->kind == SchedulerEntry::Kind::Action && !e->stopped) ++count;
  return count;
}

// --- timers ---

void Node::schedule(std::string_view key, TimerFn fn, float interval, unsigned repeat, float delay) {
  Engine::get().scheduler().addTimer(*this, key, std::move(fn), interval, repeat, delay);
}

void Node::scheduleOnce(std::string_view key, TimerFn fn, float delay) {
  // A delay of 0 fires in the next frame.
  Engine::get().scheduler().addTimer(*this, key, std::move(fn), 0, 0, delay);
}

void Node::unschedule(std::string_view key) {
  for (SchedulerEntry* e : entries_) if (e->kind == SchedulerEntry::Kind::Timer && e->key == key) e->stopped = true;
}

bool Node::isScheduled(std::string_view key) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const SchedulerEntry* e) {
    return e->kind == SchedulerEntry::Kind::Timer && !e->stopped && e->key == key;
  });
}

void Node::unscheduleAllTimers() {
  for (SchedulerEntry* e : entries_) if (e->kind == SchedulerEntry::Kind::Timer) e->stopped = true;
}

void Node::scheduleUpdate() { Engine::get().scheduler().addUpdate(*this); }

void Node::unscheduleUpdate() {
  for (SchedulerEntry* e : entries_) if (e->kind == SchedulerEntry::Kind::Update) e->stopped = true;
}

// Each entry holds a counted ref to its node, so a detached node can be destroyed only after these
// entries are flagged and collected.
void Node::cleanup() {
  for (SchedulerEntry* e : entries_) e->stopped = true;
}

// --- input ---

TouchListener& Node::addTouchListener(TouchListener listener) {
  // Held by shared_ptr so that the returned reference stays valid when the vector grows.
  touchListeners_.push_back(std::make_shared<TouchListener>(std::move(listener)));
  return *touchListeners_.back();
}

KeyListener& Node::addKeyListener(KeyListener listener) {
  keyListeners_.push_back(std::make_shared<KeyListener>(std::move(listener)));
  return *keyListeners_.back();
}

void Node::removeAllListeners() {
  touchListeners_.clear();
  keyListeners_.clear();
}

void visitInDrawOrder(Node& root, const std::function<void(Node&)>& fn) {
  const auto& kids = root.children();
  std::size_t i = 0;
  // Copy the refs: fn may change the tree.
  std::vector<Ref<Node>> snapshot(kids.begin(), kids.end());
  // The list is sorted by depth, so one index splits it: children at depths -1, 0 and 2 give the
  // -1 child, then the root, then 0 and 2.
  for (; i < snapshot.size() && snapshot[i]->localDepth() < 0; ++i) visitInDrawOrder(*snapshot[i], fn);
  fn(root);
  for (; i < snapshot.size(); ++i) visitInDrawOrder(*snapshot[i], fn);
}

}  // namespace engine
