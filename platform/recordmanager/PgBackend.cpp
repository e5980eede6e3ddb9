#include "platform/recordmanager/PgBackend.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/HostPath.h"
#include "platform/recordmanager/PgConnection.h"
#include "platform/recordmanager/PgLog.h"
#include "platform/recordmanager/PgSession.h"
#include "platform/recordmanager/PgStatements.h"
#include "platform/recordmanager/PgStore.h"
#include "platform/recordmanager/RecordFilter.h"
#include "platform/recordmanager/RecordLock.h"
#include "platform/recordmanager/StartFiles.h"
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


}  // namespace

struct PgBackend::OpenFile {
  Handle handle = 0;
  std::string name;  // in the catalogue
  PgTable table;
  std::string names[kStatements];  // prepared statement names
  // The record Update and Delete act on: the last one read or written here.
  bool hasCurrent = false;
  std::string currentKey;
  std::int64_t currentStamp = 0;
  std::optional<std::uint64_t> locked;  // the slot of this open file's one record lock
  // The slot of a lock that went with a lost session: the next write of its record says so.
  std::optional<std::uint64_t> lost;
  std::string scratch;
  PgReadAhead ahead;  // the batches read from the server
  // The batch of a walk that carries its test: the passing records of the prefix from the key it
  // was read from on, in the walk's order, and, when they reach the prefix's end, the first
  // record past it.
  struct Filtered {
    RecordFilter filter;
    Seek seek = Seek::kEqual;  // none yet
    std::vector<std::pair<std::string, std::int64_t>> rows;  // record, stamp
    size_t next = 0;       // the row the next step answers
    bool complete = false; // nothing passes after the rows but what they hold
    int size = 0;          // how many the batch asked for
    int pid = 0;           // of the connection that read it
    std::int64_t started = 0;
    std::uint64_t forgotten = 0;  // the copy's when it was read
  } filtered;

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

// Whatever a call answers, a connection it broke is replaced before it returns; a call that
// ran out of time says first in the log what it waited for.
struct PgBackend::CallEnd {
  PgBackend* backend;
  const char* what;             // the call, for the log ("update of")
  Handle handle = 0;            // its open file, when it has one
  const char* key = nullptr;    // the key it names (the open file's key length), when it names one
  std::string_view path = {};   // the file an open names
  ~CallEnd() {
    backend->LogIfTimedOut(*this);
    backend->Recover();
  }
};

namespace {
const char* GetCall(Seek seek, bool lock) {
  if (seek == Seek::kEqual) return lock ? "locked read by key of" : "read by key of";
  if (seek == Seek::kGreater) return lock ? "locked read past the key of" : "read past the key of";
  return lock ? "locked read before the key of" : "read before the key of";
}
}  // namespace

// A call's connection gone (broken, or never made) when its time is up: it waited for the
// server all that time. A wait ends within a millisecond of the deadline.
void PgBackend::LogIfTimedOut(const CallEnd& call) {
  if (db() && !db()->broken()) return;
  const auto now = std::chrono::steady_clock::now();
  if (now < deadline_ - std::chrono::milliseconds(5)) return;
  std::string file;
  std::string_view key;
  if (const OpenFile* f = call.handle ? Find(call.handle) : nullptr) {
    file = f->name;
    if (call.key) key = {call.key, f->keyLength()};
  } else if (!call.path.empty()) {
    file = PathBelowDrive(QFile::decodeName(QByteArray(call.path.data(), qsizetype(call.path.size())))).toStdString();
  }
  LogTimeout(conninfo_, file.empty() ? call.what : DescribeWrite(call.what, file, key),
             std::chrono::duration_cast<std::chrono::milliseconds>(now - (deadline_ - kCallTimeout)));
}

PgBackend::~PgBackend() { AwaitWarm(); }

PgConnection* PgBackend::db() const { return session_ ? session_->db() : nullptr; }

PgBackend::OpenFile* PgBackend::Find(Handle handle) {
  const auto it = open_.find(handle);
  return it == open_.end() ? nullptr : it->second.get();
}

// A call's statements, and a connection made for it, share the call's deadline.
void PgBackend::StartCall() {
  deadline_ = std::chrono::steady_clock::now() + kCallTimeout;
  if (session_) session_->copies().StartCall();
  if (db() && !db()->broken()) db()->SetDeadline(deadline_);
}

// A live connection, made again after a lost one. A session given up that may still hold this
// process's locks is ended first, and its locks taken again.
short PgBackend::Connected() {
  if (db() && !db()->broken()) {
    SettleAside();
    return status::kOk;
  }
  if (db()) {
    givenUp_ = GivenUp{db()->pid(), db()->started()};
    session_->Drop();
  }
  std::unique_ptr<PgSession> next;
  std::string why;
  short st;
  if (TakeWarm(&next, &st, &why)) {
    notes_.Began();
  } else {
    st = PgSession::Make(conninfo_, kCallTimeout, deadline_, {}, &next, &why);
  }
  if (st != status::kOk) {
    LogConnectionFailure(why);
    return st;
  }
  next->db()->SetDeadline(deadline_);
  bool ended = false;
  if (givenUp_) {
    bool gone = false;
    if (next->db()->EndSession(givenUp_->pid, givenUp_->started, &ended, &gone) != status::kOk)
      return status::kEngineDown;
    givenUp_.reset();
  }
  Adopt(std::move(next), ended);
  SettleAside();
  return db()->broken() ? status::kEngineDown : status::kOk;
}

void PgBackend::Warm(StartFiles kept) {
  {
    std::lock_guard guard(warm_.mutex);
    if (warm_.called) return;
    warm_.running = true;
  }
  std::unique_ptr<PgSession> session;
  std::string why;
  const short st = PgSession::Make(conninfo_, kCallTimeout, {}, kept, &session, &why);
  std::lock_guard guard(warm_.mutex);
  warm_.kept = std::move(kept);
  warm_.running = false;
  warm_.made = true;
  warm_.status = st;
  warm_.why = std::move(why);
  warm_.session = std::move(session);
  warm_.ended = std::chrono::steady_clock::now();
  warm_.done.notify_all();
}

// The connection made ahead, waited for by the call's deadline: true with it, or with why it
// failed while this call waited (20 when it is not made by then); false when there is none
// to take, or it failed before this call began.
bool PgBackend::TakeWarm(std::unique_ptr<PgSession>* next, short* st, std::string* why) {
  std::unique_lock lock(warm_.mutex);
  warm_.called = true;
  if (!warm_.running && !warm_.made) return false;
  if (!warm_.done.wait_until(lock, deadline_, [&] { return !warm_.running; })) {
    *st = status::kEngineDown;
    *why = "the database server did not answer in time";
    return true;
  }
  warm_.made = false;
  // A failure before this call began is not its answer; a connection made long before it (a
  // program that waited) is not trusted either.
  const auto began = deadline_ - kCallTimeout;
  if (warm_.ended < (warm_.status == status::kOk ? began - kCallTimeout : began)) {
    warm_.session.reset();
    return false;
  }
  *st = warm_.status;
  *why = std::move(warm_.why);
  *next = std::move(warm_.session);
  return true;
}

// Nothing of this backend may outlive it on the thread that connects ahead.
void PgBackend::AwaitWarm() {
  std::unique_lock lock(warm_.mutex);
  warm_.called = true;
  warm_.done.wait(lock, [&] { return !warm_.running; });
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
  std::unique_ptr<PgConnection> side = db()->Fresh(until, &why);
  if (side) side->SetDeadline(until);
  settle_ = !side || !SettleDoubts(*side, until);
}

// After a call whose connection broke: its session is ended now, from the connection that
// asked what became of its write or from a fresh one, within the time a write's look-up has,
// so that no session of ours is left holding our locks.
void PgBackend::Recover() {
  if (!db() || !db()->broken()) return;
  const auto until = deadline_ + PgConnection::kSettleTime;
  bool ended = false;
  std::unique_ptr<PgSession> next = session_->TakeSuccessor(&ended);
  const GivenUp old{db()->pid(), db()->started()};
  if (!next) {
    std::string why;
    if (std::chrono::steady_clock::now() < until) next = session_->Fresh(until, &why);
    bool gone = false;
    if (next) next->db()->SetDeadline(until);
    if (!next || next->db()->EndSession(old.pid, old.started, &ended, &gone, true) != status::kOk) {
      givenUp_ = old;  // the next connection ends it
      session_->Drop();
      return;
    }
  }
  session_->Drop();
  givenUp_.reset();
  next->db()->SetDeadline(until);
  Adopt(std::move(next), ended);
}

// Takes next as the session, with the open tables of the one before. The locks of the
// session before it are taken again when that session was ended here just now (it held them
// until then); otherwise, or when another session was quicker, they are lost, and each open
// file that held one is told at its next write of that record.
void PgBackend::Adopt(std::unique_ptr<PgSession> next, bool ended) {
  next->Follow(session_.get());
  session_ = std::move(next);
  std::unordered_map<std::uint64_t, Handle> kept;
  if (ended && !held_.empty()) {
    if (RelockHook()) RelockHook()();
    std::string list = "{";
    for (const auto& [slot, handle] : held_) list += (list.size() > 1 ? "," : "") + std::to_string(std::int64_t(slot));
    list += "}";
    PgResult r;
    if (db()->Run("vek_relock", "SELECT s, pg_try_advisory_lock(s) FROM unnest($1::bigint[]) s",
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
  session_->copies().ForgetCount(f.table.oid);
  // A filtered batch holds what lies ahead of its walk: a write there makes it stale.
  for (auto& [handle, other] : open_) {
    OpenFile::Filtered& b = other->filtered;
    if (other->table.oid != f.table.oid || b.next == 0 || b.next > b.rows.size()) continue;
    const std::string_view last = std::string_view(b.rows[b.next - 1].first).substr(0, other->keyLength());
    if (b.seek == Seek::kGreater ? key > last : key < last) b.rows.clear();
  }
  const std::int64_t mark = PgConnection::NewMark();
  const std::string markText = std::to_string(mark);
  const std::string previousText = std::to_string(previousMark_);
  params.push_back(PgParam::Text(markText));
  params.push_back(PgParam::Text(previousText));
  PgConnection::Doubt doubt;
  const short st = db()->Write(f.names[s], Sql(s, f.table), params, result, mark, &doubt);
  if (doubt.mark) LogInDoubt(DescribeWrite(what, f.name, key), doubt, deadline_ + PgConnection::kSettleTime);
  if (st == status::kOk) previousMark_ = mark;  // and the one before is gone with it
  return st;
}

short PgBackend::Fence(std::string* fence) {
  std::int64_t micros = 0;
  if (short st = db()->Fence(deadline_ - kFenceMargin, &micros)) return st;
  *fence = std::to_string(micros);
  return status::kOk;
}

short PgBackend::Open(const std::string& hostPath, Handle* handle) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this, "open of", 0, nullptr, hostPath};
  const std::string name = PathBelowDrive(QFile::decodeName(hostPath.c_str())).toStdString();
  if (name.empty()) return status::kFileMissing;
  if (short st = Connected()) return st;
  // A file another workstation made again since is told by a notice that has come already.
  // A session found gone meanwhile (ended by the server) may have missed that notice: the
  // new session is made before the catalogue is asked.
  if (db()->listening() && !session_->Drain()) {
    Recover();
    if (short st = Connected()) return st;
  }
  auto f = std::make_unique<OpenFile>();
  f->name = name;
  if (short st = session_->Find(name, &f->table)) return st;
  const std::string prefix = f->table.name + "_";
  for (int s = kSqlEqual; s < kStatements; ++s) f->names[s] = prefix + std::to_string(s);
  f->handle = *handle = next_++;
  session_->copies().Opened(f->table.oid);
  session_->copies().OpenedAhead(f->table.oid, f->keyLength(), f->recordLength());
  open_.emplace(*handle, std::move(f));
  return status::kOk;
}

void PgBackend::FileMadeAfresh() {
  std::lock_guard guard(mutex_);
  if (session_) session_->FileMadeAfresh();
}

// A read of the program's start that the server answers, for the next start to read ahead.
void PgBackend::NoteRead(const OpenFile& f, Seek seek, std::string_view key) {
  notes_.Read(f.name, seek == Seek::kEqual ? '=' : seek == Seek::kGreater ? '>' : '<', key);
}

short PgBackend::Close(Handle handle) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this, "close of a file"};
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  Release(*f);
  session_->copies().Closed(f->table.oid);
  open_.erase(handle);
  return status::kOk;
}

