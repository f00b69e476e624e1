/*
 * Delivers touches and keys to listeners in the running scene. touchBegan() walks the nodes from
 * front to back and stores the listeners that claimed the touch under its id; later moves, ends
 * and cancels go through deliver() to those claims alone, without searching the scene again. Keys
 * have no claims and are offered afresh each time.
 */
#include "engine/core/Input.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// Nodes of the running scene that have listeners, front-most first.
template <class Has>
std::vector<Ref<Node>> listenersFrontToBack(Scene* scene, Has has) {
  std::vector<Ref<Node>> nodes;
  if (!scene) return nodes;
  // The references keep the nodes alive while handlers run, even if one removes a node from the
  // scene.
  visitInDrawOrder(*scene, [&](Node& n) { if (has(n)) nodes.emplace_back(&n); });
  std::reverse(nodes.begin(), nodes.end());
  return nodes;
}

bool reachable(const Node& n) { return n.isRunning() && !n.isPaused(); }

}  // namespace

bool InputDispatcher::accepting() const { return director_.inputEnabled() && director_.runningScene(); }

void InputDispatcher::touchBegan(int id, Vec2 point) {
  if (!accepting()) return;
  ActiveTouch active;
  active.touch = {id, point, point, point};
  auto nodes = listenersFrontToBack(director_.runningScene(), [](Node& n) { return !n.touchListeners().empty(); });
  for (auto& node : nodes) {
    // Tested just before each node's turn, because an earlier handler may have paused or removed
    // it.
    if (!reachable(*node)) continue;
    bool swallowed = false;
    // Copy: a handler may add or remove listeners.
    auto listeners = node->touchListeners();
    for (auto& l : listeners) {
      if (!l->enabled || !l->began) continue;
      if (l->began(active.touch)) {
        active.claims.push_back({node, l});
        if (l->swallow) {
          swallowed = true;
          // Also skips the remaining listeners of this same node.
          break;
        }
      }
    }
    if (swallowed) break;
  }
  // A touch nobody claimed is not stored, so its later events find nothing. A reused id replaces
  // the earlier claims.
  if (!active.claims.empty()) claims_[id] = std::move(active);
}

template <class Fn>
void InputDispatcher::deliver(int id, Vec2 point, Fn&& pick, bool finish) {
  auto it = claims_.find(id);
  if (it == claims_.end()) return;
  // Handlers run on a local copy, since they may change claims_, for instance through cancelAll().
  ActiveTouch active = finish ? std::move(it->second) : it->second;
  if (finish) claims_.erase(it);
  active.touch.previousLocation = active.touch.location;
  active.touch.location = point;
  // Stored even while input is off, so the next event has the right previous point. After a move
  // to (20, 10) with input off, a move to (30, 10) reports (20, 10) as previous.
  if (!finish) claims_[id].touch = active.touch;
  // A touch that ends while input is off still loses its claims, but no handler hears of it.
  if (!accepting()) return;
  for (auto& claim : active.claims) {
    // Listeners are held weakly: one destroyed since the claim is skipped, and a locked one stays
    // alive through its handler.
    auto listener = claim.listener.lock();
    if (!listener || !reachable(*claim.node)) continue;
    const auto& handler = pick(*listener);
    if (handler) handler(active.touch);
  }
}

void InputDispatcher::touchMoved(int id, Vec2 point) {
  // The auto& return type hands back the stored handler itself rather than a copy of it.
  deliver(id, point, [](TouchListener& l) -> auto& { return l.moved; }, false);
}

void InputDispatcher::touchEnded(int id, Vec2 point) {
  deliver(id, point, [](TouchListener& l) -> auto& { return l.ended; }, true);
}

void InputDispatcher::touchCancelled(int id) {
  auto it = claims_.find(id);
  if (it == claims_.end()) return;
  // A cancel brings no point of its own, so the last known one is used.
  const Vec2 at = it->second.touch.location;
  deliver(id, at, [](TouchListener& l) -> auto& { return l.cancelled; }, true);
}

// Forgets the touches silently, without calling their cancelled handlers.
void InputDispatcher::cancelAll() { claims_.clear(); }

namespace {
template <class Pick>
void dispatchKey(Director& director, KeyCode code, Pick pick) {
  if (!director.inputEnabled()) return;
  auto nodes = listenersFrontToBack(director.runningScene(), [](Node& n) { return !n.keyListeners().empty(); });
  for (auto& node : nodes) {
    if (!reachable(*node)) continue;
    // Copied so that a handler may add or remove listeners. Keys cannot be swallowed: every
    // reachable node gets its turn.
    auto listeners = node->keyListeners();
    for (auto& l : listeners) {
      const auto& handler = pick(*l);
      if (l->enabled && handler) handler(code);
    }
  }
}
}  // namespace

void InputDispatcher::keyPressed(KeyCode code) {
  dispatchKey(director_, code, [](KeyListener& l) -> auto& { return l.pressed; });
}

void InputDispatcher::keyReleased(KeyCode code) {
  dispatchKey(director_, code, [](KeyListener& l) -> auto& { return l.released; });
}

}  // namespace engine
