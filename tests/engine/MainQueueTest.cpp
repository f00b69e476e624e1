/*
 * Checks that functions posted from other threads wait in the queue until drain runs them on the
 * calling thread. drain returns how many it ran, which the tests use both to check a single batch
 * and to know when all work is done.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/services/MainThreadQueue.h"

using engine::MainThreadQueue;

TEST(MainThreadQueue, DrainRunsInPostingOrderOnTheCallersThread) {
  MainThreadQueue queue;
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  std::thread poster([&] {
    for (int i = 0; i < 3; ++i) {
      // Copies i, since the loop variable is gone by the time the function runs.
      queue.post([&, i] {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
    }
  });
  poster.join();
  EXPECT_TRUE(order.empty());  // nothing runs before the drain
  EXPECT_EQ(queue.drain(), 3u);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadQueue, FunctionsPostedWhileDrainingRunInTheNextDrain) {
  MainThreadQueue queue;
  std::vector<int> order;
  queue.post([&] {
    order.push_back(1);
    queue.post([&] { order.push_back(3); });
  });
  queue.post([&] { order.push_back(2); });
  // Counts 2, not 3: the function posted during the drain stays pending, so a function that
  // reposts itself cannot keep one drain going forever.
  EXPECT_EQ(queue.drain(), 2u);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(queue.pending(), 1u);
  EXPECT_EQ(queue.drain(), 1u);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(queue.drain(), 0u);
}

TEST(MainThreadQueue, EveryPostFromManyThreadsRunsOnceAndEachThreadKeepsItsOrder) {
  MainThreadQueue queue;
  constexpr int kThreads = 4;
  constexpr int kPosts = 2000;
  // Needs no lock, as the posted functions run on the draining thread alone.
  std::vector<std::vector<int>> seen(kThreads);
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < kPosts; ++i) queue.post([&, t, i] { seen[t].push_back(i); });
    });
  }
  std::size_t ran = 0;
  while (ran < kThreads * kPosts) ran += queue.drain();  // drains race the posters
  for (auto& p : posters) p.join();
  // Would push the total past 8000 if anything were left to run twice.
  ran += queue.drain();
  EXPECT_EQ(ran, static_cast<std::size_t>(kThreads * kPosts));
  for (const auto& s : seen) {
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kPosts));
    for (int i = 0; i < kPosts; ++i) ASSERT_EQ(s[static_cast<std::size_t>(i)], i);
  }
}
