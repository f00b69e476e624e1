#pragma once
// Fixtures for the customer, serving and level-end tests: random draws
// taken from a script (each checked against the range asked for), records
// kept in memory, level setups, and a customer seated and waiting.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "KitchenTestSupport.h"
#include "game/kitchen/ActionCodes.h"
#include "game/kitchen/KitchenShift.h"

namespace kitchen::test {

// Hands out the scripted values in order; a value outside the range asked
// for, or a draw past the end of the script, fails the test.
class ScriptedDraws {
 public:
  void add(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
  DrawInt source() {
    return [this](int lo, int hi) {
      asked.emplace_back(lo, hi);
      if (values_.empty()) {
        ADD_FAILURE() << "unscripted draw " << lo << ".." << hi;
        return lo;
      }
      const int v = values_.front();
      values_.pop_front();
      EXPECT_TRUE(v >= lo && v <= hi) << "scripted " << v << " outside " << lo << ".." << hi;
      return v;
    };
  }
  bool used() const { return values_.empty(); }
  std::vector<std::pair<int, int>> asked;

 private:
  std::deque<int> values_;
};

class MemoryRecords final : public KitchenRecords {
 public:
  void foodServed(DishId dish) override { ++food[dish]; }
  void levelTotals(int c, int s) override {
    coins += c;
    served += s;
    ++totalsSaved;
  }
  std::map<DishId, int> food;
  int coins = 0;
  int served = 0;
  int totalsSaved = 0;
};

inline UnlockState dishesUnlocked(std::initializer_list<DishId> dishes) {
  UnlockState u;
  for (DishId d : dishes) u.setFoodUnlocked(d, true);
  return u;
}

inline KitchenLevel levelNo(int level, int coinMark = 100, int seconds = 120) {
  KitchenLevel l;
  l.LEVEL_NO = level;
  l.INCTARGET = coinMark;
  l.LPTIME = seconds;
  return l;
}

// A shift with its draws and records, started at 0 s.
struct Shift {
  Shift(const KitchenTables& t, const KitchenLevel& level, const UnlockState& unlocks)
      : tables(&t), shift(t, level, unlocks, draws.source(), records) {
    shift.start(0);
  }

  // One arrival attempt with the draws given, expected to seat someone.
  Arrival arrive(std::initializer_list<int> values) {
    draws.add(values);
    std::optional<Arrival> a = shift.SetCustomer();
    EXPECT_TRUE(a.has_value()) << "nobody arrived";
    EXPECT_TRUE(draws.used()) << "draws left over";
    return a.value_or(Arrival{});
  }
  // Seated and waiting.
  VisitId waiting(std::initializer_list<int> values) {
    const VisitId v = arrive(values).visit;
    EXPECT_TRUE(shift.orderShown(v));
    return v;
  }

  const KitchenTables* tables;
  ScriptedDraws draws;
  MemoryRecords records;
  KitchenShift shift;
};

inline HeroineHands holding(std::initializer_list<std::pair<DishId, FoodStage>> items) {
  HeroineHands h;
  for (const auto& [dish, stage] : items) h.put(dish, stage);
  return h;
}

}  // namespace kitchen::test
