// The record manager beside SQLite used directly for the same work: prepared statements on
// the same kind of table (BLOB key, WITHOUT ROWID), WAL with synchronous=FULL, one durable
// commit per write. Ends with the engine/raw ratio of each pair.
// Goals: reads within 1.5x of raw SQLite, writes within 1.2x of a raw durable commit.
// The PostgreSQL backend beside raw libpq on the same server: each within 1.3x.
// Local files of 1,000 and 1,000,000 records: a keyed read in the large one within 1.5x of
// one in the small one, a walk within 1 us a record, and a walk of the large one within 1.2x
// of the memory of a walk of the small one.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <libpq-fe.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/recordmanager/BTRCALL.h"
#include "platform/recordmanager/PgBackend.h"
#include "platform/recordmanager/PgConnection.h"
#include "platform/recordmanager/PgStore.h"
#include "platform/recordmanager/RecordLock.h"
#include "platform/recordmanager/RecordManager.h"
#include "platform/recordmanager/SqliteBackend.h"

namespace {

using namespace vek::rm;

constexpr int kRecords = 100000;
constexpr int kRecordLength = 100;
constexpr int kKeyLength = 10;

std::string KeyOf(int i) {
  char key[kKeyLength + 1];
  std::snprintf(key, sizeof key, "K%09d", i);
  return key;
}

std::string RecordOf(int i) {
  std::string r = KeyOf(i) + " record " + std::to_string(i);
  r.resize(kRecordLength, ' ');
  return r;
}

// One engine data file and one raw database with the same records, built once. The walks
// cover the first 100,000 records, however many the inserts have added.
struct Fixture {
  QTemporaryDir dir;
  std::string enginePath;
  std::string rawPath;
  std::vector<int> order;  // a random order of the record numbers

