#pragma once
// Drives rm_peer, a second process on the engine (see RmPeer.cpp), one command at a time.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace vek::test {

class Peer {
 public:
  // The peer runs with this process's environment, or with env (another workstation).
  explicit Peer(const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    process_.setProcessEnvironment(env);
    process_.setProgram(RM_PEER);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    process_.waitForStarted();
  }
  ~Peer() { Kill(); }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  // Sends a command and waits for its answer line (empty when none came).
  QByteArray Ask(const QByteArray& command) {
    process_.write(command + "\n");
    process_.waitForBytesWritten();
    return ReadLine();
  }
  short Status(const QByteArray& command) {
    const QByteArray answer = Ask(command);
    return answer.isEmpty() ? -999 : answer.split(' ').first().toShort();
  }
  void Send(const QByteArray& command) {
    process_.write(command + "\n");
    process_.waitForBytesWritten();
  }
  QByteArray ReadLine(int timeoutMs = 30000) {
    while (!process_.canReadLine()) {
      if (!process_.waitForReadyRead(timeoutMs)) return {};
    }
    QByteArray line = process_.readLine();
    line.chop(1);
    return line;
  }
  // Ends its input: the peer leaves its command loop and ends normally, without a close.
  void Finish() {
    process_.closeWriteChannel();
    process_.waitForFinished();
  }
  // SIGKILL: no chance to unlock, close or finish a write.
  void Kill() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
  }

 private:
  QProcess process_;
};

}  // namespace vek::test
