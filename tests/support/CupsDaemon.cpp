/*
 * Runs a print daemon of its own on a loopback port, so that tests can print to real CUPS queues
 * whose jobs end up as files. The constructor writes the folder tree, backends and configuration
 * first, then starts cupsd and polls it until it answers; a failure on the way ends it with a text
 * in error_. JobFile links both sides: the queues are configured to write to its path, and
 * WaitForJob looks for the file there. The client programs run through Tool, which points them at
 * this daemon. CUPS_SERVER is changed for the whole process and put back by the destructor, after
 * the daemon has stopped.
 */
#include "tests/support/CupsDaemon.h"

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace vek::test {
namespace {

// The administration tools live in sbin, which a normal user's PATH may lack.
QString Find(const QString& name) {
  QString found = QStandardPaths::findExecutable(name);
  // An empty result means that neither PATH nor these folders have the program, which Missing
  // reports as not installed.
  if (found.isEmpty()) found = QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
  return found;
}

// Binding to port 0 lets the kernel choose a free port, which getsockname then reads back. The
// socket must be closed again before cupsd can listen on that port. The result is 0 when a step
// fails.
int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return 0;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof a;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &length) == 0)
    port = ntohs(a.sin_port);
  close(s);
  return port;
}

bool Write(const QString& path, const QString& text, QFile::Permissions permissions = {}) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  f.write(text.toUtf8());
  f.close();
  // Empty permissions leave the file with the default mode, while a given set must be applied for
  // the call to succeed.
  return permissions ? f.setPermissions(permissions) : true;
}

// The backend: "vekfile:<path>" writes the job's file (or its standard input) to the path.
const char* const kBackend =
    "#!/bin/sh\n"
    "[ $# -eq 0 ] && { echo 'direct vekfile \"Unknown\" \"VEK test file\"'; exit 0; }\n"
    "out=\"${DEVICE_URI#vekfile:}\"\n"
    "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\" || exit 1; else cat > \"$out.part\" || exit 1; fi\n"
    "mv \"$out.part\" \"$out\"\n";

// A backend that takes the job and fails it, as a printer that is gone.
const char* const kFailingBackend =
    "#!/bin/sh\n"
    "[ $# -eq 0 ] && { echo 'direct vekfail \"Unknown\" \"VEK failing test printer\"'; exit 0; }\n"
    "echo 'ERROR: the printer does not answer' >&2\n"
    "exit 1\n";

}  // namespace

// Names the first tool that cannot be found, or returns an empty string when all are there. The
// constructor asks this before it creates or starts anything.
QString CupsDaemon::Missing() {
  for (const char* tool : {"cupsd", "cupsreject", "cupsaccept", "cupsdisable", "cupsenable", "lpstat"})
    if (Find(tool).isEmpty()) return QString("%1 is not installed (Debian packages cups-daemon, cups-client)").arg(tool);
  return {};
}

