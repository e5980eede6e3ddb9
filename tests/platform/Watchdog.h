#pragma once
// Ends a test process that hangs: each call run under the watch must return within the
// limit, else the process stops at once and names the call. A hang found this way shows as
// a failed test with its cause instead of a test that runs into ctest's timeout.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace vek::test {

class Watchdog {
 public:
  explicit Watchdog(std::chrono::milliseconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard guard(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  template <typename Call>
  auto Run(const std::string& what, Call call) {
    {
      std::lock_guard guard(mutex_);
      running_ = what;
      started_ = std::chrono::steady_clock::now();
      ++serial_;
    }
    wake_.notify_all();
    auto result = call();
    std::lock_guard guard(mutex_);
    running_.clear();
    return result;
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!done_) {
      if (running_.empty()) {
        wake_.wait(lock);
        continue;
      }
      const auto serial = serial_;
      const auto deadline = started_ + limit_;
      wake_.wait_until(lock, deadline, [&] { return done_ || serial_ != serial || running_.empty(); });
      if (!done_ && serial_ == serial && !running_.empty() &&
          std::chrono::steady_clock::now() >= deadline) {
        std::fprintf(stderr, "hung for %lld ms: %s\n", static_cast<long long>(limit_.count()),
                     running_.c_str());
        std::fflush(stderr);
        std::_Exit(1);
      }
    }
  }

  const std::chrono::milliseconds limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string running_;
  std::chrono::steady_clock::time_point started_;
  unsigned long long serial_ = 0;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace vek::test
