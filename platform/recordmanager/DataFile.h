#pragma once
// One data file and this process's SQLite connection to it. The file is an SQLite database
// (application id "VEK1") with one row of shape (record length, key length, page size) and
// a WITHOUT ROWID table of records: key 0 as a BLOB primary key, so the records are ordered
// by unsigned bytes, the rest of the record, and a change stamp that is new on every write.
// A one-row table vek_count holds the number of records, kept by triggers on records in every
// write's own transaction; a file made before it existed gets it at its first open.
// The database runs in WAL mode with synchronous=FULL: each write is one transaction, made
// durable by its commit. All statements are prepared once; none stays open between calls.
// SQLite's own page cache is kept small: pages come from the kernel's file cache.
#include <sys/types.h>

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/RecordFilter.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vek::rm {

class DataFile {
 public:
  // The file as the kernel knows it, so two paths to one file share one connection.
  struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    auto operator<=>(const Identity&) const = default;
  };

  // Whether a regular file we may read and write lies at path, in a folder we may write:
  // 0, 11 (missing, or its folder), 12 (no access, or a folder), 30 (not a regular file).
  static short Probe(const std::string& path, Identity* identity);
  // Opens an existing data file: 0, the statuses of Probe, 30 when it is not a data file,
  // 18 when the disk is full, 2 when it fails to read or write or the file is damaged; why
  // (when given) then says which, naming the system's error.
  static short Open(const std::string& path, std::unique_ptr<DataFile>* file, std::string* why = nullptr);
  // Records one at a time, as Load takes them: 1 with *record set, 0 after the last one, -1
  // when they cannot be had (whoever gives them knows why).
  using Source = std::function<int(std::string* record)>;
  // The record that refused a load: its number (from 1), and for a key there twice the key and
  // whether the file had it before the load (else an earlier record of the load); the key is
  // empty for a record too long.
  struct Repeat {
    std::int64_t record = 0;
    std::string key;
    bool inFile = false;
  };

  // Creates a data file, empty or holding records (as Load takes them); refuses a path that
  // exists. Never leaves a partial file: the file appears whole, records and all, its log
  // folded in and checked, or nothing appears under the name. 0, or 12 for lengths, a name
  // or a folder it refuses, the disk's status (18 full, 2 failing) or the records' refusal.
  static short Create(const std::string& path, int recordLength, int keyLength, int pageSize,
                      std::string* error, const Source& records = {});

  ~DataFile();
  // Folds the log into the file and closes the connection, checking both: 0, or the disk's
  // status with why. The destructor closes unchecked: a log it cannot fold stays beside the
  // file and is folded in at the next open, so nothing is lost.
  short Close(std::string* why);
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  int recordLength() const { return recordLength_; }
  int keyLength() const { return keyLength_; }
  int pageSize() const { return pageSize_; }

  // Copies the record found from key (key-length bytes) into record (record-length bytes).
  // 0, 4 (no equal key), 9 (nothing greater or less), or a storage failure.
  short Find(Seek seek, const char* key, char* record, std::int64_t* stamp);

  // The records a walk of one open file has read ahead: one read takes the next records in
  // key order in one go, and the walk's next steps answer from them for as long as nothing
  // has been written to the file since, by anyone.
  class ReadAhead {
   private:
    friend class DataFile;
    const char* At(size_t i) const { return records.data() + i * size_t(recordLength); }
    Seek seek = Seek::kEqual;     // none yet
    int recordLength = 0;
    std::vector<char> records;    // in the walk's order, record-length bytes each
    std::vector<std::int64_t> stamps;
    size_t count = 0;             // records held
    size_t next = 0;              // the one the next step answers
    size_t want = 1;              // how many the next read takes
    std::int64_t changes = 0;     // this connection's writes when they were read
    std::array<std::uint32_t, 24> log{};  // the log's header just before they were read
  };
  // Find for a get-greater or get-less, with the same answers: a step from the record the
  // last step answered answers the next record read ahead while the file is unchanged.
  short Next(Seek seek, const char* key, char* record, std::int64_t* stamp, ReadAhead* ahead);
  // Next for a walk that carries its test (RecordFilter.h, checked by the caller): the first
  // record after (or before) key that lies outside the filter's prefix or passes its tests, with
  // Next's answers. The records stepped past are tested where SQLite holds them, in one
  // statement that stays open only for this call.
  short NextFiltered(Seek seek, const char* key, const RecordFilter& filter, char* record, std::int64_t* stamp);
  // record is record-length bytes. 0 or 5 (key exists), 18, ...
  short Insert(const char* record, std::int64_t* stamp);
  // Rewrite or delete the record with record's key, only while its stamp is still stamp:
  // 80 when it changed or is gone.
  short Update(const char* record, std::int64_t stamp, std::int64_t* newStamp);
  short Delete(const char* key, std::int64_t stamp);
  // The kept record count: no record is read.
  short Count(std::int64_t* records);

  // Administration. Load adds the records in one transaction, each blank-padded to the
  // record length; a record too long or a key already there refuses all of them.
  // 5 or 22 with repeat (when given) saying which record; -1 from records refuses the load as well.
  short Load(const Source& records, std::string* error, Repeat* repeat = nullptr);
  // Every record in key order, read one at a time as they are asked for, all of one snapshot
  // of the file (held until the walk is dropped, which must be before the file).
  class Walk {
   public:
    ~Walk();
    // 0 with *record set, 9 past the last one, or the storage failure (why, when given, says
    // a full or failing disk or damage as Open does).
    short Next(std::string* record, std::string* why = nullptr);

   private:
    friend class DataFile;
    sqlite3_stmt* s_ = nullptr;
  };
  short Records(std::unique_ptr<Walk>* walk);
  // Checks the database structure, every record's shape and the kept count; false with a
  // reason.
  bool Check(std::string* problem);

 private:
  DataFile() = default;
  short Prepare(std::string* why, const std::string& path);
  short Exec(const char* sql);
  bool CheckCount(std::string* problem);
  // The header of the log's index as the last commit by any connection left it; false when
  // the file has none that we can watch, so nothing is read ahead.
  bool LogHeader(std::array<std::uint32_t, 24>* header);
  bool Unchanged(const ReadAhead& ahead);

  sqlite3* db_ = nullptr;
  int recordLength_ = 0;
  int keyLength_ = 0;
  int pageSize_ = 0;
  sqlite3_stmt* find_[3] = {};  // by Seek
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* update_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* count_ = nullptr;
  sqlite3_stmt* filtered_[2] = {};  // greater, less: made at the first filtered step
  bool logLooked_ = false;
  const volatile std::uint32_t* logIndex_ = nullptr;  // SQLite's own mapping, while db_ lives
};

// The engine status for an SQLite result code met during an operation.
short StatusOfSqlite(int rc);

}  // namespace vek::rm
