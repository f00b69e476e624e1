/*
 * Serves one visit to a waiting customer and moves the level score on. Slots are tried in order,
 * and each match empties its hand before the next slot is tried, so one held dish cannot fill two
 * slots. The bill stays on the order between visits, while tip and coins are added only by the
 * visit that leaves nothing wanted.
 */
#include "game/kitchen/Serving.h"

#include "game/kitchen/Prices.h"

namespace kitchen {
namespace {

constexpr int kVoiceCount = 2;

std::optional<int> matchingHand(const KitchenTables& tables, const HeroineHands& hands, DishId dish) {
  for (int h = 1; h <= 2; ++h) {
    if (hands.busy(h) && hands.food(h) == dish && servesAt(tables, dish, hands.stage(h))) return h;
  }
  return std::nullopt;
}

int drawTip(float patiencePercent, const ServeContext& ctx) {
  // Exactly 75 gives no tip, and nothing is drawn then.
  if (!(patiencePercent > kTipAbovePercent)) return 0;
  const int tip = ctx.draw(kTipMin, kTipMax);
  return ctx.level.doubleTips ? tip * 2 : tip;
}

}  // namespace

ServeResult serveVisit(Visit& visit, HeroineHands& hands, float patiencePercent, const ServeContext& ctx,
                       LevelScore& score) {
  ServeResult r;
  if (visit.stage != VisitStage::Waiting) return r;
  r.waiting = true;
  Order& order = visit.order;
  for (int k = 1; k <= 2; ++k) {
    if (!order.open(k)) continue;
    const DishId dish = order.slot[static_cast<std::size_t>(k)];
    const std::optional<int> hand = matchingHand(ctx.tables, hands, dish);
    if (!hand) continue;
    const PatienceBand band = patienceBand(patiencePercent);
    const int price = GetPrice(ctx.tables, dish, band);
    order.bill += price;
    if (ctx.level.goal(TargetKind::TARGET_FOOD) > 0 && dish == ctx.level.RECIPETYPE3) ++score.RecipeServed;
    ctx.records.foodServed(dish);
    hands.empty(*hand);
    order.served[static_cast<std::size_t>(k)] = true;
    r.dishes.push_back({k, *hand, dish, band, price});
    if (!ctx.ServeVoicePlayed) {
      ctx.ServeVoicePlayed = true;
      r.voice = ctx.draw(1, kVoiceCount) - 1;
    }
  }
  // A visit that served nothing stops here too, so it cannot pay an order a second time.
  if (r.dishes.empty() || order.wanted() > 0) return r;

  r.complete = true;
  ctx.ServeVoicePlayed = false;
  r.tip = drawTip(patiencePercent, ctx);
  r.pay = order.bill + r.tip;
  score.LevelTips += r.tip;
  score.LevelCoins += r.pay;
  ++score.LevelServed;
  // Needs LevelCoins with this pay already in it: bill 20 and a doubled tip of 5 add 30 first.
  score.star = starBarFor(score.LevelCoins, ctx.StarPerCoin);
  r.star = score.star;
  return r;
}

}  // namespace kitchen