short PgBackend::Reset() {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this, "reset of the engine"};
  AwaitWarm();
  warm_.made = false;  // a connection made ahead and never used goes with its session
  warm_.session.reset();
  // A session given up may still hold the locks: it is ended now, as no later call may come.
  if (givenUp_) Connected();
  open_.clear();
  if (session_) session_->copies().Reset();
  if (!held_.empty() && db() && !db()->broken()) {
    // A failure here leaves the connection broken; it is then dropped, and its locks too.
    PgResult r;
    db()->Run("vek_unlock_all", "SELECT pg_advisory_unlock_all()", {}, &r);
  }
  held_.clear();
  // The last write's mark, which no later write of this process removes (a normal end of the
  // process resets the engine).
  if (previousMark_ && db() && !db()->broken()) {
    PgResult r;
    if (db()->Run("vek_unmark", "DELETE FROM vek_marks WHERE mark = $1::bigint",
                 {PgParam::Text(std::to_string(previousMark_))}, &r) == status::kOk)
      previousMark_ = 0;
  }
  if (db() && db()->broken()) session_->Drop();
  return status::kOk;
}

// The program's end, whatever resets came before: what its start read is kept for the next.
void PgBackend::End() {
  Reset();
  std::lock_guard guard(mutex_);
  if (ended_) return;
  ended_ = true;
  StartFiles kept;
  {
    std::lock_guard warm(warm_.mutex);
    kept = warm_.kept;
  }
  notes_.Keep(&kept);
}

