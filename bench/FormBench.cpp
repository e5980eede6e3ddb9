/*
 * Runs form benchmarks without a screen in three storage setups: local SQLite, a private database
 * server on loopback, and the same server behind a delaying proxy. Given a list, RunFormBenchmarks
 * registers each benchmark once per setup, and each run first enters its setup, which renews the
 * current place and puts the engine on that storage. Server, place and installed storage are
 * shared by the whole process. Trips reads the proxy's counter around a benchmark, and the
 * reporter gathers times and trips for a closing table. The engine has to leave the server before
 * the server is stopped.
 */
#include "bench/FormBench.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <chrono>
#include <vector>

#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/PgConnection.h"
#include "platform/recordmanager/ServerModule.h"
#include "platform/recordmanager/SqliteBackend.h"
#include "tests/support/FaultProxy.h"

namespace vek::bench {
namespace {

// The enum values also index Row::seconds, so a further setup needs a longer array and a new
// column.
constexpr Setup kSetups[] = {Setup::kLocal, Setup::kLoopback, Setup::kDistant};
// The setup name 1ms and the table heading 1 ms are written out separately and have to follow a
// change here.
constexpr auto kRoundTrip = std::chrono::microseconds(1000);

// A free TCP port on loopback for the server to listen on.
int FreePort() {
  // The port stays 0 in the address, so bind lets the system pick one. getsockname reads it back,
  // and the socket is closed to free the port for the server.
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(s);
  return ntohs(address.sin_port);
}

// The private server of the run (durable commits, as a server is set up by default) and the
// proxy in front of it, made when a server setup first runs and ended with the run.
struct Server {
  QString folder;
  int port = 0;
  std::unique_ptr<test::FaultProxy> proxy;
  int schemas = 0;

  Server() {
    // The process id keeps benches that run at the same time in separate folders.
    folder = "/tmp/vek-formbench-" + QString::number(QCoreApplication::applicationPid());
    port = FreePort();
    QProcess p;
    p.start(TEST_DATABASE, {"start", folder, QString::number(port)});
    p.waitForFinished(120000);
    if (p.exitCode() != 0) Fail("cannot start a database server: " + QString::fromLocal8Bit(p.readAllStandardError()));
    proxy = std::make_unique<test::FaultProxy>(port);
    proxy->Delay(kRoundTrip);
  }
  ~Server() {
    // The proxy goes first, while the server behind it is still up.
    proxy.reset();
    QProcess::execute(TEST_DATABASE, {"stop", folder});
  }
  // A new schema, reached directly or through the proxy.
  std::string NewSchema(bool delayed) {
    // The schema is created over the direct port even for the delayed setup, so this adds nothing
    // to the proxy's count. The search_path in the returned text sends unqualified table names to
    // the new schema, bench_1 for the first.
    const std::string direct = "host=127.0.0.1 port=" + std::to_string(port) + " dbname=postgres user=vek";
    std::unique_ptr<rm::PgConnection> db;
    std::string why;
    if (rm::PgConnection::Connect(direct, std::chrono::seconds(30), &db, &why) != 0) Fail(QString::fromStdString(why));
    const std::string schema = "bench_" + std::to_string(++schemas);
    if (db->Command("CREATE SCHEMA " + schema) != 0) Fail(QString::fromStdString(db->lastError()));
    const int at = delayed ? proxy->port() : port;
    return "host=127.0.0.1 port=" + std::to_string(at) + " dbname=postgres user=vek options='-c search_path=" +
           schema + "'";
  }
};

std::unique_ptr<Server>& TheServer() {
  static std::unique_ptr<Server> server;
  return server;
}

// The dash is neither empty, which means SQLite, nor a connection text, so the first Install is
// not skipped.
std::string installed = "-";  // the storage the engine is on now

void Install(const std::string& conninfo) {
  if (conninfo == installed) return;
  installed = conninfo;
  if (conninfo.empty()) {
    qunsetenv("VEK_DATABASE");
    rm::UseBackend(std::make_unique<rm::SqliteBackend>());
    return;
  }
  qputenv("VEK_DATABASE", QByteArray::fromStdString(conninfo));
  QString why;
  const rm::ServerModuleEntries* server = rm::ServerModule(&why);
  if (!server) Fail(why);
  rm::UseBackend(server->makeBackend(conninfo));
}

// A new place in setup, for the next benchmark.
void Enter(Setup setup) {
  Place& place = CurrentPlace();
  place.setup = setup;
  place.root.clear();
  if (setup == Setup::kLocal) {
    place.conninfo.clear();
  } else {
    if (!TheServer()) TheServer() = std::make_unique<Server>();
    place.conninfo = TheServer()->NewSchema(setup == Setup::kDistant);
  }
  Install(place.conninfo);
}


// The console's lines, then the table of the three setups.
class SetupTable : public benchmark::ConsoleReporter {
 public:
  SetupTable() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregates and failed runs fill no cell; a cell left at -1 prints as a dash.
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string name = run.benchmark_name();
      // BM_Printing/local/iterations:3 gives the row BM_Printing. The setup is searched for inside
      // the name because more text can follow it.
      const std::string action = name.substr(0, name.find('/'));
      for (Setup setup : kSetups) {
        if (name.find(std::string("/") + SetupName(setup)) == std::string::npos) continue;
        if (!rows_.count(action)) order_.push_back(action);
        Row& row = rows_[action];
        // The adjusted time is per iteration in the run's own unit: 250 ms divided by 1000 gives
        // 0.25 s.
        row.seconds[int(setup)] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const auto trips = run.counters.find("trips");
        if (setup == Setup::kDistant && trips != run.counters.end()) row.trips = trips->second.value;
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (order_.empty()) return;
    std::printf("\n%-42s %12s %12s %12s %12s\n", "action", "local", "loopback", "1 ms", "round trips");
    for (const std::string& action : order_) {
      const Row& row = rows_[action];
      std::printf("%-42s", action.c_str());
      for (double s : row.seconds) {
        if (s < 0) std::printf(" %12s", "-");
        else if (s < 1) std::printf(" %9.1f ms", s * 1000);
        else std::printf(" %10.2f s", s);
      }
      if (row.trips < 0) std::printf(" %12s\n", "-");
      else std::printf(" %12.0f\n", row.trips);
    }
  }

