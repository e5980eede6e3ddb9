#include "platform/recordmanager/PgBackend.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/HostPath.h"
#include "platform/recordmanager/PgConnection.h"
#include "platform/recordmanager/PgLog.h"
#include "platform/recordmanager/PgStore.h"
#include "platform/recordmanager/RecordLock.h"
#include "platform/recordmanager/Status.h"

namespace vek::rm {
namespace {

// A program's call waits this long for the server at most (connect, statement, lock).
constexpr std::chrono::seconds kCallTimeout{5};
// A write must be done on the server this long before its call's deadline, or it fails
// there: its answer (20) then still arrives in time when the server answers at all.
constexpr std::chrono::milliseconds kFenceMargin{500};
// The most of a call's time that settling the writes in doubt may take.
constexpr std::chrono::milliseconds kSettleShare{1000};

// The statements of one table, prepared once per connection under the table's name.
enum Statement {
  kSqlEqual, kSqlGreater, kSqlLess, kSqlInsert, kSqlUpdate, kSqlDelete, kSqlCount
};

// The count n of rows written, checked against the fence (the server's clock time in
// microseconds, parameter fence) after the write's work, lock waits included.
std::string Fenced(const char* fence) {
  return std::string("CASE WHEN n = 0 OR clock_timestamp() < to_timestamp(") + fence +
         "::float8 / 1000000) THEN n ELSE n / 0 END";
}

// The write's mark, inserted when w changed its record, and the mark of the write before.
std::string Marked(const char* mark, const char* previous) {
  return std::string(" m AS (INSERT INTO vek_marks (mark) SELECT ") + mark + "::bigint FROM w),"
         " d AS (DELETE FROM vek_marks WHERE mark = " + previous + "::bigint)";
}

std::string Sql(Statement s, const std::string& t) {
  switch (s) {
    case kSqlEqual:
      return "SELECT k, rest, stamp FROM " + t + " WHERE k = $1";
    case kSqlGreater:
      return "SELECT k, rest, stamp FROM " + t + " WHERE k > $1 ORDER BY k LIMIT 1";
    case kSqlLess:
      return "SELECT k, rest, stamp FROM " + t + " WHERE k < $1 ORDER BY k DESC LIMIT 1";
    // Every write ends with its fence (Fenced): the rows it wrote, or, past the fence, a
    // division by zero that fails it (PgConnection::kLateWrite) before it commits.
    // A write that changes its record also inserts its mark (PgConnection::Write), and
    // removes the mark of this process's write before it, whose answer came.
    case kSqlInsert:
      return "WITH w AS (INSERT INTO " + t + " (k, rest, stamp) VALUES ($1, $2, $3)"
             " ON CONFLICT (k) DO NOTHING RETURNING 1)," + Marked("$5", "$6") +
             " SELECT " + Fenced("$4") + " FROM (SELECT count(*) AS n FROM w) c";
    // A write holds the record's lock for its own transaction: another session's lock on
    // the record makes it fail (got is false) instead of waiting.
    case kSqlUpdate:
      return "WITH l AS MATERIALIZED (SELECT pg_try_advisory_xact_lock($4) AS got),"
             " w AS (UPDATE " + t + " SET rest = $2, stamp = $5 WHERE k = $1 AND stamp = $3"
             " AND (SELECT got FROM l) RETURNING 1)," + Marked("$7", "$8") +
             " SELECT (SELECT got FROM l), " + Fenced("$6") + " FROM (SELECT count(*) AS n FROM w) c";
    case kSqlDelete:
      return "WITH l AS MATERIALIZED (SELECT pg_try_advisory_xact_lock($3) AS got),"
             " w AS (DELETE FROM " + t + " WHERE k = $1 AND stamp = $2"
             " AND (SELECT got FROM l) RETURNING 1)," + Marked("$5", "$6") +
             " SELECT (SELECT got FROM l), " + Fenced("$4") + " FROM (SELECT count(*) AS n FROM w) c";
    case kSqlCount:
      return "SELECT count(*) FROM " + t;
  }
  return {};
}

}  // namespace

struct PgBackend::OpenFile {
  Handle handle = 0;
  std::string name;  // in the catalogue
  PgTable table;
  std::string names[kSqlCount + 1];  // prepared statement names
  // The record Update and Delete act on: the last one read or written here.
  bool hasCurrent = false;
  std::string currentKey;
  std::int64_t currentStamp = 0;
  std::optional<std::uint64_t> locked;  // the slot of this open file's one record lock
  // The slot of a lock that went with a lost session: the next write of its record says so.
  std::optional<std::uint64_t> lost;
  std::string scratch;

