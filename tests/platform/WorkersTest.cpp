// The program's workers: the end waits for each one still running, and no longer than its bound.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/Workers.h"

namespace vek {
namespace {

using namespace std::chrono_literals;

TEST(Workers, TheEndWaitsForEveryWorkerStillRunningWithinItsBound) {
  std::atomic<int> ended{0};
  for (int i = 0; i < 3; ++i)
    StartWorker([&ended, i] {
      std::this_thread::sleep_for(100ms * (i + 1));
      ++ended;
    });
  EXPECT_EQ(RunningWorkers(), 3);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(EndWorkers(20ms)) << "still running";
  EXPECT_LT(std::chrono::steady_clock::now() - start, 250ms);
  EXPECT_TRUE(EndWorkers(5s));
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(RunningWorkers(), 0);
  EXPECT_TRUE(EndWorkers(0ms)) << "none left";
}

}  // namespace
}  // namespace vek
