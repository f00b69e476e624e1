#pragma once
// What the heroine carries: one item a hand, the first free hand taking the
// next one. Also which item slots each hand shows on her figures, which
// animation matches her hands, and which item the dustbin takes.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/kitchen/KitchenTables.h"

namespace kitchen {

class HeroineHands {
 public:
  // Hands are numbered 1 (left) and 2 (right); other numbers read as empty.
  DishId food(int hand) const { return valid(hand) ? HandFood[idx(hand)] : kNoDish; }
  // Keeps its last value when the hand is emptied; meaningful while busy.
  FoodStage stage(int hand) const { return valid(hand) ? HandStage[idx(hand)] : FoodStage{}; }
  bool busy(int hand) const { return valid(hand) && HandBusy[idx(hand)]; }
  HandsState girlHands() const { return handsStateOf(HandBusy[1], HandBusy[2]); }

  // SetFood: the dish at that stage goes into hand 1 if it is free, else
  // hand 2; returns the hand, or 0 when both are full (nothing changes).
  int put(DishId dish, FoodStage stage);
  // Empties a hand: no dish, not busy; the stage stays.
  void empty(int hand);

 private:
  static bool valid(int hand) { return hand == 1 || hand == 2; }
  static std::size_t idx(int hand) { return static_cast<std::size_t>(hand); }

  std::array<DishId, 3> HandFood{};
  std::array<FoodStage, 3> HandStage{};
  std::array<bool, 3> HandBusy{};
};

// The hand the dustbin empties: the only busy one, or with both busy the
// worse item (burnt before raw before cooked, hand 1 on a tie; a chopped
// dish in hand 1 goes, one in hand 2 stays). 0 with empty hands.
int dustbinHand(const HeroineHands& hands);

// The standing and running animations for the hands' state.
std::string_view idleAnimation(const KitchenTables& tables, HandsState hands);
std::string_view runAnimation(const KitchenTables& tables, HandsState hands);

// Every item slot of a hand, for every dish and stage that has one: what
// SetFood hides before it shows the new item.
std::vector<std::string> handSlotNames(const KitchenTables& tables, int hand);
// The slot that shows (dish, stage) in a hand, or nothing when the art has
// no such slot (a cooked tea, a burnt dish 3).
std::optional<std::string> handSlotName(const KitchenTables& tables, int hand, DishId dish, FoodStage stage);

}  // namespace kitchen
