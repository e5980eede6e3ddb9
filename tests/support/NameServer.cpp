/*
 * Answers DNS queries over UDP on a free loopback port from a table the test fills. Use points the
 * resolver state at that port, and the destructor puts the saved state back. Serve takes one
 * packet at a time, reads the question's name and type, looks the name up under mutex_ and builds
 * the reply from the question's own bytes; mode_ decides whether it answers, fails or keeps
 * silent.
 */
#include "tests/support/NameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <string_view>

namespace vek::test {

NameServer::NameServer() {
  socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

NameServer::~NameServer() {
  if (used_) {
    _res = saved_;
    res_init();
  }
  stop_ = true;
  thread_.join();
  ::close(socket_);
}

// Names must be given in lower case without a trailing dot, since Serve lowers the queried name
// and looks for an exact match.
void NameServer::Set(const std::string& name, const std::string& address) {
  std::lock_guard guard(mutex_);
  table_[name] = address;
}

void NameServer::Use(int retrans) {
  res_init();
  if (!used_) saved_ = _res;
  used_ = true;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(uint16_t(port_));
  _res.nsaddr_list[0] = address;
  _res.nscount = 1;
  _res.retrans = retrans;
  _res.retry = 1;
  // Keeps glibc from reloading resolv.conf when it changes and losing the settings above.
  _res.options |= RES_NORELOAD;
}

void NameServer::Serve() {
  unsigned char packet[512];
  while (!stop_) {
    pollfd p{socket_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    sockaddr_in from{};
    socklen_t length = sizeof from;
    const ssize_t n = ::recvfrom(socket_, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from), &length);
    if (n < 12) continue;
    ++asked_;
    if (mode_ == Mode::kSilent) continue;
    // The question: its name as labels, then its type and class.
    std::string name;
    // The question follows the 12-byte header. For db.local the length 2 stands at 12 and the
    // length 5 at 15, and the loop ends with at = 21 on the closing zero.
    size_t at = 12;
    while (at < size_t(n) && packet[at] != 0) {
      const size_t label = packet[at++];
      if (at + label > size_t(n)) break;
      if (!name.empty()) name += '.';
      for (size_t i = 0; i < label; ++i) name += char(std::tolower(packet[at + i]));
      at += label;
    }
    // The zero byte, two bytes of type and two of class: with at = 21 the question ends at 26.
    const size_t questionEnd = at + 5;
    if (questionEnd > size_t(n)) continue;
    const int type = packet[at + 1] << 8 | packet[at + 2];
    std::string address;
    bool known = false;
    {
      std::lock_guard guard(mutex_);
      const auto it = table_.find(name);
      known = it != table_.end();
      if (known) address = it->second;
    }
    in_addr v4{};
    const bool answer = mode_ == Mode::kAnswer && known && type == 1 && inet_pton(AF_INET, address.c_str(), &v4) == 1;
    // A known name without an address of the type asked has no answer (and is no error).
    const int code = mode_ == Mode::kFail ? 2 : known ? 0 : 3;
    // Copying the question keeps its ID, by which the resolver matches the reply, and cuts off
    // whatever followed the question.
    std::string reply(reinterpret_cast<const char*>(packet), questionEnd);
    reply[2] = char(0x84 | (packet[2] & 0x79));  // an answer, authoritative, the question's opcode and RD
    reply[3] = char(0x80 | code);
    reply[4] = 0, reply[5] = 1;   // one question
    reply[6] = 0, reply[7] = answer ? 1 : 0;
    reply[8] = reply[9] = reply[10] = reply[11] = 0;
    if (answer) {
      const unsigned char record[] = {0xC0, 0x0C, 0, 1, 0, 1, 0, 0, 0, 0, 0, 4};
      reply.append(reinterpret_cast<const char*>(record), sizeof record);
      reply.append(reinterpret_cast<const char*>(&v4.s_addr), 4);
    }
    ::sendto(socket_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
  }
}

}  // namespace vek::test
