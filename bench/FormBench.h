#pragma once
// The main of a benchmark that drives program forms: headless unless a platform is given,
// every message answered by the script, and no program's end closing the process. Each
// benchmark runs in three setups, one after the other: the workstation's data files in its
// folders ("local"), on a private database server reached over loopback ("loopback"), and on
// that server behind a proxy that holds every message half a millisecond each way, a LAN's
// 1 ms round trip ("1ms"). The run ends with a table of each action's time in the three and
// the round trips it takes on the server.
#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "platform/recordmanager/RecordManager.h"

namespace vek::bench {

// A data set that cannot be built ends the run: its figures would mean nothing.
[[noreturn]] inline void Fail(const QString& error) {
  std::fprintf(stderr, "%s\n", qPrintable(error));
  std::abort();
}

// Records in the order of their keys (their first keyLength bytes), as a bulk load takes them.
inline void SortByKey(QList<QByteArray>& records, int keyLength) {
  std::sort(records.begin(), records.end(),
            [keyLength](const QByteArray& a, const QByteArray& b) { return a.left(keyLength) < b.left(keyLength); });
}

// Each file (its tail below the data folder D:\VEKDATA) loaded with its records.
using DataLoad = std::pair<const char*, QList<QByteArray>>;
inline void LoadDataFiles(std::span<const DataLoad> loads) {
  QString error;
  for (const auto& [tail, records] : loads)
    if (!rm::LoadRecords(QString("D:\\VEKDATA") + tail, records, &error)) Fail(error);
}

enum class Setup { kLocal, kLoopback, kDistant };
const char* SetupName(Setup setup);

// Where the data files of what is built next go: each benchmark starts on a place of its own,
// new data files in a new workstation folder or a new schema. A place a workstation was built
// on is put back when that workstation is used again (Shared).
struct Place {
  Setup setup = Setup::kLocal;
  std::string conninfo;  // empty for the folders
  QByteArray root;       // VEK_ROOT
};
Place& CurrentPlace();
void PutBack(const Place& place);

// One workstation of type T for each setup, built on first use there; every later use puts
// its place back in force, so the benchmarks of a setup may share what takes long to build.
template <class T>
T& Shared() {
  static std::map<Setup, std::pair<std::unique_ptr<T>, Place>> made;
  auto& [workstation, place] = made[CurrentPlace().setup];
  if (!workstation) {
    workstation = std::make_unique<T>();
    place = CurrentPlace();
    place.root = qgetenv("VEK_ROOT");
  } else {
    PutBack(place);
  }
  return *workstation;
}

// The round trips to the server between its making and the benchmark's end, a count per
// iteration ("trips"); make it just before the timed loop. Counted on the delayed link only.
class Trips {
 public:
  explicit Trips(benchmark::State& state);
  // Round trips counted at the proxy so far.
  static long Count();
  // For a benchmark that counts its timed parts itself: total over all iterations.
  static void Report(benchmark::State& state, long total);
  ~Trips();
  Trips(const Trips&) = delete;
  Trips& operator=(const Trips&) = delete;

 private:
  benchmark::State& state_;
  long start_;
};

struct FormBenchmark {
  const char* name;
  void (*run)(benchmark::State&);
  int iterations;
  int distantIterations = 1;  // on the delayed link
  bool manualTime = false;
};

// Runs each benchmark in the setups, all on local files first. A filter (--benchmark_filter=/local, =loopback, ...) picks setups; the
// database server is started only when a server setup runs.
int RunFormBenchmarks(int& argc, char** argv, std::span<const FormBenchmark> benchmarks);
// Runs the benchmarks registered with BENCHMARK(...), on local files only.
int RunFormBenchmarks(int& argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr);

}  // namespace vek::bench
