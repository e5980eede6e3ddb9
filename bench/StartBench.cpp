// The start of three programs, each beside a minimal Qt Widgets program started the same way
// (a fresh process, the same platform plugin, one right after the other, their order turning
// each pair): the time from the start until the main form is first painted (what the user
// sees), and until the program's start work is done and its events have run (the program
// prints "ready"), the process's peak memory and the shared libraries it mapped.
// On a demo workstation: the menu VEK00000 from its hand-over file, the linking VEK00106 on
// note 01 of specification 000351, the package stock query VEK000PL on store M; then the
// query on a store M of 10,000 packages, until its grid is filled. Ends with the median of
// the pairs' ratios against the goal 1.5x, the 10,000 packages against 0.5 s and 60 MiB, and
// the machine's load average (the pairs share it).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/PackageStock.h"
#include "bench/start/Probe.h"
#include "bench/start/Spawn.h"
#include "frame/AUTOLOAD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "tools/vekdemo/DemoWorkstation.h"

extern char** environ;

namespace {

using namespace vek;

constexpr int kStockPackages = 10000;

// Where a start went, in milliseconds: until main (loading and linking the libraries),
// the application object, making the form, until its first paint, and the rest of the
// program's start work with its events.
constexpr int kStages = 5;
const char* const kStageNames[kStages] = {"to main", "application", "form made", "first paint", "start done"};

struct Run {
  double milliseconds = 0;  // until the first paint
  double doneMilliseconds = 0;
  double peakMiB = 0;
  int libraries = 0;
  double stages[kStages] = {};
};
struct Pair {
  Run program;
  Run qt;
};
std::map<std::string, std::vector<Pair>>& Pairs() {
  static std::map<std::string, std::vector<Pair>> pairs;
  return pairs;
}

// Starts the program, waits for its "ready" line and its end; false when it failed.
bool StartOnce(const std::string& program, Run& run) {
  bench::ProbeRun probe;
  if (!bench::SpawnProbe(program, &probe)) return false;
  run.libraries = probe.libraries;
  run.peakMiB = probe.peakMiB;
  long long last = probe.startNs;
  for (int i = 0; i < kStages; ++i) {
    run.stages[i] = double(probe.moments[i] - last) / 1e6;
    last = probe.moments[i];
  }
  run.milliseconds = double(probe.moments[3] - probe.startNs) / 1e6;
  run.doneMilliseconds = double(probe.moments[4] - probe.startNs) / 1e6;
  return true;
}

// The hand-over file a program starts from, written as its calling program writes it.
void HandOver(const char* caller, const char* program, const QString& parameter, const QString& kind) {
  ResetFrameState();
  AUTOLOAD_SetProgramName(caller);
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r.callingProgram = caller;
  r.programToStart = program;
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit(parameter, 60);
  r.parameterKind = kind;
  short status = 0;
  LINKAREA_Write(status);
  ResetFrameState();
}

struct Case {
  std::string name;
  std::string program;               // the installed executable
  std::function<bool()> handOver;    // before every start
  bool untilDone = false;            // timed until the start work is done, not the first paint
};

// One pair an iteration; the program's time is the iteration's.
void StartPairs(benchmark::State& state, const Case& c, const std::string& qt) {
  bool programFirst = true;
  for (auto _ : state) {
    if (!c.handOver()) {
      state.SkipWithError("the hand-over file cannot be written");
      return;
    }
    Pair pair;
    const bool ok = programFirst ? StartOnce(c.program, pair.program) && StartOnce(qt, pair.qt)
                                 : StartOnce(qt, pair.qt) && StartOnce(c.program, pair.program);
    programFirst = !programFirst;
    if (!ok) {
      state.SkipWithError("a program did not get ready");
      return;
    }
    state.SetIterationTime((c.untilDone ? pair.program.doneMilliseconds : pair.program.milliseconds) / 1000.0);
    Pairs()[c.name].push_back(pair);
  }
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string LoadAverage() {
  QFile f("/proc/loadavg");
  if (!f.open(QIODevice::ReadOnly)) return "?";
  return f.readLine().simplified().split(' ').mid(0, 3).join(' ').toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  qputenv("SystemDrive", "C:");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A runtime folder of their own, so neither program warns about a missing one.
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  QString error;
  if (!demo::BuildDemoWorkstation(VEK_BENCH_PROGRAMS, &error)) {
    std::fprintf(stderr, "demo workstation: %s\n", qPrintable(error));
    return 1;
  }
  const std::string folder = (root.path() + "/C/VEKPROG/VEK/").toStdString();
  static const std::string qt = VEK_BENCH_QTPROBE;
  auto storeM = [] {
    HandOver("VEK000VP", "VEK000PL", QString(), "M");
    return true;
  };
  static const std::vector<Case> cases = {
      {"VEK00000 menu", folder + "VEK00000.EXE", [] {
         QString why;
         return demo::WriteMenuHandOver(&why);
       }},
      {"VEK00106 000351-01", folder + "VEK00106.EXE",
       [] {
         HandOver("VEK00105", "VEK00106", "00035101", QString());
         return true;
       }},
      {"VEK000PL store M", folder + "VEK000PL.EXE", storeM},
      {"VEK000PL 10,000 packages", folder + "VEK000PL.EXE", storeM, true},
  };
  const std::string loadBefore = LoadAverage();
  benchmark::Initialize(&argc, argv);
  // Store M gets its 10,000 packages after the three starts on the demo data.
  for (size_t i = 0; i < cases.size(); ++i) {
    benchmark::RegisterBenchmark(("Start/" + cases[i].name).c_str(),
                                 [i, &error](benchmark::State& s) {
                                   if (i == 3 && !bench::FillStoreM(kStockPackages, &error)) {
                                     s.SkipWithError(qPrintable(error));
                                     return;
                                   }
                                   StartPairs(s, cases[i], qt);
                                 })
        ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::printf("\nstart until the form is first painted (the 10,000 packages: until the grid is filled), median of\n"
              "each program's pairs beside a minimal Qt program; 'done' is until the program's start work is done\n");
  std::printf("%-26s %6s %10s %10s %7s %10s %9s %10s\n", "", "pairs", "program", "minimal Qt", "ratio", "done",
              "peak", "libraries");
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::vector<Pair>& pairs = Pairs()[cases[i].name];
    if (pairs.empty()) continue;
    const bool untilDone = cases[i].untilDone;
    std::vector<double> ms, qtMs, ratios, done, peaks;
    for (const Pair& p : pairs) {
      ms.push_back(untilDone ? p.program.doneMilliseconds : p.program.milliseconds);
      qtMs.push_back(p.qt.milliseconds);
      ratios.push_back(ms.back() / p.qt.milliseconds);
      done.push_back(p.program.doneMilliseconds);
      peaks.push_back(p.program.peakMiB);
    }
    const double ratio = Median(ratios);
    const double peak = *std::max_element(peaks.begin(), peaks.end());
    std::printf("%-26s %6zu %7.1f ms %7.1f ms %6.2fx %7.1f ms %5.1f MiB %5d (%d)", cases[i].name.c_str(),
                pairs.size(), Median(ms), Median(qtMs), ratio, Median(done), peak, pairs.front().program.libraries,
                pairs.front().qt.libraries);
    if (!untilDone) std::printf("  goal 1.5x %s\n", ratio <= 1.5 ? "met" : "MISSED");
    else std::printf("  goal < 500 ms, < 60 MiB %s\n", Median(ms) < 500 && peak < 60 ? "met" : "MISSED");
    // The medians of the stages, program beside minimal Qt.
    std::printf("%-26s", "  where it went (ms)");
    for (int k = 0; k < kStages; ++k) {
      std::vector<double> a, b;
      for (const Pair& p : pairs) a.push_back(p.program.stages[k]), b.push_back(p.qt.stages[k]);
      std::printf("  %s %.1f/%.1f", kStageNames[k], Median(a), Median(b));
    }
    std::printf("\n");
  }
  std::printf("load average (1, 5, 15 min) %s before, %s after, on %ld processors\n", loadBefore.c_str(),
              LoadAverage().c_str(), sysconf(_SC_NPROCESSORS_ONLN));
  return 0;
}
