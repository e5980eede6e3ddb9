#pragma once
// What a start probe reports on its "ready" line: the shared libraries it mapped and the
// moments (the monotonic clock the benchmark also reads, in nanoseconds) when main began,
// the application object stood, the form was made, the form was first painted (what the
// user sees: the window's first expose, painted and flushed) and the start work was done;
// its peak memory and the bytes it received from the database server by then.
#include <dirent.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace vek::bench {

inline long long Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

inline int MappedLibraries() {
  QFile maps("/proc/self/maps");
  if (!maps.open(QIODevice::ReadOnly)) return 0;
  QSet<QByteArray> libraries;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype slash = line.indexOf('/');
    if (slash >= 0 && line.contains(".so")) libraries.insert(line.mid(slash));
  }
  return int(libraries.size());
}

// The application of a probe: notes when the watched form's window has handled its first
// expose with the form visible. Qt paints the whole form and flushes it within that event.
class ProbeApplication : public QApplication {
 public:
  using QApplication::QApplication;
  void Watch(QWidget* form) { form_ = form; }
  long long firstPaint() const { return firstPaint_; }
  bool notify(QObject* receiver, QEvent* event) override {
    const bool handled = QApplication::notify(receiver, event);
    if (firstPaint_ == 0 && form_ && event->type() == QEvent::Expose && form_->isVisible() &&
        receiver == form_->windowHandle() && form_->windowHandle()->isExposed())
      firstPaint_ = Now();
    return handled;
  }

 private:
  QPointer<QWidget> form_;
  long long firstPaint_ = 0;
};

// The process's own peak memory (kB). A spawned process's rusage starts at its parent's size,
// which hides a small program started by a large benchmark.
inline long PeakKilobytes() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return 0;
}

// What the process has received over its open TCP connections so far (bytes, as the kernel
// counts them): on a workstation whose engine is on a server, the server's answers. A
// connection closed before is not counted.
inline long long ReceivedBytes() {
  long long total = 0;
  DIR* fds = opendir("/proc/self/fd");
  if (!fds) return 0;
  while (const dirent* e = readdir(fds)) {
    const int fd = std::atoi(e->d_name);
    if (fd <= 2 || fd == dirfd(fds)) continue;
    int protocol = 0;
    socklen_t length = sizeof protocol;
    if (getsockopt(fd, SOL_SOCKET, SO_PROTOCOL, &protocol, &length) != 0 || protocol != IPPROTO_TCP) continue;
    tcp_info info{};
    length = sizeof info;
    if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0) total += (long long)info.tcpi_bytes_received;
  }
  closedir(fds);
  return total;
}

// Prints the line and ends the process at once. Not ready without a first paint.
inline void Report(bool ready, const long long (&moments)[5]) {
  ready = ready && moments[3] != 0;
  std::printf("%s %d %lld %lld %lld %lld %lld %ld %lld\n", ready ? "ready" : "failed", MappedLibraries(), moments[0],
              moments[1], moments[2], moments[3], moments[4], PeakKilobytes(), ReceivedBytes());
  std::fflush(stdout);
}

[[noreturn]] inline void Ready(bool ready, const long long (&moments)[5]) {
  Report(ready, moments);
  std::_Exit(0);
}

}  // namespace vek::bench