  Fixture() {
    enginePath = dir.filePath("ENGINE.BTR").toStdString();
    rawPath = dir.filePath("raw.db").toStdString();
    QList<QByteArray> records;
    for (int i = 0; i < kRecords; ++i) records << QByteArray::fromStdString(RecordOf(i * 2));
    QString error;
    if (!CreateDataFile(QString::fromStdString(enginePath), kRecordLength, kKeyLength, &error) ||
        !LoadRecords(QString::fromStdString(enginePath), records, &error)) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      std::abort();
    }
    sqlite3* db = nullptr;
    sqlite3_open(rawPath.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; CREATE TABLE r(k BLOB PRIMARY KEY, rest BLOB NOT NULL)"
                 " WITHOUT ROWID; BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO r VALUES(?1, ?2)", -1, &ins, nullptr);
    for (const QByteArray& r : records) {
      sqlite3_bind_blob(ins, 1, r.constData(), kKeyLength, SQLITE_STATIC);
      sqlite3_bind_blob(ins, 2, r.constData() + kKeyLength, kRecordLength - kKeyLength, SQLITE_STATIC);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    order.resize(kRecords);
    for (int i = 0; i < kRecords; ++i) order[size_t(i)] = i * 2;
    std::shuffle(order.begin(), order.end(), std::mt19937(42));
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

// The engine as the suite calls it.
struct Engine {
  char block[128];
  char data[1024];
  char key[255];
  short length = kRecordLength;

  explicit Engine(const std::string& path = Data().enginePath) {
    std::memset(block, ' ', sizeof block);
    std::memset(key, ' ', sizeof key);
    std::memcpy(key, path.data(), path.size());
    short none = 0;
    if (BTRCALL(kOpen, block, nullptr, none, key, 255, -32) != 0) std::abort();
  }
  ~Engine() {
    short none = 0;
    BTRCALL(kClose, block, nullptr, none, key, 0, 0);
  }
  short Call(short op, const std::string& k = {}) {
    std::memcpy(key, k.data(), k.size());
    length = kRecordLength;
    return BTRCALL(op, block, data, length, key, kKeyLength, 0);
  }
};

// The raw database with the statements an application of its own would prepare.
struct Raw {
  sqlite3* db = nullptr;
  sqlite3_stmt* equal = nullptr;
  sqlite3_stmt* greater = nullptr;
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* update = nullptr;
  char data[1024];

  Raw() {
    sqlite3_open_v2(Data().rawPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_prepare_v2(db, "SELECT k, rest FROM r WHERE k = ?1", -1, &equal, nullptr);
    sqlite3_prepare_v2(db, "SELECT k, rest FROM r WHERE k > ?1 ORDER BY k LIMIT 1", -1, &greater, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO r VALUES(?1, ?2)", -1, &insert, nullptr);
    sqlite3_prepare_v2(db, "UPDATE r SET rest = ?2 WHERE k = ?1", -1, &update, nullptr);
  }
  ~Raw() {
    for (sqlite3_stmt* s : {equal, greater, insert, update}) sqlite3_finalize(s);
    sqlite3_close(db);
  }
  // Runs a select with a key and copies the row out, as the engine does.
  bool Read(sqlite3_stmt* s, const char* k) {
    sqlite3_bind_blob(s, 1, k, kKeyLength, SQLITE_STATIC);
    const bool found = sqlite3_step(s) == SQLITE_ROW;
    if (found) {
      std::memcpy(data, sqlite3_column_blob(s, 0), kKeyLength);
      std::memcpy(data + kKeyLength, sqlite3_column_blob(s, 1), kRecordLength - kKeyLength);
    }
    sqlite3_reset(s);
    return found;
  }
  bool Write(sqlite3_stmt* s, const char* record) {
    sqlite3_bind_blob(s, 1, record, kKeyLength, SQLITE_STATIC);
    sqlite3_bind_blob(s, 2, record + kKeyLength, kRecordLength - kKeyLength, SQLITE_STATIC);
    const bool done = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    return done;
  }
};

void EngineGetEqual(benchmark::State& state) {
  Engine e;
  size_t i = 0;
  for (auto _ : state) {
    if (e.Call(kGetEqual, KeyOf(Data().order[i++ % kRecords])) != 0) state.SkipWithError("get");
  }
}

void RawGetEqual(benchmark::State& state) {
  Raw r;
  size_t i = 0;
  for (auto _ : state) {
    if (!r.Read(r.equal, KeyOf(Data().order[i++ % kRecords]).c_str())) state.SkipWithError("get");
  }
}

void EngineGetGreaterWalk(benchmark::State& state) {
  Engine e;
  for (auto _ : state) {
    std::string k(kKeyLength, '\0');
    for (int n = 0; n < kRecords; ++n) {
      if (e.Call(kGetGreater, k) != 0) state.SkipWithError("walk");
      k.assign(e.key, kKeyLength);
    }
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void RawGetGreaterWalk(benchmark::State& state) {
  Raw r;
  for (auto _ : state) {
    std::string k(kKeyLength, '\0');
    for (int n = 0; n < kRecords; ++n) {
      if (!r.Read(r.greater, k.data())) state.SkipWithError("walk");
      k.assign(r.data, kKeyLength);
    }
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// For reference only: one statement stepping through the table, which keyed calls cannot do.
void RawCursorScan(benchmark::State& state) {
  Raw r;
  sqlite3_stmt* scan = nullptr;
  sqlite3_prepare_v2(r.db, "SELECT k, rest FROM r ORDER BY k", -1, &scan, nullptr);
  for (auto _ : state) {
    for (int n = 0; n < kRecords; ++n) {
      if (sqlite3_step(scan) != SQLITE_ROW) state.SkipWithError("scan");
      std::memcpy(r.data, sqlite3_column_blob(scan, 0), kKeyLength);
      std::memcpy(r.data + kKeyLength, sqlite3_column_blob(scan, 1), kRecordLength - kKeyLength);
    }
    sqlite3_reset(scan);
  }
  sqlite3_finalize(scan);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// New keys (odd numbers lie between the loaded even ones), each insert one durable commit.
void EngineInsert(benchmark::State& state) {
  static int next = 1;
  Engine e;
  for (auto _ : state) {
    const std::string record = RecordOf(next);
    next += 2;
    std::memcpy(e.data, record.data(), kRecordLength);
    if (e.Call(kInsert) != 0) state.SkipWithError("insert");
  }
}

void RawInsert(benchmark::State& state) {
  static int next = 1;
  Raw r;
  for (auto _ : state) {
    const std::string record = RecordOf(next);
    next += 2;
    if (!r.Write(r.insert, record.data())) state.SkipWithError("insert");
  }
}

// A new value for the record's tail on every write: SQLite skips writing a row that does
// not change, which would make the raw side look faster than any real update.
void Change(char* record) {
  static unsigned long long serial = 0;
  char tail[21];
  std::snprintf(tail, sizeof tail, "%020llu", ++serial);
  std::memcpy(record + kRecordLength - 20, tail, 20);
}

// Read with the record lock, change, write back: the suite's way to change a record.
void EngineLockedReadUpdate(benchmark::State& state) {
  Engine e;
  size_t i = 0;
  for (auto _ : state) {
    if (e.Call(kGetEqual + kLockBias, KeyOf(Data().order[i++ % kRecords])) != 0) state.SkipWithError("get");
    Change(e.data);
    if (e.Call(kUpdate) != 0) state.SkipWithError("update");
  }
}

void RawReadUpdate(benchmark::State& state) {
  Raw r;
  size_t i = 0;
  for (auto _ : state) {
    if (!r.Read(r.equal, KeyOf(Data().order[i++ % kRecords]).c_str())) state.SkipWithError("get");
    Change(r.data);
    if (!r.Write(r.update, r.data)) state.SkipWithError("update");
  }
}

// Local files of a given size, each built once, with a random order of their keys (even
// numbers, as in the fixture above).
struct LocalFile {
  QTemporaryDir dir;
  std::string path;
  std::vector<int> order;

  explicit LocalFile(int n) {
    path = dir.filePath("LOCAL.BTR").toStdString();
    QList<QByteArray> records;
    records.reserve(n);
    for (int i = 0; i < n; ++i) records << QByteArray::fromStdString(RecordOf(i * 2));
    QString error;
    FileInfo info;
    info.recordLength = kRecordLength;
    info.keyLength = kKeyLength;
    info.pageSize = 4096;
    if (!CreateDataFile(QString::fromStdString(path), info, records, &error)) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      std::abort();
    }
    order.resize(size_t(n));
    for (int i = 0; i < n; ++i) order[size_t(i)] = i * 2;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
  }
};

LocalFile& Local(int n) {
  static std::map<int, std::unique_ptr<LocalFile>> files;
  auto& file = files[n];
  if (!file) file = std::make_unique<LocalFile>(n);
  return *file;
}

// Keyed reads in random order all over the file: a large file's pages lie far beyond any
// cache of SQLite's, so this shows what reaching them costs.
void LocalKeyedRead(benchmark::State& state, int n) {
  LocalFile& file = Local(n);
  Engine e(file.path);
  size_t i = 0;
  for (auto _ : state) {
    if (e.Call(kGetEqual, KeyOf(file.order[i++ % size_t(n)])) != 0) state.SkipWithError("get");
  }
}

// The same reads by SQLite directly on the same file, its cache bounded as the engine bounds
// it: how much of the large file's cost is the depth of its tree, whoever reads it.
void RawLocalKeyedRead(benchmark::State& state, int n) {
  LocalFile& file = Local(n);
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_exec(db, "PRAGMA cache_size=-256", nullptr, nullptr, nullptr);
  sqlite3_stmt* equal = nullptr;
  sqlite3_prepare_v2(db, "SELECT k, rest, stamp FROM records WHERE k = ?1", -1, &equal, nullptr);
  char data[kRecordLength];
  size_t i = 0;
  for (auto _ : state) {
    const std::string k = KeyOf(file.order[i++ % size_t(n)]);
    sqlite3_bind_blob(equal, 1, k.data(), kKeyLength, SQLITE_STATIC);
    if (sqlite3_step(equal) != SQLITE_ROW) state.SkipWithError("get");
    std::memcpy(data, sqlite3_column_blob(equal, 0), kKeyLength);
    std::memcpy(data + kKeyLength, sqlite3_column_blob(equal, 1), kRecordLength - kKeyLength);
    sqlite3_reset(equal);
  }
  sqlite3_finalize(equal);
  sqlite3_close(db);
}

// What asking SQLite whether another connection committed costs: PRAGMA data_version takes
// a read transaction, as a search does, so a walk checking it at every step could not step
// much faster than one searching at every step. The engine reads the log index's header.
void RawDataVersion(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(Local(1000).path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_stmt* version = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &version, nullptr);
  for (auto _ : state) {
    if (sqlite3_step(version) != SQLITE_ROW) state.SkipWithError("data_version");
    benchmark::DoNotOptimize(sqlite3_column_int64(version, 0));
    sqlite3_reset(version);
  }
  sqlite3_finalize(version);
  sqlite3_close(db);
}

// A get-greater walk through the whole file, per record.
void LocalWalk(benchmark::State& state, int n) {
  LocalFile& file = Local(n);
  Engine e(file.path);
  for (auto _ : state) {
    std::string k(kKeyLength, '\0');
    for (int i = 0; i < n; ++i) {
      if (e.Call(kGetGreater, k) != 0) state.SkipWithError("walk");
      k.assign(e.key, kKeyLength);
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
}

// A line of /proc/self/status, in kB.
long StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  const std::string prefix = std::string(field) + ":";
  for (std::string line; std::getline(status, line);)
    if (line.rfind(prefix, 0) == 0) return std::atol(line.c_str() + prefix.size());
  return -1;
}

// The child's side of LocalWalkMemory: opens the file, walks it whole and, with the file
// still open, says its anonymous memory before the open and after the walk, and its peak RSS.
int WalkForMemory(const std::string& path) {
  const long before = StatusKiB("RssAnon");
  Engine e(path);
  std::string k(kKeyLength, '\0');
  while (e.Call(kGetGreater, k) == 0) k.assign(e.key, kKeyLength);
  std::printf("%ld %ld %ld\n", before, StatusKiB("RssAnon"), StatusKiB("VmHWM"));
  return 0;
}

// A walk's memory, measured in a process of its own so that neither size inherits the
// other's heap. The figure is the process's anonymous memory (RssAnon) at the walk's end: the
// heap, SQLite's page cache and the records read ahead, what the process holds of its own.
// The peak RSS and what the walk added are shown beside it.
std::map<int, long> walkAnonKiB;

void LocalWalkMemory(benchmark::State& state, int n) {
  LocalFile& file = Local(n);
  for (auto _ : state) {
    QProcess child;
    child.start("/proc/self/exe",
                {"--local-walk-memory", QString::fromStdString(file.path)});
    const bool done = child.waitForFinished(300000) && child.exitCode() == 0;
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (!done || figures.size() != 3) {
      state.SkipWithError("the walking process failed");
      return;
    }
    walkAnonKiB[n] = figures[1].toLong();
    state.counters["anon_kB"] = double(figures[1].toLong());
    state.counters["walk_kB"] = double(figures[1].toLong() - figures[0].toLong());
    state.counters["peak_rss_kB"] = double(figures[2].toLong());
  }
}

BENCHMARK_CAPTURE(LocalKeyedRead, 1k, 1000)->Repetitions(5);
BENCHMARK_CAPTURE(LocalKeyedRead, 1M, 1000000)->Repetitions(5);
BENCHMARK_CAPTURE(RawLocalKeyedRead, 1k, 1000)->Repetitions(5);
BENCHMARK_CAPTURE(RawLocalKeyedRead, 1M, 1000000)->Repetitions(5);
BENCHMARK(RawDataVersion);
BENCHMARK_CAPTURE(LocalWalk, 1M, 1000000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(LocalWalkMemory, 1k, 1000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LocalWalkMemory, 1M, 1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The PostgreSQL backend beside libpq used directly, on one server in the same run: the
// server of VEK_BENCH_DATABASE, else a private one started for the run (durable commits as
// a server is set up by default). The raw side runs the statements the backend runs, as an
// application of its own would prepare them, with blocking calls.
struct PgFixture {
  QTemporaryDir root;
  QString ownServer;  // the folder of the server started here
  std::string server;
  std::string conninfo;
  const std::string path = "D:\\VEKDATA\\BENCH.BTR";

  PgFixture() {
    server = qEnvironmentVariable("VEK_BENCH_DATABASE").toStdString();
    if (server.empty()) {
      ownServer = "/tmp/vek-bench-" + QString::number(QCoreApplication::applicationPid());
      QProcess p;
      p.start(TEST_DATABASE, {"start", ownServer});
      p.waitForFinished(120000);
      server = p.readAllStandardOutput().trimmed().toStdString();
      if (p.exitCode() != 0 || server.empty()) Die("cannot start a database server");
    }
    const std::string schema = "bench_" + std::to_string(QCoreApplication::applicationPid());
    conninfo = server + " options='-c search_path=" + schema + "'";
    std::unique_ptr<PgConnection> db;
    std::string why;
    if (PgConnection::Connect(server, std::chrono::seconds(60), &db, &why) != 0) Die(why.c_str());
    db->Command("CREATE SCHEMA " + schema);
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QDir(root.path()).mkpath("D/VEKDATA");
    QList<QByteArray> records;
    for (int i = 0; i < kRecords; ++i) records << QByteArray::fromStdString(RecordOf(i * 2));
    QString error;
    if (!PgCreateDataFile(conninfo, QString::fromStdString(path), kRecordLength, kKeyLength, 4096, &error) ||
        !PgLoadRecords(conninfo, QString::fromStdString(path), records, &error))
      Die(qPrintable(error));
    std::unique_ptr<PgConnection> raw;
    if (PgConnection::Connect(conninfo, std::chrono::seconds(60), &raw, &why) != 0) Die(why.c_str());
    std::string rows;
    for (const QByteArray& r : records)
      rows += "\\\\x" + r.left(kKeyLength).toHex().toStdString() + "\t\\\\x" +
              r.mid(kKeyLength).toHex().toStdString() + "\t1\n";
    if (raw->Command("CREATE TABLE r (k bytea PRIMARY KEY, rest bytea NOT NULL, stamp bigint NOT NULL)") ||
        raw->CopyIn("COPY r FROM STDIN", rows, nullptr) || raw->Command("ANALYZE"))
      Die(raw->lastError().c_str());
  }
  ~PgFixture() {
    if (!ownServer.isEmpty()) QProcess::execute(TEST_DATABASE, {"stop", ownServer});
  }
  static void Die(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::abort();
  }
};

PgFixture* pgFixture = nullptr;
PgFixture& PgData() {
  if (!pgFixture) pgFixture = new PgFixture;
  return *pgFixture;
}

// The engine on the PostgreSQL backend for as long as it lives.
struct PgEngine {
  PgEngine() { UseBackend(std::make_unique<PgBackend>(PgData().conninfo)); }
  ~PgEngine() { UseBackend(std::make_unique<SqliteBackend>()); }
};

// The backend's writes end with a fence on the server's clock; here one far ahead.
constexpr const char* kNoFence = "4102444800000000";

struct RawPg {
  PGconn* conn = nullptr;
  char data[1024];
  std::int64_t stamp = 0;

  RawPg() {
    conn = PQconnectdb(PgData().conninfo.c_str());
    if (PQstatus(conn) != CONNECTION_OK) PgFixture::Die(PQerrorMessage(conn));
    const char* statements[][2] = {
        {"equal", "SELECT k, rest, stamp FROM r WHERE k = $1"},
        {"greater", "SELECT k, rest, stamp FROM r WHERE k > $1 ORDER BY k LIMIT 1"},
        {"insert",
         "WITH w AS (INSERT INTO r (k, rest, stamp) VALUES ($1, $2, $3) ON CONFLICT (k) DO NOTHING"
         " RETURNING 1), m AS (INSERT INTO vek_marks (mark) SELECT $5::bigint FROM w),"
         " d AS (DELETE FROM vek_marks WHERE mark = $6::bigint),"
         " kc AS (INSERT INTO vek_counts (table_name, n) SELECT 'r', 1 FROM w)"
         " SELECT CASE WHEN n = 0 OR clock_timestamp() < to_timestamp($4::float8 / 1000000)"
         " THEN n ELSE n / 0 END FROM (SELECT count(*) AS n FROM w) c"},
        {"lock", "SELECT pg_try_advisory_lock($1)"},
        {"unlock", "SELECT pg_advisory_unlock($1)"},
        {"update",
         "WITH l AS MATERIALIZED (SELECT pg_try_advisory_xact_lock($4) AS got),"
         " w AS (UPDATE r SET rest = $2, stamp = $5 WHERE k = $1 AND stamp = $3"
         " AND (SELECT got FROM l) RETURNING 1), m AS (INSERT INTO vek_marks (mark) SELECT $7::bigint FROM w),"
         " d AS (DELETE FROM vek_marks WHERE mark = $8::bigint)"
         " SELECT (SELECT got FROM l), CASE WHEN n = 0 OR clock_timestamp() < to_timestamp($6::float8 / 1000000)"
         " THEN n ELSE n / 0 END FROM (SELECT count(*) AS n FROM w) c"},
    };
    for (const auto& [name, sql] : statements) PQclear(PQprepare(conn, name, sql, 0, nullptr));
  }
  ~RawPg() { PQfinish(conn); }

  using Params = std::vector<std::pair<std::string_view, bool>>;
  // Runs the statement (exec) or only sends it.
  PGresult* Call(const char* name, Params params, bool exec) {
    const char* values[8];
    int lengths[8];
    int formats[8];
    std::string texts[8];
    int n = 0;
    for (const auto& [value, binary] : params) {
      texts[n] = std::string(value);
      values[n] = binary ? value.data() : texts[n].c_str();
      lengths[n] = int(value.size());
      formats[n] = binary ? 1 : 0;
      ++n;
    }
    if (exec) return PQexecPrepared(conn, name, n, values, lengths, formats, 1);
    PQsendQueryPrepared(conn, name, n, values, lengths, formats, 1);
    return nullptr;
  }
  PGresult* Exec(const char* name, Params params) { return Call(name, params, true); }
  // A write as the backend sends it: the write with its mark (and the mark of the write before
  // it to remove), a flush and the sync that commits, in one round trip. The write's result.
  std::int64_t previousMark = 0;
  PGresult* Write(const char* name, Params params) {
    const std::string mark = std::to_string(NewStamp() & INT64_MAX);
    const std::string previous = std::to_string(previousMark);
    Params all(params);
    all.push_back({mark, false});
    all.push_back({previous, false});
    PQenterPipelineMode(conn);
    Call(name, all, false);
    PQsendFlushRequest(conn);
    PQpipelineSync(conn);
    PGresult* written = PQgetResult(conn);
    const bool ok = PQresultStatus(written) == PGRES_TUPLES_OK;
    PQgetResult(conn);
    PGresult* sync = PQgetResult(conn);
    if (!ok || PQresultStatus(sync) != PGRES_PIPELINE_SYNC) PgFixture::Die("the write's pipeline failed");
    PQclear(sync);
    PQexitPipelineMode(conn);
    previousMark = std::strtoll(mark.c_str(), nullptr, 10);
    return written;
  }
  bool Read(const char* name, const char* k) {
    PGresult* r = Exec(name, {{{k, kKeyLength}, true}});
    const bool found = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
    if (found) {
      std::memcpy(data, PQgetvalue(r, 0, 0), kKeyLength);
      std::memcpy(data + kKeyLength, PQgetvalue(r, 0, 1), kRecordLength - kKeyLength);
      std::uint64_t v = 0;
      for (int i = 0; i < 8; ++i) v = (v << 8) | static_cast<unsigned char>(PQgetvalue(r, 0, 2)[i]);
      stamp = std::int64_t(v);
    }
    PQclear(r);
    return found;
  }
  bool Flag(const char* name, const std::string& slot) {
    PGresult* r = Exec(name, {{slot, false}});
    const bool yes = PQresultStatus(r) == PGRES_TUPLES_OK && PQgetvalue(r, 0, 0)[0] == 1;
    PQclear(r);
    return yes;
  }
};

std::string SlotText(const char* k) {
  return std::to_string(std::int64_t(RecordLock::SlotOf(std::string_view(k, kKeyLength)) ));
}

void PgEngineGetEqual(benchmark::State& state) {
  PgEngine pg;
  Engine e(PgData().path);
  size_t i = 0;
  for (auto _ : state) {
    if (e.Call(kGetEqual, KeyOf(Data().order[i++ % kRecords])) != 0) state.SkipWithError("get");
  }
}

void PgRawGetEqual(benchmark::State& state) {
  RawPg r;
  size_t i = 0;
  for (auto _ : state) {
    if (!r.Read("equal", KeyOf(Data().order[i++ % kRecords]).c_str())) state.SkipWithError("get");
  }
}

// A walk over the first 10,000 records: each step is a round trip to the server.
constexpr int kPgWalk = 10000;

void PgEngineGetGreaterWalk(benchmark::State& state) {
  PgEngine pg;
  Engine e(PgData().path);
  for (auto _ : state) {
    std::string k(kKeyLength, '\0');
    for (int n = 0; n < kPgWalk; ++n) {
      if (e.Call(kGetGreater, k) != 0) state.SkipWithError("walk");
      k.assign(e.key, kKeyLength);
    }
  }
  state.SetItemsProcessed(state.iterations() * kPgWalk);
}

void PgRawGetGreaterWalk(benchmark::State& state) {
  RawPg r;
  for (auto _ : state) {
    std::string k(kKeyLength, '\0');
    for (int n = 0; n < kPgWalk; ++n) {
      if (!r.Read("greater", k.data())) state.SkipWithError("walk");
      k.assign(r.data, kKeyLength);
    }
  }
  state.SetItemsProcessed(state.iterations() * kPgWalk);
}

void PgEngineInsert(benchmark::State& state) {
  static int next = 1;
  PgEngine pg;
  Engine e(PgData().path);
  for (auto _ : state) {
    const std::string record = RecordOf(next);
    next += 2;
    std::memcpy(e.data, record.data(), kRecordLength);
    if (e.Call(kInsert) != 0) state.SkipWithError("insert");
  }
}

void PgRawInsert(benchmark::State& state) {
  static int next = 1;
  RawPg r;
  for (auto _ : state) {
    const std::string record = RecordOf(next);
    next += 2;
    PGresult* res = r.Write("insert", {{{record.data(), kKeyLength}, true},
                                      {{record.data() + kKeyLength, kRecordLength - kKeyLength}, true},
                                      {std::to_string(NewStamp()), false},
                                      {kNoFence, false}});
    if (PQntuples(res) != 1 || PQgetvalue(res, 0, 0)[7] != 1) state.SkipWithError("insert");
    PQclear(res);
  }
}

void PgEngineLockedReadUpdate(benchmark::State& state) {
  PgEngine pg;
  Engine e(PgData().path);
  size_t i = 0;
  for (auto _ : state) {
    if (e.Call(kGetEqual + kLockBias, KeyOf(Data().order[i++ % kRecords])) != 0) state.SkipWithError("get");
    Change(e.data);
    if (e.Call(kUpdate) != 0) state.SkipWithError("update");
  }
}

// The backend's statements for the same work: take the lock, read, write under the lock
// and the stamp, let the lock go.
void PgRawLockedReadUpdate(benchmark::State& state) {
  RawPg r;
  size_t i = 0;
  for (auto _ : state) {
    const std::string k = KeyOf(Data().order[i++ % kRecords]);
    const std::string slot = SlotText(k.c_str());
    if (!r.Flag("lock", slot) || !r.Read("equal", k.c_str())) state.SkipWithError("get");
    Change(r.data);
    PGresult* res = r.Write("update", {{{r.data, kKeyLength}, true},
                                      {{r.data + kKeyLength, kRecordLength - kKeyLength}, true},
                                      {std::to_string(r.stamp), false},
                                      {slot, false},
                                      {std::to_string(NewStamp()), false},
                                      {kNoFence, false}});
    if (PQresultStatus(res) != PGRES_TUPLES_OK || PQgetvalue(res, 0, 1)[7] != 1) state.SkipWithError("update");
    PQclear(res);
    if (!r.Flag("unlock", slot)) state.SkipWithError("unlock");
  }
}

// Open + statistics (as the frame asks after every open) + close, on a file of 1,000 and of
// 1,000,000 records: the count is kept, so the large file costs what the small one does.
constexpr int kSmallCount = 1000;
constexpr int kLargeCount = 1000000;

QList<QByteArray> CountRecords(int n) {
  QList<QByteArray> records;
  records.reserve(n);
  for (int i = 0; i < n; ++i) records << QByteArray::fromStdString(KeyOf(i)) + " counted";
  return records;
}

struct CountFiles {
  QTemporaryDir dir;
  std::string Path(int n) {
    const std::string path = dir.filePath(QString("COUNT%1.BTR").arg(n)).toStdString();
    if (!QFile::exists(QString::fromStdString(path))) {
      QString error;
      if (!CreateDataFile(QString::fromStdString(path), {20, kKeyLength, 4096, 0}, CountRecords(n), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::abort();
      }
    }
    return path;
  }
};

std::string CountFile(int n) {
  static CountFiles files;
  return files.Path(n);
}

// The same file kinds as tables of the server.
std::string PgCountFile(int n) {
  const std::string path = "D:\\VEKDATA\\COUNT" + std::to_string(n) + ".BTR";
  static std::map<int, bool> made;
  if (!made[n]) {
    QString error;
    if (!PgCreateDataFile(PgData().conninfo, QString::fromStdString(path), 20, kKeyLength, 4096, &error,
                          CountRecords(n)))
      PgFixture::Die(qPrintable(error));
    made[n] = true;
  }
  return path;
}

void OpenStatClose(benchmark::State& state, const std::string& path, int records) {
  for (auto _ : state) {
    char block[128];
    char data[64];
    char key[255];
    std::memset(block, ' ', sizeof block);
    std::memset(key, ' ', sizeof key);
    std::memcpy(key, path.data(), path.size());
    short length = 0;
    if (BTRCALL(kOpen, block, nullptr, length, key, 255, -32) != 0) state.SkipWithError("open");
    length = 32;
    if (BTRCALL(kStat, block, data, length, key, 255, 0) != 0) state.SkipWithError("stat");
    const int n = uchar(data[6]) | uchar(data[7]) << 8 | uchar(data[8]) << 16 | uchar(data[9]) << 24;
    if (n != records) state.SkipWithError("stat gave another count");
    length = 0;
    BTRCALL(kClose, block, nullptr, length, key, 0, 0);
  }
}

void EngineOpenStatSmall(benchmark::State& state) { OpenStatClose(state, CountFile(kSmallCount), kSmallCount); }
void EngineOpenStatLarge(benchmark::State& state) { OpenStatClose(state, CountFile(kLargeCount), kLargeCount); }

void PgEngineOpenStatSmall(benchmark::State& state) {
  const std::string path = PgCountFile(kSmallCount);
  PgEngine pg;
  OpenStatClose(state, path, kSmallCount);
}
void PgEngineOpenStatLarge(benchmark::State& state) {
  const std::string path = PgCountFile(kLargeCount);
  PgEngine pg;
  OpenStatClose(state, path, kLargeCount);
}

// Long walks on a table of their own of kLongWalk records, built at the first of them: each
// walk opens the file afresh (its copy starts empty) and steps on from the key the step before
// answered, every record read ahead in batches from the server.
constexpr int kLongWalk = 1000000;
const std::string kWalkPath = "D:\\VEKDATA\\WALK.BTR";

void BuildLongWalk() {
  static bool built = false;
  if (built) return;
  QList<QByteArray> records;
  for (int i = 0; i < kLongWalk; ++i) records << QByteArray::fromStdString(RecordOf(i));
  QString error;
  if (!PgCreateDataFile(PgData().conninfo, QString::fromStdString(kWalkPath), kRecordLength, kKeyLength, 4096,
                        &error) ||
      !PgLoadRecords(PgData().conninfo, QString::fromStdString(kWalkPath), records, &error))
    PgFixture::Die(qPrintable(error));
  built = true;
}

// Walks n records from the first; false when a step failed.
bool WalkRecords(int n) {
  Engine e(kWalkPath);
  std::string k(kKeyLength, '\0');
  for (int i = 0; i < n; ++i) {
    if (e.Call(kGetGreater, k) != 0) return false;
    k.assign(e.key, kKeyLength);
  }
  return true;
}

// The time of a step of a walk of 100,000 records, batches from the server included.
void PgEngineLongWalkStep(benchmark::State& state) {
  BuildLongWalk();
  PgEngine pg;
  constexpr int kSteps = 100000;
  for (auto _ : state) {
    if (!WalkRecords(kSteps)) state.SkipWithError("walk");
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}

// The process's peak resident memory (VmHWM of /proc/self/status), in KiB.
long PeakResidentKiB() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

// The memory of a walk: the peak resident memory of a process of its own (this program run
// with --walk-memory N) that starts the engine on the server and walks N records.
long WalkPeakKiB(int n) {
  QProcess p;
  p.start(QFile::symLinkTarget("/proc/self/exe"), {"--walk-memory", QString::number(n), QString::fromStdString(PgData().conninfo)});
  p.waitForFinished(600000);
  bool ok = false;
  const long kib = p.readAllStandardOutput().trimmed().toLong(&ok);
  return p.exitCode() == 0 && ok ? kib : -1;
}

double longWalkMemory = 0;  // the ratio of the last run

void PgEngineLongWalkMemory(benchmark::State& state) {
  BuildLongWalk();
  long small = 0;
  long large = 0;
  for (auto _ : state) {
    small = WalkPeakKiB(1000);
    large = WalkPeakKiB(kLongWalk);
    if (small <= 0 || large <= 0) state.SkipWithError("walk");
  }
  state.counters["walk_1k_KiB"] = double(small);
  state.counters["walk_1M_KiB"] = double(large);
  state.counters["ratio"] = small > 0 ? double(large) / double(small) : 0;
  longWalkMemory = small > 0 && large > 0 ? double(large) / double(small) : 0;
}

BENCHMARK(EngineGetEqual);
BENCHMARK(RawGetEqual);
BENCHMARK(EngineGetGreaterWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(RawGetGreaterWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(RawCursorScan)->Unit(benchmark::kMillisecond);
// A durable commit waits for the disk, whose latency drifts: the writes run in several
// repetitions, interleaved with their raw twins, and the summary takes the medians.
BENCHMARK(EngineInsert)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(RawInsert)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(EngineLockedReadUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(RawReadUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(7);
// Each read is a round trip to the server, which shares the machine: repetitions here too.
BENCHMARK(PgEngineGetEqual)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(PgRawGetEqual)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(PgEngineGetGreaterWalk)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(PgRawGetGreaterWalk)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(PgEngineInsert)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(PgRawInsert)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(PgEngineLockedReadUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(PgRawLockedReadUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(EngineOpenStatSmall)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(EngineOpenStatLarge)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(PgEngineOpenStatSmall)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(PgEngineOpenStatLarge)->Unit(benchmark::kMicrosecond)->Repetitions(7);

BENCHMARK(PgEngineLongWalkStep)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(PgEngineLongWalkMemory)->Unit(benchmark::kSecond)->Iterations(1);

// Keeps each run's time per iteration in nanoseconds; the summary takes the median of the
// repetitions (--benchmark_repetitions=N steadies the durable writes).
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const double ns = run.GetAdjustedRealTime() *
                        benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                        benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Iteration) nanos[run.run_name.function_name].push_back(ns);
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians[run.run_name.function_name] = ns;  // --benchmark_report_aggregates_only
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Median(const std::string& name) {
    if (medians.count(name)) return medians[name];
    std::vector<double>& v = nanos[name];
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }
  // The fastest repetition: on a disk that other work shares, the one least disturbed.
  double Best(const std::string& name) {
    const std::vector<double>& v = nanos[name];
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
  }
  std::map<std::string, std::vector<double>> nanos;
  std::map<std::string, double> medians;
};

// The long walks' goals: a step within 2 µs, the memory of 1,000,000 records within 1.2x of 1,000.
void PrintLongWalkGoals(Reporter& reporter) {
  const double step = reporter.Median("PgEngineLongWalkStep") / 100000;
  if (step > 0)
    std::printf("%-22s %11.0f ns %14s %8s %5.0fns %-6s\n", "pg long walk step", step, "", "", 2000.0,
                step <= 2000 ? "met" : "MISSED");
  if (longWalkMemory > 0)
    std::printf("%-22s %14s %14s %8.2f %5.1fx %-6s\n", "pg long walk memory", "", "", longWalkMemory, 1.2,
                longWalkMemory <= 1.2 ? "met" : "MISSED");
}

// The local figures against their goals.
void LocalSummary(Reporter& reporter) {
  const auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
  const double small = reporter.Median("LocalKeyedRead/1k");
  const double large = reporter.Median("LocalKeyedRead/1M");
  if (small > 0 && large > 0)
    std::printf("%-22s %11.0f ns %11.0f ns %8.2f %5.1fx %s\n", "keyed read 1M / 1k", large, small,
                large / small, 1.5, verdict(large / small <= 1.5));
  const double rawSmall = reporter.Median("RawLocalKeyedRead/1k");
  const double rawLarge = reporter.Median("RawLocalKeyedRead/1M");
  if (rawSmall > 0 && rawLarge > 0)
    std::printf("%-22s %11.0f ns %11.0f ns %8.2f  (SQLite directly, for reference)\n",
                "raw keyed read 1M / 1k", rawLarge, rawSmall, rawLarge / rawSmall);
  if (const double walk = reporter.Median("LocalWalk/1M") / 1e6; walk > 0)
    std::printf("%-22s %11.0f ns %14s %8s %5s  %s (1000 ns)\n", "walk a record", walk, "", "", "",
                verdict(walk <= 1000));
  if (walkAnonKiB.count(1000) && walkAnonKiB.count(1000000)) {
    const double ratio = double(walkAnonKiB[1000000]) / double(walkAnonKiB[1000]);
    std::printf("%-22s %11ld kB %11ld kB %8.2f %5.1fx %s (anonymous memory at the walk's end)\n",
                "walk memory 1M / 1k", walkAnonKiB[1000000], walkAnonKiB[1000], ratio, 1.2,
                verdict(ratio <= 1.2));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A process of its own for a walk's memory (PgEngineLongWalkMemory).
  if (argc == 4 && std::string_view(argv[1]) == "--walk-memory") {
    UseBackend(std::make_unique<PgBackend>(argv[3]));
    const bool walked = WalkRecords(std::atoi(argv[2]));
    std::printf("%ld\n", PeakResidentKiB());
    return walked ? 0 : 1;
  }
  if (argc == 3 && std::strcmp(argv[1], "--local-walk-memory") == 0) return WalkForMemory(argv[2]);
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);  // a later flag on the command line wins
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  Data();  // build the files before any timing
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  struct Pair {
    const char* what;
    const char* engine;
    const char* raw;
    double goal;
  } const pairs[] = {
      {"get equal", "EngineGetEqual", "RawGetEqual", 1.5},
      {"get greater walk", "EngineGetGreaterWalk", "RawGetGreaterWalk", 1.5},
      {"insert", "EngineInsert", "RawInsert", 1.2},
      {"locked read + update", "EngineLockedReadUpdate", "RawReadUpdate", 1.2},
      {"pg get equal", "PgEngineGetEqual", "PgRawGetEqual", 1.3},
      {"pg get greater walk", "PgEngineGetGreaterWalk", "PgRawGetGreaterWalk", 1.3},
      {"pg insert", "PgEngineInsert", "PgRawInsert", 1.3},
      {"pg locked read+update", "PgEngineLockedReadUpdate", "PgRawLockedReadUpdate", 1.3},
      // Not engine against raw: a file of 1,000,000 records against one of 1,000.
      {"open+stat 1M / 1K", "EngineOpenStatLarge", "EngineOpenStatSmall", 1.2},
      {"pg open+stat 1M / 1K", "PgEngineOpenStatLarge", "PgEngineOpenStatSmall", 1.2},
  };
  std::printf("\n%-22s %14s %14s %8s %6s %5s %11s\n", "engine / raw", "engine", "raw", "ratio",
              "goal", "", "best ratio");
  for (const Pair& p : pairs) {
    const double engine = reporter.Median(p.engine);
    const double raw = reporter.Median(p.raw);
    if (engine == 0 || raw == 0) continue;  // filtered out
    const double ratio = engine / raw;
    const double best = reporter.Best(p.raw) > 0 ? reporter.Best(p.engine) / reporter.Best(p.raw) : 0;
    std::printf("%-22s %11.0f ns %11.0f ns %8.2f %5.1fx %-6s %10.2f\n", p.what, engine, raw, ratio,
                p.goal, ratio <= p.goal ? "met" : "MISSED", best);
  }
  PrintLongWalkGoals(reporter);
  LocalSummary(reporter);
  benchmark::Shutdown();
  delete pgFixture;  // stops a server started for the run
  return 0;
}
