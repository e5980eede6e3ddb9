#include "platform/recordmanager/PgStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <memory>
#include <random>

#include "platform/CodePage.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/PgConnection.h"
#include "platform/recordmanager/PgLog.h"
#include "platform/recordmanager/Status.h"

namespace vek::rm {
namespace {

// Administration may move many records; it waits longer than a program's call.
constexpr std::chrono::seconds kAdminTimeout{120};
// The records are on the server by the commit: it waits as long as a program's call.
constexpr std::chrono::seconds kCommitTimeout{5};

// Serialises the creators of catalogue entries in one database (any schema).
constexpr const char* kCatalogueLock = "7640151390470062401";

const QRegularExpression& GeneratedName() {
  static const QRegularExpression name("^vek_file_[0-9]{1,18}$");
  return name;
}

std::string Hex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }
QString Bytes(std::string_view cp1252) { return FromCp1252(cp1252.data(), int(cp1252.size())); }

// A connection and the table of a path, or the message why not.
struct Admin {
  std::unique_ptr<PgConnection> db;
  PgTable table;
  std::string name;

  bool Connect(const std::string& conninfo, const QString& path, QString* error) {
    name = CatalogueName(path);
    if (name.empty()) {
      *error = path + ": lies in no drive folder of this workstation, so it names no table";
      return false;
    }
    std::string why;
    if (PgConnection::Connect(conninfo, kAdminTimeout, &db, &why) != status::kOk) {
      *error = "the database server cannot be reached: " + Text(why);
      return false;
    }
    SettleDoubts(*db);
    return true;
  }

  // Commits what the transaction did (what: the step, for the log; undone: what the failure
  // means). The server is asked whether it committed when it does not confirm in time.
  bool Commit(const QString& path, const char* what, const char* undone, QString* error) {
    PgConnection::Doubt doubt;
    if (db->Commit(kCommitTimeout, PgConnection::NewMark(), &doubt) == status::kOk) return true;
    if (doubt.mark) {
      LogInDoubt(DescribeWrite(what, name), doubt);
      *error = path + QString(": the server did not confirm the commit in time and could not be asked "
                              "whether it took effect (transaction %1); VEKDB.LOG tells once a later "
                              "connection has asked").arg(doubt.mark);
    } else {
      *error = Failure(path, "cannot commit") + "; " + undone;
    }
    return false;
  }

  bool Open(const std::string& conninfo, const QString& path, QString* error) {
    if (!Connect(conninfo, path, error)) return false;
    switch (const short st = LookUpTable(*db, name, &table)) {
      case status::kOk:
        return true;
      case status::kFileMissing:
        *error = path + ": the file (or its folder) does not exist";
        return false;
      case status::kNotADataFile:
        *error = path + ": not a data file of the record manager";
        return false;
      default:
        *error = path + QString(": cannot be opened (status %1): ").arg(st) + Text(db->lastError());
        return false;
    }
  }

  QString Failure(const QString& path, const char* what) const {
    return path + ": " + what + ": " + Text(db->lastError());
  }
};

// The records as rows of COPY text format, each blank-padded to the record length.
bool CopyRows(const PgTable& t, const QString& path, const QList<QByteArray>& records,
              std::string* rows, QString* error) {
  rows->reserve(size_t(records.size()) * size_t(t.recordLength * 2 + 32));
  std::string record;
  for (qsizetype i = 0; i < records.size(); ++i) {
    if (records[i].size() > t.recordLength) {
      *error = path + QString(": record %1 is %2 bytes long; the record length is %3; nothing was loaded")
                          .arg(i + 1).arg(records[i].size()).arg(t.recordLength);
      return false;
    }
    record.assign(records[i].constData(), size_t(records[i].size()));
    record.resize(size_t(t.recordLength), ' ');
    *rows += "\\\\x" + Hex(std::string_view(record).substr(0, size_t(t.keyLength))) + "\t\\\\x" +
             Hex(std::string_view(record).substr(size_t(t.keyLength))) + "\t" +
             std::to_string(NewStamp()) + "\n";
  }
  return true;
}

}  // namespace

