#pragma once
// A name server on 127.0.0.1 for the tests' host names, so that no question leaves the
// machine: it answers questions for an address (A) from its table, fails them (SERVFAIL) or
// keeps silent, as the test sets it. Named in the resolver settings of the thread that calls
// Use, so only that thread's look-ups (and those it hands its settings on to) ask it.
#include <resolv.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace vek::test {

class NameServer {
 public:
  enum class Mode { kAnswer, kFail, kSilent };
  NameServer();
  ~NameServer();
  NameServer(const NameServer&) = delete;
  NameServer& operator=(const NameServer&) = delete;

  // name's IPv4 address from now on.
  void Set(const std::string& name, const std::string& address);
  void SetMode(Mode mode) { mode_ = mode; }
  // Questions it was asked so far.
  int asked() const { return asked_; }
  // This thread's look-ups ask it alone, each question waiting retrans seconds for its answer,
  // until the object goes.
  void Use(int retrans = 1);

 private:
  void Serve();

  int socket_ = -1;
  int port_ = 0;
  std::atomic<Mode> mode_{Mode::kAnswer};
  std::atomic<int> asked_{0};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::map<std::string, std::string> table_;
  bool used_ = false;
  struct __res_state saved_ {};
  std::thread thread_;
};

}  // namespace vek::test