short PgBackend::Stat(Handle handle, FileStat* stat) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this, "stat of", handle};
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  if (short st = Connected()) return st;
  notes_.Asked(f->name);
  stat->recordLength = f->table.recordLength;
  stat->keyLength = f->table.keyLength;
  stat->pageSize = f->table.pageSize;
  // A count read with the session's set-up (only a listening one has them) answers while the
  // copy may (the 50 ms rule).
  PgCopies& copies = session_->copies();
  if (copies.Count(f->table.oid) && session_->Drain() && copies.Count(f->table.oid)) {
    if (short st = session_->Current()) return st;
    if (const std::int64_t* n = copies.Count(f->table.oid)) {
      stat->records = *n;
      return status::kOk;
    }
  }
  return KeptCount(*db(), f->table, f->names[kSqlCount], &stat->records);
}

// One row of a read (k, rest, stamp) as a record; 3 for a row vekdb check would report.
short PgBackend::RowOf(const OpenFile& f, const PgResult& r, int row, PgCopy::Record* out) {
  const std::string_view k = r.bytes(row, 0);
  const std::string_view rest = r.bytes(row, 1);
  if (k.size() != f.keyLength() || k.size() + rest.size() != f.recordLength())
    return status::kIoError;
  out->key.assign(k);
  out->rest.assign(rest);
  out->stamp = r.int64(row, 2);
  return status::kOk;
}

