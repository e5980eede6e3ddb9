// vekdb's load, dump and copy on a file of 3,000,000 records beside an empty one, in the
// folders and on a database server: the time of each command and its peak memory (the child's
// maximum resident set). Ends with the large/empty ratios.
// Goals: a load of 1,000 records into the large file within 1.2x of the load into the empty one
// plus what writing those records costs more in the large file (the same inserts made directly,
// SQLite's or one COPY, into each file); every command's peak memory on the large file within
// 1.5x of the empty one's.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/recordmanager/PgConnection.h"
#include "platform/recordmanager/PgStore.h"
#include "platform/recordmanager/RecordManager.h"

extern char** environ;

namespace {

using namespace vek::rm;

constexpr int kLarge = 3000000;
constexpr int kLoaded = 1000;
constexpr int kRecordLength = 100;
constexpr int kKeyLength = 10;

[[noreturn]] void Die(const QString& why) {
  std::fprintf(stderr, "%s\n", qPrintable(why));
  std::abort();
}

// The file's records have even numbers, the load's odd ones spread over the whole file.
QByteArray RecordOf(int n) {
  QByteArray r = "K" + QByteArray::number(n).rightJustified(kKeyLength - 1, '0') + " record";
  return r.leftJustified(kRecordLength, '.');
}

RecordSource Numbered(int count) {
  return [count, i = 0](QByteArray* record, QString*) mutable {
    if (i == count) return Next::kEnd;
    *record = RecordOf(2 * i++);
    return Next::kRecord;
  };
}

QString Name(int records) { return records ? "D:\\VEKDATA\\SYS\\LARGE.BTR" : "D:\\VEKDATA\\SYS\\EMPTY.BTR"; }

// Two workstation roots (the second has no files: copies to the folder go there), the same
// two files in the first root's folder and in the database's schema, a second schema without
// tables (copies to the database go there), and the load's input.
struct Fixture {
  QTemporaryDir root;
  QTemporaryDir emptyRoot;
  QString ownServer;
  std::string server;
  std::string conninfo;      // the schema of the files
  std::string copyConninfo;  // the schema copies go to
  std::string copySchema;
  QString input;

  Fixture() {
    server = qEnvironmentVariable("VEK_BENCH_DATABASE").toStdString();
    if (server.empty()) {
      ownServer = "/tmp/vek-vekdb-bench-" + QString::number(QCoreApplication::applicationPid());
      QProcess p;
      p.start(TEST_DATABASE, {"start", ownServer});
      p.waitForFinished(120000);
      server = p.readAllStandardOutput().trimmed().toStdString();
      if (p.exitCode() != 0 || server.empty()) Die("cannot start a database server");
    }
    const std::string schema = "vekdb_bench_" + std::to_string(QCoreApplication::applicationPid());
    copySchema = schema + "_copy";
    conninfo = server + " options='-c search_path=" + schema + "'";
    copyConninfo = server + " options='-c search_path=" + copySchema + "'";
    Sql("CREATE SCHEMA " + schema + "; CREATE SCHEMA " + copySchema);
    for (const QTemporaryDir* r : {&root, &emptyRoot}) QDir(r->path()).mkpath("D/VEKDATA/SYS");
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    const FileInfo info{kRecordLength, kKeyLength, 4096, 0};
    QString error;
    for (int records : {0, kLarge}) {
      if (!CreateDataFile(Name(records), info, Numbered(records), &error, Where::kFolder) ||
          !PgCreateDataFile(conninfo, Name(records), kRecordLength, kKeyLength, 4096, &error, Numbered(records),
                            false))
        Die(error);
    }
    input = root.path() + "/input.txt";
    QFile f(input);
    if (!f.open(QIODevice::WriteOnly)) Die(input + ": cannot be written");
    for (int i = 0; i < kLoaded; ++i) f.write(RecordOf(2 * (i * (kLarge / kLoaded)) + 1) + "\n");
  }
  ~Fixture() {
    if (!ownServer.isEmpty()) QProcess::execute(TEST_DATABASE, {"stop", ownServer});
  }
  void Sql(const std::string& sql) const {
    std::unique_ptr<PgConnection> db;
    std::string why;
    if (PgConnection::Connect(server, std::chrono::seconds(60), &db, &why) != 0) Die(QString::fromStdString(why));
    if (db->Command(sql) != 0) Die(QString::fromStdString(db->lastError()));
  }
};

Fixture* fixture = nullptr;
Fixture& Data() {
  if (!fixture) fixture = new Fixture;
  return *fixture;
}

struct Run {
  double seconds = 0;
  double peakMb = 0;
};

// Runs vekdb with its output to /dev/null, in the folders (database empty) or on a database.
Run Vekdb(const std::vector<std::string>& args, const std::string& database, const QString& root) {
  setenv("VEK_ROOT", root.toLocal8Bit().constData(), 1);
  if (database.empty()) unsetenv("VEK_DATABASE");
  else setenv("VEK_DATABASE", database.c_str(), 1);
  std::vector<std::string> all{VEKDB};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, VEKDB, &actions, nullptr, argv.data(), environ) != 0) Die("cannot start vekdb");
  posix_spawn_file_actions_destroy(&actions);
  // The child's own high-water mark, read while it runs: the rusage of a child started so
  // counts the parent's memory, which it shares until it runs vekdb.
  int status = 0;
  double peakKb = 0;
  const QString statusFile = "/proc/" + QString::number(pid) + "/status";
  while (waitpid(pid, &status, WNOHANG) == 0) {
    QFile f(statusFile);
    if (f.open(QIODevice::ReadOnly)) {
      for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) peakKb = std::max(peakKb, line.mid(6).trimmed().split(' ')[0].toDouble());
      }
    }
    usleep(1000);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Die(QString("vekdb %1 failed").arg(QString::fromStdString(args[0])));
  return {seconds, peakKb / 1024.0};
}

