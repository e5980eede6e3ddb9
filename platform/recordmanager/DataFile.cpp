#include "platform/recordmanager/DataFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

#include <QFile>

#include "platform/FileWrite.h"
#include "platform/recordmanager/Status.h"

namespace vek::rm {
namespace {

// "VEK1": tells our data files from every other SQLite database.
constexpr int kApplicationId = 0x56454B31;
// How long a write waits for another process's write to finish before answering 85.
constexpr int kBusyTimeoutMs = 5000;
// Without a bound of our own every connection keeps 2 MB of the pages it has read; the rest
// come from the kernel's file cache. (A map of the file would make a large file's pages count
// as the process's own memory, and a keyed read was no faster for it.)
constexpr int kCacheKiB = 256;
// What one read ahead of a walk may hold, at least one record.
constexpr size_t kReadAheadBytes = 64 * 1024;
// The log index's header, two copies of 48 bytes at its start; its format is the one every
// SQLite since 3.7.0 shares with the others across processes, so it is fixed.
constexpr std::uint32_t kLogIndexVersion = 3007000;
constexpr int kLogIndexRegion = 32768;

// A stamp only has to differ from the record's earlier stamps, so a random 64-bit value
// serves and costs no extra read; a deleted and re-inserted record cannot match a stale one.
std::int64_t NewStamp() {
  thread_local std::mt19937_64 gen([] {
    std::random_device rd;
    return (std::uint64_t(rd()) << 32) ^ rd() ^
           std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  }());
  return static_cast<std::int64_t>(gen());
}

// The database's own page: the smallest that holds a whole record on its page, as a walk of a
// file whose records spilled onto pages of their own would read a page for every record. The
// record's key and rest are two blobs beside an 8-byte stamp behind a header of a few bytes,
// and a page of U bytes keeps (U - 12) * 64 / 255 - 23 bytes of a row on itself.
int StoragePageSize(int recordLength) {
  int page = 4096;
  while (page < 65536 && (page - 12) * 64 / 255 - 23 < recordLength + 16) page *= 2;
  return page;
}

// What a full disk is called in every message of ours.
constexpr const char* kNoSpace = "no space left on the disk";

// Failures while opening: a database without our tables or a file SQLite cannot read as a
// database is not a data file. A database of ours that SQLite finds damaged is an I/O error,
// as damage is everywhere else. A disk that is full or fails to read or write (SQLite cannot
// size the log's index on a full disk) is that, never a damaged file: the system's error
// tells them apart, and why says which it was.
short OpenStatus(int rc, sqlite3* db = nullptr, std::string* why = nullptr, const std::string& path = {}) {
  const int code = db ? sqlite3_extended_errcode(db) : rc;
  const int system = db ? sqlite3_system_errno(db) : 0;
  auto say = [&](const std::string& text) {
    if (why) *why = text;
  };
  if ((rc & 0xff) == SQLITE_FULL || ((rc & 0xff) == SQLITE_IOERR && (system == ENOSPC || system == EDQUOT))) {
    say(kNoSpace);
    return status::kDiskFull;
  }
  // A read short of what the file says it holds is a file cut short: damage, no failing disk.
  if ((rc & 0xff) == SQLITE_IOERR && system != 0 && code != SQLITE_IOERR_SHORT_READ) {
    const char* what = "cannot read or write ";
    switch (code) {
      case SQLITE_IOERR_READ:
      case SQLITE_IOERR_FSTAT: what = "cannot read "; break;
      case SQLITE_IOERR_WRITE:
      case SQLITE_IOERR_FSYNC:
      case SQLITE_IOERR_DIR_FSYNC:
      case SQLITE_IOERR_TRUNCATE:
      case SQLITE_IOERR_SHMSIZE:
      case SQLITE_IOERR_DELETE: what = "cannot write "; break;
      default: break;
    }
    say(what + path + ": " + std::strerror(system));
    return status::kIoError;
  }
  if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_IOERR) say("the file is damaged");
  switch (rc & 0xff) {
    case SQLITE_ERROR:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
      return status::kNotADataFile;
    case SQLITE_READONLY:
      return status::kCannotOpen;
    default:
      return StatusOfSqlite(rc);
  }
}

// A found record must have the file's shape and lie where the search asked: equal to,
// after or before key. A damaged file can break either (a key stored as text sorts before
// every key; a damaged page can put keys out of order), and a record read back out of place
// would send a walk through the file round in circles.
bool WellFormed(sqlite3_stmt* s, Seek seek, const char* key, int keyLength, int restLength) {
  if (sqlite3_column_type(s, 0) != SQLITE_BLOB || sqlite3_column_type(s, 1) != SQLITE_BLOB ||
      sqlite3_column_bytes(s, 0) != keyLength || sqlite3_column_bytes(s, 1) != restLength)
    return false;
  const int order = std::memcmp(sqlite3_column_blob(s, 0), key, size_t(keyLength));
  switch (seek) {
    case Seek::kEqual: return order == 0;
    case Seek::kGreater: return order > 0;
    case Seek::kLess: return order < 0;
  }
  return false;
}

void CopyColumn(sqlite3_stmt* s, int column, char* to, int length) {
  if (length > 0) std::memcpy(to, sqlite3_column_blob(s, column), size_t(length));
}

// Runs a statement that returns nothing or one row we do not need.
int Step(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  if (rc == SQLITE_OK) {
    do rc = sqlite3_step(s);
    while (rc == SQLITE_ROW);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(s);
  return rc;
}

// The log, its index and a rollback journal belong to the database of their name, whichever
// that is: SQLite would replay them into a new file made under the same name.
void RemoveSideFiles(const std::string& path) {
  for (const char* suffix : {"-wal", "-shm", "-journal"}) ::unlink((path + suffix).c_str());
}

void RemoveDatabase(const std::string& path) {
  ::unlink(path.c_str());
  RemoveSideFiles(path);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The status and text of a failed system call on a file of ours.
short DiskStatus(int error) {
  return error == ENOSPC || error == EDQUOT ? status::kDiskFull : status::kIoError;
}
std::string DiskFailure(int error, const std::string& path) {
  if (DiskStatus(error) == status::kDiskFull) return kNoSpace;
  return "cannot write " + path + ": " + std::strerror(error);
}

// The last connection's close folds the log into the file as well, but it tells nobody when
// that fails (a full disk), and leaves the log: so the fold is a checkpoint of its own that
// must copy every frame and empty the log, and the close is checked after it.
short FoldAndClose(sqlite3* db, const std::string& path, std::string* why) {
  int frames = -1;
  int folded = -1;
  int rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, &frames, &folded);
  short result = status::kOk;
  if (rc != SQLITE_OK) {
    result = OpenStatus(rc, db, why, path);
    if (why && why->empty()) *why = std::string("cannot fold the log into the file: ") + sqlite3_errmsg(db);
  } else if (frames != folded) {
    result = status::kFileLocked;
    if (why) *why = "cannot fold the log into the file: it is in use";
  }
  rc = sqlite3_close(db);
  if (result == status::kOk && rc != SQLITE_OK) {
    result = status::kIoError;
    if (why) *why = "cannot close the file";
  }
  return result;
}

// The record count is kept in the file, changed by triggers in every write's own transaction,
// so no writer (program, tool or another workstation's process) can leave it behind.
constexpr const char* kCountSchema =
    "CREATE TABLE vek_count(n INTEGER NOT NULL);"
    " CREATE TRIGGER vek_count_insert AFTER INSERT ON records BEGIN UPDATE vek_count SET n = n + 1; END;"
    " CREATE TRIGGER vek_count_delete AFTER DELETE ON records BEGIN UPDATE vek_count SET n = n - 1; END;"
    " INSERT INTO vek_count SELECT count(*) FROM records";
constexpr const char* kHasCount = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'vek_count'";

// Runs a query whose one row holds one number.
int Number(sqlite3* db, const char* sql, std::int64_t* n) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) {
    *n = sqlite3_column_int64(s, 0);
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_CORRUPT;
  }
  sqlite3_finalize(s);
  return rc;
}

