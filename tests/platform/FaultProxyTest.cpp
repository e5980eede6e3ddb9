// The proxy's delay mode, on which the benchmarks' figures for a distant server rest: every
// message held half the round trip each way, in order, and the round trips counted as a
// client waits for its answers.
#include "tests/support/FaultProxy.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "tests/support/SinkSocket.h"

namespace vek::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Answers every byte with the same byte, upper-cased.
class EchoServer {
 public:
  EchoServer() {
    listener_ = sink::Listen(port_);
    thread_ = std::thread([this] {
      sink::Serve(listener_, stop_, [](int client) {
        char c;
        while (::recv(client, &c, 1, 0) == 1) {
          c = char(std::toupper(static_cast<unsigned char>(c)));
          ::send(client, &c, 1, MSG_NOSIGNAL);
        }
      });
    });
  }
  ~EchoServer() {
    stop_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
  }
  int port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

int ConnectTo(int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(uint16_t(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
  return s;
}

std::string Receive(int s, size_t n) {
  std::string got;
  char buffer[64];
  while (got.size() < n) {
    const ssize_t r = ::recv(s, buffer, std::min(sizeof buffer, n - got.size()), 0);
    if (r <= 0) break;
    got.append(buffer, size_t(r));
  }
  return got;
}

TEST(FaultProxyDelay, HoldsEachWayHalfTheRoundTripInOrderAndCountsTheTrips) {
  EchoServer echo;
  FaultProxy proxy(echo.port());
  proxy.Delay(40ms);
  const int s = ConnectTo(proxy.port());
  // Several sends before the answers: one round trip, the answers in the order sent.
  auto start = Clock::now();
  for (const char* part : {"a", "b", "c"}) {
    ::send(s, part, 1, 0);
    std::this_thread::sleep_for(5ms);  // each its own message at the proxy
  }
  EXPECT_EQ(Receive(s, 3), "ABC");
  auto took = Clock::now() - start;
  EXPECT_GE(took, 40ms);
  EXPECT_LT(took, 400ms);
  EXPECT_EQ(proxy.roundTrips(), 1);
  // Each send after its answer is a round trip of its own.
  start = Clock::now();
  for (const char* part : {"d", "e"}) {
    ::send(s, part, 1, 0);
    EXPECT_EQ(Receive(s, 1), std::string(1, char(std::toupper(part[0]))));
  }
  took = Clock::now() - start;
  EXPECT_GE(took, 80ms);
  EXPECT_EQ(proxy.roundTrips(), 3);
  // Without a delay the answer comes at once, and is still counted.
  proxy.Delay(0ms);
  start = Clock::now();
  ::send(s, "f", 1, 0);
  EXPECT_EQ(Receive(s, 1), "F");
  EXPECT_LT(Clock::now() - start, 30ms);
  EXPECT_EQ(proxy.roundTrips(), 4);
  ::close(s);
}

}  // namespace
}  // namespace vek::test
