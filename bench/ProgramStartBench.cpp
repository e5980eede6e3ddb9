// The start of every program a walk of the README starts, as a process of its own: the menu
// from its hand-over file, the menu's seven chains, and the hand-overs of the walks (each from
// the hand-over file its calling program writes), until the started program's form is shown
// and its start work done. On a demo workstation in the three setups of the form benchmarks:
// its own folders, the database server over loopback and behind the 1 ms link; the round trips
// of a start are counted at the link. Ends with the table of the three (goals: on loopback
// within 1.2 times local files, at 1 ms within 1.5 times).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/FormBench.h"
#include "bench/start/HandOver.h"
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

// A start: the program, the program that hands over to it and what it hands over.
struct Case {
  const char* program;
  const char* from;  // "UPPSTART": the outside start of the menu
  const char* parameter;
  const char* extra = "";  // line 4 of the hand-over file
};

const Case kCases[] = {
    {"VEK00000", "UPPSTART", ""},
    // The menu's seven chains.
    {"VEK00100", "VEK00000", ""},
    {"VEK00200", "VEK00000", ""},
    {"VEK00300", "VEK00000", ""},
    {"VEK00400", "VEK00000", ""},
    {"VEK00500", "VEK00000", ""},
    {"VEK00600", "VEK00000", ""},
    {"VEK00700", "VEK00000", ""},
    // The walks' hand-overs.
    {"VEK00101", "VEK00100", "SE"},
    {"VEK00102", "VEK00101", "SE100"},
    {"VEK00104", "VEK00103", "000361"},
    {"VEK00106", "VEK00105", "00035101"},
    {"VEK00401", "VEK00106", "00035101"},
    {"VEK00201", "VEK00200", "004721001"},
    {"VEK00601", "VEK00600", "000611"},
    {"VEK00602", "VEK00601", "000631"},
    {"VEK00603", "VEK00602", "000631"},
    {"VEK00604", "VEK00600", ""},
    {"VEK00701", "VEK00700", "000726"},
};

// The demo workstation of a setup, its programs the start probes.
struct Workstation {
  QTemporaryDir root;
  Workstation() {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QString error;
    if (!demo::BuildDemoWorkstation(VEK_BENCH_PROBES, &error)) bench::Fail(error);
  }
};

void HandOver(const Case& c) { bench::WriteHandOver(c.program, c.from, c.parameter, c.extra); }

// Starts the installed program, waits for its ready line and its end: the milliseconds
// until its start work was done, or a negative number when it did not get ready.
double StartOnce(const std::string& path) {
  bench::ProbeRun probe;
  if (!bench::SpawnProbe(path, &probe)) return -1;
  return double(probe.moments[4] - probe.startNs) / 1e6;
}

void Start(benchmark::State& state, const Case& c) {
  bench::Shared<Workstation>();
  const std::string path = qEnvironmentVariable("VEK_ROOT").toStdString() + "/C/VEKPROG/VEK/" + c.program + ".EXE";
  // The case's start from its hand-over file; negative (and the benchmark stopped) when the
  // program did not get ready.
  const auto start = [&] {
    HandOver(c);
    const double ms = StartOnce(path);
    if (ms < 0) state.SkipWithError((std::string(c.program) + " did not get ready").c_str());
    return ms;
  };
  // One start before the timed ones, as each program has started on a workstation in use: what
  // the engine keeps for a program's next start is there.
  if (start() < 0) return;
  bench::Trips trips(state);
  for (auto _ : state) {
    const double ms = start();
    if (ms < 0) return;
    state.SetIterationTime(ms / 1000);
  }
}

template <size_t i>
void StartCase(benchmark::State& state) {
  Start(state, kCases[i]);
}

template <size_t... i>
std::vector<bench::FormBenchmark> Benchmarks(std::index_sequence<i...>) {
  return {bench::FormBenchmark{kCases[i].program, StartCase<i>, 5, 5, true}...};
}

}  // namespace

int main(int argc, char** argv) {
  // A runtime folder of their own, so no program warns about a missing one.
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  const std::vector<bench::FormBenchmark> benchmarks = Benchmarks(std::make_index_sequence<std::size(kCases)>());
  return vek::bench::RunFormBenchmarks(argc, argv, benchmarks);
}