// A file made before the count was kept gets it once, counted from its records. Two processes
// may open such a file at once: the second finds it made once it has the write lock.
int AddCount(sqlite3* db) {
  std::int64_t has = 0;
  int rc = Number(db, kHasCount, &has);
  if (rc != SQLITE_OK || has) return rc;
  if ((rc = Step(db, "BEGIN IMMEDIATE")) != SQLITE_OK) return rc;
  rc = Number(db, kHasCount, &has);
  if (rc == SQLITE_OK && !has) rc = sqlite3_exec(db, kCountSchema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = Step(db, "COMMIT");
  if (rc != SQLITE_OK) Step(db, "ROLLBACK");
  return rc;
}

}  // namespace

short StatusOfSqlite(int rc) {
  switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return status::kOk;
    case SQLITE_FULL:
      return status::kDiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return status::kFileLocked;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return status::kCannotOpen;
    case SQLITE_NOTADB:
      return status::kNotADataFile;
    default:
      return status::kIoError;
  }
}

short DataFile::Probe(const std::string& path, Identity* identity) {
  // stat and access only: opening and closing a descriptor of our own on the database
  // would drop the POSIX locks SQLite holds on it in this process.
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) {
    return (path.empty() || errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG ||
            errno == ELOOP)
               ? status::kFileMissing
               : status::kCannotOpen;
  }
  if (S_ISDIR(st.st_mode)) return status::kCannotOpen;
  if (!S_ISREG(st.st_mode)) return status::kNotADataFile;
  if (::access(path.c_str(), R_OK | W_OK) != 0) return status::kCannotOpen;
  // The log, its index and the lock file are made beside the data file.
  if (::access(FolderOf(path).c_str(), W_OK | X_OK) != 0) return status::kCannotOpen;
  if (identity) *identity = {st.st_dev, st.st_ino};
  return status::kOk;
}

