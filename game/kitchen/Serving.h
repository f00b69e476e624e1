#pragma once
// A visit of the heroine to a waiting customer: each open order slot takes
// the first hand that holds its dish at the stage it is served at, priced by
// the patience band at that moment and added to the order's bill; the
// visit that completes the order pays the bill and the tip (3..7 coins above
// 75 % patience, doubled by Double Tips), counts the customer and moves the
// star bar.
#include <optional>
#include <vector>

#include "game/kitchen/Customers.h"
#include "game/kitchen/DrawInt.h"
#include "game/kitchen/HeroineHands.h"
#include "game/kitchen/KitchenLevel.h"
#include "game/kitchen/KitchenRecords.h"
#include "game/kitchen/LevelScore.h"

namespace kitchen {

inline constexpr float kTipAbovePercent = 75.0f;
inline constexpr int kTipMin = 3;
inline constexpr int kTipMax = 7;

struct ServedDish {
  int slot = 0;  // 1 or 2: its tick shows
  int hand = 0;  // the hand emptied
  DishId dish = kNoDish;
  PatienceBand band = PatienceBand::BAND_HIGH;
  int price = 0;
};

struct ServeResult {
  bool waiting = false;  // the visit was waiting; otherwise nothing happened at all
  std::vector<ServedDish> dishes;
  // Index into the kitchen's serve voices, for the first dish served since
  // the last complete order.
  std::optional<int> voice;
  bool complete = false;
  int tip = 0;
  int pay = 0;  // bill + tip, added to LevelCoins
  StarBarState star;

  // Nothing matched: the customer's lock is let go kNoMatchUnlockDelay later.
  bool nothingMatched() const { return waiting && dishes.empty(); }
};

struct ServeContext {
  const KitchenTables& tables;
  const KitchenLevel& level;
  const DrawInt& draw;
  KitchenRecords& records;
  float StarPerCoin = 0;
  bool& ServeVoicePlayed;  // one flag for the kitchen, cleared by each complete order
};

// CustomerTapMacro for one visit. The visit stays waiting when served in
// part; a complete order leaves it to the caller to start the departure.
ServeResult serveVisit(Visit& visit, HeroineHands& hands, float patiencePercent, const ServeContext& ctx,
                       LevelScore& score);

}  // namespace kitchen
