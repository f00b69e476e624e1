/*
 * Draws by rejection: a value is drawn from a whole range and drawn again until it fits, which
 * keeps the choice even among the fitting values. A scan or count beforehand proves that a fitting
 * value exists, since the loops have no limit of their own. An order goes through
 * unlockedDishCount, then GetRandFood for each dish. The forced dish counter is a reference held
 * by the caller, so it carries over from one order to the next.
 */
#include "game/kitchen/CustomerDraws.h"

#include <algorithm>
#include <vector>

namespace kitchen {
namespace {

// Forced draws of the target dish stop once they exceed the goal by more
// than 1 or 2 (drawn each time); until then 2 draws in 5 are forced.
constexpr int kForceMarginMax = 2;
// Rolls of 1, 3 and 5 leave the draw free, while 2 and 4 force the dish.
constexpr int kForceRollSides = 5;
// Levels up to this one order a single dish.
constexpr int kLastOneDishLevel = 2;

// Ends only when draw returns a qualifying value, so a scripted draw must reach one too.
template <class Qualifies>
std::optional<int> drawUntil(int lo, int hi, const DrawInt& draw, Qualifies qualifies) {
  bool any = false;
  for (int v = lo; v <= hi && !any; ++v) any = qualifies(v);
  if (!any) return std::nullopt;
  for (;;) {
    const int v = draw(lo, hi);
    if (v >= lo && v <= hi && qualifies(v)) return v;
  }
}

// May name a locked dish; GetRandFood rejects it and calls again. A forced draw is counted here,
// before that check.
DishId drawDishOnce(const FoodDraw& f) {
  const int dishes = f.tables.dishCount;
  if (!f.level.targetOn(TargetKind::TARGET_FOOD)) return f.draw(1, dishes);
  const int margin = f.draw(1, kForceMarginMax);
  // With a goal of 3, a margin of 1 ends the forcing at a count of 5, a margin of 2 at 6.
  if (f.RecipeForced > f.level.goal(TargetKind::TARGET_FOOD) + margin) return f.draw(1, dishes);
  if (f.draw(1, kForceRollSides) % 2 == 1) return f.draw(1, dishes);
  ++f.RecipeForced;
  return f.level.RECIPETYPE3;
}

}  // namespace

std::optional<int> drawFreeSeat(const Customers& customers, const DrawInt& draw) {
  return drawUntil(1, customers.seatCount(), draw, [&](int s) { return !customers.seatBusy(s); });
}

std::optional<int> drawAbsentCharacter(const KitchenTables& tables, const Customers& customers, int level,
                                       const DrawInt& draw) {
  const int count = customerCount(tables, level);
  if (count < 1) return std::nullopt;
  return drawUntil(1, count, draw, [&](int c) { return !customers.present(c); });
}

int unlockedDishCount(const KitchenTables& tables, const UnlockState& unlocks) {
  int n = 0;
  for (DishId d = 1; d <= tables.dishCount; ++d) n += unlocks.isFoodUnlocked(d) ? 1 : 0;
  return n;
}

std::optional<DishId> GetRandFood(const FoodDraw& f) {
  if (unlockedDishCount(f.tables, f.unlocks) == 0) return std::nullopt;
  for (;;) {
    const DishId d = drawDishOnce(f);
    if (d >= 1 && d <= f.tables.dishCount && f.unlocks.isFoodUnlocked(d)) return d;
  }
}

std::optional<Order> drawOrder(const FoodDraw& f) {
  const int unlocked = unlockedDishCount(f.tables, f.unlocks);
  // The short circuit skips this draw on early levels or with a single unlocked dish. Having two
  // unlocked dishes is also what lets the loop below end.
  if (unlocked == 0) return std::nullopt;
  // The number of dishes is drawn before the dishes.
  const bool twoDishes = f.level.LEVEL_NO > kLastOneDishLevel && unlocked > 1 && f.draw(1, 2) == 2;
  const std::optional<DishId> first = GetRandFood(f);
  if (!first) return std::nullopt;
  Order order;
  order.slot[1] = *first;
  if (!twoDishes) return order;
  for (;;) {
    const std::optional<DishId> second = GetRandFood(f);
    if (second && *second != *first) {
      order.slot[2] = *second;
      return order;
    }
  }
}

bool usesGroupB(const KitchenTables& tables, int character) { return character >= tables.customers.groupBFrom; }

const Greeting& greetingOf(const KitchenTables& tables, int character) {
  return usesGroupB(tables, character) ? tables.customers.greetingB : tables.customers.greetingA;
}

float greetingSeconds(const Greeting& greeting, const std::function<float(std::string_view)>& animationSeconds) {
  float g = 0;
  // The clamp keeps a negative count at 0 and a large one within the list.
  const std::size_t timed = std::min(greeting.anims.size(), static_cast<std::size_t>(std::max(greeting.timedCount, 0)));
  for (std::size_t i = 0; i < timed; ++i) g += animationSeconds(greeting.anims[i]);
  return g;
}

std::string_view customerIdleAnimation(const KitchenTables& tables, int character, float patiencePercent,
                               const DrawInt& draw) {
  const CustomerTables& c = tables.customers;
  const bool impatient = patiencePercent <= kImpatientPercent;
  const bool b = usesGroupB(tables, character);
  const std::vector<std::string_view>& list =
      impatient ? (b ? c.CustSadAnimsB : c.CustSadAnimsA) : (b ? c.CustIdleAnimsB : c.CustIdleAnimsA);
  // Without this return the range below would be 0 to -1.
  if (list.empty()) return {};
  const int i = draw(0, static_cast<int>(list.size()) - 1);
  // An index outside the list falls back to the first entry.
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : list.front();
}

}  // namespace kitchen