std::string CatalogueName(const QString& path) {
  const bool suite = IsSuitePath(path) || path.startsWith('\\');
  return PathBelowDrive(suite ? HostPath(path) : path).toStdString();
}

std::int64_t NewStamp() {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  return std::int64_t(random());
}

short LookUpTable(PgConnection& db, const std::string& name, PgTable* table) {
  PgResult r;
  short st = db.Run("vek_lookup",
                    "SELECT table_name, record_length, key_length, page_size,"
                    " to_regclass(quote_ident(table_name))::oid FROM vek_catalogue WHERE path = $1",
                    {PgParam::Text(name)}, &r);
  if (st) return st;
  if (r.rows() != 1) return status::kFileMissing;
  const std::string tableName = r.text(0, 0);
  if (!GeneratedName().match(QString::fromStdString(tableName)).hasMatch())
    return status::kNotADataFile;
  if (r.null(0, 4)) return status::kFileMissing;  // the entry outlived its table
  table->name = tableName;
  table->quoted = db.Quote(tableName);
  table->recordLength = int(r.int64(0, 1));
  table->keyLength = int(r.int64(0, 2));
  table->pageSize = int(r.int64(0, 3));
  table->oid = std::uint32_t(r.int64(0, 4));
  if (table->keyLength < 1 || table->keyLength > 255 || table->recordLength < table->keyLength ||
      table->recordLength > 32767)
    return status::kNotADataFile;
  return status::kOk;
}

// A data file's entry that names a table of ours of a shape a file may have.
static bool GoodEntry(const std::string& tableName, int recordLength, int keyLength) {
  return GeneratedName().match(QString::fromStdString(tableName)).hasMatch() && keyLength >= 1 &&
         keyLength <= 255 && recordLength >= keyLength && recordLength <= 32767;
}

const char* const kReadCatalogue =
    "DO $$BEGIN"
    " PERFORM set_config('vek.catalogue', (SELECT coalesce(json_agg(json_build_array(path, table_name,"
    " record_length, key_length, page_size, to_regclass(quote_ident(table_name))::oid::bigint)), '[]')::text"
    " FROM vek_catalogue), false);"
    " EXCEPTION WHEN OTHERS THEN PERFORM set_config('vek.catalogue', '', false);"
    " END$$";
const char* const kCatalogueColumn = "current_setting('vek.catalogue', true)";

void PgCatalogue::Take(const std::string& value) {
  entries_.clear();
  const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(value)).array();
  for (const QJsonValue& v : rows) {
    const QJsonArray row = v.toArray();
    if (row.size() != 6 || !row[0].isString() || !row[1].isString()) continue;
    Entry& e = entries_[row[0].toString().toStdString()];
    e.tableName = row[1].toString().toStdString();
    e.recordLength = row[2].toInt();
    e.keyLength = row[3].toInt();
    e.pageSize = row[4].toInt();
    e.oid = row[5].isDouble() ? std::int64_t(row[5].toDouble()) : -1;
  }
}

short PgCatalogue::Find(PgConnection& db, const std::string& name, PgTable* table) const {
  const auto it = entries_.find(name);
  if (it == entries_.end() || it->second.oid < 0 ||
      !GoodEntry(it->second.tableName, it->second.recordLength, it->second.keyLength))
    return LookUpTable(db, name, table);
  const Entry& e = it->second;
  table->name = e.tableName;
  table->quoted = db.Quote(e.tableName);
  table->recordLength = e.recordLength;
  table->keyLength = e.keyLength;
  table->pageSize = e.pageSize;
  table->oid = std::uint32_t(e.oid);
  return status::kOk;
}