  size_t keyLength() const { return size_t(table.keyLength); }
  size_t recordLength() const { return size_t(table.recordLength); }
  std::uint64_t SlotOf(const char* key) const {
    // The table's oid makes the slot the file's own: oids are unique in a database. Its
    // bytes go in a fixed order, so every workstation computes the same slot.
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += char((table.oid >> shift) & 0xff);
    bytes.append(key, keyLength());
    return RecordLock::SlotOf(bytes);
  }
  void SetCurrent(const char* record, std::int64_t stamp) {
    hasCurrent = true;
    currentKey.assign(record, keyLength());
    currentStamp = stamp;
  }
};

namespace {
std::function<void()>& RelockHook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void PgBackend::SetRelockHook(std::function<void()> hook) { RelockHook() = std::move(hook); }

PgBackend::PgBackend(std::string conninfo) : conninfo_(std::move(conninfo)) {}

// Whatever a call answers, a connection it broke is replaced before it returns.
struct PgBackend::CallEnd {
  PgBackend* backend;
  ~CallEnd() { backend->Recover(); }
};
PgBackend::~PgBackend() = default;

PgBackend::OpenFile* PgBackend::Find(Handle handle) {
  const auto it = open_.find(handle);
  return it == open_.end() ? nullptr : it->second.get();
}

// A call's statements, and a connection made for it, share the call's deadline.
void PgBackend::StartCall() {
  deadline_ = std::chrono::steady_clock::now() + kCallTimeout;
  if (db_ && !db_->broken()) db_->SetDeadline(deadline_);
}

// A live connection, made again after a lost one. A session given up that may still hold this
// process's locks is ended first, and its locks taken again.
short PgBackend::Connected() {
  if (db_ && !db_->broken()) {
    SettleAside();
    return status::kOk;
  }
  if (db_) {
    givenUp_ = GivenUp{db_->pid(), db_->started()};
    db_.reset();
  }
  std::unique_ptr<PgConnection> next;
  std::string why;
  const short st = PgConnection::Connect(conninfo_, kCallTimeout, &next, &why, deadline_);
  if (st != status::kOk) {
    LogConnectionFailure(why);
    return st;
  }
  next->SetDeadline(deadline_);
  bool ended = false;
  if (givenUp_) {
    bool gone = false;
    if (next->EndSession(givenUp_->pid, givenUp_->started, &ended, &gone) != status::kOk) return status::kEngineDown;
    givenUp_.reset();
  }
  Adopt(std::move(next), ended);
  SettleAside();
  return db_->broken() ? status::kEngineDown : status::kOk;
}

// The writes in doubt, settled once a new connection is taken, on a connection of their own
// and within a share of the call's time: a settle the server is slow for breaks its own
// connection, never the call's, and leaves the call the rest of its time. What it did not get
// to is asked at the next call.
void PgBackend::SettleAside() {
  if (!settle_) return;
  settle_ = false;
  if (!DoubtsListed()) return;
  const auto until = std::min(deadline_, std::chrono::steady_clock::now() + kSettleShare);
  std::string why;
  std::unique_ptr<PgConnection> side = db_->Fresh(until, &why);
  if (side) side->SetDeadline(until);
  settle_ = !side || !SettleDoubts(*side, until);
}

// After a call whose connection broke: its session is ended now, from the connection that
// asked what became of its write or from a fresh one, within the time a write's look-up has,
// so that no session of ours is left holding our locks.
void PgBackend::Recover() {
  if (!db_ || !db_->broken()) return;
  const auto until = deadline_ + PgConnection::kSettleTime;
  bool ended = false;
  std::unique_ptr<PgConnection> next = db_->TakeSuccessor(&ended);
  const GivenUp old{db_->pid(), db_->started()};
  if (!next) {
    std::string why;
    if (std::chrono::steady_clock::now() < until) next = db_->Fresh(until, &why);
    bool gone = false;
    if (next) next->SetDeadline(until);
    if (!next || next->EndSession(old.pid, old.started, &ended, &gone, true) != status::kOk) {
      givenUp_ = old;  // the next connection ends it
      db_.reset();
      return;
    }
  }
  db_.reset();
  givenUp_.reset();
  next->SetDeadline(until);
  Adopt(std::move(next), ended);
}

// Takes next as the connection. The locks of the session before it are taken again when
// that session was ended here just now (it held them until then); otherwise, or when another
// session was quicker, they are lost, and each open file that held one is told at its next
// write of that record.
void PgBackend::Adopt(std::unique_ptr<PgConnection> next, bool ended) {
  db_ = std::move(next);
  std::unordered_map<std::uint64_t, Handle> kept;
  if (ended && !held_.empty()) {
    if (RelockHook()) RelockHook()();
    std::string list = "{";
    for (const auto& [slot, handle] : held_) list += (list.size() > 1 ? "," : "") + std::to_string(std::int64_t(slot));
    list += "}";
    PgResult r;
    if (db_->Run("vek_relock", "SELECT s, pg_try_advisory_lock(s) FROM unnest($1::bigint[]) s",
                 {PgParam::Text(list)}, &r) == status::kOk) {
      for (int i = 0; i < r.rows(); ++i) {
        const auto slot = std::uint64_t(r.int64(i, 0));
        if (r.int64(i, 1) != 0 && held_.contains(slot)) kept[slot] = held_[slot];
      }
    }
  }
  for (const auto& [slot, handle] : held_) {
    if (kept.contains(slot)) continue;
    if (OpenFile* f = Find(handle); f && f->locked == slot) {
      f->locked.reset();
      f->lost = slot;
    }
  }
  held_ = std::move(kept);
  // A new connection settles the writes in doubt, at the next call, which has time for it.
  settle_ = true;
}

// A write of a record, with its mark; one in doubt is logged with its file and key.
short PgBackend::Write(OpenFile& f, int statement, std::vector<PgParam> params, const char* what,
                       std::string_view key, PgResult* result) {
  const auto s = Statement(statement);
  const std::int64_t mark = PgConnection::NewMark();
  const std::string markText = std::to_string(mark);
  const std::string previousText = std::to_string(previousMark_);
  params.push_back(PgParam::Text(markText));
  params.push_back(PgParam::Text(previousText));
  PgConnection::Doubt doubt;
  const short st = db_->Write(f.names[s], Sql(s, f.table.quoted), params, result, mark, &doubt);
  if (doubt.mark) LogInDoubt(DescribeWrite(what, f.name, key), doubt, deadline_ + PgConnection::kSettleTime);
  if (st == status::kOk) previousMark_ = mark;  // and the one before is gone with it
  return st;
}

short PgBackend::Fence(std::string* fence) {
  std::int64_t micros = 0;
  if (short st = db_->Fence(deadline_ - kFenceMargin, &micros)) return st;
  *fence = std::to_string(micros);
  return status::kOk;
}

short PgBackend::Open(const std::string& hostPath, Handle* handle) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this};
  const std::string name = PathBelowDrive(QFile::decodeName(hostPath.c_str())).toStdString();
  if (name.empty()) return status::kFileMissing;
  if (short st = Connected()) return st;
  auto f = std::make_unique<OpenFile>();
  f->name = name;
  if (short st = LookUpTable(*db_, name, &f->table)) return st;
  const std::string prefix = f->table.name + "_";
  for (int s = kSqlEqual; s <= kSqlCount; ++s) f->names[s] = prefix + std::to_string(s);
  f->handle = *handle = next_++;
  open_.emplace(*handle, std::move(f));
  return status::kOk;
}