void PgBackend::Deliver(OpenFile& f, const PgCopy::Found& found, char* record) {
  std::memcpy(record, found.key.data(), found.key.size());
  std::memcpy(record + found.key.size(), found.rest.data(), found.rest.size());
  f.SetCurrent(record, found.stamp);
}

short PgBackend::Read(OpenFile& f, Seek seek, const char* key, char* record,
                      std::int64_t* stamp) {
  const Statement s = seek == Seek::kEqual     ? kSqlEqual
                      : seek == Seek::kGreater ? kSqlGreater
                                               : kSqlLess;
  PgResult r;
  if (short st = db()->Run(f.names[s], Sql(s, f.table),
                          {PgParam::Bytes({key, f.keyLength()})}, &r))
    return st;
  if (r.rows() == 0) return seek == Seek::kEqual ? status::kKeyNotFound : status::kEndOfFile;
  PgCopy::Record found;
  if (short st = RowOf(f, r, 0, &found)) return st;
  std::memcpy(record, found.key.data(), found.key.size());
  std::memcpy(record + found.key.size(), found.rest.data(), found.rest.size());
  *stamp = found.stamp;
  if (PgCopy* c = Kept(f)) c->Put(std::move(found), seek == Seek::kEqual);
  return status::kOk;
}

// The copy of f's table that this call may use, the change notices that have come applied
// to it; null where the server has to be asked. A connection is asked for the notices once,
// before anything it reads is kept.
PgCopy* PgBackend::CopyFor(OpenFile& f) {
  if (!db() || db()->broken() || !session_->Listening() || !session_->Drain()) return nullptr;
  return session_->copies().ForRead(f.table.oid);
}

PgCopy* PgBackend::Kept(OpenFile& f) {
  return db() && db()->listening() ? session_->copies().Kept(f.table.oid) : nullptr;
}

void PgBackend::Remember(OpenFile& f, PgCopy::Record record) {
  if (db() && db()->listening()) session_->copies().Remember(f.table.oid, std::move(record));
}

void PgBackend::Forget(OpenFile& f, std::string_view key, bool none) {
  if (db() && db()->listening()) session_->copies().Forget(f.table.oid, key, none);
}

// Reads from the server what the copy does not know, with the records after it (or before
// it, walking back): a walk asks for more each time it goes on past what came last.
short PgBackend::ReadAhead(OpenFile& f, PgCopy& copy, Seek seek, const char* key, char* record) {
  const std::string k(key, f.keyLength());
  NoteRead(f, seek, k);
  const int n = f.ahead.Next(seek, k, f.recordLength());
  if (seek == Seek::kEqual && n == 1) {
    // The one record: the plain read by key, whose plan the server keeps.
    PgResult r;
    if (short st = db()->Run(f.names[kSqlEqual], Sql(kSqlEqual, f.table), {PgParam::Bytes(k)}, &r)) return st;
    f.ahead.Came(seek, k);
    if (r.rows() == 0) {
      copy.PutNone(k);
      return status::kKeyNotFound;
    }
    PgCopy::Record found;
    if (short st = RowOf(f, r, 0, &found)) return st;
    Deliver(f, found, record);
    copy.Put(std::move(found));
    return status::kOk;
  }
  const Statement s = seek == Seek::kEqual ? kSqlFromN : seek == Seek::kGreater ? kSqlGreaterN : kSqlLessN;
  PgResult r;
  if (short st = db()->Run(f.names[s] + "_" + std::to_string(n), Sql(s, f.table) + std::to_string(n),
                          {PgParam::Bytes(k)}, &r))
    return st;
  std::vector<PgCopy::Record> rows(size_t(r.rows()));
  for (int i = 0; i < r.rows(); ++i) {
    if (short st = RowOf(f, r, i, &rows[size_t(i)])) return st;
  }
  const bool complete = r.rows() < n;
  f.ahead.Came(seek, rows.empty() ? k : rows.back().key);
  short st = status::kOk;
  if (rows.empty() || (seek == Seek::kEqual && rows.front().key != k))
    st = seek == Seek::kEqual ? status::kKeyNotFound : status::kEndOfFile;
  else
    Deliver(f, rows.front(), record);
  if (seek == Seek::kLess) copy.PutLess(k, rows, complete);
  else copy.PutGreater(k, rows, complete, seek == Seek::kEqual);
  return st;
}

