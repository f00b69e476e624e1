#pragma once
// The few pieces of game state the kitchen logic reads, passed in rather than
// read from globals, so the logic can be tested alone and wired to the game
// state by the scene: the tutorial and boost flags that pick a cook mode, and
// the dish and tool unlocks that gate taps.
#include <array>

namespace kitchen {

struct CookFlags {
  bool hintActive = false;    // ISHINTACTIVE: the guided first cooking runs
  bool noBurning = false;     // ISBOOSTACTIVE[BOOST_NO_BURNING]
  bool quickCooking = false;  // ISBOOSTACTIVE[BOOST_QUICK_COOKING]
};

// Unlock flags of the current prison, indexed from 1 (ISFOODUNLOCKED and
// ISTOOLUNLOCKED, or the prison's row of ISALLFOODUNLOCKED / ISALLTOOLUNLOCKED).
class UnlockState {
 public:
  static constexpr int kMaxDishes = 14;
  static constexpr int kMaxTools = 5;

  bool isFoodUnlocked(int dish) const { return dish >= 1 && dish <= kMaxDishes && food_[dish]; }
  bool isToolUnlocked(int tool) const { return tool >= 1 && tool <= kMaxTools && tool_[tool]; }
  void setFoodUnlocked(int dish, bool on) {
    if (dish >= 1 && dish <= kMaxDishes) food_[dish] = on;
  }
  void setToolUnlocked(int tool, bool on) {
    if (tool >= 1 && tool <= kMaxTools) tool_[tool] = on;
  }

 private:
  std::array<bool, kMaxDishes + 1> food_{};
  std::array<bool, kMaxTools + 1> tool_{};
};

}  // namespace kitchen