CupsDaemon::CupsDaemon(const QStringList& queues, const QList<QPair<QString, Kind>>& special) {
  // Recorded before the first return, because the destructor restores the variable even when no
  // daemon was started. The flag is needed besides the value, since qgetenv gives an empty result
  // both for an unset variable and for an empty one.
  hadServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
  previousServer_ = qgetenv("CUPS_SERVER");
  error_ = Missing();
  if (!error_.isEmpty()) return;
  const QString d = dir_.path();
  // The daemon's children (as lp when it runs as root) reach the spool through it.
  QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  for (const char* sub : {"spool", "tmp", "cache", "state", "log", "out", "serverbin/backend", "serverbin/filter"})
    QDir(d).mkpath(sub);
  // Qt uses one hex digit each for owner, user, group and others, so 0x7777 lets everybody read,
  // write and enter. The backend, which may run as another user than the test, has to create its
  // files in out.
  QFile::setPermissions(d + "/out", QFile::Permissions(0x7777));
  QFile::setPermissions(d + "/tmp", QFile::Permissions(0x7777));
  // ServerBin points to the private tree so that cupsd finds the two test backends there. Its own
  // helper programs still have to come from the system, hence these links.
  QFile::link("/usr/lib/cups/daemon", d + "/serverbin/daemon");
  QFile::link("/usr/lib/cups/notifier", d + "/serverbin/notifier");
  // Mode 0700: run as the daemon's own user, as root where it is root.
  Write(d + "/serverbin/backend/vekfile", kBackend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  Write(d + "/serverbin/backend/vekfail", kFailingBackend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  const int port = FreePort();
  server_ = "127.0.0.1:" + QString::number(port);
  // The default policy allows all requests without a login, so the administration tools work
  // unattended. Under vek-deny-documents a job can still be created, but sending its document
  // requires the user vek-nobody and is refused to others.
  Write(d + "/cupsd.conf",
        "Listen " + server_ +
            "\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n</Policy>\n"
            "<Policy vek-deny-documents>\n  <Limit Send-Document Send-URI>\n    AuthType Basic\n"
            "    Require user vek-nobody\n    Order deny,allow\n  </Limit>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n</Policy>\n");
  // Started as root, cupsd runs its children as lp. Otherwise it cannot change user, so the
  // configuration names the current user and group, or their numbers when they have no name.
  const bool root = geteuid() == 0;
  QString user = "lp", group = "lp", systemGroup = "root";
  if (!root) {
    const passwd* pw = getpwuid(geteuid());
    const struct group* gr = getgrgid(getegid());
    user = pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(geteuid());
    group = systemGroup = gr ? QString::fromLocal8Bit(gr->gr_name) : QString::number(getegid());
  }
  Write(d + "/cups-files.conf", "ServerRoot " + d + "\nRequestRoot " + d + "/spool\nTempDir " + d +
                                    "/tmp\nCacheDir " + d + "/cache\nStateDir " + d + "/state\nServerBin " + d +
                                    "/serverbin\nDataDir /usr/share/cups\nAccessLog " + d +
                                    "/log/access_log\nErrorLog " + d + "/log/error_log\nPageLog " + d +
                                    "/log/page_log\nPrintcap " + d +
                                    "/printcap\nUser " + user + "\nGroup " + group + "\nSystemGroup " +
                                    systemGroup + "\n");
  QString printers;
  for (const QString& q : queues)
    printers += "<Printer " + q + ">\nDeviceURI vekfile:" + JobFile(q) +
                "\nState Idle\nType 4\nAccepting Yes\nShared No\n</Printer>\n";
  // A denying queue has a working backend and refuses through its policy, while the other kind
  // accepts the job and fails in the backend. With abort-job the failed job is dropped and the
  // queue goes on; it is not stopped.
  for (const auto& [q, kind] : special) {
    if (kind == Kind::kDenyingDocuments)
      printers += "<Printer " + q + ">\nDeviceURI vekfile:" + JobFile(q) +
                  "\nState Idle\nType 4\nAccepting Yes\nShared No\nOpPolicy vek-deny-documents\n</Printer>\n";
    else
      printers += "<Printer " + q + ">\nDeviceURI vekfail:/\nState Idle\nType 4\nAccepting Yes\nShared No\n"
                  "ErrorPolicy abort-job\n</Printer>\n";
  }
  Write(d + "/printers.conf", printers, QFile::ReadOwner | QFile::WriteOwner);

  daemon_.setProcessChannelMode(QProcess::MergedChannels);
  daemon_.setStandardOutputFile(d + "/log/cupsd.out");
  // With -f cupsd stays in the foreground. The process held here is then the daemon itself, which
  // Suspend, Resume and Stop rely on when they signal it.
  daemon_.start(Find("cupsd"), {"-f", "-c", d + "/cupsd.conf", "-s", d + "/cups-files.conf"});
  if (!daemon_.waitForStarted(10000)) {
    error_ = "cupsd does not start: " + daemon_.errorString();
    return;
  }
  qputenv("CUPS_SERVER", server_.toUtf8());
  const QDeadlineTimer deadline(15000);
  // A started process does not yet accept requests, so lpstat is asked until it reports the
  // scheduler as running. The text "is not running" does not contain "is running" and so does not
  // match. The loop also ends early when cupsd exits, for instance over a bad configuration.
  while (!deadline.hasExpired() && daemon_.state() == QProcess::Running) {
    QString out;
    if (Tool("lpstat", {"-r"}, &out) && out.contains("is running")) {
      running_ = true;
      return;
    }
    QThread::msleep(100);
  }
  QFile log(d + "/log/error_log");
  log.open(QIODevice::ReadOnly);
  // Just the last 600 characters of the log are kept, where the reason for a failed start is most
  // likely to be.
  error_ = "cupsd does not answer on " + server_ + ": " + QString::fromUtf8(log.readAll()).right(600);
}

CupsDaemon::~CupsDaemon() {
  Stop();
  if (hadServer_)
    qputenv("CUPS_SERVER", previousServer_);
  else
    qunsetenv("CUPS_SERVER");
}

QString CupsDaemon::JobFile(const QString& queue) const { return dir_.path() + "/out/" + queue + ".prn"; }

// The file's existence is enough, because the backend writes to a ".part" file and renames it when
// complete. The file is checked before the deadline, so one already there counts even with 0
// milliseconds.
bool CupsDaemon::WaitForJob(const QString& queue, int milliseconds) const {
  const QDeadlineTimer deadline(milliseconds);
  while (!QFile::exists(JobFile(queue))) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);
  }
  return true;
}

// lpstat prints one line for each job that is not completed, so the non-empty lines are counted.
// -1 means that lpstat failed, which differs from 0 for an empty queue.
int CupsDaemon::HeldJobs(const QString& queue) const {
  QString out;
  if (!Tool("lpstat", {"-o", queue}, &out)) return -1;
  return int(out.split('\n', Qt::SkipEmptyParts).size());
}

bool CupsDaemon::Admin(const QString& tool, const QString& queue) const { return Tool(tool, {queue}); }

bool CupsDaemon::Tool(const QString& program, const QStringList& arguments, QString* output) const {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("CUPS_SERVER", server_);
  p.setProcessEnvironment(env);
  p.start(Find(program), arguments);
  // False also comes when the program could not be started. After 10 seconds it is killed, so a
  // suspended daemon cannot hang the test, and the output is left untouched.
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished(1000);
    return false;
  }
  if (output) *output = QString::fromLocal8Bit(p.readAllStandardOutput());
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// SIGSTOP freezes the daemon without ending it: its port stays open, but requests get no answer. A
// second call, or one without a running daemon, does nothing.
void CupsDaemon::Suspend() {
  if (daemon_.state() != QProcess::Running || suspended_) return;
  kill(pid_t(daemon_.processId()), SIGSTOP);
  suspended_ = true;
}

void CupsDaemon::Resume() {
  if (!suspended_) return;
  kill(pid_t(daemon_.processId()), SIGCONT);
  suspended_ = false;
}

void CupsDaemon::Stop() {
  // A stopped process does not act on the terminate signal until it is continued, so without this
  // the wait below would run its full 10 seconds and end in a kill.
  Resume();
  running_ = false;
  if (daemon_.state() == QProcess::NotRunning) return;
  daemon_.terminate();
  if (!daemon_.waitForFinished(10000)) {
    daemon_.kill();
    daemon_.waitForFinished(5000);
  }
}

}  // namespace vek::test
