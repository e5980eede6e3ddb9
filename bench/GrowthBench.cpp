// The demo workstation beside the same workstation grown to ten years of records (20,000
// earlier specifications of 25 packages, printed, invoiced and posted: bench/growth), on the
// workstation's folders (/local), on a private database server over loopback (/loopback) and
// on that server behind the 1 ms delay proxy (/1ms):
// - the starts of the programs whose lists the growth reaches, each as a process of its own,
//   in pairs demo/decade, their peak memory and on the server the bytes each start received;
// - the engine on a file of 1,000 records beside one of 1,000,000: open and statistics, keyed
//   reads, a walk's time per record and the memory a walk of the whole file takes (a process
//   of its own);
// - the package stock grid filled with 30,000 packages beside 10,000.
// Ends with each ratio beside its goal: the starts of the three lists that read a whole grown
// file (the invoice selection, the invoice registration's pick list, the stock query's store F)
// within 1.2x, 1.2x and 1.5x of the demo's, each receiving at most 1 MB; every other start and
// every peak memory within 1.1x; open + statistics within 1.2x, keyed reads within 1.5x, a
// walk within 1 µs a record on the folders and 2 µs on the server, a walk's memory within
// 1.2x, the grid's 30,000 within 3.3 times its 10,000.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/FormBench.h"
#include "bench/PackageStock.h"
#include "bench/StockGrid.h"
#include "bench/growth/Decade.h"
#include "bench/start/HandOver.h"
#include "bench/start/Spawn.h"
#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "platform/CodePage.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/BTRCALL.h"
#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/RecordManager.h"
#include "programs/VEK000PL/GRIDINIT.h"
#include "programs/VEK000PL/MASTER.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_PSML.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

extern char** environ;

namespace {

using namespace vek;

// ---- The workstations -------------------------------------------------------------------

// The demo workstation with the start probes installed.
bool BuildWithProbes(QString* error) {
  QStringList installed;
  return demo::BuildDemoWorkstation(VEK_BENCH_PROBES, error) &&
         demo::InstallPrograms(VEK_BENCH_STOCKPROBE, &installed, error);
}

struct Demo {
  QTemporaryDir root;
  Demo() {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QString error;
    if (!BuildWithProbes(&error)) bench::Fail(error);
  }
};

struct Decade {
  QTemporaryDir root;
  bench::DecadeReport grown;
  Decade() {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QString error;
    if (!BuildWithProbes(&error) || !bench::GrowToDecade({}, &error, &grown)) bench::Fail(error);
  }
};

// Two files of the same layout, 1,000 and 1,000,000 records of 100 characters, key 10.
constexpr int kSmall = 1000;
constexpr int kLarge = 1000000;
constexpr int kRecordLength = 100;
constexpr int kKeyLength = 10;
const char* const kSmallFile = "D:\\VEKDATA\\GROWTH\\SMALL.BTR";
const char* const kLargeFile = "D:\\VEKDATA\\GROWTH\\LARGE.BTR";

std::string KeyOf(int i) {
  char key[16];
  std::snprintf(key, sizeof key, "K%09d", i * 2);
  return key;
}

struct CountedFiles {
  QTemporaryDir root;
  CountedFiles() {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QDir().mkpath(HostPath("D:\\VEKDATA\\GROWTH"));
    for (const auto& [path, count] : {std::pair{kSmallFile, kSmall}, std::pair{kLargeFile, kLarge}}) {
      QList<QByteArray> records;
      records.reserve(count);
      for (int i = 0; i < count; ++i) {
        QByteArray r = QByteArray::fromStdString(KeyOf(i) + " record " + std::to_string(i));
        r.append(QByteArray(kRecordLength - r.size(), ' '));
        records << r;
      }
      rm::FileInfo info;
      info.recordLength = kRecordLength;
      info.keyLength = kKeyLength;
      info.pageSize = 4096;
      QString error;
      if (!rm::RecreateDataFile(path, info, records, &error)) bench::Fail(error);
    }
  }
};

// ---- What the run measured, by setup ----------------------------------------------------

struct StartFigures {
  std::vector<double> demoMs, decadeMs, demoMiB, decadeMiB, demoBytes, decadeBytes;
};
struct Figures {
  std::map<std::string, StartFigures> starts;
  std::vector<std::string> startOrder;
  double openStatUs[2] = {}, readUs[2] = {}, walkUsPerRecord = 0, walkMiB[2] = {}, gridMs[2] = {};
  double demoSeconds = 0, decadeSeconds = 0;
  long long decadeRecords = 0;
};
std::map<bench::Setup, Figures>& Measured() {
  static std::map<bench::Setup, Figures> figures;
  return figures;
}
Figures& Here() { return Measured()[bench::CurrentPlace().setup]; }

// ---- Building, timed once ----------------------------------------------------------------

void BuildDemo(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    bench::Shared<Demo>();
    Here().demoSeconds = double(t.elapsed()) / 1000;
    state.SetIterationTime(Here().demoSeconds);
  }
}

