/*
 * Plain blocking TCP helpers on which a test server is built. A caller opens the listener with
 * Listen and hands it to Serve, which passes each accepted client to the talk callback and closes
 * the client afterwards. ReadLine keeps its state in the caller's buffer, so the same buffer has
 * to go with a client from line to line.
 */
#include "tests/support/SinkSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vek::test::sink {

int Listen(int& port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::listen(s, 4);
  // Port 0 lets the kernel choose, so the real port is known only once it is read back from the
  // bound socket.
  socklen_t length = sizeof address;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return s;
}

void Send(int client, const QByteArray& line) {
  const QByteArray bytes = line + "\r\n";
  [[maybe_unused]] const ssize_t n = ::send(client, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
}

bool ReadLine(int client, QByteArray& buffer, QByteArray& line) {
  for (;;) {
    const qsizetype end = buffer.indexOf("\r\n");
    if (end >= 0) {
      line = buffer.left(end);
      // What came after the CR LF stays for the next call: "QUIT\r\nNO" gives the line "QUIT" and
      // leaves "NO".
      buffer.remove(0, end + 2);
      return true;
    }
    pollfd p{client, POLLIN, 0};
    if (::poll(&p, 1, 30000) <= 0) return false;
    char chunk[4096];
    const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer.append(chunk, n);
  }
}

void Serve(int listener, const std::atomic<bool>& stop, const std::function<void(int client)>& talk) {
  while (!stop) {
    pollfd p{listener, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    const int client = ::accept(listener, nullptr, nullptr);
    if (client < 0) continue;
    talk(client);
    ::close(client);
  }
}

}  // namespace vek::test::sink
