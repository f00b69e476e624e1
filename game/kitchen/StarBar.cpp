#include "game/kitchen/StarBar.h"

#include <array>

namespace kitchen {
namespace {

struct StarMark {
  int fromPercent;
  int stars;
};
constexpr std::array<StarMark, 3> kStarMarks{{{85, 3}, {75, 2}, {65, 1}}};

}  // namespace

float starPerCoin(int coinMark) { return coinMark > 0 ? 100.0f / static_cast<float>(coinMark) : 0.0f; }

StarBarState starBarFor(int levelCoins, float perCoin) {
  // The product is rounded to float, as the bar has always computed it: 156
  // coins of 240 make 65 %, not 64.
  const float product = static_cast<float>(levelCoins) * perCoin;
  if (product >= 100.0f) return {100, 3, true};
  const int percent = product > 0.0f ? static_cast<int>(product) : 0;
  return {percent, starsForPercent(percent), false};
}

int starsForPercent(int percent) {
  for (const StarMark& m : kStarMarks) {
    if (percent >= m.fromPercent) return m.stars;
  }
  return 0;
}

std::string_view starIcon(const KitchenTables& tables, int stars) {
  if (stars < 0 || stars > 3) return {};
  return tables.assets.starIcons[static_cast<std::size_t>(stars)];
}

}  // namespace kitchen