void BuildDecade(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    const Decade& d = bench::Shared<Decade>();
    Here().decadeSeconds = double(t.elapsed()) / 1000;
    Here().decadeRecords = d.grown.records;
    state.SetIterationTime(Here().decadeSeconds);
  }
  state.counters["records"] = double(Here().decadeRecords);
}

void BuildFiles(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    bench::Shared<CountedFiles>();
    state.SetIterationTime(double(t.elapsed()) / 1000);
  }
}

// ---- Starts ------------------------------------------------------------------------------

struct StartCase {
  const char* program;
  const char* from;
  const char* parameter;
  const char* kind = "";
  double fixedMs = 0;  // a pause of its own start, not the data's
  double goal = 1.1;   // decade over demo
  bool readsWholeFile = false;  // its list reads a whole grown file: at most 1 MB received
};

// The invoicing, linking, print and stock programs whose lists the decade grows, and the menu,
// the new specification and the contract selection as controls.
const StartCase kStarts[] = {
    {"VEK00600", "VEK00000", "", "", 0, 1.2, true},
    {"VEK00601", "VEK00600", "000611", "", 0, 1.2, true},
    {"VEK00106", "VEK00105", "00035101"},
    // The printer count it shows for a second.
    {"VEK00401", "VEK00106", "00035101", "", 1000},
    {"VEK000PL", "VEK000VP", "", "F", 0, 1.5, true},
    {"VEK00000", "UPPSTART", ""},
    {"VEK00100", "VEK00000", ""},
    {"VEK00200", "VEK00000", ""},
};
constexpr double kMostReceived = 1e6;  // bytes a start of a whole-file list receives

// One start from its hand-over file: milliseconds until its start work was done, its peak
// memory and the bytes it received; false when it did not get ready.
bool StartOnce(const StartCase& c, double* ms, double* mib, double* bytes) {
  bench::WriteHandOver(c.program, c.from, c.parameter, "", c.kind);
  const std::string path = qEnvironmentVariable("VEK_ROOT").toStdString() + "/C/VEKPROG/VEK/" + c.program + ".EXE";
  bench::ProbeRun probe;
  if (!bench::SpawnProbe(path, &probe)) return false;
  *ms = double(probe.moments[4] - probe.startNs) / 1e6 - c.fixedMs;
  *mib = probe.peakMiB;
  *bytes = double(probe.receivedBytes);
  return true;
}

// Pairs, the order turning each time; one start on each first, as on a workstation in use.
void Start(benchmark::State& state, const StartCase& c) {
  StartFigures& f = Here().starts[c.program];
  if (f.demoMs.empty()) Here().startOrder.push_back(c.program);
  double ms = 0, mib = 0, bytes = 0;
  bench::Shared<Demo>();
  if (!StartOnce(c, &ms, &mib, &bytes)) return state.SkipWithError("the demo's start did not get ready");
  bench::Shared<Decade>();
  if (!StartOnce(c, &ms, &mib, &bytes)) return state.SkipWithError("the decade's start did not get ready");
  bool demoFirst = true;
  for (auto _ : state) {
    for (int k = 0; k < 2; ++k) {
      const bool demo = (k == 0) == demoFirst;
      if (demo) bench::Shared<Demo>();
      else bench::Shared<Decade>();
      if (!StartOnce(c, &ms, &mib, &bytes)) return state.SkipWithError("a start did not get ready");
      (demo ? f.demoMs : f.decadeMs).push_back(ms);
      (demo ? f.demoMiB : f.decadeMiB).push_back(mib);
      (demo ? f.demoBytes : f.decadeBytes).push_back(bytes);
      if (!demo) {
        state.SetIterationTime(ms / 1000);
        if (bench::CurrentPlace().setup != bench::Setup::kLocal) state.counters["received_MB"] = bytes / 1e6;
      }
    }
    demoFirst = !demoFirst;
  }
}