short PgBackend::Get(Handle handle, Seek seek, bool lock, std::span<char> key,
                     std::span<char> record, int* length) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this, GetCall(seek, lock), handle, key.data()};
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  if (key.size() < f->keyLength()) return status::kKeyBufferTooShort;
  if (record.size() < f->recordLength()) return status::kDataBufferTooShort;
  if (short st = Connected()) return st;
  *length = int(f->recordLength());
  if (lock) return LockedGet(*f, seek, key, record);

  if (PgCopy* copy = CopyFor(*f)) {
    const std::string_view k(key.data(), f->keyLength());
    PgCopy::Found found;
    const auto ask = [&] {
      return seek == Seek::kEqual ? copy->Equal(k, &found) : seek == Seek::kGreater ? copy->Greater(k, &found)
                                                                                     : copy->Less(k, &found);
    };
    PgCopy::Known known = ask();
    // What the copy knows answers only while it is current; a read from the server is
    // current by itself.
    if (known != PgCopy::Known::kUnknown) {
      if (short st = session_->Current()) return st;
      known = ask();
    }
    short st;
    if (known == PgCopy::Known::kRecord) {
      Deliver(*f, found, record.data());
      f->ahead.Served();
      st = status::kOk;
    } else if (known == PgCopy::Known::kNone) {
      st = seek == Seek::kEqual ? status::kKeyNotFound : status::kEndOfFile;
    } else {
      st = ReadAhead(*f, *copy, seek, key.data(), record.data());
    }
    if (st == status::kOk) std::memcpy(key.data(), record.data(), f->keyLength());
    return st;
  }
  std::int64_t stamp;
  NoteRead(*f, seek, {key.data(), f->keyLength()});
  if (short st = Read(*f, seek, key.data(), record.data(), &stamp)) return st;
  f->SetCurrent(record.data(), stamp);
  std::memcpy(key.data(), record.data(), f->keyLength());
  return status::kOk;
}

namespace {

// A walk's filtered batches: 8 records first, then 4 times more each time it goes on past the
// last one, up to 1,024 records or 1 MiB.
constexpr int kFirstFiltered = 8;
constexpr int kMostFiltered = 1024;
constexpr size_t kFilteredBytes = 1 << 20;
// Statements of filters kept prepared, at most; others run unprepared.
constexpr size_t kMostFilteredStatements = 256;

// A statement's parameter: bytes, or a number written out.
struct Value {
  std::string text;
  bool number = false;
};

std::vector<PgParam> ParamsOf(const std::vector<Value>& values) {
  std::vector<PgParam> params;
  for (const Value& v : values) params.push_back(v.number ? PgParam::Text(v.text) : PgParam::Bytes(v.text));
  return params;
}

// The key just above every key that begins with prefix; empty when there is none.
std::string AbovePrefix(std::string prefix) {
  while (!prefix.empty() && static_cast<unsigned char>(prefix.back()) == 0xFF) prefix.pop_back();
  if (!prefix.empty()) prefix.back() = char(static_cast<unsigned char>(prefix.back()) + 1);
  return prefix;
}

// The filter's tests as a condition on the table's columns, their values as parameters from
// $next on (each test's, a blank one's too). A test of one byte compares it as a number
// (get_byte), which makes no value of its own on the server: a grown file's walk runs every
// test on nearly every record it passes.
std::string Tests(const RecordFilter& filter, int keyLength, std::vector<Value>* values, int* next) {
  if (filter.tests.empty()) return "true";
  std::string sql = "(";
  bool inRun = false;
  for (const FieldTest& t : filter.tests) {
    const int from = t.offset + 1;
    std::string field;
    const bool blank = t.op == FieldTest::kBlank || t.op == FieldTest::kNotBlank;
    if (t.length == 1) {
      field = t.offset < keyLength ? "get_byte(k, " + std::to_string(t.offset) + ")"
                                   : "get_byte(rest, " + std::to_string(t.offset - keyLength) + ")";
      values->push_back({std::to_string(blank ? 32 : static_cast<unsigned char>(t.value[0])), true});
    } else if (t.offset + t.length <= keyLength)
      field = "substring(k from " + std::to_string(from) + " for " + std::to_string(t.length) + ")";
    else if (t.offset >= keyLength)
      field = "substring(rest from " + std::to_string(from - keyLength) + " for " + std::to_string(t.length) + ")";
    else
      field = "substring(k || rest from " + std::to_string(from) + " for " + std::to_string(t.length) + ")";
    const char* op = t.op == FieldTest::kEqual || t.op == FieldTest::kBlank ? " = "
                     : t.op == FieldTest::kUnequal || t.op == FieldTest::kNotBlank ? " <> "
                     : t.op == FieldTest::kBelow ? " < " : " >= ";
    if (t.length > 1) values->push_back({blank ? std::string(size_t(t.length), ' ') : t.value});
    if (!inRun) sql += "(";
    sql += field + op + "$" + std::to_string((*next)++);
    inRun = t.orNext;
    sql += inRun ? " OR " : ") AND ";
  }
  sql.resize(sql.size() - 5);  // the last " AND "
  return sql + ")";
}

}  // namespace

const std::string& PgBackend::FilteredName(const OpenFile& f, const std::string& sql) {
  static const std::string none;
  if (const auto it = filteredNames_.find(sql); it != filteredNames_.end()) return it->second;
  if (filteredNames_.size() >= kMostFilteredStatements) return none;
  return filteredNames_.emplace(sql, f.table.name + "_f" + std::to_string(filteredNames_.size())).first->second;
}

