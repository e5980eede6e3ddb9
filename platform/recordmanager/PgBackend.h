#pragma once
// The backend for several workstations on one set of data: every data file is a table of a
// PostgreSQL database (platform/recordmanager/PgStore.h), reached with libpq over one
// connection per process. Each open file has its own current record and lock, as with the
// SQLite backend. What is learnt under the connection (where the files lie, the copies, what a
// start read ahead) is its session's and goes with it (PgSession.h); the statements' texts are
// in PgStatements.h; here are the calls, the lock protocol and the writes.
//
// Unlocked reads are answered from what this process keeps of a table's records where it
// knows them, as long as that copy is current (PgCopies.h): it answers only within 50 ms of an
// answered round trip, else the read makes one first. Locked reads and writes always go to the
// server.
//
// Record locks are session-level advisory locks on a 64-bit hash of the table and the key.
// They conflict between sessions, so between processes and workstations; the server drops
// them with the session, so a killed process loses its locks at once. Within this process
// (one session, where advisory locks do not conflict) a table of the slots each open file
// holds keeps the open files apart. A write takes the record's lock for its transaction
// alone (84 when another holds it) and succeeds only while the record's stamp is the one this
// open file read (80 otherwise). Every write is one committed statement.
//
// When the server cannot be reached or stops answering, calls answer 20 within a few
// seconds, and within half a second of their deadline whatever the server does. The session of
// a connection that broke is ended from a fresh one before the call answers (or by the next
// connection), and the locks are taken again there; a lock that could
// not be kept is lost, and the open file that held it answers 84 at its next write of that
// record. A write answers what the database holds: one whose answer has not come by the
// deadline (lost, or its commit waits on a disk or a standby) is looked up by its mark from a
// fresh connection, 0 when it took effect, 20 when not (PgConnection::Write). A write not
// begun by then never takes effect later: it fails on the server once the server's clock is
// past a fence set before the deadline. Only a server that cannot be asked within 0.4 s more
// leaves a write in doubt: 20, and it is logged, then settled after the answer, at the next
// call of the workstation's next connection, on a connection of its own (PgLog.h). Why a connection failed
// goes to the workstation's C:\WINNOLT\SYSTEM\VEKDB.LOG.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/PgCopies.h"
#include "platform/recordmanager/PgCopy.h"
#include "platform/recordmanager/PgStore.h"
#include "platform/recordmanager/StartFiles.h"

namespace vek::rm {

class PgConnection;
class PgResult;
class PgSession;
struct PgParam;

class PgBackend final : public Backend {
 public:
  // conninfo: a libpq connection string. The connection is made at the first call, or ahead
  // of it (Warm).
  explicit PgBackend(std::string conninfo);
  ~PgBackend() override;

  short Open(const std::string& hostPath, Handle* handle) override;
  short Close(Handle handle) override;
  short Reset() override;
  void End() override;
  short Stat(Handle handle, FileStat* stat) override;
  short Get(Handle handle, Seek seek, bool lock, std::span<char> key,
            std::span<char> record, int* length) override;
  // On the server the filter's tests run in the statement: the records that fail them never
  // leave it. A walk's passing records come in batches as the plain walk's do, and answer while
  // the copy of the table would (PgCopies.h) and nothing of the table was forgotten since.
  short GetFiltered(Handle handle, Seek seek, const RecordFilter& filter, std::span<char> key,
                    std::span<char> record, int* length) override;
  short Insert(Handle handle, std::span<const char> record, std::span<char> key) override;
  short Update(Handle handle, std::span<const char> record, std::span<char> key) override;
  short Delete(Handle handle) override;
  short Unlock(Handle handle) override;
  void FileMadeAfresh() override;
  // Connects ahead of the first call, unless a call came first.
  void Warm(StartFiles kept) override;

  // For tests: runs once a new connection has ended the session before it, just before the
  // locks of that session are taken again.
  static void SetRelockHook(std::function<void()> hook);

 private:
  struct OpenFile;
  OpenFile* Find(Handle handle);
  void StartCall();
  short Connected();
  void SettleAside();
  short Fence(std::string* fence);
  struct CallEnd;
  void Recover();
  void LogIfTimedOut(const CallEnd& call);
  void Adopt(std::unique_ptr<PgSession> next, bool ended);
  // The connection of the session; null when there is none.
  PgConnection* db() const;
  short Write(OpenFile& f, int statement, std::vector<PgParam> params, const char* what,
              std::string_view key, PgResult* result);
  short Read(OpenFile& f, Seek seek, const char* key, char* record, std::int64_t* stamp);
  static short RowOf(const OpenFile& f, const PgResult& r, int row, PgCopy::Record* out);
  static void Deliver(OpenFile& f, const PgCopy::Found& found, char* record);
  PgCopy* CopyFor(OpenFile& f);
  PgCopy* Kept(OpenFile& f);
  void Remember(OpenFile& f, PgCopy::Record record);
  void Forget(OpenFile& f, std::string_view key, bool none = false);
  short ReadAhead(OpenFile& f, PgCopy& copy, Seek seek, const char* key, char* record);
  short LockAndRead(OpenFile& f, const char* key, std::uint64_t slot, char* record);
  static constexpr short kNoSlotFunction = -1;
  short LockFound(OpenFile& f, Seek seek, std::span<char> key, std::span<char> record);
  void ReleaseSlot(std::uint64_t slot);
  void Release(OpenFile& f);
  short LockedGet(OpenFile& f, Seek seek, std::span<char> key, std::span<char> record);
  short WriteCurrent(OpenFile& f, const char* record, std::int64_t* newStamp);

  short ReadFiltered(OpenFile& f, Seek seek, const RecordFilter& filter, std::string_view key, int n);
  const std::string& FilteredName(const OpenFile& f, const std::string& sql);
  std::unordered_map<std::string, std::string> filteredNames_;  // statement -> its name

  bool TakeWarm(std::unique_ptr<PgSession>* next, short* st, std::string* why);
  void AwaitWarm();

  std::string conninfo_;
  // The connection and everything learnt under it; a new connection is a new session.
  std::unique_ptr<PgSession> session_;
  // The connection made ahead of the first call (Warm), under its own lock: the calls may
  // wait for it, never the other way round.
  struct Warming {
    std::mutex mutex;
    std::condition_variable done;
    bool called = false;   // a call came: no connection is made ahead any more
    bool running = false;
    bool made = false;     // an outcome waits to be taken
    short status = 0;
    std::string why;
    std::unique_ptr<PgSession> session;
    std::chrono::steady_clock::time_point ended;
    StartFiles kept;  // the program whose start connected ahead, and what is kept for it
  };
  Warming warm_;
  std::chrono::steady_clock::time_point deadline_;  // of the call running
  std::mutex mutex_;
  Handle next_ = 1;
  std::unordered_map<Handle, std::unique_ptr<OpenFile>> open_;
  std::unordered_map<std::uint64_t, Handle> held_;  // slot -> the open file holding it
  StartNotes notes_;     // what this start asks for, for the next
  bool ended_ = false;  // the program's end kept them
  void NoteRead(const OpenFile& f, Seek seek, std::string_view key);
  // A session whose connection broke and that could not be ended yet: it may hold our locks.
  struct GivenUp {
    int pid = 0;
    std::int64_t started = 0;
  };
  std::optional<GivenUp> givenUp_;
  std::int64_t previousMark_ = 0;  // of the last write answered: no longer needed
  bool settle_ = false;  // a connection taken after a call broke one has not settled yet
};

}  // namespace vek::rm
