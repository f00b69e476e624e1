#pragma once
// Touches and keys.
//
// A touch is offered to the touch listeners of the running scene front-most
// first (reverse draw order). A listener whose `began` answers true claims
// the touch and then gets its moves and its end; a swallowing listener that
// claims it hides it from every listener behind. Listeners of paused nodes,
// and every listener while input is off (during a fade), get nothing.
// Listeners on hidden nodes still get touches: the game decides with its own
// hit tests.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

struct Touch {
  int id = 0;
  Vec2 location;       // design coordinates
  Vec2 startLocation;  // where it began
  Vec2 previousLocation;
};

struct TouchListener {
  std::function<bool(const Touch&)> began = {};
  std::function<void(const Touch&)> moved = {};
  std::function<void(const Touch&)> ended = {};
  std::function<void(const Touch&)> cancelled = {};
  bool swallow = false;
  bool enabled = true;
};

enum class KeyCode { Unknown = 0, Back = 6, Menu = 15, Enter = 35, Space = 59 };

struct KeyListener {
  std::function<void(KeyCode)> released = {};
  std::function<void(KeyCode)> pressed = {};
  bool enabled = true;
};

class Director;

class InputDispatcher {
 public:
  explicit InputDispatcher(Director& director) : director_(director) {}

  void touchBegan(int id, Vec2 designPoint);
  void touchMoved(int id, Vec2 designPoint);
  void touchEnded(int id, Vec2 designPoint);
  void touchCancelled(int id);
  void keyPressed(KeyCode code);
  void keyReleased(KeyCode code);

  // Drops claimed touches (used when input goes off).
  void cancelAll();
  std::size_t activeTouches() const { return claims_.size(); }

 private:
  struct Claim {
    Ref<Node> node;
    std::weak_ptr<TouchListener> listener;
  };
  struct ActiveTouch {
    Touch touch;
    std::vector<Claim> claims;
  };
  bool accepting() const;
  template <class Fn>
  void deliver(int id, Vec2 point, Fn&& pick, bool finish);

  Director& director_;
  std::map<int, ActiveTouch> claims_;
};

}  // namespace engine