short DataFile::Open(const std::string& path, std::unique_ptr<DataFile>* file, std::string* why) {
  if (short st = Probe(path, nullptr)) return st;
  std::unique_ptr<DataFile> f(new DataFile);
  int rc = sqlite3_open_v2(path.c_str(), &f->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) return OpenStatus(rc, f->db_, why, path);
  sqlite3_busy_timeout(f->db_, kBusyTimeoutMs);

  sqlite3_stmt* s = nullptr;
  rc = sqlite3_prepare_v2(f->db_, "PRAGMA application_id", -1, &s, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  const bool ours = rc == SQLITE_ROW && sqlite3_column_int(s, 0) == kApplicationId;
  sqlite3_finalize(s);
  if (rc != SQLITE_ROW) return OpenStatus(rc, f->db_, why, path);
  if (!ours) return status::kNotADataFile;

  rc = sqlite3_prepare_v2(f->db_, "SELECT record_length, key_length, page_size FROM vek_file",
                          -1, &s, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) {
    f->recordLength_ = sqlite3_column_int(s, 0);
    f->keyLength_ = sqlite3_column_int(s, 1);
    f->pageSize_ = sqlite3_column_int(s, 2);
  }
  sqlite3_finalize(s);
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? status::kNotADataFile : OpenStatus(rc);
  if (f->keyLength_ < 1 || f->keyLength_ > f->recordLength_ || f->recordLength_ > 32767)
    return status::kNotADataFile;

  // FULL: a commit is on disk before the call returns, also across a power loss.
  if ((rc = Step(f->db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return OpenStatus(rc, f->db_, why, path);
  if ((rc = AddCount(f->db_)) != SQLITE_OK) return OpenStatus(rc, f->db_, why, path);
  if (short st = f->Prepare(why, path)) return st;
  *file = std::move(f);
  return status::kOk;
}

short DataFile::Prepare(std::string* why, const std::string& path) {
  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } const statements[] = {
      {&find_[int(Seek::kEqual)], "SELECT k, rest, stamp FROM records WHERE k = ?1"},
      {&find_[int(Seek::kGreater)],
       "SELECT k, rest, stamp FROM records WHERE k > ?1 ORDER BY k LIMIT ?2"},
      {&find_[int(Seek::kLess)],
       "SELECT k, rest, stamp FROM records WHERE k < ?1 ORDER BY k DESC LIMIT ?2"},
      {&insert_, "INSERT INTO records(k, rest, stamp) VALUES(?1, ?2, ?3)"},
      // A record written back as it stands is left alone: no page, no sync of the log.
      {&update_, "UPDATE records SET rest = ?2, stamp = ?3 WHERE k = ?1 AND stamp = ?4 AND rest IS NOT ?2"},
      {&delete_, "DELETE FROM records WHERE k = ?1 AND stamp = ?2"},
      {&count_, "SELECT n FROM vek_count"},
  };
  for (const auto& [stmt, sql] : statements) {
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) return OpenStatus(rc, db_, why, path);
  }
  // Settings of this connection only, which read nothing: reads work without them.
  Step(db_, ("PRAGMA cache_size=-" + std::to_string(kCacheKiB)).c_str());
  return status::kOk;
}

DataFile::~DataFile() {
  for (sqlite3_stmt* s : {find_[0], find_[1], find_[2], insert_, update_, delete_, count_, filtered_[0], filtered_[1]})
    sqlite3_finalize(s);
  sqlite3_close(db_);
}

short DataFile::Create(const std::string& path, int recordLength, int keyLength, int pageSize,
                       std::string* error, const Source& records) {
  if (keyLength < 1 || keyLength > 255) {
    *error = "the key length must be 1 to 255";
    return status::kCannotOpen;
  }
  if (recordLength < keyLength || recordLength > 32767) {
    *error = "the record length must be at least the key length and at most 32767";
    return status::kCannotOpen;
  }
  if (pageSize < 512 || pageSize > 16384 || pageSize % 512 != 0) {
    *error = "the page size must be a multiple of 512 from 512 to 16384";
    return status::kCannotOpen;
  }
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    *error = path + " exists already";
    return status::kCannotOpen;
  }
  const std::string folder = FolderOf(path);
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    *error = "the folder " + folder + " does not exist";
    return status::kFileMissing;
  }

  // Built under a temporary name and linked into place, so that nobody ever opens a file
  // without its tables, and an existing file is never overwritten.
  static std::atomic<int> serial{0};
  const std::string temp =
      path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
  std::string why;
  short result = status::kOk;
  const auto failed = [&](short st, const std::string& text) {
    result = st;
    *error = path + ": " + text;
  };
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(temp.c_str(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  sqlite3_stmt* shape = nullptr;
  const std::string setPage = "PRAGMA page_size=" + std::to_string(StoragePageSize(recordLength));
  if (rc == SQLITE_OK) rc = Step(db, setPage.c_str());
  const std::string setId = "PRAGMA application_id=" + std::to_string(kApplicationId);
  if (rc == SQLITE_OK) rc = Step(db, setId.c_str());
  if (rc == SQLITE_OK) rc = Step(db, "PRAGMA journal_mode=WAL");
  if (rc == SQLITE_OK) rc = Step(db, "BEGIN");
  if (rc == SQLITE_OK)
    rc = Step(db,
              "CREATE TABLE vek_file(record_length INTEGER NOT NULL,"
              " key_length INTEGER NOT NULL, page_size INTEGER NOT NULL)");
  if (rc == SQLITE_OK)
    rc = Step(db,
              "CREATE TABLE records(k BLOB PRIMARY KEY, rest BLOB NOT NULL,"
              " stamp INTEGER NOT NULL) WITHOUT ROWID");
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCountSchema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v2(db, "INSERT INTO vek_file VALUES(?1, ?2, ?3)", -1, &shape, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_int(shape, 1, recordLength);
    sqlite3_bind_int(shape, 2, keyLength);
    sqlite3_bind_int(shape, 3, pageSize);
    rc = sqlite3_step(shape);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(shape);
  if (rc == SQLITE_OK) rc = Step(db, "COMMIT");
  if (rc != SQLITE_OK) {
    const short st = OpenStatus(rc, db, &why, path);
    failed(st, !why.empty() ? why : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
  } else if (short st = FoldAndClose(db, path, &why)) {
    failed(st, why);
  }
  if (result == status::kOk && records) {
    // Loaded while the file has its temporary name still: nobody sees it half filled.
    std::unique_ptr<DataFile> file;
    if (short st = Open(temp, &file, &why)) {
      failed(st, why.empty() ? "cannot open the new file (status " + std::to_string(st) + ")" : why);
    } else if (short st = file->Load(records, &why)) {
      failed(st, why + "; nothing was created");
    } else if (short st = file->Close(&why)) {
      failed(st, why);
    }
  }
  // What the log held is in the file only when the file, read afresh, says so.
  if (result == status::kOk) {
    std::unique_ptr<DataFile> file;
    std::string problem;
    if (short st = Open(temp, &file, &why))
      failed(st, why.empty() ? "cannot open the new file (status " + std::to_string(st) + ")" : why);
    else if (!file->Check(&problem))
      failed(status::kIoError, "the new file is damaged: " + problem);
    else if (short st = file->Close(&why))
      failed(st, why);
  }
  if (result == status::kOk) {
    const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    const int sync = fd < 0 || ::fsync(fd) != 0 ? errno : 0;
    if (fd >= 0) ::close(fd);
    if (sync) failed(DiskStatus(sync), DiskFailure(sync, path));
  }
  // Side files of a removed data file whose last process ended without closing it would
  // bring its records back into the new file, or hold the new file's writes until the next
  // checkpoint fails. Whoever still has them open has a file without a name.
  if (result == status::kOk) RemoveSideFiles(path);
  if (result == status::kOk && ::link(temp.c_str(), path.c_str()) != 0) {
    const int linkError = errno;
    if (linkError == EEXIST) {
      result = status::kCannotOpen;
      *error = path + " exists already";
    } else {
      failed(DiskStatus(linkError), DiskFailure(linkError, path));
    }
  }
  RemoveDatabase(temp);
  if (result != status::kOk) return result;
  // The new name must survive a crash as well as the file's contents: a name that may not
  // goes again, as if never made.
  if (const int sync = SyncFolder(QFile::decodeName(QByteArray::fromStdString(folder)))) {
    RemoveDatabase(path);
    failed(DiskStatus(sync), DiskFailure(sync, folder));
  }
  return result;
}

short DataFile::Close(std::string* why) {
  for (sqlite3_stmt** s : {&find_[0], &find_[1], &find_[2], &insert_, &update_, &delete_, &count_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  logIndex_ = nullptr;
  const char* name = sqlite3_db_filename(db_, "main");
  const std::string path = name ? name : "";
  sqlite3* db = db_;
  db_ = nullptr;
  return FoldAndClose(db, path, why);
}

short DataFile::Find(Seek seek, const char* key, char* record, std::int64_t* stamp) {
  sqlite3_stmt* s = find_[int(seek)];
  sqlite3_bind_blob(s, 1, key, keyLength_, SQLITE_STATIC);
  if (seek != Seek::kEqual) sqlite3_bind_int(s, 2, 1);
  const int rc = sqlite3_step(s);
  short result;
  if (rc == SQLITE_ROW) {
    const int restLength = recordLength_ - keyLength_;
    if (!WellFormed(s, seek, key, keyLength_, restLength)) {
      result = status::kIoError;  // the file was damaged
    } else {
      CopyColumn(s, 0, record, keyLength_);
      CopyColumn(s, 1, record + keyLength_, restLength);
      *stamp = sqlite3_column_int64(s, 2);
      result = status::kOk;
    }
  } else if (rc == SQLITE_DONE) {
    result = seek == Seek::kEqual ? status::kKeyNotFound : status::kEndOfFile;
  } else {
    result = StatusOfSqlite(rc);
  }
  // Reset at once: a statement left open would hold its read snapshot.
  sqlite3_reset(s);
  return result;
}

bool DataFile::LogHeader(std::array<std::uint32_t, 24>* header) {
  if (!logLooked_) {
    logLooked_ = true;
    // Only a file in WAL mode has the index. It is SQLite's own mapping of it, which lives
    // as long as the connection: a descriptor of our own would drop SQLite's locks on close.
    sqlite3_stmt* s = nullptr;
    bool wal = false;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      wal = sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal") == 0;
    sqlite3_finalize(s);
    sqlite3_file* file = nullptr;
    volatile void* region = nullptr;
    if (wal && sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK &&
        file && file->pMethods && file->pMethods->iVersion >= 2 && file->pMethods->xShmMap &&
        file->pMethods->xShmMap(file, 0, kLogIndexRegion, 0, &region) == SQLITE_OK && region)
      logIndex_ = static_cast<const volatile std::uint32_t*>(region);
  }
  if (!logIndex_) return false;
  // Read as SQLite's readers read it, without a lock: a commit writes the second copy and
  // then the first, so two equal copies are one whole header.
  for (size_t i = 0; i < 12; ++i) (*header)[i] = logIndex_[i];
  std::atomic_thread_fence(std::memory_order_acquire);
  for (size_t i = 12; i < 24; ++i) (*header)[i] = logIndex_[i];
  return (*header)[0] == kLogIndexVersion &&
         std::equal(header->begin(), header->begin() + 12, header->begin() + 12);
}

// Every commit to the file, by any connection of any process, writes a new header (its
// change counter, last frame and checksums differ); this connection's own writes are
// counted also before their commit.
bool DataFile::Unchanged(const ReadAhead& ahead) {
  std::array<std::uint32_t, 24> now;
  return sqlite3_total_changes64(db_) == ahead.changes && LogHeader(&now) && now == ahead.log;
}

short DataFile::Next(Seek seek, const char* key, char* record, std::int64_t* stamp,
                     ReadAhead* ahead) {
  ReadAhead& a = *ahead;
  const size_t length = size_t(recordLength_);
  const bool onFromLast = a.seek == seek && a.next > 0 &&
                          std::memcmp(key, a.At(a.next - 1), size_t(keyLength_)) == 0;
  if (onFromLast && Unchanged(a)) {
    if (a.next < a.count) {
      std::memcpy(record, a.At(a.next), length);
      *stamp = a.stamps[a.next++];
      return status::kOk;
    }
    // The walk goes on past what was read: read further ahead each time, up to the bound.
    a.want = std::min(a.want * 4, std::max<size_t>(1, kReadAheadBytes / length));
  } else {
    // A lone search, or a walk written into: one record, as a search takes.
    a.want = 1;
  }

  // The header before the read: a commit after it, even one the read still saw, changes it.
  a.seek = seek;
  a.count = a.next = 0;
  a.recordLength = recordLength_;
  const bool watched = LogHeader(&a.log);
  a.changes = sqlite3_total_changes64(db_);
  if (!watched) a.want = 1;
  a.records.resize(a.want * length);
  a.stamps.resize(a.want);

  sqlite3_stmt* s = find_[int(seek)];
  sqlite3_bind_blob(s, 1, key, keyLength_, SQLITE_STATIC);
  sqlite3_bind_int64(s, 2, std::int64_t(a.want));
  const int restLength = recordLength_ - keyLength_;
  int rc = SQLITE_DONE;
  short result = status::kOk;
  while (a.count < a.want && (rc = sqlite3_step(s)) == SQLITE_ROW) {
    // Each record lies beyond the one before, as a search from it would find it; on a
    // damaged file the records read ahead end before the first that does not, and the
    // search from there answers as it would have.
    if (!WellFormed(s, seek, a.count == 0 ? key : a.At(a.count - 1), keyLength_, restLength)) {
      if (a.count == 0) result = status::kIoError;
      break;
    }
    char* to = a.records.data() + a.count * length;
    CopyColumn(s, 0, to, keyLength_);
    CopyColumn(s, 1, to + keyLength_, restLength);
    a.stamps[a.count++] = sqlite3_column_int64(s, 2);
  }
  // Reset at once: a statement left open would hold its read snapshot.
  sqlite3_reset(s);
  if (a.count == 0 && result == status::kOk)
    result = rc == SQLITE_DONE ? status::kEndOfFile : StatusOfSqlite(rc);
  if (result != status::kOk) {
    a.count = 0;
    return result;
  }
  std::memcpy(record, a.At(0), length);
  *stamp = a.stamps[0];
  a.next = 1;
  if (!watched) a.count = a.next = 0;  // nothing tells when it goes stale: the next step searches
  return status::kOk;
}

short DataFile::NextFiltered(Seek seek, const char* key, const RecordFilter& filter, char* record,
                             std::int64_t* stamp) {
  if (seek == Seek::kEqual) return status::kInvalidOperation;
  sqlite3_stmt*& s = filtered_[seek == Seek::kGreater ? 0 : 1];
  if (!s) {
    const char* sql = seek == Seek::kGreater ? "SELECT k, rest, stamp FROM records WHERE k > ?1 ORDER BY k"
                                             : "SELECT k, rest, stamp FROM records WHERE k < ?1 ORDER BY k DESC";
    if (int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr); rc != SQLITE_OK)
      return StatusOfSqlite(rc);
  }
  sqlite3_bind_blob(s, 1, key, keyLength_, SQLITE_STATIC);
  const int restLength = recordLength_ - keyLength_;
  // Each record lies beyond the one before, as a search from it finds it: the key before is
  // kept, as SQLite's own bytes of it go at the next step.
  std::string before(key, size_t(keyLength_));
  short result = status::kEndOfFile;
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    if (!WellFormed(s, seek, before.data(), keyLength_, restLength)) {
      result = status::kIoError;  // the file was damaged
      break;
    }
    const std::string_view k(static_cast<const char*>(sqlite3_column_blob(s, 0)), size_t(keyLength_));
    const std::string_view rest(static_cast<const char*>(sqlite3_column_blob(s, 1)), size_t(restLength));
    before.assign(k);
    if (!filter.InPrefix(k) || filter.Passes(k, rest)) {
      CopyColumn(s, 0, record, keyLength_);
      CopyColumn(s, 1, record + keyLength_, restLength);
      *stamp = sqlite3_column_int64(s, 2);
      result = status::kOk;
      break;
    }
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) result = StatusOfSqlite(rc);
  // Reset at once: a statement left open would hold its read snapshot.
  sqlite3_reset(s);
  return result;
}

short DataFile::Insert(const char* record, std::int64_t* stamp) {
  const std::int64_t next = NewStamp();
  sqlite3_bind_blob(insert_, 1, record, keyLength_, SQLITE_STATIC);
  sqlite3_bind_blob(insert_, 2, record + keyLength_, recordLength_ - keyLength_, SQLITE_STATIC);
  sqlite3_bind_int64(insert_, 3, next);
  const int rc = sqlite3_step(insert_);
  sqlite3_reset(insert_);
  if (rc == SQLITE_DONE) {
    *stamp = next;
    return status::kOk;
  }
  return (rc & 0xff) == SQLITE_CONSTRAINT ? status::kDuplicateKey : StatusOfSqlite(rc);
}

short DataFile::Update(const char* record, std::int64_t stamp, std::int64_t* newStamp) {
  const std::int64_t next = NewStamp();
  sqlite3_bind_blob(update_, 1, record, keyLength_, SQLITE_STATIC);
  sqlite3_bind_blob(update_, 2, record + keyLength_, recordLength_ - keyLength_, SQLITE_STATIC);
  sqlite3_bind_int64(update_, 3, next);
  sqlite3_bind_int64(update_, 4, stamp);
  const int rc = sqlite3_step(update_);
  sqlite3_reset(update_);
  if (rc != SQLITE_DONE) return StatusOfSqlite(rc);
  if (sqlite3_changes(db_) == 1) {
    *newStamp = next;
    return status::kOk;
  }
  // Nothing written: the record is gone, another wrote it, or it holds these bytes already.
  sqlite3_stmt* s = find_[int(Seek::kEqual)];
  sqlite3_bind_blob(s, 1, record, keyLength_, SQLITE_STATIC);
  const int found = sqlite3_step(s);
  const bool same = found == SQLITE_ROW && sqlite3_column_int64(s, 2) == stamp;
  sqlite3_reset(s);
  if (found != SQLITE_ROW && found != SQLITE_DONE) return StatusOfSqlite(found);
  if (!same) return status::kConflict;
  *newStamp = stamp;
  return status::kOk;
}

short DataFile::Delete(const char* key, std::int64_t stamp) {
  sqlite3_bind_blob(delete_, 1, key, keyLength_, SQLITE_STATIC);
  sqlite3_bind_int64(delete_, 2, stamp);
  const int rc = sqlite3_step(delete_);
  sqlite3_reset(delete_);
  if (rc != SQLITE_DONE) return StatusOfSqlite(rc);
  return sqlite3_changes(db_) == 1 ? status::kOk : status::kConflict;
}

short DataFile::Count(std::int64_t* records) {
  const int rc = sqlite3_step(count_);
  if (rc == SQLITE_ROW) *records = sqlite3_column_int64(count_, 0);
  sqlite3_reset(count_);
  if (rc == SQLITE_DONE) return status::kIoError;  // the count's row is gone: damage
  return rc == SQLITE_ROW ? status::kOk : StatusOfSqlite(rc);
}

short DataFile::Exec(const char* sql) { return StatusOfSqlite(Step(db_, sql)); }

short DataFile::Load(const Source& records, std::string* error, Repeat* repeat) {
  // IMMEDIATE: take the write lock before the first insert, so a busy file is refused
  // before anything is done.
  if (short st = Exec("BEGIN IMMEDIATE")) {
    *error = std::string("cannot start the load: ") + sqlite3_errmsg(db_);
    return st;
  }
  std::string given;
  std::string record;
  short result = status::kOk;
  for (std::int64_t i = 1; result == status::kOk; ++i) {
    const int next = records(&given);
    if (next == 0) break;
    const std::string number = "record " + std::to_string(i);
    if (next < 0) {
      *error = number + " cannot be had";
      result = status::kIoError;
      break;
    }
    if (given.size() > size_t(recordLength_)) {
      *error = number + " is " + std::to_string(given.size()) +
               " bytes long; the record length is " + std::to_string(recordLength_);
      if (repeat) *repeat = {i, {}, false};
      result = status::kDataBufferTooShort;
      break;
    }
    record.assign(given);
    record.resize(size_t(recordLength_), ' ');
    std::int64_t stamp;
    result = Insert(record.data(), &stamp);
    if (result == status::kDuplicateKey) {
      *error = number + ": the key \"" + record.substr(0, size_t(keyLength_)) + "\" is there already";
      if (repeat) *repeat = {i, record.substr(0, size_t(keyLength_)), false};
    } else if (result != status::kOk) {
      *error = number + ": " + (result == status::kDiskFull ? kNoSpace : sqlite3_errmsg(db_));
    }
  }
  if (result == status::kOk && (result = Exec("COMMIT")) != status::kOk)
    *error = std::string("cannot commit the load: ") +
             (result == status::kDiskFull ? kNoSpace : sqlite3_errmsg(db_));
  if (result != status::kOk) Exec("ROLLBACK");
  // Undone, the file holds what it held before: whether the key is there tells whose it was.
  if (result == status::kDuplicateKey && repeat) {
    std::string found(size_t(recordLength_), ' ');
    std::int64_t stamp;
    repeat->inFile = Find(Seek::kEqual, repeat->key.data(), found.data(), &stamp) == status::kOk;
  }
  return result;
}

DataFile::Walk::~Walk() { sqlite3_finalize(s_); }

short DataFile::Walk::Next(std::string* record, std::string* why) {
  // A statement stepped past its end would start again.
  if (!s_) return status::kEndOfFile;
  const int rc = sqlite3_step(s_);
  if (rc == SQLITE_DONE) {
    sqlite3_finalize(s_);
    s_ = nullptr;
    return status::kEndOfFile;
  }
  if (rc != SQLITE_ROW) {
    sqlite3* db = sqlite3_db_handle(s_);
    const char* file = sqlite3_db_filename(db, "main");
    OpenStatus(rc, db, why, file ? file : "");
    return StatusOfSqlite(rc);
  }
  record->assign(static_cast<const char*>(sqlite3_column_blob(s_, 0)), size_t(sqlite3_column_bytes(s_, 0)));
  record->append(static_cast<const char*>(sqlite3_column_blob(s_, 1)), size_t(sqlite3_column_bytes(s_, 1)));
  return status::kOk;
}

short DataFile::Records(std::unique_ptr<Walk>* walk) {
  auto w = std::make_unique<Walk>();
  const int rc = sqlite3_prepare_v2(db_, "SELECT k, rest FROM records ORDER BY k", -1, &w->s_, nullptr);
  if (rc != SQLITE_OK) return StatusOfSqlite(rc);
  *walk = std::move(w);
  return status::kOk;
}

bool DataFile::Check(std::string* problem) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &s, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  std::string verdict = rc == SQLITE_ROW
                            ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0))
                            : sqlite3_errmsg(db_);
  sqlite3_finalize(s);
  if (verdict != "ok") {
    *problem = "the database structure is damaged: " + verdict;
    return false;
  }
  rc = sqlite3_prepare_v2(db_,
                          "SELECT (SELECT count(*) FROM vek_file),"
                          " (SELECT count(*) FROM records WHERE typeof(k) != 'blob'"
                          " OR typeof(rest) != 'blob' OR length(k) != ?1 OR length(rest) != ?2)",
                          -1, &s, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_int(s, 1, keyLength_);
    sqlite3_bind_int(s, 2, recordLength_ - keyLength_);
    rc = sqlite3_step(s);
  }
  const std::int64_t shapes = rc == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
  const std::int64_t bad = rc == SQLITE_ROW ? sqlite3_column_int64(s, 1) : -1;
  sqlite3_finalize(s);
  if (rc != SQLITE_ROW) {
    *problem = sqlite3_errmsg(db_);
    return false;
  }
  if (shapes != 1) {
    *problem = "the file must hold exactly one row of record and key length";
    return false;
  }
  if (bad != 0) {
    *problem = std::to_string(bad) + " records do not have the record length " +
               std::to_string(recordLength_) + " and key length " + std::to_string(keyLength_);
    return false;
  }
  return CheckCount(problem);
}

// The kept count must be one number, kept by both triggers, and be the records' number.
bool DataFile::CheckCount(std::string* problem) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db_,
                              "SELECT (SELECT count(*) FROM vek_count), (SELECT min(n) FROM vek_count),"
                              " (SELECT count(*) FROM records), (SELECT count(*) FROM sqlite_master"
                              " WHERE type = 'trigger' AND tbl_name = 'records'"
                              " AND name IN ('vek_count_insert', 'vek_count_delete'))",
                              -1, &s, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  if (rc != SQLITE_ROW) {
    *problem = sqlite3_errmsg(db_);
    sqlite3_finalize(s);
    return false;
  }
  const std::int64_t rows = sqlite3_column_int64(s, 0);
  const std::int64_t kept = sqlite3_column_int64(s, 1);
  const std::int64_t records = sqlite3_column_int64(s, 2);
  const std::int64_t triggers = sqlite3_column_int64(s, 3);
  sqlite3_finalize(s);
  if (rows != 1) {
    *problem = "the file must hold exactly one row of its record count";
    return false;
  }
  if (triggers != 2) {
    *problem = "the triggers that keep the record count are missing";
    return false;
  }
  if (kept != records) {
    *problem = "the kept record count is " + std::to_string(kept) + ", but the file holds " +
               std::to_string(records) + " records";
    return false;
  }
  return true;
}

}  // namespace vek::rm