short PgBackend::Close(Handle handle) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this};
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  Release(*f);
  open_.erase(handle);
  return status::kOk;
}

short PgBackend::Reset() {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this};
  // A session given up may still hold the locks: it is ended now, as no later call may come.
  if (givenUp_) Connected();
  open_.clear();
  if (!held_.empty() && db_ && !db_->broken()) {
    // A failure here leaves the connection broken; it is then dropped, and its locks too.
    PgResult r;
    db_->Run("vek_unlock_all", "SELECT pg_advisory_unlock_all()", {}, &r);
  }
  held_.clear();
  // The last write's mark, which no later write of this process removes (a normal end of the
  // process resets the engine).
  if (previousMark_ && db_ && !db_->broken()) {
    PgResult r;
    if (db_->Run("vek_unmark", "DELETE FROM vek_marks WHERE mark = $1::bigint",
                 {PgParam::Text(std::to_string(previousMark_))}, &r) == status::kOk)
      previousMark_ = 0;
  }
  if (db_ && db_->broken()) db_.reset();
  return status::kOk;
}

short PgBackend::Stat(Handle handle, FileStat* stat) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this};
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  if (short st = Connected()) return st;
  PgResult r;
  if (short st = db_->Run(f->names[kSqlCount], Sql(kSqlCount, f->table.quoted), {}, &r)) return st;
  stat->recordLength = f->table.recordLength;
  stat->keyLength = f->table.keyLength;
  stat->pageSize = f->table.pageSize;
  stat->records = r.int64(0, 0);
  return status::kOk;
}

