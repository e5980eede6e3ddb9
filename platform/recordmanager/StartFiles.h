#pragma once
// The data files a program's start opened, kept per program in the workstation's
// C:\WINNOLT\SYSTEM\VEKDB\<program>.FIL, so the next start can have their record counts read
// in the round trip that sets its session up, ahead of the opens that ask for them.
#include <string>
#include <vector>

namespace vek::rm {

// This process's program ("VEK00601" of VEK00601.EXE); empty for a name that is no program's.
std::string ThisProgram();
// A program and the catalogue names kept for it, at most kMostStartFiles.
struct StartFiles {
  std::string program;
  std::vector<std::string> files;
};
// What is kept for this process's program (none for a process that is no program's). Read on
// the thread that starts the process, ahead of any worker, as a worker may not use what the
// process's end destroys.
StartFiles ReadStartFiles();
// Keeps files for program, whole or not at all; false when it could not be written.
bool KeepStartFiles(const std::string& program, const std::vector<std::string>& files);
constexpr size_t kMostStartFiles = 256;

}  // namespace vek::rm
