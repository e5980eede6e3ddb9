#pragma once
// The data files of the workstations' shared database. Each data file is one table, found
// through the catalogue table vek_catalogue by the file's path below its drive
// ("\VEKDATA\SYS\SYS-FRTG.BTR": the drive letter is each workstation's own choice). The
// catalogue holds the generated table name (vek_file_<n>, never built from the path) and the
// record length, key length and page size. A table holds k bytea PRIMARY KEY (key 0, ordered
// by unsigned bytes), rest bytea (the rest of the record) and stamp bigint (new on every
// write). Tables live in the first schema of the connection's search_path.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/recordmanager/PgCopy.h"
#include "platform/recordmanager/RecordManager.h"
#include "platform/recordmanager/StartFiles.h"

namespace vek::rm {

class PgConnection;

// The catalogue name of a suite or host path; empty when it lies on no drive folder.
std::string CatalogueName(const QString& path);

struct PgTable {
  std::string name;    // vek_file_<n>: never reused, so it also names prepared statements
  std::string quoted;  // the same, quoted for statements
  std::uint32_t oid = 0;
  int recordLength = 0;
  int keyLength = 0;
  int pageSize = 0;
};

// A new change stamp, random, for every write.
std::int64_t NewStamp();

// Finds a data file's table: 0, 11 when the catalogue, the entry or the table is missing,
// 30 when the entry is not one of ours, 20 when the server is gone.
short LookUpTable(PgConnection& db, const std::string& name, PgTable* table);

// The record counts, kept in vek_counts(table_name, n, base) in the tables' schema: every
// insert adds a row of +1 and every delete one of -1 in its own statement, a load one of the
// records it loaded, so writers of one table never wait for each other's counts. A table's
// count is the sum of its rows once one of them is its base (the records it had when first
// counted, or was made with); rows pile up between statistics and are folded into one there.
// The count of table, read with the prepared statement of that name (none: unnamed), its base
// taken first when it has none (a table made before the counts were kept), once whatever the
// session's isolation; outside a transaction, as it commits the base's own. 0 or the status of
// the failure.
short KeptCount(PgConnection& db, const PgTable& table, const std::string& statement, std::int64_t* records);

// The whole catalogue, read with a connection's set-up (PgConnection::SetUp): the statement
// that reads it (it cannot fail: a database without a catalogue reads as none) and the column
// that gives it.
extern const char* const kReadCatalogue;
extern const char* const kCatalogueColumn;
// The entries of the column's value, by path; none when there is no catalogue.
class PgCatalogue {
 public:
  void Take(const std::string& value);
  void Clear() { entries_.clear(); }
  // The table of an entry read so, or, for a path not there or an entry that is not a good
  // one, from the server as LookUpTable finds it: a file made since by another workstation is
  // found, and every failure is the server's answer.
  short Find(PgConnection& db, const std::string& name, PgTable* table) const;

 private:
  struct Entry {
    std::string tableName;
    int recordLength = 0;
    int keyLength = 0;
    int pageSize = 0;
    std::int64_t oid = -1;  // -1: no table
  };
  std::unordered_map<std::string, Entry> entries_;
};

// The administration of RecordManager.h on the database of connection string conninfo.
// With records, the table is made holding them in the same transaction: all or nothing. With
// replace, a table at path is dropped in that transaction; else one there refuses the create.
bool PgCreateDataFile(const std::string& conninfo, const QString& path, int recordLength,
                      int keyLength, int pageSize, QString* error,
                      const QList<QByteArray>& records = {}, bool replace = false);
// The same with the records of a source (none when it is not set), sent as they come.
bool PgCreateDataFile(const std::string& conninfo, const QString& path, int recordLength,
                      int keyLength, int pageSize, QString* error, const RecordSource& records,
                      bool replace);
bool PgStatDataFile(const std::string& conninfo, const QString& path, FileInfo* info,
                    QString* error);
bool PgLoadRecords(const std::string& conninfo, const QString& path,
                   const QList<QByteArray>& records, QString* error);
bool PgLoadRecords(const std::string& conninfo, const QString& path, const RecordSource& records,
                   QString* error, LoadFault* fault);
// The records in key order through a cursor of a read-only transaction, fetched in batches.
bool PgReadRecords(const std::string& conninfo, const QString& path, RecordSource* records,
                   QString* error);
bool PgCheckDataFile(const std::string& conninfo, const QString& path, QString* error);

}  // namespace vek::rm
