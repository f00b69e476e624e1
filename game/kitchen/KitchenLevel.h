#pragma once
// One play of a level as the kitchen reads it once when it is built: the
// level, its targets and goals, the forced dish of a food target, the coins
// that fill the star bar, the level time, the boosts that act on customers
// and pay, and whether the guided first cooking runs.
#include <array>

#include "game/kitchen/KitchenTables.h"

namespace kitchen {

// The numbers are the columns of ISTARGETON and TARGETVALUE.
enum class TargetKind : int {
  TARGET_COINS = 1,
  TARGET_CUSTOMERS = 2,
  TARGET_FOOD = 3,
  TARGET_NO_DUSTBIN = 4,
  TARGET_NO_LOST_CUSTOMER = 5,
};
inline constexpr int kTargetKinds = 5;

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 50;

struct KitchenLevel {
  int LEVEL_NO = 1;
  std::array<bool, kTargetKinds + 1> ISTARGETON{};  // [kind]
  std::array<int, 4> TargetGoal{};                  // [1..3]; 0 where the target is off
  DishId RECIPETYPE3 = kNoDish;                     // the dish of a food target
  int INCTARGET = 0;                                // coins that fill the star bar
  int LPTIME = 0;                                   // the level time in seconds
  bool patienceBomb = false;                        // ISBOOSTACTIVE[BOOST_PATIENCE_BOMB]
  bool doubleTips = false;                          // ISBOOSTACTIVE[BOOST_DOUBLE_TIPS]
  bool hintActive = false;                          // ISHINTACTIVE when the kitchen is built
  DishId HINTACTIVENO = kNoDish;                    // the dish the guided cooking teaches

  bool targetOn(TargetKind kind) const { return ISTARGETON[static_cast<std::size_t>(toInt(kind))]; }
  // Switches a target on; kinds 1..3 take their goal (TARGETVALUE).
  void enableTarget(TargetKind kind, int goal = 0);
  int goal(TargetKind kind) const;
};

// The characters that may come on a level (CustCountByLevel): 1..n, or 0
// outside the table's levels.
int customerCount(const KitchenTables& tables, int level);

// How long a waiting customer's patience lasts on a level (PatienceTime).
float patienceSeconds(const KitchenTables& tables, int level);

}  // namespace kitchen
