#pragma once
// The engine behind BTRCALL as one interface. The SQLite backend serves data files on this
// machine; the PostgreSQL backend serves several workstations on one set of data.
// BTRCALL turns the call's buffers into these calls; a backend never sees a position block.
// Every call returns a status (platform/recordmanager/Status.h), 0 when done.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/recordmanager/RecordFilter.h"
#include "platform/recordmanager/StartFiles.h"
#include "platform/recordmanager/Status.h"

namespace vek::rm {

// Names one open file of this process (what a position block stands for). Never reused.
using Handle = std::uint32_t;

struct FileStat {
  int recordLength = 0;
  int keyLength = 0;
  int pageSize = 0;
  std::int64_t records = 0;
};

enum class Seek { kEqual, kGreater, kLess };

class Backend {
 public:
  virtual ~Backend() = default;

  // Opens the existing data file at a host path; never creates one (11 when missing).
  virtual short Open(const std::string& hostPath, Handle* handle) = 0;
  // Closes the open file; its record lock goes with it.
  virtual short Close(Handle handle) = 0;
  // Closes every open file of this process and releases all their locks.
  virtual short Reset() = 0;
  // The process's end (or the backend's, when another is put in place): a reset, and what the
  // backend keeps for the program's next start is kept, once, whatever resets came before.
  virtual void End() { Reset(); }
  virtual short Stat(Handle handle, FileStat* stat) = 0;

  // Finds the record whose key equals, follows or precedes the first key-length bytes of
  // key, copies it into record and its key into key; it becomes the current record. With
  // lock it also becomes this open file's one locked record (84 when another open file holds
  // it). key must hold the key length (else 21), record the record length (else 22);
  // *length receives the record length.
  virtual short Get(Handle handle, Seek seek, bool lock, std::span<char> key,
                    std::span<char> record, int* length) = 0;
  // The unlocked get-greater or get-less of a walk that carries its test (RecordFilter.h):
  // the answer of Get for the first record from key on that lies outside the filter's prefix
  // or passes its tests; 22 for a filter that does not fit the file, 1 for another seek. A
  // backend that cannot step through the file itself gets record after record.
  virtual short GetFiltered(Handle handle, Seek seek, const RecordFilter& filter, std::span<char> key,
                            std::span<char> record, int* length) {
    if (seek == Seek::kEqual) return status::kInvalidOperation;
    FileStat stat;
    if (short st = Stat(handle, &stat)) return st;
    if (short st = filter.Check(stat.recordLength, stat.keyLength)) return st;
    for (;;) {
      if (short st = Get(handle, seek, false, key, record, length)) return st;
      const std::string_view k(record.data(), size_t(stat.keyLength));
      if (!filter.InPrefix(k) || filter.Passes(k, {record.data() + k.size(), size_t(stat.recordLength) - k.size()}))
        return status::kOk;
    }
  }
  // Inserts a record of exactly the record length (else 22) and writes its key into key.
  virtual short Insert(Handle handle, std::span<const char> record, std::span<char> key) = 0;
  // Rewrites the current record; the key must stay the same (8 otherwise, and 8 when there
  // is no current record). 80 when another open file changed it since it was read here.
  virtual short Update(Handle handle, std::span<const char> record, std::span<char> key) = 0;
  // Deletes the current record (8 without one, 80 as for Update).
  virtual short Delete(Handle handle) = 0;
  // Releases this open file's record lock, if it holds one.
  virtual short Unlock(Handle handle) = 0;
  // This process made a data file afresh over another (RecreateDataFile): a backend that
  // keeps where its files lie finds them again.
  virtual void FileMadeAfresh() {}
  // Gets ready for the first call ahead of it, on a thread of its own (a backend on a server
  // connects, and reads the record counts of the files kept for the program's start); the
  // calls meanwhile wait for it within their own deadline.
  virtual void Warm(StartFiles) {}
};

// The backend BTRCALL serves: the PostgreSQL backend (loaded from its module, ServerModule.h)
// when VEK_DATABASE holds a connection string, else the SQLite backend, or one answering 20
// to every call when the storage layer failed to initialise or the module cannot be loaded. Created on first use and kept to the process's end, which ends it (End)
// (every file closed, every lock released).
Backend& ActiveBackend();
// A process started with VEK_DATABASE set makes its backend and has it get ready (Warm) on a
// thread of its own from its start on, while the program makes its form: the module's loading
// and the connection are done by the first call.
// Puts another backend in place (a server backend, or a test's); the old one is ended (End) and
// destroyed. No BTRCALL may be running meanwhile.
void UseBackend(std::unique_ptr<Backend> backend);

// The engine that cannot run: status 20 for every call.
class UnavailableBackend final : public Backend {
 public:
  short Open(const std::string&, Handle*) override;
  short Close(Handle) override;
  short Reset() override;
  short Stat(Handle, FileStat*) override;
  short Get(Handle, Seek, bool, std::span<char>, std::span<char>, int*) override;
  short Insert(Handle, std::span<const char>, std::span<char>) override;
  short Update(Handle, std::span<const char>, std::span<char>) override;
  short Delete(Handle) override;
  short Unlock(Handle) override;
};

}  // namespace vek::rm
