// The package stock query over 10,000 packages in store M: the grid's part of the listing
// (laying out the grid, then adding, filling and shading 10,000 rows from a package in
// memory) and the whole listing from the start (reads, preparation, lookups, sort-index
// reads and the grid), timed apart. Goal: the grid's part under 0.5 s. The whole listing
// also reports the longest time the window went without handling its events.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "bench/FormBench.h"
#include "bench/PackageStock.h"
#include "bench/StockGrid.h"
#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/RecordManager.h"
#include "programs/VEK000PL/GRIDINIT.h"
#include "programs/VEK000PL/MASTER.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_PSML.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace {

using namespace vek;

constexpr int kPackages = 10000;

// A demo workstation whose store M holds 10,000 packages in stock, each with its sort-index
// entry (the inserts of a first run are the engine's durable writes, timed elsewhere).
struct Workstation {
  QTemporaryDir root;
  Workstation() {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QTemporaryDir noPrograms;
    QString error;
    if (!demo::BuildDemoWorkstation(noPrograms.path(), &error)) Fail(error);
    if (!bench::FillStoreM(kPackages, &error)) Fail(error);
  }
  static void Fail(const QString& error) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    std::abort();
  }
  // The hand-over file of the package change program's [Fråga] for store M.
  static void HandOver() {
    ResetFrameState();
    AUTOLOAD_SetProgramName("VEK000VP");
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = "VEK000VP";
    r.programToStart = "VEK000PL";
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    r.parameterKind = "M";
    short status = 1;
    LINKAREA_Write(status);
    ResetFrameState();
    AUTOLOAD_SetProgramName("VEK000PL");
  }
};

Workstation& TheWorkstation() { return bench::Shared<Workstation>(); }

std::unique_ptr<VEK000PL::MASTER> StartQuery() {
  Workstation::HandOver();
  auto form = std::make_unique<VEK000PL::MASTER>();
  Frame().master = form.get();
  form->Form_Load();
  return form;
}

void BM_GridPartOfListing(benchmark::State& state) {
  TheWorkstation();
  // A query started on an empty store M: the grid laid out, the store code known.
  QString error;
  if (!demo::Recreate("D:\\VEKDATA\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength, {}, &error))
    bench::Fail(error);
  auto form = StartQuery();
  std::vector<QString> records;
  for (int i = 1; i <= kPackages; ++i) records.push_back(bench::StockPackageText(i));
  for (auto _ : state) {
    if (bench::FillStockGrid(*form, records) != kPackages) state.SkipWithError("rows missing");
  }
  Frame().master = nullptr;
  form.reset();
  // The packages back for the whole listing.
  QList<QByteArray> packages;
  for (int i = 1; i <= kPackages; ++i) packages << ToCp1252(bench::StockPackageText(i));
  rm::LoadRecords("D:\\VEKDATA\\WUT\\WUT-PSML.BTR", packages, &error);
}

void BM_WholeListing(benchmark::State& state) {
  TheWorkstation();
  double longestGap = 0;
  bench::Trips trips(state);
  for (auto _ : state) {
    QElapsedTimer sinceLast;
    sinceLast.start();
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
      longestGap = std::max(longestGap, double(sinceLast.elapsed()));
      sinceLast.restart();
    });
    tick.start();
    auto form = StartQuery();
    tick.stop();
    if (form->RowCounter() != kPackages) state.SkipWithError("rows missing");
    Frame().master = nullptr;
    form.reset();
  }
  state.counters["longest_ms_without_events"] = longestGap;
}

}  // namespace

int main(int argc, char** argv) {
  const vek::bench::FormBenchmark benchmarks[] = {{"BM_GridPartOfListing", BM_GridPartOfListing, 3},
                                                  {"BM_WholeListing", BM_WholeListing, 3}};
  return vek::bench::RunFormBenchmarks(argc, argv, benchmarks);
}
