#pragma once
// What a start probe reports on its "ready" line: the shared libraries it mapped and the
// moments (the monotonic clock the benchmark also reads, in nanoseconds) when main began,
// the application object stood, the form was made, the form was loaded and it was shown.
#include <QFile>
#include <QSet>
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

// Prints the line and ends the process at once.
[[noreturn]] inline void Ready(bool ready, const long long (&moments)[5]) {
  std::printf("%s %d %lld %lld %lld %lld %lld\n", ready ? "ready" : "failed", MappedLibraries(), moments[0],
              moments[1], moments[2], moments[3], moments[4]);
  std::fflush(stdout);
  std::_Exit(0);
}

}  // namespace vek::bench