template <size_t i>
void StartCaseOf(benchmark::State& state) {
  Start(state, kStarts[i]);
}

// ---- The engine on 1,000 and 1,000,000 records ---------------------------------------------

struct Opened {
  char block[128] = {};
  char data[1024] = {};
  char key[255];
  short length = 0;
  explicit Opened(const char* path) {
    std::memset(key, ' ', sizeof key);
    std::memcpy(key, path, std::strlen(path));
    short none = 0;
    if (BTRCALL(rm::kOpen, block, nullptr, none, key, 255, 0) != 0) bench::Fail(QString(path) + ": cannot be opened");
  }
  ~Opened() {
    short none = 0;
    BTRCALL(rm::kClose, block, nullptr, none, key, 0, 0);
  }
  short Call(short op, const std::string& k) {
    std::memcpy(key, k.data(), k.size());
    length = sizeof data;
    return BTRCALL(op, block, data, length, key, kKeyLength, 0);
  }
};

double Micros(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - since).count();
}

// Open, statistics and close, as a program's start does for each of its files.
void OpenStat(benchmark::State& state, int which) {
  bench::Shared<CountedFiles>();
  const char* path = which ? kLargeFile : kSmallFile;
  const long expected = which ? kLarge : kSmall;
  double total = 0;
  for (auto _ : state) {
    const auto t = std::chrono::steady_clock::now();
    Opened f(path);
    f.length = sizeof f.data;
    if (BTRCALL(rm::kStat, f.block, f.data, f.length, f.key, 255, 0) != 0) return state.SkipWithError("stat");
    std::uint32_t records = 0;
    std::memcpy(&records, f.data + 6, 4);
    if (long(records) != expected) return state.SkipWithError("wrong record count");
    total += Micros(t);  // the close untimed
  }
  Here().openStatUs[which] = total / double(state.iterations());
}
void OpenStatSmall(benchmark::State& s) { OpenStat(s, 0); }
void OpenStatLarge(benchmark::State& s) { OpenStat(s, 1); }

// Keyed reads of records in a random order, 1,000 an iteration.
void KeyedRead(benchmark::State& state, int which) {
  bench::Shared<CountedFiles>();
  const int count = which ? kLarge : kSmall;
  Opened f(which ? kLargeFile : kSmallFile);
  std::mt19937 random(7);
  std::vector<std::string> keys;
  for (int i = 0; i < 1000; ++i) keys.push_back(KeyOf(int(random() % unsigned(count))));
  double total = 0;
  for (auto _ : state) {
    const auto t = std::chrono::steady_clock::now();
    for (const std::string& k : keys)
      if (f.Call(rm::kGetEqual, k) != 0) return state.SkipWithError("get equal");
    total += Micros(t);
  }
  Here().readUs[which] = total / double(state.iterations()) / double(keys.size());
}
void KeyedReadSmall(benchmark::State& s) { KeyedRead(s, 0); }
void KeyedReadLarge(benchmark::State& s) { KeyedRead(s, 1); }

// Walks the file from its first record to its last, each step from the key before; the records.
long Walk(Opened& f) {
  std::string k(kKeyLength, '\0');
  long n = 0;
  while (f.Call(rm::kGetGreater, k) == 0) {
    k.assign(f.key, kKeyLength);
    ++n;
  }
  return n;
}

void WalkLarge(benchmark::State& state) {
  bench::Shared<CountedFiles>();
  Opened f(kLargeFile);
  double total = 0;
  for (auto _ : state) {
    const auto t = std::chrono::steady_clock::now();
    if (Walk(f) != kLarge) return state.SkipWithError("the walk missed records");
    total += Micros(t);
  }
  Here().walkUsPerRecord = total / double(state.iterations()) / kLarge;
  state.SetItemsProcessed(state.iterations() * kLarge);
}

// A walk of the whole file in a process of its own (this program, told so): its peak memory,
// which it reads itself (Probe.h).
constexpr const char* kWalkArgument = "--walk-child";

int WalkChild(const char* path) {
  Opened f(path);
  const long n = Walk(f);
  std::printf("walked %ld %ld\n", n, bench::PeakKilobytes());
  std::fflush(stdout);
  rm::ActiveBackend().Reset();
  std::_Exit(0);
}

