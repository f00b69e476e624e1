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
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/kitchen/KitchenTables.h"

namespace engine {
class Engine;
}

namespace sim {

class Host;

struct BotResult {
  bool won = false;
  int stars = 0;
  int coins = 0;
  int served = 0;
  int tips = 0;
  std::string time;

  std::string line() const;
};

class KitchenBot {
 public:
  using Find = std::function<engine::Node*(const std::string&)>;
  using Tap = std::function<void(engine::Node&)>;

  KitchenBot(const kitchen::KitchenTables& tables, Find find, Tap tap);

  // One look at the screen and at most one tap.
  void step();
  // The level-done popup's numbers once it shows.
  std::optional<BotResult> result() const;

 private:
  struct Want {
    int character = 0;
    kitchen::DishId dish = kitchen::kNoDish;
  };
  struct Held {
    kitchen::DishId dish = kitchen::kNoDish;
    kitchen::FoodStage stage{};
  };

  bool busy() const;  // a tap tick shows: an action is queued or running
  std::vector<Want> wants() const;
  std::optional<Held> held() const;
  // The unit node to take a held dish to next, or nullptr.
  engine::Node* nextUnit(const Held& h) const;
  engine::Node* readyUnitWith(kitchen::DishId dish) const;
  bool cooking() const;
  bool tapIf(engine::Node* node);

  const kitchen::KitchenTables& tables_;
  Find find_;
  Tap tap_;
  std::vector<engine::Node*> ticks_;
  kitchen::DishId working_ = kitchen::kNoDish;  // the dish on its way through the kitchen
};

// A tap on the centre of a node, through the engine's input.
KitchenBot::Tap tapCentreOf(engine::Engine& engine);

// Registers the `bot` command.
void addKitchenBot(Host& host);

}  // namespace sim
