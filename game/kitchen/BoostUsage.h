#pragma once
// Both kitchens consume the active boosts at their build; each consumed
// boost raises one lifetime usage counter, and the counters are not in
// boost order.
namespace kitchen {

inline constexpr int kBoostKinds = 4;

// The TOTALBOOSTUSED slot of a boost 1..4 (patience bomb 1, no burning 3,
// double tips 4, quick cooking 2); 0 for any other number.
constexpr int BOOST_USAGE_SLOT(int boost) {
  constexpr int slot[kBoostKinds + 1] = {0, 1, 3, 4, 2};
  return boost >= 1 && boost <= kBoostKinds ? slot[boost] : 0;
}

}  // namespace kitchen
