/*
 * Numbers the touch targets of two kitchens without gaps, from 1 to each kitchen's kLastCode.
 * Codes 1 to 10 are shared, but from 11 on most numbers differ in meaning: 15 is ACT_STOVE_1 in pa
 * and ACT_FPAN_1 in cp. A code therefore means something only together with its kitchen.
 */
#pragma once
// The action codes of the two kitchens. The members keep their names across
// kitchens; each kitchen numbers its own targets.
#include "game/kitchen/KitchenVocabulary.h"

// Both kitchens number their first ten food panels alike.
namespace kitchen::panel_codes {
inline constexpr ActionCode ACT_PICK_FOOD_1 = 1;
inline constexpr ActionCode ACT_PICK_FOOD_2 = 2;
inline constexpr ActionCode ACT_PICK_FOOD_3 = 3;
inline constexpr ActionCode ACT_PICK_FOOD_4 = 4;
inline constexpr ActionCode ACT_PICK_FOOD_5 = 5;
inline constexpr ActionCode ACT_PICK_FOOD_6 = 6;
inline constexpr ActionCode ACT_PICK_FOOD_7 = 7;
inline constexpr ActionCode ACT_PICK_FOOD_8 = 8;
inline constexpr ActionCode ACT_PICK_FOOD_9 = 9;
inline constexpr ActionCode ACT_PICK_FOOD_10 = 10;
}  // namespace kitchen::panel_codes

// The first prison's kitchen (PlayArea).
namespace kitchen::pa {
using namespace kitchen::panel_codes;
// The food panels run on to 12 here, so a panel's code still equals its number; in cp, 11 and 12
// are the grills.
inline constexpr ActionCode ACT_PICK_FOOD_11 = 11;
inline constexpr ActionCode ACT_PICK_FOOD_12 = 12;
inline constexpr ActionCode ACT_PICK_BUTTERMILK = 13;
inline constexpr ActionCode ACT_PICK_TEA = 14;
// Codes 15 to 24 form five pairs, the first of each odd and the second one higher: ACT_TANDOOR_1
// is 21 and ACT_TANDOOR_2 is 22.
inline constexpr ActionCode ACT_STOVE_1 = 15;
inline constexpr ActionCode ACT_STOVE_2 = 16;
inline constexpr ActionCode ACT_MIXTURE_1 = 17;
inline constexpr ActionCode ACT_MIXTURE_2 = 18;
inline constexpr ActionCode ACT_DEEPFRY_1 = 19;
inline constexpr ActionCode ACT_DEEPFRY_2 = 20;
inline constexpr ActionCode ACT_TANDOOR_1 = 21;
inline constexpr ActionCode ACT_TANDOOR_2 = 22;
inline constexpr ActionCode ACT_CHOPB_1 = 23;
inline constexpr ActionCode ACT_CHOPB_2 = 24;
inline constexpr ActionCode ACT_DUSTBIN = 25;
// Customer n has code 25 + n, so the five must stay consecutive for that sum to hold.
inline constexpr ActionCode ACT_CUSTOMER_1 = 26;
inline constexpr ActionCode ACT_CUSTOMER_2 = 27;
inline constexpr ActionCode ACT_CUSTOMER_3 = 28;
inline constexpr ActionCode ACT_CUSTOMER_4 = 29;
inline constexpr ActionCode ACT_CUSTOMER_5 = 30;
// Must name the highest code; a code added after the customers has to move it.
inline constexpr ActionCode kLastCode = ACT_CUSTOMER_5;
}  // namespace kitchen::pa

// The second prison's kitchen (CP_PlayArea).
namespace kitchen::cp {
using namespace kitchen::panel_codes;
// Four pairs fill 11 to 18, again with the odd code first.
inline constexpr ActionCode ACT_GRILL_1 = 11;
inline constexpr ActionCode ACT_GRILL_2 = 12;
inline constexpr ActionCode ACT_MOMO_1 = 13;
inline constexpr ActionCode ACT_MOMO_2 = 14;
inline constexpr ActionCode ACT_FPAN_1 = 15;
inline constexpr ActionCode ACT_FPAN_2 = 16;
inline constexpr ActionCode ACT_OVEN_1 = 17;
inline constexpr ActionCode ACT_OVEN_2 = 18;
inline constexpr ActionCode ACT_SOUP = 19;
inline constexpr ActionCode ACT_DUSTBIN = 20;
// Customer n is 20 + n here, five lower than in pa.
inline constexpr ActionCode ACT_CUSTOMER_1 = 21;
inline constexpr ActionCode ACT_CUSTOMER_2 = 22;
inline constexpr ActionCode ACT_CUSTOMER_3 = 23;
inline constexpr ActionCode ACT_CUSTOMER_4 = 24;
inline constexpr ActionCode ACT_CUSTOMER_5 = 25;
inline constexpr ActionCode kLastCode = ACT_CUSTOMER_5;
}  // namespace kitchen::cp
