#include "tests/support/FtpSink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vek::test {
namespace {

void Send(int client, const QByteArray& line) {
  const QByteArray bytes = line + "\r\n";
  [[maybe_unused]] const ssize_t n = ::send(client, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
}

bool ReadLine(int client, QByteArray& buffer, QByteArray& line) {
  for (;;) {
    const qsizetype end = buffer.indexOf("\r\n");
    if (end >= 0) {
      line = buffer.left(end);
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

// A listening socket on 127.0.0.1 at a free port.
int Listen(int& port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::listen(s, 4);
  socklen_t length = sizeof address;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return s;
}

}  // namespace

FtpSink::FtpSink(const QString& user, const QString& password) : user_(user), password_(password) {
  listener_ = Listen(port_);
  thread_ = std::thread([this] { Serve(); });
}

FtpSink::~FtpSink() {
  stop_ = true;
  thread_.join();
  ::close(listener_);
}

QList<SunkFile> FtpSink::Files() const {
  QMutexLocker lock(&mutex_);
  return files_;
}

void FtpSink::Serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    Talk(client);
    ::close(client);
  }
}

void FtpSink::Talk(int client) {
  QByteArray buffer, line;
  QString user;
  bool loggedIn = false;
  int passive = -1;
  Send(client, "220 sink");
  while (ReadLine(client, buffer, line)) {
    const qsizetype blank = line.indexOf(' ');
    const QByteArray verb = (blank < 0 ? line : line.left(blank)).toUpper();
    const QString argument = blank < 0 ? QString() : QString::fromUtf8(line.mid(blank + 1));
    if (verb == "USER") {
      user = argument;
      Send(client, "331 password please");
    } else if (verb == "PASS") {
      loggedIn = user == user_ && argument == password_;
      if (!loggedIn) ++refused_;
      Send(client, loggedIn ? "230 welcome" : "530 login incorrect");
    } else if (!loggedIn && verb != "QUIT") {
      Send(client, "530 not logged in");
    } else if (verb == "PASV") {
      if (passive >= 0) ::close(passive);
      int port = 0;
      passive = Listen(port);
      Send(client, QByteArray("227 Entering Passive Mode (127,0,0,1,") + QByteArray::number(port / 256) + "," +
                       QByteArray::number(port % 256) + ")");
    } else if (verb == "STOR" && passive >= 0) {
      Send(client, "150 go on");
      pollfd p{passive, POLLIN, 0};
      const int data = ::poll(&p, 1, 30000) > 0 ? ::accept(passive, nullptr, nullptr) : -1;
      QByteArray bytes;
      char chunk[4096];
      for (ssize_t n; data >= 0 && (n = ::recv(data, chunk, sizeof chunk, 0)) > 0;) bytes.append(chunk, n);
      if (data >= 0) ::close(data);
      ::close(passive);
      passive = -1;
      {
        QMutexLocker lock(&mutex_);
        files_ << SunkFile{argument, bytes};
      }
      Send(client, "226 stored");
    } else if (verb == "QUIT") {
      Send(client, "221 bye");
      break;
    } else {
      Send(client, "200 OK");
    }
  }
  if (passive >= 0) ::close(passive);
}

}  // namespace vek::test
