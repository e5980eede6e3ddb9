#pragma once
// Starts a probe (or an installed program built as one) as a process of its own and reads its
// "ready" line (Probe.h): when it was started, the moments it reports, its peak memory and what
// it received from the server.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench/start/Probe.h"

namespace vek::bench {

struct ProbeRun {
  long long startNs = 0;       // Now() just before the spawn
  int libraries = 0;
  long long moments[5] = {};   // main, application, form made, first paint, start done
  double peakMiB = 0;
  long long receivedBytes = 0;  // over TCP by the time the start was done (Probe.h)
};

// False when the process could not be started or did not get ready.
inline bool SpawnProbe(const std::string& path, ProbeRun* run) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  run->startNs = Now();
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return false;
  }
  std::string line;
  char c = 0;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  long long* m = run->moments;
  long peak = 0;
  const int read = std::sscanf(line.c_str(), "ready %d %lld %lld %lld %lld %lld %ld %lld", &run->libraries, &m[0],
                               &m[1], &m[2], &m[3], &m[4], &peak, &run->receivedBytes);
  // The probe's own peak where it says it (kilobytes), else the rusage's.
  run->peakMiB = (read >= 7 && peak > 0 ? peak : usage.ru_maxrss) / 1024.0;
  return read >= 6;
}

}  // namespace vek::bench
