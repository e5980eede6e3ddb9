/*
 * Speaks just enough SMTP to take mail from a client and keep it in memory. The constructor opens
 * the listener and starts a thread that handles one client at a time; each finished message goes
 * into a list under the mutex, from which the test's thread gets a copy.
 */
#include "tests/support/SmtpSink.h"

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

SmtpSink::SmtpSink(bool refuse) : refuse_(refuse) {
  listener_ = Listen(port_);
  thread_ = std::thread([this] { Serve(); });
}

SmtpSink::~SmtpSink() {
  // The flag is looked at between clients, so the join also waits for a conversation in progress.
  // The listener is closed last because the thread polls it until then.
  stop_ = true;
  thread_.join();
  ::close(listener_);
}

QList<SunkMail> SmtpSink::Mails() const {
  QMutexLocker lock(&mutex_);
  return mails_;
}

void SmtpSink::Serve() {
  sink::Serve(listener_, stop_, [this](int client) { Talk(client); });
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
      // A new MAIL starts from nothing, so recipients of an earlier mail on the same connection do
      // not carry over.
      mail = SunkMail();
      Send(client, "250 OK");
    } else if (verb == "RCPT") {
      if (refuse_) {
        Send(client, "550 no such mailbox");
        continue;
      }
      const qsizetype open = line.indexOf('<'), close = line.indexOf('>');
      // For "RCPT TO:<ann>" the brackets are at 8 and 12, so mid(9, 3) gives "ann".
      mail.recipients << QString::fromUtf8(line.mid(open + 1, close - open - 1));
      Send(client, "250 OK");
    } else if (verb == "DATA") {
      Send(client, "354 go on");
      QByteArray data;
      while (ReadLine(client, buffer, line) && line != ".") data += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
      mail.data = data;
      {
        // Stored before the final 250 goes out: a client that has seen the reply can count on the
        // mail being in Mails().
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
