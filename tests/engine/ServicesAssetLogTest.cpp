/*
 * Exercises a log that holds two records: a capped list of lines and a list of missing asset names
 * without repeats. Reporting a missing asset feeds both, so the tests read the two back
 * separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/services/AssetLog.h"

using engine::AssetLog;

TEST(AssetLog, ReportsEachMissingAssetOnceInFirstReportOrder) {
  AssetLog log(false);
  log.reportMissingAsset("b.png");
  log.reportMissingAsset("a.png");
  log.reportMissingAsset("b.png");
  EXPECT_EQ(log.missingAssets(), (std::vector<std::string>{"b.png", "a.png"}));
  EXPECT_TRUE(log.wasReportedMissing("a.png"));
  EXPECT_FALSE(log.wasReportedMissing("c.png"));
  // One error line per name, not per report.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].level, AssetLog::Level::Error);
  EXPECT_TRUE(log.contains(AssetLog::Level::Error, "b.png"));
}

TEST(AssetLog, LinesReadBackInOrderWithTheirLevel) {
  AssetLog log(false);
  log.info("started");
  log.error("disk full");
  EXPECT_EQ(log.lines(), (std::vector<AssetLog::Line>{{AssetLog::Level::Info, "started"},
                                                      {AssetLog::Level::Error, "disk full"}}));
  EXPECT_TRUE(log.contains("disk"));
  EXPECT_FALSE(log.contains(AssetLog::Level::Info, "disk"));
  log.clear();
  EXPECT_TRUE(log.lines().empty());
}

TEST(AssetLog, KeepsOnlyTheNewestLinesButEveryMissingName) {
  AssetLog log(false);
  for (std::size_t i = 0; i < AssetLog::kMaxLines + 5; ++i) log.info("line " + std::to_string(i));
  log.reportMissingAsset("late.png");
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), AssetLog::kMaxLines);
  EXPECT_EQ(lines.front().text, "line 6");
  EXPECT_EQ(log.missingAssets(), std::vector<std::string>{"late.png"});
}

TEST(AssetLog, TakesLinesFromSeveralThreads) {
  AssetLog log(false);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&log, t] {
      // The modulo makes each thread report its 50 names ten times over, so 4 threads leave 4 * 50
      // = 200 distinct names however their calls interleave.
      for (int i = 0; i < 500; ++i) log.reportMissingAsset("t" + std::to_string(t) + "-" + std::to_string(i % 50));
    });
  }
  // The threads hold a reference to the log, so they must all finish before it is read or
  // destroyed.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(log.missingAssets().size(), 200u);
}
