// Start of the menu VEK00000 beside a minimal Qt Widgets program, both started the same way
// (a fresh process, the same platform plugin): the time from the start until the main form is
// ready (the program prints "ready"), and the process's peak memory. The menu starts from its
// hand-over file on a demo workstation, rewritten before every start. Ends with the ratio of
// the medians and the menu's peak memory against the goals (1.5x, 60 MiB).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tools/vekdemo/DemoWorkstation.h"

extern char** environ;

namespace {

struct Sample {
  double milliseconds = 0;
  double peakMiB = 0;
};
std::map<std::string, std::vector<Sample>>& Samples() {
  static std::map<std::string, std::vector<Sample>> samples;
  return samples;
}

// Starts the program, waits for its "ready" line and its end; false when it failed.
bool StartOnce(const char* program, Sample& sample) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return false;
  }
  std::string line;
  char c = 0;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  const auto ready = std::chrono::steady_clock::now();
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  sample.milliseconds = std::chrono::duration<double, std::milli>(ready - start).count();
  sample.peakMiB = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
  return line == "ready";
}

void Start(benchmark::State& state, const char* program, bool menu) {
  for (auto _ : state) {
    if (menu) {
      QString error;
      if (!vek::demo::WriteMenuHandOver(&error)) {
        state.SkipWithError(qPrintable(error));
        return;
      }
    }
    Sample sample;
    if (!StartOnce(program, sample)) {
      state.SkipWithError("the program did not get ready");
      return;
    }
    state.SetIterationTime(sample.milliseconds / 1000.0);
    Samples()[menu ? "menu" : "qt"].push_back(sample);
  }
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  qputenv("SystemDrive", "C:");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QString error;
  if (!vek::demo::BuildDemoWorkstation(VEK_BENCH_PROGRAMS, &error)) {
    std::fprintf(stderr, "demo workstation: %s\n", qPrintable(error));
    return 1;
  }
  const std::string menu = (root.path() + "/C/VEKPROG/VEK/VEK00000.EXE").toStdString();
  static const std::string qt = VEK_BENCH_QTPROBE;
  // Turns about: the two programs alternate, so that both meet the same machine.
  for (int round = 0; round < 2; ++round) {
    benchmark::RegisterBenchmark(("StartMenu/" + std::to_string(round)).c_str(),
                                 [menu](benchmark::State& s) { Start(s, menu.c_str(), true); })
        ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("StartMinimalQt/" + std::to_string(round)).c_str(),
                                 [](benchmark::State& s) { Start(s, qt.c_str(), false); })
        ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::vector<double> menuMs, qtMs, menuMiB, qtMiB;
  for (const Sample& s : Samples()["menu"]) menuMs.push_back(s.milliseconds), menuMiB.push_back(s.peakMiB);
  for (const Sample& s : Samples()["qt"]) qtMs.push_back(s.milliseconds), qtMiB.push_back(s.peakMiB);
  const double ratio = Median(qtMs) > 0 ? Median(menuMs) / Median(qtMs) : 0;
  const double peak = menuMiB.empty() ? 0 : *std::max_element(menuMiB.begin(), menuMiB.end());
  std::printf("\nstart until ready (median of %zu)  menu %.1f ms  minimal Qt %.1f ms  ratio %.2f  goal 1.5x %s\n",
              menuMs.size(), Median(menuMs), Median(qtMs), ratio, ratio <= 1.5 ? "met" : "MISSED");
  std::printf("peak memory  menu %.1f MiB  minimal Qt %.1f MiB  goal < 60 MiB %s\n", peak,
              qtMiB.empty() ? 0 : *std::max_element(qtMiB.begin(), qtMiB.end()), peak < 60 ? "met" : "MISSED");
  return 0;
}