// Reads the filtered batch of n records from key (which lies in the filter's prefix) into
// f.filtered, in one statement: the prefix's passing records after key and, when the prefix
// ends within the batch, the first record past it. Every value is a parameter.
short PgBackend::ReadFiltered(OpenFile& f, Seek seek, const RecordFilter& filter, std::string_view key, int n) {
  const std::string& t = f.table.quoted;
  const bool forward = seek == Seek::kGreater;
  const std::string bound = forward ? AbovePrefix(filter.prefix) : filter.prefix;
  std::vector<Value> values = {{std::string(key)}};
  int next = 2;
  std::string range;
  if (!bound.empty()) {
    values.push_back({bound});
    range = forward ? " AND k < $2" : " AND k >= $2";
    ++next;
  }
  const std::string tests = Tests(filter, f.table.keyLength, &values, &next);
  const char* order = forward ? " ORDER BY k" : " ORDER BY k DESC";
  std::string sql = "SELECT k, rest, stamp FROM " + t + " WHERE k " + (forward ? ">" : "<") + " $1" + range +
                    " AND " + tests + order + " LIMIT " + std::to_string(n);
  if (!bound.empty()) {
    sql = "SELECT k, rest, stamp FROM ((" + sql + ") UNION ALL (SELECT k, rest, stamp FROM " + t + " WHERE k " +
          (forward ? ">=" : "<") + " $2" + order + " LIMIT 1)) u" + order;
  }
  PgResult r;
  if (short st = db()->Run(FilteredName(f, sql), sql, ParamsOf(values), &r)) return st;
  OpenFile::Filtered& b = f.filtered;
  // Taken before any notice that came with the answer is applied: such a notice may be of a
  // write after the statement's snapshot.
  b.forgotten = session_->copies().Forgotten(f.table.oid);
  b.pid = db()->pid();
  b.started = db()->started();
  b.filter = filter;
  b.seek = seek;
  b.size = n;
  b.next = 0;
  b.rows.clear();
  int inPrefix = 0;
  std::string_view before = key;
  for (int i = 0; i < r.rows(); ++i) {
    const std::string_view k = r.bytes(i, 0);
    const std::string_view rest = r.bytes(i, 1);
    const bool beyond = forward ? k > before : k < before;
    if (k.size() != f.keyLength() || k.size() + rest.size() != f.recordLength() || !beyond) {
      b.rows.clear();
      return status::kIoError;  // a row vekdb check would report
    }
    const bool within = filter.InPrefix(k);
    if (within) ++inPrefix;
    b.rows.emplace_back(std::string(k).append(rest), r.int64(i, 2));
    before = k;
  }
  b.complete = inPrefix < n;
  // A full batch has no room for the end yet: the record past the prefix comes with the last.
  if (!b.complete && !b.rows.empty() && !filter.InPrefix(std::string_view(b.rows.back().first).substr(0, f.keyLength())))
    b.rows.pop_back();
  return status::kOk;
}

short PgBackend::GetFiltered(Handle handle, Seek seek, const RecordFilter& filter, std::span<char> key,
                             std::span<char> record, int* length) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this, GetCall(seek, false), handle, key.data()};
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  if (seek == Seek::kEqual) return status::kInvalidOperation;
  if (key.size() < f->keyLength()) return status::kKeyBufferTooShort;
  if (record.size() < f->recordLength()) return status::kDataBufferTooShort;
  if (short st = filter.Check(f->table.recordLength, f->table.keyLength)) return st;
  if (short st = Connected()) return st;
  *length = int(f->recordLength());
  const std::string_view k(key.data(), f->keyLength());
  OpenFile::Filtered& b = f->filtered;
  const auto deliver = [&](size_t i) {
    const auto& [bytes, stamp] = b.rows[i];
    std::memcpy(record.data(), bytes.data(), bytes.size());
    f->SetCurrent(record.data(), stamp);
    std::memcpy(key.data(), record.data(), f->keyLength());
    b.next = i + 1;
    return status::kOk;
  };

  if (!filter.InPrefix(k)) {
    // Outside the prefix (after its end, or before it): a lone search, the prefix's records
    // that fail stepped past on the server.
    std::vector<Value> values = {{std::string(k)}, {filter.prefix}};
    const std::string above = AbovePrefix(filter.prefix);
    int next = 3;
    std::string outside = "k < $2";
    if (!above.empty()) {
      values.push_back({above});
      outside += " OR k >= $3";
      ++next;
    }
    const std::string tests = Tests(filter, f->table.keyLength, &values, &next);
    const bool forward = seek == Seek::kGreater;
    const std::string sql = "SELECT k, rest, stamp FROM " + f->table.quoted + " WHERE k " + (forward ? ">" : "<") +
                            " $1 AND (" + outside + " OR " + tests + ")" + (forward ? " ORDER BY k" : " ORDER BY k DESC") +
                            " LIMIT 1";
    PgResult r;
    if (short st = db()->Run(FilteredName(*f, sql), sql, ParamsOf(values), &r)) return st;
    // A lone answer, no batch: the next step reads one.
    b.rows.clear();
    b.seek = Seek::kEqual;
    if (r.rows() == 0) return status::kEndOfFile;
    const std::string_view rk = r.bytes(0, 0);
    const std::string_view rest = r.bytes(0, 1);
    if (rk.size() != f->keyLength() || rk.size() + rest.size() != f->recordLength()) return status::kIoError;
    b.rows.emplace_back(std::string(rk).append(rest), r.int64(0, 2));
    return deliver(0);
  }

  // A step on from the record the last step answered, with the same filter on the same
  // connection, answers from the batch while the copy of the table could answer.
  const bool onFromLast = b.seek == seek && b.next > 0 && b.next <= b.rows.size() && b.filter == filter &&
                          std::string_view(b.rows[b.next - 1].first).substr(0, f->keyLength()) == k &&
                          db()->pid() == b.pid && db()->started() == b.started;
  int n = kFirstFiltered;
  if (onFromLast && session_->Listening() && session_->Drain()) {
    if (short st = session_->Current()) return st;
    if (session_->copies().Forgotten(f->table.oid) == b.forgotten) {
      if (b.next < b.rows.size()) return deliver(b.next);
      if (b.complete) {
        b.rows.clear();
        return status::kEndOfFile;
      }
      n = std::min(b.size * 4, kMostFiltered);
    }
  }
  // Without the change notices nothing tells when a batch goes stale: one record a step.
  if (!db()->listening()) n = 1;
  const size_t most = std::max<size_t>(1, kFilteredBytes / std::max<size_t>(1, f->recordLength()));
  n = int(std::min<size_t>(size_t(n), most));
  if (short st = ReadFiltered(*f, seek, filter, k, n)) return st;
  if (b.rows.empty()) return status::kEndOfFile;
  return deliver(0);
}

