#pragma once
// A local FTP server for tests: takes uploads on 127.0.0.1 at a free port in a thread of its
// own (the program under test blocks while its upload script runs), passive mode only, and
// keeps every stored file with the login that stored it.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <atomic>
#include <thread>

namespace vek::test {

struct SunkFile {
  QString name;
  QByteArray bytes;
};

class FtpSink {
 public:
  // Only this user with this password logs in; any other login is refused with 530.
  FtpSink(const QString& user, const QString& password);
  ~FtpSink();
  FtpSink(const FtpSink&) = delete;
  FtpSink& operator=(const FtpSink&) = delete;

  int Port() const { return port_; }
  QList<SunkFile> Files() const;
  int RefusedLogins() const { return refused_; }

 private:
  void Serve();
  void Talk(int client);

  QString user_, password_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> refused_{0};
  mutable QMutex mutex_;
  QList<SunkFile> files_;
  std::thread thread_;
};

}  // namespace vek::test
