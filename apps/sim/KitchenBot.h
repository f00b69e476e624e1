#pragma once
// A test player for the kitchens. It sees only what is on screen: the
// order bubbles and their dish pictures, the tap ticks, the units' states,
// what the heroine holds, and at the end the level-done popup. It knows the
// kitchen's recipe book (which station turns a dish from one stage to the
// next) as a player would, and plays one dish at a time: fetch, cook, serve,
// throwing away what nobody wants any more.
//
//   bot                  plays until the level-done popup shows, then prints
//                        "bot: won|lost stars S coins C served N tips T time MM:SS"
//
// The nodes it reads are looked up once, when the kitchen is handed over.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/kitchen/KitchenTables.h"
#include "sim/LevelDoneReader.h"

namespace engine {
class Engine;
}
namespace kitchen {
class KitchenScene;
}

namespace sim {

class KitchenBot {
 public:
  using Tap = std::function<void(engine::Node&)>;

  KitchenBot(kitchen::KitchenScene& kitchen, Tap tap);

  // One look at the screen and at most one tap; reads the level-done popup
  // first and does nothing once it shows.
  void step();
  // The popup was up at the last step.
  bool finished() const { return finished_.has_value(); }
  // The level-done popup's numbers as it shows them now.
  std::optional<BotResult> result() { return levelDone_.read(); }

 private:
  struct Want {
    int character = 0;
    kitchen::DishId dish = kitchen::kNoDish;
  };
  struct Held {
    kitchen::DishId dish = kitchen::kNoDish;
    kitchen::FoodStage stage{};
  };
  struct HandSlot {
    std::string name;
    Held held;
  };
  struct Customer {
    engine::Ref<engine::Node> hitBox, bubble;
    std::array<engine::Ref<engine::Node>, 3> slot, tick;  // [1..2]
  };

  engine::Node* find(const std::string& name) const;
  bool busy() const;  // a tap tick shows: an action is queued or running
  std::vector<Want> wants() const;
  std::optional<Held> held() const;
  // The unit node to take a held dish to next, or nullptr.
  engine::Node* nextUnit(const Held& h) const;
  engine::Node* readyUnit() const;
  bool cooking() const;
  bool tapIf(engine::Node* node);

  const kitchen::KitchenTables& tables_;
  engine::Ref<engine::Node> kitchen_;
  Tap tap_;
  LevelDoneReader levelDone_;
  std::optional<BotResult> finished_;
  std::vector<engine::Ref<engine::Node>> ticks_;
  engine::Ref<engine::Node> girl_, dustbin_;
  std::vector<Customer> customers_;              // [character]
  std::vector<engine::Ref<engine::Node>> units_;  // [unit index]
  std::vector<engine::Ref<engine::Node>> sources_;  // [dish] where it is picked up
  std::vector<HandSlot> handSlots_;  // hand 1 first, then by dish and stage
  std::map<std::string, kitchen::DishId, std::less<>> orderPictures_;
};

// A tap on the centre of a node, through the engine's input.
KitchenBot::Tap tapCentreOf(engine::Engine& engine);

}  // namespace sim
