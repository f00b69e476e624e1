/*
 * Checks that draws are repeatable from a seed, stay inside a closed range and all advance one
 * engine. Two generators are compared with each other, not with stored values, so no test depends
 * on particular numbers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/services/Random.h"

using engine::Random;

TEST(Random, TheSameSeedReplaysTheSameDraws) {
  Random a(42);
  Random b(7);
  b.seed(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.uniformInt(1, 1000), b.uniformInt(1, 1000));
}

TEST(Random, DrawsCoverTheClosedRangeAndNothingElse) {
  Random random(1);
  std::set<int> seen;
  // The seed is fixed, so every run sees the same draws, and 2000 of them over five values leave
  // practically no chance of missing one.
  for (int i = 0; i < 2000; ++i) {
    const int v = random.uniformInt(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LE(v, 7);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7}));
}

TEST(Random, EdgeRanges) {
  Random random(5);
  EXPECT_EQ(random.uniformInt(9, 9), 9);
  for (int i = 0; i < 50; ++i) {
    const int swapped = random.uniformInt(1, 0);  // given the wrong way round
    ASSERT_TRUE(swapped == 0 || swapped == 1);
  }
  const int wide = random.uniformInt(INT_MIN, INT_MAX);
  EXPECT_GE(wide, INT_MIN);
}

TEST(Random, EveryDrawSharesOneEngine) {
  Random a(11);
  Random b(11);
  a.uniformInt(1, 6);
  b.engine()();  // a raw draw moves the same sequence
  EXPECT_EQ(a.uniformInt(1, 1000000), b.uniformInt(1, 1000000));
}