bool PgCreateDataFile(const std::string& conninfo, const QString& path, int recordLength,
                      int keyLength, int pageSize, QString* error,
                      const QList<QByteArray>& records, bool replace) {
  // The same limits as a data file in the folder.
  if (keyLength < 1 || keyLength > 255) {
    *error = "the key length must be 1 to 255";
    return false;
  }
  if (recordLength < keyLength || recordLength > 32767) {
    *error = "the record length must be at least the key length and at most 32767";
    return false;
  }
  if (pageSize < 512 || pageSize > 16384 || pageSize % 512 != 0) {
    *error = "the page size must be a multiple of 512 from 512 to 16384";
    return false;
  }
  Admin a;
  if (!a.Connect(conninfo, path, error)) return false;
  PgConnection& db = *a.db;
  // One transaction: the catalogue entry and its table appear together or not at all.
  if (db.Command(std::string("BEGIN; SELECT pg_advisory_xact_lock(") + kCatalogueLock + ");"
                 " CREATE TABLE IF NOT EXISTS vek_catalogue (path text PRIMARY KEY,"
                 " table_name text NOT NULL UNIQUE, record_length integer NOT NULL,"
                 " key_length integer NOT NULL, page_size integer NOT NULL);"
                 " CREATE SEQUENCE IF NOT EXISTS vek_file_number") != status::kOk) {
    *error = a.Failure(path, "cannot prepare the catalogue");
    return false;
  }
  const auto fail = [&](const QString& message) {
    *error = message;
    db.Command("ROLLBACK");
    return false;
  };
  PgResult r;
  if (db.Run({}, "SELECT table_name FROM vek_catalogue WHERE path = $1", {PgParam::Text(a.name)}, &r))
    return fail(a.Failure(path, "cannot read the catalogue"));
  if (r.rows() > 0 && !replace) return fail(path + " exists already");
  if (r.rows() > 0 &&
      (db.Command("DROP TABLE IF EXISTS " + db.Quote(r.text(0, 0))) ||
       db.Run({}, "DELETE FROM vek_catalogue WHERE path = $1", {PgParam::Text(a.name)}, nullptr) ||
       // Programs that read where the files lie are told with the commit: their entry is old.
       db.Run({}, "SELECT pg_notify('vek_changes', 'catalogue')", {}, nullptr)))
    return fail(a.Failure(path, "cannot drop the file there"));
  if (db.Run({}, "SELECT 'vek_file_' || nextval('vek_file_number')", {}, &r))
    return fail(a.Failure(path, "cannot name the table"));
  const std::string table = r.text(0, 0);
  if (db.Command("CREATE TABLE " + db.Quote(table) +
                 " (k bytea PRIMARY KEY, rest bytea NOT NULL, stamp bigint NOT NULL)"))
    return fail(a.Failure(path, "cannot create the table"));
  const std::string lengths[] = {std::to_string(recordLength), std::to_string(keyLength),
                                 std::to_string(pageSize)};
  if (db.Run({}, "INSERT INTO vek_catalogue VALUES ($1, $2, $3, $4, $5)",
             {PgParam::Text(a.name), PgParam::Text(table), PgParam::Text(lengths[0]),
              PgParam::Text(lengths[1]), PgParam::Text(lengths[2])},
             nullptr))
    return fail(a.Failure(path, "cannot enter the table in the catalogue"));
  if (!records.isEmpty()) {
    PgTable t;
    t.quoted = db.Quote(table);
    t.recordLength = recordLength;
    t.keyLength = keyLength;
    std::string rows;
    if (!CopyRows(t, path, records, &rows, error)) return fail(*error);
    if (db.CopyIn("COPY " + t.quoted + " (k, rest, stamp) FROM STDIN", rows, nullptr))
      return fail(a.Failure(path, "cannot load the records") + "; nothing was created");
  }
  return a.Commit(path, records.isEmpty() ? "creation of" : "creation with its records of",
                  "nothing was created", error);
}

bool PgStatDataFile(const std::string& conninfo, const QString& path, FileInfo* info,
                    QString* error) {
  Admin a;
  if (!a.Open(conninfo, path, error)) return false;
  PgResult r;
  if (a.db->Run({}, "SELECT count(*) FROM " + a.table.quoted, {}, &r)) {
    *error = a.Failure(path, "cannot count the records");
    return false;
  }
  info->recordLength = a.table.recordLength;
  info->keyLength = a.table.keyLength;
  info->pageSize = a.table.pageSize;
  info->records = r.int64(0, 0);
  return true;
}

