#include "platform/recordmanager/PgStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <optional>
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
// The first keys of the two-number advisory locks (apart from the one-number record locks)
// that serialise taking a table's count base, and folding its count rows, by table name.
constexpr const char* kBaseLock = "7640151";
constexpr const char* kFoldLock = "7640152";
// A table's count rows beyond this many are folded into one by the next statistics call.
constexpr int kMostCountRows = 256;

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

// What a COPY of records sends at a time, and about what a fetch of them reads.
constexpr size_t kPieceBytes = 1 << 20;

// Sends the records of a source into table t by one COPY in the transaction a holds open,
// each as a row of COPY text format blank-padded to the record length, in pieces of about
// kPieceBytes. A record too long or a failing source ends the records there, but the server
// still checks those sent: a key repeated before the fault is what is named, as a load into a
// folder file does. On failure the transaction must be rolled back; undone: what that means.
// copied (when given) receives the number of records copied.
bool CopyRecords(Admin& a, const PgTable& t, const QString& path, const RecordSource& records,
                 const char* undone, QString* error, LoadFault* fault, qint64* copied = nullptr) {
  std::optional<QString> failed;
  qint64 number = 0;
  QByteArray record;
  const auto more = [&](std::string* piece, std::string*) {
    while (!failed && records && piece->size() < kPieceBytes) {
      QString why;
      const Next next = records(&record, &why);
      if (next == Next::kEnd) break;
      ++number;
      if (next == Next::kFailed) {
        failed = why;
      } else if (record.size() > t.recordLength) {
        if (fault) *fault = {number, {}, false, t.recordLength};
        failed = path + QString(": record %1 is %2 bytes long; the record length is %3; %4")
                            .arg(number).arg(record.size()).arg(t.recordLength).arg(undone);
      } else {
        record.append(QByteArray(t.recordLength - record.size(), ' '));
        const std::string_view padded(record.constData(), size_t(record.size()));
        *piece += "\\\\x" + Hex(padded.substr(0, size_t(t.keyLength))) + "\t\\\\x" +
                  Hex(padded.substr(size_t(t.keyLength))) + "\t" + std::to_string(NewStamp()) + "\n";
        continue;
      }
      break;
    }
    return !piece->empty();
  };
  if (a.db->CopyIn("COPY " + t.quoted + " (k, rest, stamp) FROM STDIN", more, nullptr) == status::kOk) {
    if (!failed) {
      if (copied) *copied = number;
      return true;
    }
    *error = *failed;
    return false;
  }
  if (a.db->lastState() == "23505") {
    // The server names the line of the COPY, the record's number, and the key in hex.
    const QRegularExpressionMatch line = QRegularExpression("line ([0-9]+)").match(Text(a.db->lastContext()));
    const QRegularExpressionMatch key =
        QRegularExpression("\\(k\\)=\\(\\\\x([0-9a-f]*)\\)").match(Text(a.db->lastError()));
    if (line.hasMatch() && key.hasMatch()) {
      const QByteArray k = QByteArray::fromHex(key.captured(1).toLatin1());
      if (fault) *fault = {line.captured(1).toLongLong(), k, false, t.recordLength};
      *error = path + QString(": record %1: the key \"%2\" is there already; %3")
                          .arg(line.captured(1)).arg(Bytes({k.constData(), size_t(k.size())})).arg(undone);
      return false;
    }
  }
  *error = failed ? *failed : a.Failure(path, "cannot load the records") + "; " + undone;
  return false;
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

// The name of a table as a literal: a generated name (vek_file_<n>) needs no escapes.
static std::string Literal(const PgTable& t) { return "'" + t.name + "'"; }

short KeptCount(PgConnection& db, const PgTable& t, const std::string& statement, std::int64_t* records) {
  const std::string name = Literal(t);
  const std::string read = "SELECT coalesce(sum(n), 0)::bigint, coalesce(bool_or(base), false), count(*)"
                           " FROM vek_counts WHERE table_name = " + name;
  PgResult r;
  if (short st = db.Run(statement, read, {}, &r)) return st;
  if (r.int64(0, 1) == 0) {
    // Counted once, under the table's lock, in a snapshot taken after it: the records less
    // the rows committed by then; a second taker finds the base there and adds none. The
    // lock is the session's, taken in a transaction of its own, so the count's transaction
    // begins once it is held, and its snapshot is that late in any isolation (a transaction
    // that waits for a lock inside it may keep the snapshot it began with); it goes after the
    // count's commit.
    const std::string lock = std::string(kBaseLock) + ", hashtext(" + name + ")";
    if (short st = db.Command("SELECT pg_advisory_lock(" + lock + "); COMMIT;"
                              " INSERT INTO vek_counts (table_name, n, base)"
                              " SELECT " + name + ", (SELECT count(*) FROM " + t.quoted + ") -"
                              " (SELECT coalesce(sum(n), 0) FROM vek_counts WHERE table_name = " + name + "), true"
                              " WHERE NOT EXISTS (SELECT 1 FROM vek_counts WHERE table_name = " + name + " AND base);"
                              " COMMIT; SELECT pg_advisory_unlock(" + lock + ")")) {
      // A failure after the lock skips the rest; the lock goes with it here (a lost
      // connection took it along).
      if (!db.broken()) (void)db.Command("SELECT pg_advisory_unlock(" + lock + ")");
      return st;
    }
    if (short st = db.Run(statement, read, {}, &r)) return st;
    if (r.int64(0, 1) == 0) return status::kIoError;
  }
  *records = r.int64(0, 0);
  if (r.int64(0, 2) > kMostCountRows) {
    // The sum stays what it is whoever folds at the same time; a fold that finds another
    // running leaves it to that one. Its failure costs nothing but the rows it left.
    (void)db.Command("WITH l AS MATERIALIZED (SELECT pg_try_advisory_xact_lock(" + std::string(kFoldLock) +
                     ", hashtext(" + name + ")) AS got),"
                     " d AS (DELETE FROM vek_counts WHERE table_name = " + name + " AND (SELECT got FROM l)"
                     " RETURNING n, base)"
                     " INSERT INTO vek_counts (table_name, n, base)"
                     " SELECT " + name + ", sum(n), bool_or(base) FROM d HAVING count(*) > 0");
  }
  return status::kOk;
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
  return PgCreateDataFile(conninfo, path, recordLength, keyLength, pageSize, error,
                          RecordsOf(records), replace);
}

bool PgCreateDataFile(const std::string& conninfo, const QString& path, int recordLength,
                      int keyLength, int pageSize, QString* error, const RecordSource& records,
                      bool replace) {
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
       db.Run({}, "DELETE FROM vek_counts WHERE table_name = $1", {PgParam::Text(r.text(0, 0))}, nullptr) ||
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
  qint64 copied = 0;
  if (records) {
    PgTable t;
    t.quoted = db.Quote(table);
    t.recordLength = recordLength;
    t.keyLength = keyLength;
    QString why;
    if (!CopyRecords(a, t, path, records, "nothing was created", &why, nullptr, &copied)) return fail(why);
  }
  // The new table's count starts from its base: the records it is made with.
  if (db.Run({}, "INSERT INTO vek_counts (table_name, n, base) VALUES ($1, $2, true)",
             {PgParam::Text(table), PgParam::Text(std::to_string(copied))}, nullptr))
    return fail(a.Failure(path, "cannot enter the table's record count"));
  return a.Commit(path, records ? "creation with its records of" : "creation of",
                  "nothing was created", error);
}

bool PgStatDataFile(const std::string& conninfo, const QString& path, FileInfo* info,
                    QString* error) {
  Admin a;
  if (!a.Open(conninfo, path, error)) return false;
  std::int64_t records = 0;
  if (KeptCount(*a.db, a.table, {}, &records)) {
    *error = a.Failure(path, "cannot count the records");
    return false;
  }
  info->recordLength = a.table.recordLength;
  info->keyLength = a.table.keyLength;
  info->pageSize = a.table.pageSize;
  info->records = records;
  return true;
}

bool PgLoadRecords(const std::string& conninfo, const QString& path,
                   const QList<QByteArray>& records, QString* error) {
  return PgLoadRecords(conninfo, path, RecordsOf(records), error, nullptr);
}

bool PgLoadRecords(const std::string& conninfo, const QString& path, const RecordSource& records,
                   QString* error, LoadFault* fault) {
  Admin a;
  if (!a.Open(conninfo, path, error)) return false;
  const PgTable& t = a.table;
  // One COPY in one transaction: every record goes in, or none.
  if (a.db->Command("BEGIN") != status::kOk) {
    *error = a.Failure(path, "cannot start the load") + "; nothing was loaded";
    return false;
  }
  LoadFault repeated;
  qint64 copied = 0;
  if (!CopyRecords(a, t, path, records, "nothing was loaded", error, &repeated, &copied)) {
    a.db->Command("ROLLBACK");
    // Undone, the table holds what it held before: whether the key is there tells whose it was.
    PgResult r;
    if (!repeated.key.isEmpty() &&
        a.db->Run({}, "SELECT count(*) FROM " + t.quoted + " WHERE k = $1",
                  {PgParam::Bytes({repeated.key.constData(), size_t(repeated.key.size())})}, &r) == status::kOk)
      repeated.inFile = r.int64(0, 0) > 0;
    if (fault) *fault = repeated;
    return false;
  }
  // Every program that keeps a copy of the table's records is told with the commit.
  if (a.db->Run({}, "INSERT INTO vek_counts (table_name, n) VALUES ($1, $2)",
                {PgParam::Text(t.name), PgParam::Text(std::to_string(copied))}, nullptr) == status::kOk &&
      a.db->Run({}, "SELECT pg_notify('vek_changes', $1)", {PgParam::Text(std::to_string(t.oid) + " *")},
                nullptr) == status::kOk)
    return a.Commit(path, "load into", "nothing was loaded", error);
  *error = a.Failure(path, "cannot load the records") + "; nothing was loaded";
  return false;
}

bool PgReadRecords(const std::string& conninfo, const QString& path, RecordSource* records,
                   QString* error) {
  auto a = std::make_shared<Admin>();
  if (!a->Open(conninfo, path, error)) return false;
  // One snapshot for all the batches; the cursor reads the next batch as the last one is taken.
  if (a->db->Command("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY; DECLARE vek_records NO SCROLL CURSOR FOR"
                     " SELECT k, rest FROM " + a->table.quoted + " ORDER BY k") != status::kOk) {
    *error = a->Failure(path, "cannot read the records");
    return false;
  }
  const int rows = std::clamp(int(kPieceBytes) / a->table.recordLength, 16, 4096);
  const std::string fetch = "FETCH " + std::to_string(rows) + " FROM vek_records";
  *records = [a, path, fetch, rows, batch = std::make_shared<PgResult>(), at = 0, last = false](
                 QByteArray* record, QString* why) mutable {
    if (at == batch->rows()) {
      if (last) return Next::kEnd;
      if (a->db->Run({}, fetch, {}, batch.get()) != status::kOk) {
        *why = a->Failure(path, "cannot read the records");
        return Next::kFailed;
      }
      at = 0;
      last = batch->rows() < rows;
      if (batch->rows() == 0) return Next::kEnd;
    }
    const std::string_view k = batch->bytes(at, 0);
    const std::string_view rest = batch->bytes(at, 1);
    ++at;
    record->resize(qsizetype(k.size() + rest.size()));
    std::copy(k.begin(), k.end(), record->data());
    std::copy(rest.begin(), rest.end(), record->data() + k.size());
    return Next::kRecord;
  };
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
  // The kept count against the records, both in one snapshot.
  std::int64_t kept = 0;
  if (KeptCount(*a.db, t, {}, &kept) ||
      a.db->Run({}, "SELECT (SELECT coalesce(sum(n), 0)::bigint FROM vek_counts WHERE table_name = $1),"
                " (SELECT count(*) FROM " + t.quoted + ")",
                {PgParam::Text(t.name)}, &r)) {
    *error = a.Failure(path, "cannot read the record count");
    return false;
  }
  if (r.int64(0, 0) != r.int64(0, 1)) {
    *error = path + QString(": the kept record count is %1, but the file holds %2 records")
                        .arg(r.int64(0, 0)).arg(r.int64(0, 1));
    return false;
  }
  return true;
}

}  // namespace vek::rm
