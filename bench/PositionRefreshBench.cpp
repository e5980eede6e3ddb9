// The first contract-position step's list refresh of a contract with 999 positions: the head
// read with its lock, the contract's price records deleted and given again position by
// position, the list filled and the head's count written. Goal: under 0.5 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench/FormBench.h"
#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/RecordManager.h"
#include "programs/VEK00205/MASTER.h"
#include "records/QEM/QEM_KTPD.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace {

using namespace vek;

constexpr int kPositions = 999;

// Nine prices over the positions (all a product can have): most find their price record.
QString PositionText(int i) {
  QString r(kContractPositionRecordLength, QChar(' '));
  Put(r, 1, 13, QString("001K004701%1").arg(i, 3, 10, QChar('0')));
  Put(r, 14, 20, "F020002200100PAN1218");
  Put(r, 214, 3, "3M3");
  Put(r, 240, 10, QString("%1.00").arg(100 + i % 9, 7));
  return r;
}

struct Workstation {
  QTemporaryDir root;
  Workstation() {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QTemporaryDir noPrograms;
    QString error;
    if (!demo::BuildDemoWorkstation(noPrograms.path(), &error)) Fail(error);
    QList<QByteArray> positions;
    for (int i = 1; i <= kPositions; ++i) positions << ToCp1252(PositionText(i));
    const QString path = "D:\\VEKDATA\\QEM\\QEM-KTPD.BTR";
    if (!demo::Recreate(path, kContractPositionRecordLength, kContractPositionKeyLength, positions, &error))
      Fail(error);
  }
  static void Fail(const QString& error) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    std::abort();
  }
};

void BM_RefreshOf999Positions(benchmark::State& state) {
  bench::Shared<Workstation>();
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00201");
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00205";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit("004701", 60);
  short status = 1;
  LINKAREA_Write(status);
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00205");
  auto form = std::make_unique<VEK00205::MASTER>();
  Frame().master = form.get();
  form->Form_Load();
  bench::Trips trips(state);
  for (auto _ : state) {
    short count = 0;
    form->VEK00205_AllocatePositionNumber(count);
    if (count != kPositions) state.SkipWithError("positions missing");
  }
  Frame().master = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const vek::bench::FormBenchmark benchmarks[] = {{"BM_RefreshOf999Positions", BM_RefreshOf999Positions, 3, 2}};
  return vek::bench::RunFormBenchmarks(argc, argv, benchmarks);
}
