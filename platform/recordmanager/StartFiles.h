#pragma once
// The data files a program's start opened and the reads it had answered by the server, kept per program in the
// workstation's C:\WINNOLT\SYSTEM\VEKDB\<program>.FIL, so the next start can have their record
// counts and those records read in the round trip that sets its session up, ahead of the calls
// that ask for them.
#include <string>
#include <vector>

namespace vek::rm {

// This process's program ("VEK00601" of VEK00601.EXE); empty for a name that is no program's.
std::string ThisProgram();
// A read of a start that the server answered: the file's catalogue name, by key ('='), past
// the key ('>') or before it ('<').
struct StartRead {
  std::string file;
  char seek = '=';
  std::string key;
  bool operator==(const StartRead&) const = default;
};
// A program and the catalogue names kept for it, and the reads of its start, at most
// kMostStartFiles files and kMostStartReads reads.
struct StartFiles {
  std::string program;
  std::vector<std::string> files;
  std::vector<StartRead> reads;
};
// What is kept for this process's program (none for a process that is no program's). Read on
// the thread that starts the process, ahead of any worker, as a worker may not use what the
// process's end destroys.
StartFiles ReadStartFiles();
// Keeps them for kept.program, whole or not at all; false when it could not be written.
bool KeepStartFiles(const StartFiles& kept);
constexpr size_t kMostStartFiles = 256;
constexpr size_t kMostStartReads = 128;

}  // namespace vek::rm
