#include "tests/support/SmtpSink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vek::test {
namespace {

void Send(int client, const char* line) {
  const QByteArray bytes = QByteArray(line) + "\r\n";
  [[maybe_unused]] const ssize_t n = ::send(client, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
}

// One CR LF line from the client, or false when it has gone.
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

}  // namespace

SmtpSink::SmtpSink(bool refuse) : refuse_(refuse) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::listen(listener_, 4);
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

SmtpSink::~SmtpSink() {
  stop_ = true;
  thread_.join();
  ::close(listener_);
}

QList<SunkMail> SmtpSink::Mails() const {
  QMutexLocker lock(&mutex_);
  return mails_;
}

void SmtpSink::Serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    Talk(client);
    ::close(client);
  }
}

void SmtpSink::Talk(int client) {
  QByteArray buffer, line;
  SunkMail mail;
  Send(client, "220 sink ESMTP");
  while (ReadLine(client, buffer, line)) {
    const QByteArray verb = line.left(4).toUpper();
    if (verb == "EHLO" || verb == "HELO") {
      Send(client, "250 sink");
    } else if (verb == "MAIL") {
      mail = SunkMail();
      Send(client, "250 OK");
    } else if (verb == "RCPT") {
      if (refuse_) {
        Send(client, "550 no such mailbox");
        continue;
      }
      const qsizetype open = line.indexOf('<'), close = line.indexOf('>');
      mail.recipients << QString::fromUtf8(line.mid(open + 1, close - open - 1));
      Send(client, "250 OK");
    } else if (verb == "DATA") {
      Send(client, "354 go on");
      QByteArray data;
      while (ReadLine(client, buffer, line) && line != ".") data += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
      mail.data = data;
      {
        QMutexLocker lock(&mutex_);
        mails_ << mail;
      }
      Send(client, "250 taken");
    } else if (verb == "QUIT") {
      Send(client, "221 bye");
      return;
    } else {
      Send(client, "250 OK");
    }
  }
}

}  // namespace vek::test
