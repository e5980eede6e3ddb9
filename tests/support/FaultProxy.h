#pragma once
// A TCP proxy on 127.0.0.1 between the engine and a server, which a test turns into the faults
// of a real network: the server's answers lost on the way back, a connection dead both ways,
// new connections refused. Each fault strikes the connections open when it is set (or the one
// that sends a given text), so a fresh connection, as a look-up makes, still gets through
// unless the test refuses those too.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vek::test {

class FaultProxy {
 public:
  enum class Fault { kNone, kAnswersLost, kDead };
  // Forwards what comes in at port() to 127.0.0.1:target; listens on address (a loopback one:
  // 127.0.0.1, 127.0.0.2, ...) at port, or at a free port when it is 0.
  explicit FaultProxy(int target, const char* address = "127.0.0.1", int port = 0);
  ~FaultProxy();
  FaultProxy(const FaultProxy&) = delete;
  FaultProxy& operator=(const FaultProxy&) = delete;

  int port() const { return port_; }
  // Every connection open now suffers fault from now on.
  void Strike(Fault fault);
  // The first connection that sends text (after this call) suffers fault from then on, what it
  // sent included; with refuse, new connections are refused from then on too.
  void StrikeWhen(const std::string& text, Fault fault, bool refuse = false);
  // New connections are closed at once (a server that cannot be reached).
  void Refuse(bool refuse) { refuse_ = refuse; }
  // Connections accepted so far.
  int accepted() const { return accepted_; }

 private:
  struct Pair {
    int client = -1;
    int server = -1;
    Fault fault = Fault::kNone;
  };
  void Serve();

  int listener_ = -1;
  int port_ = 0;
  int target_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> refuse_{false};
  std::atomic<int> accepted_{0};
  std::mutex mutex_;
  std::vector<Pair> pairs_;
  std::string trigger_;
  Fault triggered_ = Fault::kNone;
  bool refuseThen_ = false;
  std::thread thread_;
};

}  // namespace vek::test
