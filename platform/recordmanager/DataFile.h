#pragma once
// One data file and this process's SQLite connection to it. The file is an SQLite database
// (application id "VEK1") with one row of shape (record length, key length, page size) and
// a WITHOUT ROWID table of records: key 0 as a BLOB primary key, so the records are ordered
// by unsigned bytes, the rest of the record, and a change stamp that is new on every write.
// A one-row table vek_count holds the number of records, kept by triggers on records in every
// write's own transaction; a file made before it existed gets it at its first open.
// The database runs in WAL mode with synchronous=FULL: each write is one transaction, made
// durable by its commit. All statements are prepared once; none stays open between calls.
#include <sys/types.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/recordmanager/Backend.h"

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
  // exists. Never leaves a partial file: the file appears whole, records and all, or not.
  static bool Create(const std::string& path, int recordLength, int keyLength, int pageSize,
                     std::string* error, const Source& records = {});

  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  int recordLength() const { return recordLength_; }
  int keyLength() const { return keyLength_; }
  int pageSize() const { return pageSize_; }

  // Copies the record found from key (key-length bytes) into record (record-length bytes).
  // 0, 4 (no equal key), 9 (nothing greater or less), or a storage failure.
  short Find(Seek seek, const char* key, char* record, std::int64_t* stamp);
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

  sqlite3* db_ = nullptr;
  int recordLength_ = 0;
  int keyLength_ = 0;
  int pageSize_ = 0;
  sqlite3_stmt* find_[3] = {};  // by Seek
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* update_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* count_ = nullptr;
};

// The engine status for an SQLite result code met during an operation.
short StatusOfSqlite(int rc);

}  // namespace vek::rm
