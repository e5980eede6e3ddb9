#pragma once
// A local SMTP server for tests: takes mails on 127.0.0.1 at a free port in a thread of its
// own (the program under test blocks while its mail script runs) and keeps what it got.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <atomic>
#include <thread>

namespace vek::test {

struct SunkMail {
  QStringList recipients;  // RCPT TO addresses
  QByteArray data;         // the message as sent, dot-stuffing undone
};

class SmtpSink {
 public:
  // refuse: answer every RCPT TO with 550, so no mail is taken.
  explicit SmtpSink(bool refuse = false);
  ~SmtpSink();
  SmtpSink(const SmtpSink&) = delete;
  SmtpSink& operator=(const SmtpSink&) = delete;

  int Port() const { return port_; }
  QList<SunkMail> Mails() const;

 private:
  void Serve();
  void Talk(int client);

  int listener_ = -1;
  int port_ = 0;
  bool refuse_ = false;
  std::atomic<bool> stop_{false};
  mutable QMutex mutex_;
  QList<SunkMail> mails_;
  std::thread thread_;
};

}  // namespace vek::test
