/*
 * One thread relays bytes between each accepted client and its own connection to the target,
 * dropping or delaying them as the test asks. Strike and StrikeWhen only set state under mutex_,
 * and Serve acts on it when the next bytes arrive. Serve reads a chunk, drops it if the pair's
 * fault says so, and otherwise sends it or queues it with a due time for PassOn. The destructor
 * stops and joins that thread before it closes the sockets.
 */
#include "tests/support/FaultProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>


namespace vek::test {

FaultProxy::FaultProxy(int target, const char* address, int port) : port_(port), target_(target) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(uint16_t(port));
  ::inet_pton(AF_INET, address, &at.sin_addr);
  ::bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at);
  ::listen(listener_, 16);
  // With port 0 the system picks the port at bind, so it is read back here.
  socklen_t length = sizeof at;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &length);
  port_ = ntohs(at.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

FaultProxy::~FaultProxy() {
  stop_ = true;
  thread_.join();
  for (const Pair& p : pairs_) {
    if (p.client >= 0) ::close(p.client);
    if (p.server >= 0) ::close(p.server);
  }
  ::close(listener_);
}

void FaultProxy::Strike(Fault fault) {
  std::lock_guard guard(mutex_);
  for (Pair& p : pairs_) p.fault = fault;
}

// A second call replaces the armed text, and an empty text disarms it.
void FaultProxy::StrikeWhen(const std::string& text, Fault fault, bool refuse) {
  std::lock_guard guard(mutex_);
  trigger_ = text;
  triggered_ = fault;
  refuseThen_ = refuse;
}

namespace {

void SendAll(int to, const char* data, size_t n) {
  for (size_t sent = 0; to >= 0 && sent < n;) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer into
    // an error return instead of a SIGPIPE that would end the test process.
    const ssize_t w = ::send(to, data + sent, n - sent, MSG_NOSIGNAL);
    if (w <= 0) break;
    sent += size_t(w);
  }
}

// Each message goes out as soon as it is due, not when a later one fills a packet.
void NoDelay(int socket) {
  const int on = 1;
  ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

}  // namespace

// Call with mutex_ held. Without all, a queue stops at its first message not yet due, which keeps
// the order.
void FaultProxy::PassOn(Pair& pair, Clock::time_point now, bool all) {
  for (auto* held : {&pair.toServer, &pair.toClient}) {
    const int to = held == &pair.toServer ? pair.server : pair.client;
    while (!held->empty() && (all || held->front().due <= now)) {
      SendAll(to, held->front().bytes.data(), held->front().bytes.size());
      held->pop_front();
    }
  }
}

void FaultProxy::Serve() {
  // A held message goes out when it is due, not up to the default 50 us later: the delay is
  // what a link costs, and the slack would be paid twice a round trip on top of it.
  ::prctl(PR_SET_TIMERSLACK, 1UL);
  char buffer[65536];
  while (!stop_) {
    std::vector<pollfd> polled = {{listener_, POLLIN, 0}};
    auto wait = std::chrono::microseconds(50000);
    {
      std::lock_guard guard(mutex_);
      const Clock::time_point now = Clock::now();
      for (const Pair& p : pairs_) {
        polled.push_back({p.client, POLLIN, 0});
        polled.push_back({p.server, POLLIN, 0});
        for (const auto* held : {&p.toServer, &p.toClient})
          if (!held->empty())
            wait = std::min(wait, std::max(std::chrono::microseconds(0),
                                           std::chrono::duration_cast<std::chrono::microseconds>(
                                               held->front().due - now)));
      }
    }
    // The wait is at most 50,000 us, so 50,000,000 ns, which stays below the full second that
    // tv_nsec may not reach.
    const timespec timeout{0, long(wait.count()) * 1000};
    const int ready = ::ppoll(polled.data(), polled.size(), &timeout, nullptr);
    if (ready > 0 && (polled[0].revents & POLLIN)) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client >= 0) {
        ++accepted_;
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(uint16_t(target_));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A refused client is still accepted and counted, then closed, since -1 skips the connect.
        const int server = refuse_ ? -1 : ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (server < 0 || ::connect(server, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
          ::close(client);
          if (server >= 0) ::close(server);
        } else {
          NoDelay(client);
          NoDelay(server);
          std::lock_guard guard(mutex_);
          Pair pair;
          pair.client = client;
          pair.server = server;
          pairs_.push_back(std::move(pair));
        }
      }
    }
    std::lock_guard guard(mutex_);
    for (size_t i = 1; ready > 0 && i < polled.size(); ++i) {
      if (!(polled[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Pair* pair = nullptr;
      // Looked up anew for each event, because an erase earlier in this loop moves the pairs; an
      // event whose pair is gone is skipped.
      for (Pair& p : pairs_)
        if (polled[i].fd >= 0 && (p.client == polled[i].fd || p.server == polled[i].fd)) pair = &p;
      if (!pair) continue;
      const bool fromClient = polled[i].fd == pair->client;
      const ssize_t n = ::recv(polled[i].fd, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        // One side closed. The other learns of it only where the fault lets it through: a
        // dead connection keeps the other side open and mute, as a lost peer does.
        const bool told = pair->fault == Fault::kNone || (pair->fault == Fault::kAnswersLost && fromClient);
        // What was held before the close still goes out, due or not, ahead of the close itself.
        PassOn(*pair, Clock::now(), true);
        int& closed = fromClient ? pair->client : pair->server;
        ::close(closed);
        closed = -1;
        if (told || (pair->client < 0 && pair->server < 0)) {
          if (pair->client >= 0) ::close(pair->client);
          if (pair->server >= 0) ::close(pair->server);
          pairs_.erase(pairs_.begin() + (pair - pairs_.data()));
        }
        continue;
      }
      if (n < 0) continue;
      if (fromClient && !trigger_.empty() &&
          std::string_view(buffer, size_t(n)).find(trigger_) != std::string_view::npos) {
        // Set before the pass check below, so the chunk with the text already suffers: kDead drops
        // it, kAnswersLost still delivers it.
        pair->fault = triggered_;
        trigger_.clear();
        if (refuseThen_) refuse_ = true;
      }
      // A client that sends twice, gets an answer and sends again has made two trips. Chunks the
      // fault drops take part in this count too.
      if (fromClient && pair->answered) ++roundTrips_;
      pair->answered = !fromClient;
      const bool passes = pair->fault == Fault::kNone || (pair->fault == Fault::kAnswersLost && fromClient);
      if (!passes) continue;
      const long half = halfTrip_;
      auto& held = fromClient ? pair->toServer : pair->toClient;
      // After the delay is set back to zero, new bytes still queue behind held ones, or they would
      // overtake them.
      if (half <= 0 && held.empty()) {
        SendAll(fromClient ? pair->server : pair->client, buffer, size_t(n));
        continue;
      }
      // A round trip of 10 ms gives half = 5000, so the chunk is due 5 ms from now.
      held.push_back({Clock::now() + std::chrono::microseconds(half), std::string(buffer, size_t(n))});
    }
    const Clock::time_point now = Clock::now();
    for (Pair& p : pairs_) PassOn(p, now, false);
  }
}

}  // namespace vek::test