// A lost connection took its locks along; there is nothing left to release then.
void PgBackend::ReleaseSlot(std::uint64_t slot) {
  held_.erase(slot);
  if (!db() || db()->broken()) return;
  PgResult r;
  db()->Run("vek_unlock", "SELECT pg_advisory_unlock($1)",
           {PgParam::Text(std::to_string(std::int64_t(slot)))}, &r);
}

void PgBackend::Release(OpenFile& f) {
  if (f.locked) ReleaseSlot(*f.locked);
  f.locked.reset();
}

// Takes the slot of key for f and reads its record under it, in one round trip; the lock f
// held before goes in the same round trip once the new one is taken and its record found.
// 0, 4 (nothing taken, nothing given back), 84 when another open file of this process or
// another session holds it.
short PgBackend::LockAndRead(OpenFile& f, const char* key, std::uint64_t slot, char* record) {
  if (const auto it = held_.find(slot); it != held_.end() && it->second != f.handle)
    return status::kRecordLocked;
  const std::string number = std::to_string(std::int64_t(slot));
  const std::string before = std::to_string(f.locked ? std::int64_t(*f.locked) : 0);
  std::vector<PgConnection::Step> steps(2);
  steps[0].name = "vek_lock_read";
  steps[0].sql = kTryLock;
  steps[0].params = {PgParam::Text(number)};
  steps[1].name = f.names[kSqlLockedEqual];
  steps[1].sql = Sql(kSqlLockedEqual, f.table);
  steps[1].params = {PgParam::Bytes({key, f.keyLength()}), PgParam::Text(number), PgParam::Text(before)};
  const short st = db()->RunAll(steps);
  const bool got = steps[0].result.rows() == 1 && steps[0].result.text(0, 0) == "true";
  if (st) {
    // Taken, but not read: not kept either.
    if (got && !db()->broken()) ReleaseSlot(slot);
    return st;
  }
  if (!got) return status::kRecordLocked;
  const PgResult& r = steps[1].result;
  if (r.rows() != 1) return status::kIoError;
  if (r.null(0, 0)) {
    Forget(f, std::string_view(key, f.keyLength()), true);
    return status::kKeyNotFound;  // and given back
  }
  PgCopy::Record found;
  if (short bad = RowOf(f, r, 0, &found)) {
    ReleaseSlot(slot);
    return bad;
  }
  if (f.locked && *f.locked != slot) held_.erase(*f.locked);  // given back with the read
  f.locked.reset();
  held_[slot] = f.handle;
  Deliver(f, found, record);
  Remember(f, std::move(found));
  return status::kOk;
}

