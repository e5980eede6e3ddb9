// The record manager beside SQLite used directly for the same work: prepared statements on
// the same kind of table (BLOB key, WITHOUT ROWID), WAL with synchronous=FULL, one durable
// commit per write. Ends with the engine/raw ratio of each pair.
// Goals: reads within 1.5x of raw SQLite, writes within 1.2x of a raw durable commit.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/recordmanager/BTRCALL.h"
#include "platform/recordmanager/RecordManager.h"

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

  Engine() {
    std::memset(block, ' ', sizeof block);
    std::memset(key, ' ', sizeof key);
    std::memcpy(key, Data().enginePath.data(), Data().enginePath.size());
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
  std::map<std::string, std::vector<double>> nanos;
  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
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
  };
  std::printf("\n%-22s %14s %14s %8s %6s\n", "engine / raw", "engine", "raw", "ratio", "goal");
  for (const Pair& p : pairs) {
    const double engine = reporter.Median(p.engine);
    const double raw = reporter.Median(p.raw);
    if (engine == 0 || raw == 0) continue;  // filtered out
    const double ratio = engine / raw;
    std::printf("%-22s %11.0f ns %11.0f ns %8.2f %5.1fx %s\n", p.what, engine, raw, ratio, p.goal,
                ratio <= p.goal ? "met" : "MISSED");
  }
  benchmark::Shutdown();
  return 0;
}
