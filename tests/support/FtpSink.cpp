/*
 * Accepts control connections on its own thread and answers a small set of FTP commands, one
 * client dialogue per Talk call. USER and PASS must match before commands other than QUIT work;
 * PASV then opens a data port, and STOR reads one upload from it into files_. The test thread
 * reads files_ under the same mutex, and the destructor joins the thread before closing the
 * listener.
 */
#include "tests/support/FtpSink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/SinkSocket.h"

namespace vek::test {

using sink::Listen;
using sink::ReadLine;
using sink::Send;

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
  sink::Serve(listener_, stop_, [this](int client) { Talk(client); });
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
      // A repeated PASV replaces the data port of the one before, so a dialogue has at most one
      // open.
      if (passive >= 0) ::close(passive);
      int port = 0;
      passive = Listen(port);
      // The port goes out as two bytes: 50000 becomes 195,80, since 195 * 256 + 80 = 50000.
      Send(client, QByteArray("227 Entering Passive Mode (127,0,0,1,") + QByteArray::number(port / 256) + "," +
                       QByteArray::number(port % 256) + ")");
    } else if (verb == "STOR" && passive >= 0) {
      Send(client, "150 go on");
      pollfd p{passive, POLLIN, 0};
      const int data = ::poll(&p, 1, 30000) > 0 ? ::accept(passive, nullptr, nullptr) : -1;
      QByteArray bytes;
      char chunk[4096];
      // The sender's close of the data connection marks the end of the file.
      for (ssize_t n; data >= 0 && (n = ::recv(data, chunk, sizeof chunk, 0)) > 0;) bytes.append(chunk, n);
      if (data >= 0) ::close(data);
      ::close(passive);
      passive = -1;
      {
        // Stored before the 226 goes out, so a client that has read that reply finds the file in
        // Files().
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
