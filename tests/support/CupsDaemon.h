#pragma once
// A private print server for a test: cupsd in the foreground with its own configuration,
// spool, state and log folders, listening on a free loopback port, with queues whose backend
// writes each job to a file. While it lives, CUPS_SERVER names it for the test process, so
// the printer layer lists and prints to its queues only. Works as root (the daemon's children
// run as lp) and as a normal user.
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vek::test {

class CupsDaemon {
 public:
  // Why no daemon can be started here (empty when cupsd and its tools are installed).
  static QString Missing();

  // A queue of its own kind besides the plain ones.
  enum class Kind {
    kDenyingDocuments,  // takes a job's creation, its policy denies the document to everybody
    kFailingBackend,    // takes the document; its backend fails and the job is aborted
  };
  explicit CupsDaemon(const QStringList& queues, const QList<QPair<QString, Kind>>& special = {});
  ~CupsDaemon();
  CupsDaemon(const CupsDaemon&) = delete;
  CupsDaemon& operator=(const CupsDaemon&) = delete;

  // Whether it answers; else Error() says why.
  bool Running() const { return running_; }
  QString Error() const { return error_; }
  QString Server() const { return server_; }

  // The file the queue's backend wrote its last job to.
  QString JobFile(const QString& queue) const;
  // Waits (bounded) until the queue's backend has written a job.
  bool WaitForJob(const QString& queue, int milliseconds = 20000) const;
  // The jobs the server still holds for the queue (lpstat -o).
  int HeldJobs(const QString& queue) const;
  // An administration tool against this server: cupsreject, cupsaccept, cupsdisable, cupsenable.
  bool Admin(const QString& tool, const QString& queue) const;

  // SIGSTOP and SIGCONT: a server that takes connections and never answers.
  void Suspend();
  void Resume();
  // Ends the daemon: from then on nothing listens on its port.
  void Stop();

 private:
  bool Tool(const QString& program, const QStringList& arguments, QString* output = nullptr) const;

  QTemporaryDir dir_;
  QProcess daemon_;
  QString server_;
  QByteArray previousServer_;
  bool hadServer_ = false;
  bool running_ = false;
  bool suspended_ = false;
  QString error_;
};

}  // namespace vek::test