std::map<std::string, Run> runs;  // by benchmark name, the last run

void Report(benchmark::State& state, const char* what, const Run& r) {
  state.SetIterationTime(r.seconds);
  state.counters["peak_MB"] = r.peakMb;
  runs[std::string(what) + "/" + std::to_string(state.range(0))] = r;
}

// The records the load added go again, outside the timing.
void Unload(bool server, int records) {
  std::string keys;
  for (int i = 0; i < kLoaded; ++i) {
    const QByteArray key = RecordOf(2 * (i * (kLarge / kLoaded)) + 1).left(kKeyLength).toHex();
    keys += (keys.empty() ? "" : ",") + (server ? "'\\x" + key.toStdString() + "'::bytea" : "x'" + key.toStdString() + "'");
  }
  if (server) {
    Fixture& d = Data();
    std::unique_ptr<PgConnection> db;
    std::string why;
    PgTable table;
    if (PgConnection::Connect(d.conninfo, std::chrono::seconds(60), &db, &why) != 0 ||
        LookUpTable(*db, CatalogueName(Name(records)), &table) != 0 ||
        db->Command("DELETE FROM " + table.quoted + " WHERE k IN (" + keys + ")") != 0)
      Die("cannot remove the loaded records");
    return;
  }
  const QString host = Data().root.path() + "/D/VEKDATA/SYS/" + (records ? "LARGE.BTR" : "EMPTY.BTR");
  sqlite3* db = nullptr;
  const std::string sql = "DELETE FROM records WHERE k IN (" + keys + ")";
  const bool done = sqlite3_open(host.toLocal8Bit().constData(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  if (!done) Die("cannot remove the loaded records");
}

void Load(benchmark::State& state, bool server) {
  const int records = int(state.range(0));
  Fixture& d = Data();
  for (auto _ : state) {
    Report(state, server ? "ServerLoad" : "FolderLoad", Vekdb({"load", Name(records).toStdString(), d.input.toStdString()}, server ? d.conninfo : "",
                        d.root.path()));
    state.PauseTiming();
    Unload(server, records);
    state.ResumeTiming();
  }
}

void Dump(benchmark::State& state, bool server) {
  const int records = int(state.range(0));
  Fixture& d = Data();
  for (auto _ : state)
    Report(state, server ? "ServerDump" : "FolderDump", Vekdb({"dump", Name(records).toStdString()}, server ? d.conninfo : "", d.root.path()));
}

// To the database: from the first root's folder into the schema without tables. To the
// folder: from the files' schema into the root without files. The copy goes again afterwards.
void Copy(benchmark::State& state, bool toDatabase) {
  const int records = int(state.range(0));
  Fixture& d = Data();
  for (auto _ : state) {
    Report(state, toDatabase ? "CopyToDatabase" : "CopyToFolder", Vekdb({"copy", Name(records).toStdString(), "--to", toDatabase ? "database" : "folder"},
                        toDatabase ? d.copyConninfo : d.conninfo, toDatabase ? d.root.path() : d.emptyRoot.path()));
    state.PauseTiming();
    if (toDatabase) {
      d.Sql("DROP SCHEMA " + d.copySchema + " CASCADE; CREATE SCHEMA " + d.copySchema);
    } else {
      QFile::remove(d.emptyRoot.path() + "/D/VEKDATA/SYS/" + (records ? "LARGE.BTR" : "EMPTY.BTR"));
    }
    state.ResumeTiming();
  }
}

// The load's records written directly, in one transaction: what they cost in each file.
void RawLoad(benchmark::State& state, bool server) {
  const int records = int(state.range(0));
  Fixture& d = Data();
  std::vector<QByteArray> loaded;
  for (int i = 0; i < kLoaded; ++i) loaded.push_back(RecordOf(2 * (i * (kLarge / kLoaded)) + 1));
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    if (server) {
      std::unique_ptr<PgConnection> db;
      std::string why;
      PgTable table;
      std::string rows;
      for (const QByteArray& r : loaded)
        rows += "\\\\x" + r.left(kKeyLength).toHex().toStdString() + "\t\\\\x" +
                r.mid(kKeyLength).toHex().toStdString() + "\t1\n";
      if (PgConnection::Connect(d.conninfo, std::chrono::seconds(60), &db, &why) != 0 ||
          LookUpTable(*db, CatalogueName(Name(records)), &table) != 0 || db->Command("BEGIN") != 0 ||
          db->CopyIn("COPY " + table.quoted + " (k, rest, stamp) FROM STDIN", rows, nullptr) != 0 ||
          db->Command("COMMIT") != 0)
        Die("cannot write the records directly");
    } else {
      const QString host = d.root.path() + "/D/VEKDATA/SYS/" + (records ? "LARGE.BTR" : "EMPTY.BTR");
      sqlite3* db = nullptr;
      sqlite3_stmt* insert = nullptr;
      bool done = sqlite3_open(host.toLocal8Bit().constData(), &db) == SQLITE_OK &&
                  sqlite3_exec(db, "PRAGMA synchronous=FULL; BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                  sqlite3_prepare_v2(db, "INSERT INTO records(k, rest, stamp) VALUES(?1, ?2, 1)", -1, &insert,
                                     nullptr) == SQLITE_OK;
      for (const QByteArray& r : loaded) {
        if (!done) break;
        sqlite3_bind_blob(insert, 1, r.constData(), kKeyLength, SQLITE_STATIC);
        sqlite3_bind_blob(insert, 2, r.constData() + kKeyLength, kRecordLength - kKeyLength, SQLITE_STATIC);
        done = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
      }
      sqlite3_finalize(insert);
      done = done && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
      sqlite3_close(db);  // checkpoints, as vekdb's close does
      if (!done) Die("cannot write the records directly");
    }
    const Run r{std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 0};
    state.SetIterationTime(r.seconds);
    runs[std::string(server ? "RawServerLoad/" : "RawFolderLoad/") + std::to_string(records)] = r;
    state.PauseTiming();
    Unload(server, records);
    state.ResumeTiming();
  }
}

void RawFolderLoad(benchmark::State& s) { RawLoad(s, false); }
void RawServerLoad(benchmark::State& s) { RawLoad(s, true); }
void FolderLoad(benchmark::State& s) { Load(s, false); }
void ServerLoad(benchmark::State& s) { Load(s, true); }
void FolderDump(benchmark::State& s) { Dump(s, false); }
void ServerDump(benchmark::State& s) { Dump(s, true); }
void CopyToDatabase(benchmark::State& s) { Copy(s, true); }
void CopyToFolder(benchmark::State& s) { Copy(s, false); }

#define VEKDB_BENCH(f) BENCHMARK(f)->Arg(0)->Arg(kLarge)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)
VEKDB_BENCH(RawFolderLoad);
VEKDB_BENCH(RawServerLoad);
VEKDB_BENCH(FolderLoad);
VEKDB_BENCH(ServerLoad);
VEKDB_BENCH(FolderDump);
VEKDB_BENCH(ServerDump);
VEKDB_BENCH(CopyToDatabase);
VEKDB_BENCH(CopyToFolder);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Data();  // build the files before any timing
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\n%-16s %12s %12s %7s %12s %12s %7s\n", "3,000,000/empty", "time", "empty", "ratio", "peak MB",
              "empty", "ratio");
  for (const char* what : {"FolderLoad", "ServerLoad", "FolderDump", "ServerDump", "CopyToDatabase", "CopyToFolder"}) {
    const auto large = runs.find(std::string(what) + "/" + std::to_string(kLarge));
    const auto empty = runs.find(std::string(what) + "/0");
    if (large == runs.end() || empty == runs.end()) continue;  // filtered out
    const bool load = std::string(what).ends_with("Load");
    const double time = large->second.seconds / empty->second.seconds;
    const double memory = large->second.peakMb / empty->second.peakMb;
    std::printf("%-16s %10.3f s %10.3f s %7.2f %9.1f MB %9.1f MB %7.2f%s\n", what, large->second.seconds,
                empty->second.seconds, time, large->second.peakMb, empty->second.peakMb, memory,
                memory <= 1.5 ? " met" : " MISSED");
    if (!load) continue;
    const auto rawLarge = runs.find("Raw" + std::string(what) + "/" + std::to_string(kLarge));
    const auto rawEmpty = runs.find("Raw" + std::string(what) + "/0");
    if (rawLarge == runs.end() || rawEmpty == runs.end()) continue;
    const double allowed = empty->second.seconds + rawLarge->second.seconds - rawEmpty->second.seconds;
    std::printf("%-16s %10.3f s beside the empty load plus the records' own extra %.3f s: %.2f (goal 1.2x) %s\n",
                "", large->second.seconds, rawLarge->second.seconds - rawEmpty->second.seconds,
                large->second.seconds / allowed, large->second.seconds <= 1.2 * allowed ? "met" : "MISSED");
  }
  benchmark::Shutdown();
  delete fixture;  // stops a server started for the run
  return 0;
}
