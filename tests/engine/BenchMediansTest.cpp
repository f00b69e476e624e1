// The unpacking benchmark's summary compares medians of the runs; the
// aggregate rows that follow them with repetitions must not count.
#include <gtest/gtest.h>

#include "bench/RunMedians.h"

namespace {

TEST(BenchRunMedians, TakeTheMedianOfTheRunsAndIgnoreTheAggregateRows) {
  benchsupport::RunMedians medians;
  // As reported for --benchmark_repetitions=3: three runs, then mean,
  // median, stddev and cv.
  for (double run : {110.0, 106.0, 131.0}) medians.add("SafeExtractorUnpack", false, run);
  for (double aggregate : {115.7, 110.0, 13.4, 0.12}) medians.add("SafeExtractorUnpack", true, aggregate);
  for (double run : {306.0, 355.0}) medians.add("SystemUnzip", false, run);
  medians.add("SystemUnzip", true, 31.8);

  EXPECT_EQ(medians.median("SafeExtractorUnpack"), 110.0);
  EXPECT_EQ(medians.median("SystemUnzip"), 330.5);  // an even count: the middle two
  EXPECT_EQ(medians.median("Other"), std::nullopt);
}

}  // namespace
