#pragma once
// Reads the level-done popup over a kitchen once its panel is up: won or
// lost, the stars shown, the coins and tips earned, the customers served
// and the time played, as the popup prints them. The popup's nodes are
// looked up once they exist and kept from then on.
#include <optional>
#include <string>

#include "engine/core/Node.h"

namespace sim {

struct BotResult {
  bool won = false;
  int stars = 0;
  int coins = 0;
  int served = 0;
  int tips = 0;
  std::string time;

  std::string line() const;
};

class LevelDoneReader {
 public:
  explicit LevelDoneReader(engine::Node& kitchen);
  // Nothing until the popup's panel is up.
  std::optional<BotResult> read();

 private:
  bool find();

  engine::Ref<engine::Node> kitchen_;
  engine::Ref<engine::Node> panel_, banner_, served_, earned_, time_;
  std::array<engine::Ref<engine::Node>, 4> stars_;
};

}  // namespace sim
