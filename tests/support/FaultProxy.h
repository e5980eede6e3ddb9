#pragma once
// A TCP proxy on 127.0.0.1 between the engine and a server, which a test turns into the faults
// of a real network: the server's answers lost on the way back, a connection dead both ways,
// new connections refused. Each fault strikes the connections open when it is set (or the one
// that sends a given text), so a fresh connection, as a look-up makes, still gets through
// unless the test refuses those too. It can also stand for a distant server: every message
// held half a round trip each way, in order, and the round trips counted.
#include <atomic>
#include <chrono>
#include <deque>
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
  // Everything that arrives from now on is passed on half of roundTrip later, in both
  // directions, in the order it came (zero: at once).
  void Delay(std::chrono::microseconds roundTrip) { halfTrip_ = roundTrip.count() / 2; }
  // Round trips so far over all connections: each time a client sends after its server has
  // answered (or first) counts one, however many messages it sends before the next answer.
  long roundTrips() const { return roundTrips_; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Held {
    Clock::time_point due;
    std::string bytes;
  };
  struct Pair {
    int client = -1;
    int server = -1;
    Fault fault = Fault::kNone;
    bool answered = true;  // the server spoke last, so the client's next send is a new trip
    std::deque<Held> toServer;
    std::deque<Held> toClient;
  };
  void Serve();
  // Sends what is due on each held queue (everything when all is set).
  void PassOn(Pair& pair, Clock::time_point now, bool all);

  int listener_ = -1;
  int port_ = 0;
  int target_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> refuse_{false};
  std::atomic<int> accepted_{0};
  std::atomic<long> halfTrip_{0};  // microseconds
  std::atomic<long> roundTrips_{0};
  std::mutex mutex_;
  std::vector<Pair> pairs_;
  std::string trigger_;
  Fault triggered_ = Fault::kNone;
  bool refuseThen_ = false;
  std::thread thread_;
};

}  // namespace vek::test