void WalkMemory(benchmark::State& state, int which) {
  bench::Shared<CountedFiles>();
  const std::string self = QCoreApplication::applicationFilePath().toStdString();
  double peak = 0;
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) return state.SkipWithError("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string path = which ? kLargeFile : kSmallFile;
    char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(kWalkArgument), path.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) return state.SkipWithError("the walk could not be started");
    char line[64] = {};
    const ssize_t got = read(out[0], line, sizeof line - 1);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long walked = 0, kilobytes = 0;
    if (got <= 0 || std::sscanf(line, "walked %ld %ld", &walked, &kilobytes) != 2 ||
        walked != (which ? kLarge : kSmall))
      return state.SkipWithError("the walk missed records");
    peak = std::max(peak, kilobytes / 1024.0);
  }
  Here().walkMiB[which] = peak;
  state.counters["peak_MiB"] = peak;
}
void WalkMemorySmall(benchmark::State& s) { WalkMemory(s, 0); }
void WalkMemoryLarge(benchmark::State& s) { WalkMemory(s, 1); }

// ---- The package stock grid -------------------------------------------------------------

// A demo workstation without programs whose store M the grid's query starts on, empty.
struct GridStation {
  QTemporaryDir root;
  GridStation() {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QTemporaryDir noPrograms;
    QString error;
    if (!demo::BuildDemoWorkstation(noPrograms.path(), &error) ||
        !demo::Recreate("D:\\VEKDATA\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength, {}, &error))
      bench::Fail(error);
  }
};

// Laying out the grid, then adding, filling and shading a row for each package in memory.
void Grid(benchmark::State& state, int which) {
  bench::Shared<GridStation>();
  const int packages = which ? 30000 : 10000;
  bench::WriteHandOver("VEK000PL", "VEK000VP", "", "", "M");
  AUTOLOAD_SetProgramName("VEK000PL");
  auto form = std::make_unique<VEK000PL::MASTER>();
  Frame().master = form.get();
  form->Form_Load();
  std::vector<QString> records;
  for (int i = 1; i <= packages; ++i) records.push_back(bench::StockPackageText(i));
  double total = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    const int rows = bench::FillStockGrid(*form, records);
    total += double(t.nsecsElapsed()) / 1e6;
    if (rows != packages) state.SkipWithError("rows missing");
  }
  Here().gridMs[which] = total / double(state.iterations());
  Frame().master = nullptr;
}
void GridSmall(benchmark::State& s) { Grid(s, 0); }
void GridLarge(benchmark::State& s) { Grid(s, 1); }

// ---- The table ---------------------------------------------------------------------------

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

const char* Verdict(double ratio, double goal) { return ratio <= goal ? "met" : "MISSED"; }

const StartCase& CaseOf(const std::string& program) {
  for (const StartCase& c : kStarts)
    if (program == c.program) return c;
  return kStarts[0];
}

void PrintFigures(bench::Setup setup, const Figures& f) {
  std::printf("\n%s: the demo built in %.1f s, grown to the decade in %.1f s (%lld records)\n",
              bench::SetupName(setup), f.demoSeconds, f.decadeSeconds, f.decadeRecords);
  const bool server = setup != bench::Setup::kLocal;
  if (!f.startOrder.empty()) {
    std::printf("starts until their start work is done (medians of the pairs), their peak memory (goal 1.1x)%s\n",
                server ? "\nand what a start received from the server (the most of its starts; goal for the lists"
                         " that read a whole file: 1 MB)" : "");
    std::printf("%-10s %-37s %-33s%s\n", "", "start until shown", "peak memory",
                server ? "received from the server" : "");
    std::printf("%-10s %9s %9s %6s %10s %9s %9s %6s %6s", "start", "demo", "decade", "ratio", "goal", "demo",
                "decade", "ratio", "goal");
    if (server) std::printf(" %9s %9s %6s", "demo", "decade", "goal");
    std::printf("\n");
    for (const std::string& program : f.startOrder) {
      const StartFigures& s = f.starts.at(program);
      if (s.demoMs.empty() || s.decadeMs.empty()) continue;
      const StartCase& c = CaseOf(program);
      const double demo = Median(s.demoMs), decade = Median(s.decadeMs);
      const double demoPeak = *std::max_element(s.demoMiB.begin(), s.demoMiB.end());
      const double decadePeak = *std::max_element(s.decadeMiB.begin(), s.decadeMiB.end());
      char goal[32];
      std::snprintf(goal, sizeof goal, "%.1fx %s", c.goal, Verdict(decade / demo, c.goal));
      std::printf("%-10s %6.1f ms %6.1f ms %5.2fx %10s %5.1f MiB %5.1f MiB %5.2fx %6s", program.c_str(), demo, decade,
                  decade / demo, goal, demoPeak, decadePeak, decadePeak / demoPeak,
                  Verdict(decadePeak / demoPeak, 1.1));
      if (server) {
        const double demoBytes = *std::max_element(s.demoBytes.begin(), s.demoBytes.end());
        const double decadeBytes = *std::max_element(s.decadeBytes.begin(), s.decadeBytes.end());
        std::printf(" %6.2f MB %6.2f MB %6s", demoBytes / 1e6, decadeBytes / 1e6,
                    c.readsWholeFile ? Verdict(decadeBytes / kMostReceived, 1) : "");
      }
      std::printf("\n");
    }
  }
  const auto pair = [](const char* what, const char* unit, const double (&v)[2], double goal) {
    if (v[0] <= 0 || v[1] <= 0) return;
    std::printf("%-34s %10.2f %-3s %10.2f %-3s %6.2fx  goal %.1fx %s\n", what, v[0], unit, v[1], unit, v[1] / v[0],
                goal, Verdict(v[1] / v[0], goal));
  };
  std::printf("%-34s %14s %14s\n", "1,000 beside 1,000,000 records", "1,000", "1,000,000");
  pair("open + statistics", "us", f.openStatUs, 1.2);
  pair("keyed read", "us", f.readUs, 1.5);
  pair("memory of a walk (peak)", "MiB", f.walkMiB, 1.2);
  if (f.walkUsPerRecord > 0) {
    const double goal = setup == bench::Setup::kLocal ? 1 : 2;
    std::printf("%-34s %10.2f us a record               goal %.0f us %s\n", "walk of 1,000,000", f.walkUsPerRecord,
                goal, f.walkUsPerRecord <= goal ? "met" : "MISSED");
  }
  if (f.gridMs[0] > 0 && f.gridMs[1] > 0)
    std::printf("%-34s %10.1f ms  %10.1f ms  %6.2fx  goal 3.3x %s\n", "package grid 10,000 / 30,000", f.gridMs[0],
                f.gridMs[1], f.gridMs[1] / f.gridMs[0], Verdict(f.gridMs[1] / f.gridMs[0], 3.3));
}

template <size_t... i>
std::vector<bench::FormBenchmark> Benchmarks(std::index_sequence<i...>) {
  std::vector<bench::FormBenchmark> list = {
      {"Build demo", BuildDemo, 1, 1, true},
      {"Build decade", BuildDecade, 1, 1, true},
      {"Build 1,000 and 1,000,000 records", BuildFiles, 1, 1, true},
  };
  // Three pairs at 1 ms, where a start costs its round trips.
  for (const bench::FormBenchmark& b : {bench::FormBenchmark{kStarts[i].program, StartCaseOf<i>, 5, 3, true}...})
    list.push_back(b);
  const bench::FormBenchmark engine[] = {
      {"Open+stat 1,000", OpenStatSmall, 200},      {"Open+stat 1,000,000", OpenStatLarge, 200},
      {"Keyed read 1,000", KeyedReadSmall, 20},     {"Keyed read 1,000,000", KeyedReadLarge, 20},
      {"Walk 1,000,000", WalkLarge, 2},             {"Walk memory 1,000", WalkMemorySmall, 1},
      {"Walk memory 1,000,000", WalkMemoryLarge, 1}, {"Grid 10,000", GridSmall, 3},
      {"Grid 30,000", GridLarge, 3},
  };
  list.insert(list.end(), std::begin(engine), std::end(engine));
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == kWalkArgument) return WalkChild(argv[2]);
  // A runtime folder of their own, so no program warns about a missing one.
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  const std::vector<bench::FormBenchmark> benchmarks = Benchmarks(std::make_index_sequence<std::size(kStarts)>());
  const int status = bench::RunFormBenchmarks(argc, argv, benchmarks);
  for (const auto& [setup, figures] : Measured()) PrintFigures(setup, figures);
  return status;
}
