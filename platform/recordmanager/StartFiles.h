#pragma once
// What a program's start reads ahead on the server: the data files it opened and the reads it
// had answered by the server, kept per program in the workstation's
// C:\WINNOLT\SYSTEM\VEKDB\<program>.FIL, so the next start can have their record counts and
// those records read in the round trip that sets its session up, ahead of the calls that ask
// for them; the statements of that set-up, what their answers say, and the noting of a start's
// reads for the next.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/recordmanager/PgCopy.h"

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

// The kept record counts of the tables of the files at paths (catalogue names), read with a
// connection's set-up after its listen has taken effect: the statement and its column, a JSON
// array of [oid, count]; empty when they cannot be read. A table without its base is left out.
std::string ReadCounts(const std::vector<std::string>& paths);
extern const char* const kCountsColumn;
// The counts of that column's value, by table oid.
std::unordered_map<std::uint32_t, std::int64_t> TakeCounts(const std::string& value);
// What the reads of a start (StartRead) answer, read the same way: a JSON array of [oid,
// seek, key, rows], each row [key, rest, stamp] (key and rest in hex, the stamp as text): the
// key's record or none, or the first kAheadRows records past or before the key. At most
// about kAheadBytes of them.
std::string ReadAheadOf(const std::vector<StartRead>& reads);
extern const char* const kAheadColumn;
constexpr int kAheadRows = 8;
constexpr int kAheadBytes = 256 * 1024;
// Each of the two reads of a set-up stops after this many seconds (what it has by then is kept).
constexpr int kAheadSeconds = 1;
struct PgAhead {
  char seek = '=';
  std::string key;
  std::vector<PgCopy::Record> rows;
};
std::unordered_map<std::uint32_t, std::vector<PgAhead>> TakeAhead(const std::string& value);

// The reads a program's start is: those of its first seconds on the connection made ahead.
constexpr std::chrono::seconds kStartReads{3};

// What this start asks for, noted for the next: the files asked statistics of and the reads
// the server answered in the start's first seconds, kept at the program's end.
class StartNotes {
 public:
  // The start's connection made ahead was taken: its reads are noted from now on.
  void Began() { until_ = std::chrono::steady_clock::now() + kStartReads; }
  void Asked(const std::string& file);
  void Read(const std::string& file, char seek, std::string_view key);
  // Keeps what was noted, with the files of *kept (the program's last start) and the reads of
  // those of them opened again, when that changed anything; *kept is what is kept then. Only
  // for a program's start (kept->program). True when it was kept.
  bool Keep(StartFiles* kept);

 private:
  std::vector<std::string> asked_;  // files asked statistics of
  std::vector<StartRead> reads_;
  std::chrono::steady_clock::time_point until_;  // the start's end (none: no start here)
};

}  // namespace vek::rm