short PgBackend::Read(OpenFile& f, Seek seek, const char* key, char* record,
                      std::int64_t* stamp) {
  const Statement s = seek == Seek::kEqual     ? kSqlEqual
                      : seek == Seek::kGreater ? kSqlGreater
                                               : kSqlLess;
  PgResult r;
  if (short st = db_->Run(f.names[s], Sql(s, f.table.quoted),
                          {PgParam::Bytes({key, f.keyLength()})}, &r))
    return st;
  if (r.rows() == 0) return seek == Seek::kEqual ? status::kKeyNotFound : status::kEndOfFile;
  const std::string_view k = r.bytes(0, 0);
  const std::string_view rest = r.bytes(0, 1);
  if (k.size() != f.keyLength() || k.size() + rest.size() != f.recordLength())
    return status::kIoError;  // a row vekdb check would report
  std::memcpy(record, k.data(), k.size());
  std::memcpy(record + k.size(), rest.data(), rest.size());
  *stamp = r.int64(0, 2);
  return status::kOk;
}

short PgBackend::Get(Handle handle, Seek seek, bool lock, std::span<char> key,
                     std::span<char> record, int* length) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this};
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  if (key.size() < f->keyLength()) return status::kKeyBufferTooShort;
  if (record.size() < f->recordLength()) return status::kDataBufferTooShort;
  if (short st = Connected()) return st;
  *length = int(f->recordLength());
  if (lock) return LockedGet(*f, seek, key, record);

  std::int64_t stamp;
  if (short st = Read(*f, seek, key.data(), record.data(), &stamp)) return st;
  f->SetCurrent(record.data(), stamp);
  std::memcpy(key.data(), record.data(), f->keyLength());
  return status::kOk;
}

// Takes the slot for f: 0 when f holds it now (or held it), 84 when another open file of
// this process or another session holds it.
short PgBackend::TryLock(OpenFile& f, std::uint64_t slot) {
  if (const auto it = held_.find(slot); it != held_.end())
    return it->second == f.handle ? status::kOk : status::kRecordLocked;
  PgResult r;
  const std::string number = std::to_string(std::int64_t(slot));
  if (short st = db_->Run("vek_lock", "SELECT pg_try_advisory_lock($1)",
                          {PgParam::Text(number)}, &r))
    return st;
  if (r.int64(0, 0) == 0) return status::kRecordLocked;
  held_[slot] = f.handle;
  return status::kOk;
}

// A lost connection took its locks along; there is nothing left to release then.
void PgBackend::ReleaseSlot(std::uint64_t slot) {
  held_.erase(slot);
  if (!db_ || db_->broken()) return;
  PgResult r;
  db_->Run("vek_unlock", "SELECT pg_advisory_unlock($1)",
           {PgParam::Text(std::to_string(std::int64_t(slot)))}, &r);
}

void PgBackend::Release(OpenFile& f) {
  if (f.locked) ReleaseSlot(*f.locked);
  f.locked.reset();
}

short PgBackend::LockedGet(OpenFile& f, Seek seek, std::span<char> key, std::span<char> record) {
  const auto keep = [&](std::uint64_t slot) {
    if (f.locked && *f.locked != slot) Release(f);
    f.locked = slot;
    f.lost.reset();
  };
  std::int64_t stamp;
  if (seek == Seek::kEqual) {
    // The key is known: lock first, then read, so the record cannot change in between.
    const std::uint64_t slot = f.SlotOf(key.data());
    const bool fresh = f.locked != slot;
    if (fresh) {
      if (short st = TryLock(f, slot)) return st;
    }
    if (short st = Read(f, Seek::kEqual, key.data(), record.data(), &stamp)) {
      if (fresh) ReleaseSlot(slot);
      return st;
    }
    keep(slot);
    f.SetCurrent(record.data(), stamp);
    return status::kOk;
  }

  // The key is known only after the search: find, lock, then read again under the lock.
  // A record deleted in between sends us searching again from the same key.
  f.scratch.resize(f.recordLength());
  for (;;) {
    if (short st = Read(f, seek, key.data(), f.scratch.data(), &stamp)) return st;
    const std::uint64_t slot = f.SlotOf(f.scratch.data());
    const bool fresh = f.locked != slot;
    if (fresh) {
      if (short st = TryLock(f, slot)) return st;
    }
    const short st = Read(f, Seek::kEqual, f.scratch.data(), record.data(), &stamp);
    if (st == status::kOk) {
      keep(slot);
      f.SetCurrent(record.data(), stamp);
      std::memcpy(key.data(), record.data(), f.keyLength());
      return status::kOk;
    }
    if (fresh) ReleaseSlot(slot);
    if (st != status::kKeyNotFound) return st;
  }
}

