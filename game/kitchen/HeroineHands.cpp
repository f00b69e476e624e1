/*
 * Tracks the item in each of the heroine's two hands and answers questions about it: which hand
 * the dustbin should empty, which animation fits, and which art slot shows a dish. put and empty
 * change the hands, while the free functions only read them or the tables. Slot names are built in
 * one place, so the full list of a hand and the lookup of a single slot agree on spelling.
 */
#include "game/kitchen/HeroineHands.h"

#include <algorithm>

namespace kitchen {
namespace {

// Which hand the dustbin takes with both hands full, by stage (rows: hand 1,
// columns: hand 2; raw, cooked, burnt, chopped).
constexpr int kDustbinChoice[4][4] = {
    {1, 1, 2, 1},  // hand 1 raw
    {2, 1, 2, 1},  // hand 1 cooked
    {1, 1, 1, 1},  // hand 1 burnt
    {1, 1, 1, 1},  // hand 1 chopped
};

// Turns stages 1 to 4 into table indexes 0 to 3; another value gives -1, which dustbinHand must
// check before indexing.
int stageRow(FoodStage s) {
  const int v = toInt(s);
  return v >= 1 && v <= 4 ? v - 1 : -1;
}

// Hand 2 and dish 7 give "P_2_Food_7" followed by the suffix of the stage's row.
std::string slotName(int hand, DishId dish, std::string_view suffix) {
  return "P_" + std::to_string(hand) + "_Food_" + std::to_string(dish) + std::string(suffix);
}

}  // namespace

int HeroineHands::put(DishId dish, FoodStage stage) {
  const int hand = !HandBusy[1] ? 1 : !HandBusy[2] ? 2 : 0;
  if (hand == 0) return 0;
  HandFood[idx(hand)] = dish;
  HandBusy[idx(hand)] = true;
  HandStage[idx(hand)] = stage;
  return hand;
}

void HeroineHands::empty(int hand) {
  if (!valid(hand)) return;
  HandFood[idx(hand)] = kNoDish;
  HandBusy[idx(hand)] = false;
}

int dustbinHand(const HeroineHands& hands) {
  switch (hands.girlHands()) {
    case HandsState::HANDS_EMPTY: return 0;
    case HandsState::HANDS_LEFT: return 1;
    case HandsState::HANDS_RIGHT: return 2;
    case HandsState::HANDS_BOTH: break;
  }
  const int r1 = stageRow(hands.stage(1));
  const int r2 = stageRow(hands.stage(2));
  if (r1 < 0 || r2 < 0) return 1;
  // Cooked in hand 1 and raw in hand 2 read row 1, column 0, which is 2: the raw item goes and the
  // cooked one stays.
  return kDustbinChoice[r1][r2];
}

std::string_view idleAnimation(const KitchenTables& tables, HandsState hands) {
  return tables.heroine.idleByHands[static_cast<std::size_t>(toInt(hands))];
}

std::string_view runAnimation(const KitchenTables& tables, HandsState hands) {
  return tables.heroine.runByHands[static_cast<std::size_t>(toInt(hands))];
}

std::vector<std::string> handSlotNames(const KitchenTables& tables, int hand) {
  std::vector<std::string> names;
  for (DishId dish = 1; dish <= tables.dishCount; ++dish) {
    for (const HandSlotRow& row : tables.heroine.handSlots) {
      if (std::find(row.dishes.begin(), row.dishes.end(), dish) != row.dishes.end()) {
        names.push_back(slotName(hand, dish, row.suffix));
      }
    }
  }
  return names;
}

std::optional<std::string> handSlotName(const KitchenTables& tables, int hand, DishId dish, FoodStage stage) {
  for (const HandSlotRow& row : tables.heroine.handSlots) {
    if (row.stage != stage) continue;
    // The first row of the stage decides, so a further row for the same stage would not be
    // searched here, although handSlotNames would list its dishes.
    if (std::find(row.dishes.begin(), row.dishes.end(), dish) == row.dishes.end()) return std::nullopt;
    return slotName(hand, dish, row.suffix);
  }
  return std::nullopt;
}

}  // namespace kitchen
