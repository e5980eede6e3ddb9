#pragma once
// Administration of the engine's data files, for tools and test fixtures. The programs of
// the suite never create data files; they only open what exists (status 11 otherwise).
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace vek::rm {

// Operation codes and statuses the suite uses.
enum Op : short {
  kOpen = 0, kClose = 1, kInsert = 2, kUpdate = 3, kDelete = 4, kGetEqual = 5,
  kGetGreater = 8, kGetLess = 10, kStat = 15, kUnlock = 27, kReset = 28,
  kLockBias = 200  // added to a get: single-record lock, no wait
};

struct FileInfo {
  int recordLength = 0;
  int keyLength = 0;
  int pageSize = 0;
  qint64 records = 0;
};

// Where the data files are: as the workstation is set (the database of VEK_DATABASE when it
// is set, else the folders), or the one named, for moving files between the two.
enum class Where { kConfigured, kFolder, kDatabase };

// Records one at a time, for a load or a create to take or from a file being read: kRecord with
// *record set, kEnd after the last one, kFailed with *error saying why (a load or create is then
// undone and fails with that message).
enum class Next { kRecord, kEnd, kFailed };
using RecordSource = std::function<Next(QByteArray* record, QString* error)>;

// The records of a list, as a source; none (a source not set) for an empty list.
inline RecordSource RecordsOf(const QList<QByteArray>& records) {
  if (records.isEmpty()) return {};
  return [&records, at = qsizetype(0)](QByteArray* record, QString*) mutable {
    if (at == records.size()) return Next::kEnd;
    *record = records[at++];
    return Next::kRecord;
  };
}

// What refused a load at one of its records: the record's number (from 1; 0 for any other
// fault), and either a key there twice (key, blank-padded, and whether the file had it before
// the load, else an earlier record of the load has it) or a record longer than the file's
// record length (key empty).
struct LoadFault {
  qint64 record = 0;
  QByteArray key;
  bool inFile = false;
  int recordLength = 0;
};

// host path may also be a suite path ("D:\VEKDATA\SYS\SYS-FRTG.BTR"); it is mapped.
// Each returns true on success; on failure *error holds a clear message. A file reported made
// is whole; one the disk cannot hold is not made ("no space left on the disk").
bool CreateDataFile(const QString& path, int recordLength, int keyLength, QString* error,
                    int pageSize = 4096, Where where = Where::kConfigured);
// A data file of the shape of info (its lengths and page size) holding records, made all or
// nothing: a failed or interrupted create leaves no file (or table) behind.
bool CreateDataFile(const QString& path, const FileInfo& info, const QList<QByteArray>& records,
                    QString* error, Where where = Where::kConfigured);
// The same, its records taken from a source as they come: a copy of any size in bounded memory.
bool CreateDataFile(const QString& path, const FileInfo& info, const RecordSource& records,
                    QString* error, Where where = Where::kConfigured);
// The same, replacing a file at path (its records gone), as a tool rebuilding its own data
// does; on the database in the same transaction.
bool RecreateDataFile(const QString& path, const FileInfo& info, const QList<QByteArray>& records,
                      QString* error, Where where = Where::kConfigured);
bool StatDataFile(const QString& path, FileInfo* info, QString* error,
                  Where where = Where::kConfigured);
// All records in one transaction; records shorter than the record length are blank-padded.
// A record too long or a duplicate key refuses the whole load and leaves the file unchanged.
bool LoadRecords(const QString& path, const QList<QByteArray>& records, QString* error,
                 Where where = Where::kConfigured);
// The same from a source, taken as they come and written in batches, still one transaction
// (the file is opened before the first record is asked for). fault, when given, tells which
// record refused the load.
bool LoadRecords(const QString& path, const RecordSource& records, QString* error,
                 LoadFault* fault = nullptr, Where where = Where::kConfigured);
// Records in key order.
bool DumpRecords(const QString& path, QList<QByteArray>* records, QString* error,
                 Where where = Where::kConfigured);
// The same as a source that reads them in batches as they are asked for, all of one snapshot
// of the file; it holds the file (or its connection) until it is dropped.
bool ReadRecords(const QString& path, RecordSource* records, QString* error,
                 Where where = Where::kConfigured);
// Checks the file's structure and that every record has the record length and a unique key.
bool CheckDataFile(const QString& path, QString* error, Where where = Where::kConfigured);

}  // namespace vek::rm