bool PgLoadRecords(const std::string& conninfo, const QString& path,
                   const QList<QByteArray>& records, QString* error) {
  Admin a;
  if (!a.Open(conninfo, path, error)) return false;
  const PgTable& t = a.table;
  // One COPY in one transaction: every record goes in, or none.
  std::string rows;
  if (!CopyRows(t, path, records, &rows, error)) return false;
  // Every program that keeps a copy of the table's records is told with the commit.
  if (a.db->Command("BEGIN") == status::kOk &&
      a.db->CopyIn("COPY " + t.quoted + " (k, rest, stamp) FROM STDIN", rows, nullptr) == status::kOk &&
      a.db->Run({}, "SELECT pg_notify('vek_changes', $1)", {PgParam::Text(std::to_string(t.oid) + " *")},
                nullptr) == status::kOk)
    return a.Commit(path, "load into", "nothing was loaded", error);
  if (a.db->lastState() == "23505") {
    // The server names the line of the COPY; the line is the record's number.
    const QRegularExpressionMatch line =
        QRegularExpression("line ([0-9]+)").match(Text(a.db->lastContext()));
    const qsizetype n = line.hasMatch() ? line.captured(1).toLongLong() : 0;
    if (n >= 1 && n <= records.size()) {
      const QByteArray key = records[n - 1].left(t.keyLength).leftJustified(t.keyLength, ' ');
      *error = path + QString(": record %1: the key \"%2\" is there already; nothing was loaded")
                          .arg(n).arg(Bytes({key.constData(), size_t(key.size())}));
      return false;
    }
  }
  *error = a.Failure(path, "cannot load the records") + "; nothing was loaded";
  return false;
}

bool PgDumpRecords(const std::string& conninfo, const QString& path, QList<QByteArray>* records,
                   QString* error) {
  Admin a;
  if (!a.Open(conninfo, path, error)) return false;
  PgResult r;
  if (a.db->Run({}, "SELECT k, rest FROM " + a.table.quoted + " ORDER BY k", {}, &r)) {
    *error = a.Failure(path, "cannot read the records");
    return false;
  }
  records->clear();
  records->reserve(r.rows());
  for (int i = 0; i < r.rows(); ++i) {
    const std::string_view k = r.bytes(i, 0);
    const std::string_view rest = r.bytes(i, 1);
    QByteArray record(k.data(), qsizetype(k.size()));
    record.append(rest.data(), qsizetype(rest.size()));
    records->append(record);
  }
  return true;
}

bool PgCheckDataFile(const std::string& conninfo, const QString& path, QString* error) {
  Admin a;
  if (!a.Open(conninfo, path, error)) return false;
  const PgTable& t = a.table;
  PgResult r;
  const std::string oid = std::to_string(t.oid);
  if (a.db->Run({},
                "SELECT (SELECT string_agg(attname || ' ' || format_type(atttypid, atttypmod)"
                " || CASE WHEN attnotnull THEN ' not null' ELSE '' END, ', ' ORDER BY attnum)"
                " FROM pg_attribute WHERE attrelid = $1::oid AND attnum > 0 AND NOT attisdropped),"
                " (SELECT count(*) FROM pg_index WHERE indrelid = $1::oid AND indisprimary"
                " AND indkey::text = '1')",
                {PgParam::Text(oid)}, &r)) {
    *error = a.Failure(path, "cannot read the table's shape");
    return false;
  }
  const std::string shape = r.text(0, 0);
  if (shape != "k bytea not null, rest bytea not null, stamp bigint not null" || r.int64(0, 1) != 1) {
    *error = path + ": the table does not have the shape of a data file: " + Text(shape);
    return false;
  }
  if (a.db->Run({}, "SELECT count(*) FROM " + t.quoted + " WHERE length(k) <> $1 OR length(rest) <> $2",
                {PgParam::Text(std::to_string(t.keyLength)),
                 PgParam::Text(std::to_string(t.recordLength - t.keyLength))},
                &r)) {
    *error = a.Failure(path, "cannot read the records");
    return false;
  }
  if (const std::int64_t bad = r.int64(0, 0)) {
    *error = path + QString(": %1 records do not have the record length %2 and key length %3")
                        .arg(bad).arg(t.recordLength).arg(t.keyLength);
    return false;
  }
  return true;
}

}  // namespace vek::rm
