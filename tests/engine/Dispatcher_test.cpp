/*
 * Checks the queue that carries work from other threads to the one that drains it. Each test makes
 * its own dispatcher, fills it with Enqueue, calls Drain and looks at what ran. Together they pin
 * down the order kept for each queuing thread, what happens to work queued during a drain, and
 * what happens when work throws.
 */
#include "engine/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace {

using engine::MainThreadDispatcher;

TEST(DispatcherTest, WorkFromOtherThreadsRunsOnTheNextDrainInOrder) {
  MainThreadDispatcher dispatcher;
  std::vector<int> ran;  // touched only by the draining thread
  constexpr int kThreads = 4;
  constexpr int kPerThread = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&dispatcher, &ran, t] {
      // The id packs both numbers: item 37 of thread 2 is 2037, taken apart below by / 1000 and %
      // 1000. That needs kPerThread to stay at or below 1000.
      for (int i = 0; i < kPerThread; ++i) dispatcher.Enqueue([&ran, t, i] { ran.push_back(t * 1000 + i); });
    });
  }
  for (auto& thread : threads) thread.join();
  // All threads have ended by now, so an empty list proves that Enqueue runs nothing itself.
  EXPECT_TRUE(ran.empty());

  const auto mainThread = std::this_thread::get_id();
  bool onMain = false;
  dispatcher.Enqueue([&] { onMain = std::this_thread::get_id() == mainThread; });
  dispatcher.Drain();

  ASSERT_EQ(ran.size(), static_cast<std::size_t>(kThreads * kPerThread));
  std::vector<int> next(kThreads, 0);  // each thread's work keeps the order it was queued in
  for (int id : ran) {
    const auto thread = static_cast<std::size_t>(id / 1000);
    EXPECT_EQ(id % 1000, next[thread]);
    next[thread] = id % 1000 + 1;
  }
  EXPECT_TRUE(onMain);
  EXPECT_TRUE(dispatcher.Empty());
}

TEST(DispatcherTest, WorkQueuedWhileDrainingWaitsForTheNextDrain) {
  MainThreadDispatcher dispatcher;
  std::vector<std::string> ran;
  dispatcher.Enqueue([&] {
    ran.push_back("first");
    dispatcher.Enqueue([&] { ran.push_back("queued by first"); });
  });
  dispatcher.Enqueue([&] { ran.push_back("second"); });
  dispatcher.Drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  dispatcher.Drain();
  EXPECT_EQ(ran.back(), "queued by first");
}

TEST(DispatcherTest, FailingWorkIsLoggedAndTheRestStillRuns) {
  MainThreadDispatcher dispatcher;
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view message) { errors.emplace_back(message); });
  bool after = false;
  dispatcher.Enqueue([] { throw std::runtime_error("network gone"); });
  dispatcher.Enqueue([&] { after = true; });
  dispatcher.Drain();
  // The sink holds a reference to the local errors, so it must be taken out before the test
  // returns.
  engine::Log::SetSink({});
  EXPECT_TRUE(after);
  EXPECT_EQ(errors, std::vector<std::string>{"main-thread work failed: network gone"});
}

}  // namespace