 private:
  struct Row {
    double seconds[3] = {-1, -1, -1};
    double trips = -1;
  };
  std::map<std::string, Row> rows_;
  std::vector<std::string> order_;
};

}  // namespace

const char* SetupName(Setup setup) {
  switch (setup) {
    case Setup::kLocal:
      return "local";
    case Setup::kLoopback:
      return "loopback";
    case Setup::kDistant:
      return "1ms";
  }
  return "";
}

Place& CurrentPlace() {
  static Place place;
  return place;
}

void PutBack(const Place& place) {
  CurrentPlace() = place;
  qputenv("VEK_ROOT", place.root);
  Install(place.conninfo);
}

// Gives 0 as long as no server has been started, so Trips can also be used in the local setup.
long Trips::Count() { return TheServer() ? TheServer()->proxy->roundTrips() : 0; }

Trips::Trips(benchmark::State& state) : state_(state), start_(Trips::Count()) {}

Trips::~Trips() { Report(state_, Count() - start_); }

void Trips::Report(benchmark::State& state, long total) {
  if (CurrentPlace().setup != Setup::kDistant) return;
  // The library divides by the iterations: 6000 trips over three are reported as 2000.
  state.counters["trips"] = benchmark::Counter(double(total), benchmark::Counter::kAvgIterations);
}

namespace {

void Headless() {
  // Has to run before QApplication is made, which picks the platform then. A platform already set
  // is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

void Scripted() {
  dialogs::SetScripted(true);
  AUTOLOAD_SetEndHook([] {});
}

}  // namespace

int RunFormBenchmarks(int& argc, char** argv, benchmark::BenchmarkReporter* reporter) {
  Headless();
  QApplication app(argc, argv);
  Scripted();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(reporter);
  benchmark::Shutdown();
  return 0;
}

int RunFormBenchmarks(int& argc, char** argv, std::span<const FormBenchmark> benchmarks) {
  Headless();
  QApplication app(argc, argv);
  Scripted();
  benchmark::Initialize(&argc, argv);
  for (Setup setup : kSetups) {
    for (const FormBenchmark& b : benchmarks) {
      auto* registered = benchmark::RegisterBenchmark((std::string(b.name) + "/" + SetupName(setup)).c_str(),
                                                      [setup, run = b.run](benchmark::State& state) {
                                                        // Entered before the benchmark's timed loop, so
                                                        // making the schema is not in its time. The lambda
                                                        // holds copies of setup and run, as it is called
                                                        // only after these loops have ended.
                                                        Enter(setup);
                                                        run(state);
                                                      });
      registered->Unit(benchmark::kMillisecond)->Iterations(setup == Setup::kDistant ? b.distantIterations : b.iterations);
      if (b.manualTime) registered->UseManualTime();
    }
  }
  SetupTable table;
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  // Off the server before it goes.
  Install({});
  // Stopping the server runs a process, so it is done here while the application object exists and
  // not left to the static's destruction after main.
  TheServer().reset();
  return 0;
}

}  // namespace vek::bench