short PgBackend::Insert(Handle handle, std::span<const char> record, std::span<char> key) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this};
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  if (record.size() != f->recordLength()) return status::kDataBufferTooShort;
  if (key.size() < f->keyLength()) return status::kKeyBufferTooShort;
  if (short st = Connected()) return st;
  const std::int64_t stamp = NewStamp();
  const std::string stampText = std::to_string(stamp);
  const std::string_view all(record.data(), record.size());
  std::string fence;
  if (short st = Fence(&fence)) return st;
  PgResult r;
  const std::string_view k = all.substr(0, f->keyLength());
  if (short st = Write(*f, kSqlInsert,
                       {PgParam::Bytes(k), PgParam::Bytes(all.substr(f->keyLength())),
                        PgParam::Text(stampText), PgParam::Text(fence)},
                       "insert into", k, &r))
    return st;
  // Without its rows the write is known only to have taken effect.
  if (r.get() && r.int64(0, 0) == 0) return status::kDuplicateKey;
  f->SetCurrent(record.data(), stamp);
  std::memcpy(key.data(), record.data(), f->keyLength());
  return status::kOk;
}

// Rewrites (record given) or deletes (nullptr) the current record under its lock: this open
// file's own lock, which a done write ends, or the write's own, taken in its transaction.
short PgBackend::WriteCurrent(OpenFile& f, const char* record, std::int64_t* newStamp) {
  const std::uint64_t slot = f.SlotOf(f.currentKey.data());
  if (f.lost == slot) {
    f.lost.reset();
    return status::kRecordLocked;  // the lock this open file held is gone: another may have it
  }
  const bool own = f.locked == slot;
  if (!own && held_.contains(slot)) return status::kRecordLocked;  // another open file here
  const std::string slotText = std::to_string(std::int64_t(slot));
  const std::string oldStamp = std::to_string(f.currentStamp);
  std::string fence;
  if (short st = Fence(&fence)) return st;
  PgResult r;
  short st;
  if (record) {
    *newStamp = NewStamp();
    const std::string stampText = std::to_string(*newStamp);
    const std::string_view all(record, f.recordLength());
    st = Write(f, kSqlUpdate,
               {PgParam::Bytes(all.substr(0, f.keyLength())),
                PgParam::Bytes(all.substr(f.keyLength())), PgParam::Text(oldStamp),
                PgParam::Text(slotText), PgParam::Text(stampText), PgParam::Text(fence)},
               "update of", f.currentKey, &r);
  } else {
    st = Write(f, kSqlDelete,
               {PgParam::Bytes(f.currentKey), PgParam::Text(oldStamp), PgParam::Text(slotText),
                PgParam::Text(fence)},
               "delete from", f.currentKey, &r);
  }
  if (st) return st;
  if (r.get() && r.int64(0, 0) == 0) return status::kRecordLocked;
  if (r.get() && r.int64(0, 1) == 0) return status::kConflict;
  if (own) Release(f);
  return status::kOk;
}

short PgBackend::Update(Handle handle, std::span<const char> record, std::span<char> key) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this};
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  if (record.size() != f->recordLength()) return status::kDataBufferTooShort;
  if (key.size() < f->keyLength()) return status::kKeyBufferTooShort;
  // The key is what names the record: a record with another key is not the current one.
  if (!f->hasCurrent || std::memcmp(record.data(), f->currentKey.data(), f->keyLength()) != 0)
    return status::kNoCurrentRecord;
  if (short st = Connected()) return st;
  std::int64_t stamp;
  if (short st = WriteCurrent(*f, record.data(), &stamp)) return st;
  f->currentStamp = stamp;
  std::memcpy(key.data(), record.data(), f->keyLength());
  return status::kOk;
}

short PgBackend::Delete(Handle handle) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this};
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  if (!f->hasCurrent) return status::kNoCurrentRecord;
  if (short st = Connected()) return st;
  if (short st = WriteCurrent(*f, nullptr, nullptr)) return st;
  f->hasCurrent = false;
  return status::kOk;
}

short PgBackend::Unlock(Handle handle) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this};
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  Release(*f);
  f->lost.reset();
  return status::kOk;
}

}  // namespace vek::rm