// The locked read by search in one round trip (kLockFound); kNoSlotFunction when the server
// cannot compute the slot as this process does (nothing is then held).
short PgBackend::LockFound(OpenFile& f, Seek seek, std::span<char> key, std::span<char> record) {
  for (;;) {
    std::string others = "{";
    for (const auto& [slot, handle] : held_) {
      if (handle == f.handle) continue;
      others += (others.size() > 1 ? "," : "") + std::to_string(std::int64_t(slot));
    }
    others += "}";
    const std::string own = std::to_string(f.locked ? std::int64_t(*f.locked) : 0);
    const std::string oid = std::to_string(f.table.oid);
    const Statement find = seek == Seek::kGreater ? kSqlFindGreater : kSqlFindLess;
    std::vector<PgConnection::Step> steps(3);
    steps[0] = {f.names[find], Sql(find, f.table), {PgParam::Bytes({key.data(), f.keyLength()})}, {}};
    steps[1] = {"vek_lock_found", kLockFound, {PgParam::Text(others), PgParam::Text(own), PgParam::Text(oid)}, {}};
    steps[2] = {f.names[kSqlLockedFound], Sql(kSqlLockedFound, f.table), {PgParam::Text(own)}, {}};
    const short st = db()->RunAll(steps);
    const PgResult& decided = steps[1].result;
    const std::string got = decided.rows() == 1 ? decided.text(0, 0) : std::string();
    const auto slot = decided.rows() == 1 ? std::uint64_t(std::strtoll(decided.text(0, 1).c_str(), nullptr, 10)) : 0;
    if (st) {
      if (db()->broken()) return st;
      if (got == "true") ReleaseSlot(slot);
      return db()->lastState() == "42883" ? kNoSlotFunction : st;  // no vek_slot
    }
    if (got == "none") return status::kEndOfFile;
    if (got == "held" || got == "false") return status::kRecordLocked;
    const PgResult& r = steps[2].result;
    if (r.rows() != 1) return status::kIoError;
    if (r.null(0, 0)) continue;  // deleted in between: the lock went again
    PgCopy::Record found;
    if (short bad = RowOf(f, r, 0, &found)) {
      if (got == "true") ReleaseSlot(slot);
      return bad;
    }
    if (f.SlotOf(found.key.data()) != slot) {
      // Not the slot this process computes: the lock would exclude nobody. The old way.
      if (got == "true") ReleaseSlot(slot);
      return kNoSlotFunction;
    }
    if (got == "true") {
      if (f.locked) held_.erase(*f.locked);  // given back with the read
      held_[slot] = f.handle;
    }
    f.locked = slot;
    f.lost.reset();
    Deliver(f, found, record.data());
    Remember(f, std::move(found));
    std::memcpy(key.data(), record.data(), f.keyLength());
    return status::kOk;
  }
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
    if (f.locked != slot) {
      if (short st = LockAndRead(f, key.data(), slot, record.data())) return st;
      keep(slot);
      return status::kOk;
    }
    if (short st = Read(f, Seek::kEqual, key.data(), record.data(), &stamp)) return st;
    keep(slot);
    f.SetCurrent(record.data(), stamp);
    return status::kOk;
  }

  // The key is known only after the search: find, then lock and read again under the lock.
  // A record deleted in between sends us searching again from the same key.
  if (session_->Listening() && session_->slotFunction()) {
    const short st = LockFound(f, seek, key, record);
    if (st != kNoSlotFunction) return st;
    session_->NoSlotFunction();
  }
  f.scratch.resize(f.recordLength());
  for (;;) {
    if (short st = Read(f, seek, key.data(), f.scratch.data(), &stamp)) return st;
    const std::uint64_t slot = f.SlotOf(f.scratch.data());
    const short st = f.locked != slot ? LockAndRead(f, f.scratch.data(), slot, record.data())
                                      : Read(f, Seek::kEqual, f.scratch.data(), record.data(), &stamp);
    if (st == status::kOk) {
      if (f.locked == slot) f.SetCurrent(record.data(), stamp);
      keep(slot);
      std::memcpy(key.data(), record.data(), f.keyLength());
      return status::kOk;
    }
    if (st != status::kKeyNotFound) return st;
  }
}

short PgBackend::Insert(Handle handle, std::span<const char> record, std::span<char> key) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this, "insert into", handle, record.data()};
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
                       "insert into", k, &r)) {
    Forget(*f, k);
    return st;
  }
  // Without its rows the write is known only to have taken effect.
  if (r.get() && r.int64(0, 0) == 0) {
    Forget(*f, k);  // there is one: the copy may be behind
    return status::kDuplicateKey;
  }
  Remember(*f, {std::string(k), std::string(all.substr(f->keyLength())), stamp});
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
    st = Write(f, own ? kSqlUpdateOwn : kSqlUpdate,
               {PgParam::Bytes(all.substr(0, f.keyLength())),
                PgParam::Bytes(all.substr(f.keyLength())), PgParam::Text(oldStamp),
                PgParam::Text(slotText), PgParam::Text(stampText), PgParam::Text(fence)},
               "update of", f.currentKey, &r);
  } else {
    st = Write(f, own ? kSqlDeleteOwn : kSqlDelete,
               {PgParam::Bytes(f.currentKey), PgParam::Text(oldStamp), PgParam::Text(slotText),
                PgParam::Text(fence)},
               "delete from", f.currentKey, &r);
  }
  if (st) {
    Forget(f, f.currentKey);
    return st;
  }
  if (r.get() && (r.int64(0, 0) == 0 || r.int64(0, 1) == 0)) {
    Forget(f, f.currentKey);  // the copy may be behind
    return r.int64(0, 0) == 0 ? status::kRecordLocked : status::kConflict;
  }
  if (record) Remember(f, {f.currentKey, std::string(record + f.keyLength(), f.recordLength() - f.keyLength()), *newStamp});
  else Forget(f, f.currentKey, true);
  if (own) {
    // Given back by the write's own statement.
    held_.erase(slot);
    f.locked.reset();
  }
  return status::kOk;
}

short PgBackend::Update(Handle handle, std::span<const char> record, std::span<char> key) {
  std::lock_guard guard(mutex_);
  StartCall();
  const CallEnd end{this, "update of", handle, record.data()};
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
  OpenFile* f = Find(handle);
  const CallEnd end{this, "delete from", handle, f && f->hasCurrent ? f->currentKey.data() : nullptr};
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
  const CallEnd end{this, "unlock of", handle};
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  Release(*f);
  f->lost.reset();
  return status::kOk;
}

}  // namespace vek::rm
