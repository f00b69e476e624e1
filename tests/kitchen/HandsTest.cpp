// The heroine's two hands: which hand takes an item, the state, the
// animations and the item slots each hand shows, and the dustbin's choice.
#include <gtest/gtest.h>

#include <algorithm>

#include "KitchenTestSupport.h"
#include "game/kitchen/HeroineHands.h"

using namespace kitchen;
using namespace kitchen::test;

TEST(Hands, TheFirstPickUpGoesIntoHandOne) {
  HeroineHands h;
  EXPECT_EQ(h.girlHands(), HandsState::HANDS_EMPTY);
  EXPECT_EQ(h.put(5, RAW), 1);
  EXPECT_EQ(h.food(1), 5);
  EXPECT_EQ(h.stage(1), RAW);
  EXPECT_TRUE(h.busy(1));
  EXPECT_FALSE(h.busy(2));
  // Hand 1 alone reads as HANDS_LEFT; hand 2 alone reads as HANDS_RIGHT, as the refill test below
  // shows.
  EXPECT_EQ(h.girlHands(), HandsState::HANDS_LEFT);
  EXPECT_EQ(idleAnimation(first(), h.girlHands()), "Plat_l_hand_idle_eb");
}

TEST(Hands, ThreePickUpsFillTwoHandsAndTheThirdIsNotTaken) {
  HeroineHands h;
  EXPECT_EQ(h.put(1, RAW), 1);
  EXPECT_EQ(h.put(2, RAW), 2);
  // With both hands busy, put returns 0 instead of a hand number and leaves the two held items as
  // they were.
  EXPECT_EQ(h.put(3, RAW), 0);
  EXPECT_EQ(h.food(1), 1);
  EXPECT_EQ(h.food(2), 2);
  EXPECT_EQ(h.girlHands(), HandsState::HANDS_BOTH);
  EXPECT_EQ(idleAnimation(first(), h.girlHands()), "Plat_idle_eb");
}

TEST(Hands, AFreedHandOneIsFilledBeforeHandTwoIsTouched) {
  HeroineHands h;
  h.put(1, RAW);
  h.put(2, COOKED);
  h.empty(1);
  EXPECT_EQ(h.food(1), kNoDish);
  // Since empty leaves the stage behind, a stage means something only while busy is true for that
  // hand.
  EXPECT_EQ(h.stage(1), RAW);  // the stage outlives the item
  EXPECT_EQ(h.girlHands(), HandsState::HANDS_RIGHT);
  EXPECT_EQ(idleAnimation(first(), h.girlHands()), "Plat_r_hand_idle_eb");
  EXPECT_EQ(h.put(7, RAW), 1);
  EXPECT_EQ(h.girlHands(), HandsState::HANDS_BOTH);
  EXPECT_EQ(h.food(2), 2);
  EXPECT_EQ(h.stage(2), COOKED);
}

// The stage belongs to the hand, not to the dish, so a second put of dish 1 does not change the
// stage of the first.
TEST(Hands, BothHandsMayHoldTheSameDishAtDifferentStages) {
  HeroineHands h;
  h.put(1, RAW);
  h.put(1, COOKED);
  EXPECT_EQ(h.food(1), h.food(2));
  EXPECT_NE(h.stage(1), h.stage(2));
}

TEST(Hands, HandNumbersOutsideOneAndTwoReadEmpty) {
  HeroineHands h;
  h.put(1, RAW);
  // Emptying a hand that does not exist must do nothing: hand 1 still holds its dish afterwards,
  // so the state stays HANDS_LEFT.
  h.empty(3);
  h.empty(0);
  EXPECT_FALSE(h.busy(0));
  EXPECT_FALSE(h.busy(3));
  EXPECT_EQ(h.food(3), kNoDish);
  EXPECT_EQ(h.girlHands(), HandsState::HANDS_LEFT);
}

// A slot name joins hand, dish and a stage suffix: un for raw, fry for cooked, brn for burnt, chp
// for chopped. Some pairs have no slot, and then the result is nullopt: dish 8 of the second
// kitchen has one when cooked but none when burnt.
TEST(HandSlots, EachDishAndStageShowsItsSlotOrNone) {
  struct Case {
    const KitchenTables* t;
    int hand;
    DishId dish;
    FoodStage stage;
    std::optional<std::string> slot;
  };
  const Case cases[] = {
      {&first(), 1, 10, CHOPPED, "P_1_Food_10_chp"}, {&first(), 1, 10, COOKED, "P_1_Food_10_fry"},
      {&first(), 2, 2, BURNT, "P_2_Food_2_brn"},     {&first(), 1, 3, BURNT, std::nullopt},
      {&first(), 1, 9, BURNT, std::nullopt},         {&first(), 1, 12, COOKED, std::nullopt},
      {&first(), 2, 14, RAW, "P_2_Food_14_un"},      {&first(), 1, 9, CHOPPED, std::nullopt},
      {&second(), 1, 8, COOKED, "P_1_Food_8_fry"},   {&second(), 1, 8, BURNT, std::nullopt},
      {&second(), 2, 9, COOKED, std::nullopt},       {&second(), 1, 10, CHOPPED, std::nullopt},
      {&second(), 2, 7, BURNT, "P_2_Food_7_brn"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(handSlotName(*c.t, c.hand, c.dish, c.stage), c.slot) << c.t->name << " dish " << c.dish;
  }
}

TEST(HandSlots, EveryExistingSlotOfAHandAndNoneOfTheOther) {
  const std::vector<std::string> hand2 = handSlotNames(first(), 2);
  EXPECT_EQ(hand2.size(), 14u + 11u + 9u + 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_TRUE(std::all_of(hand2.begin(), hand2.end(), [](const std::string& s) { return s.rfind("P_2_", 0) == 0; }));
  EXPECT_EQ(handSlotNames(second(), 1).size(), 10u + 8u + 7u);
}

// With two items, a chopped one in hand 1 goes first, even before a burnt one. Otherwise burnt
// goes before raw and raw before cooked, and equal stages throw hand 1. Raw in hand 1 also goes
// before chopped in hand 2. Two empty hands give 0.
TEST(Dustbin, ThrowsTheOnlyItemOrTheWorseOfTwo) {
  struct Case {
    std::optional<FoodStage> hand1, hand2;
    int thrown;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, 0},
      {RAW, std::nullopt, 1},
      {std::nullopt, BURNT, 2},
      {COOKED, RAW, 2},
      {RAW, COOKED, 1},
      {BURNT, RAW, 1},
      {CHOPPED, BURNT, 1},
      {RAW, RAW, 1},
      {RAW, BURNT, 2},
      {COOKED, BURNT, 2},
      {COOKED, COOKED, 1},
      {BURNT, BURNT, 1},
      {RAW, CHOPPED, 1},
      {CHOPPED, RAW, 1},
  };
  for (const Case& c : cases) {
    HeroineHands h;
    // Fill hand 1 first so each hand gets the stage of its column.
    h.put(1, c.hand1.value_or(RAW));
    h.put(2, c.hand2.value_or(RAW));
    // Hands are emptied only after both puts, because an item put while hand 1 is free would land
    // there. For an empty hand 1 and a burnt hand 2, hand 1 briefly holds a raw placeholder.
    if (!c.hand1) h.empty(1);
    if (!c.hand2) h.empty(2);
    EXPECT_EQ(dustbinHand(h), c.thrown) << "hand1 " << (c.hand1 ? toInt(*c.hand1) : 0) << ", hand2 "
                                        << (c.hand2 ? toInt(*c.hand2) : 0);
  }
}
