#pragma once
// Drives lockpeer: another process that holds a record lock on the same data file until
// the test tells it to release it.
#include <QByteArray>
#include <QProcess>
#include <QString>

#ifndef LOCKPEER
#error "LOCKPEER names the lockpeer executable (tests/frame/lockpeer/CMakeLists.txt)"
#endif

namespace vek::test {

class LockPeer {
 public:
  // Opens the file (suite path; the test's VEK_ROOT is inherited) and locks the key.
  LockPeer(const QString& suitePath, const QString& key) {
    process_.setProgram(QString::fromLocal8Bit(LOCKPEER));
    process_.setArguments({suitePath, key});
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    process_.waitForStarted();
    lockStatus_ = StatusOf(ReadLine());
  }
  ~LockPeer() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.write("exit\n");
    if (!process_.waitForFinished(10000)) {
      process_.kill();
      process_.waitForFinished();
    }
  }
  LockPeer(const LockPeer&) = delete;
  LockPeer& operator=(const LockPeer&) = delete;

  // The status of the peer's locked read: 0 when it holds the lock.
  short LockStatus() const { return lockStatus_; }
  // Lets the record go; returns once the peer has released it.
  short Release() {
    process_.write("release\n");
    process_.waitForBytesWritten();
    return StatusOf(ReadLine());
  }

 private:
  QByteArray ReadLine() {
    while (!process_.canReadLine())
      if (!process_.waitForReadyRead(30000)) return {};
    return process_.readLine().trimmed();
  }
  static short StatusOf(const QByteArray& line) {
    const QList<QByteArray> parts = line.split(' ');
    return parts.size() == 2 ? parts[1].toShort() : short(-999);
  }

  QProcess process_;
  short lockStatus_ = -999;
};

}  // namespace vek::test
