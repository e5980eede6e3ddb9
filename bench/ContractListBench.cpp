// The contract selection's start over 2,000 current contracts: from the hand-over file to the
// filled list, every listed head read again with its lock, normalised and written back, each
// with its customer read. Goal: under 1 s.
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
#include "programs/VEK00200/MASTER.h"
#include "records/QEM/QEM_KTHD.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace {

using namespace vek;

constexpr int kContracts = 2000;

QString ContractText(int i) {
  QString r(kContractHeadRecordLength, QChar(' '));
  // The keys run from 001K100001 to 001K102000. The company is written out here while HandOver
  // uses kDemoCompany; the two have to name the same company for these contracts to belong to the
  // run.
  Put(r, 1, 10, QString("001K%1").arg(100000 + i, 6, 10, QChar('0')));
  Put(r, 15, 20, "SE100000101");
  Put(r, 35, 8, "20220901");
  Put(r, 43, 15, "Bygge");
  Put(r, 600, 8, "20991231");
  Put(r, 910, 1, "N");
  Put(r, 928, 1, i % 3 ? "N" : "J");
  return r;
}

struct Workstation {
  QTemporaryDir root;
  Workstation() {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    // Deleted when the constructor returns, while root stays as long as the object.
    QTemporaryDir noPrograms;
    QString error;
    if (!demo::BuildDemoWorkstation(noPrograms.path(), &error)) Fail(error);
    QList<QByteArray> heads;
    // The numbers rise with i, so the heads are already in key order.
    for (int i = 1; i <= kContracts; ++i) heads << ToCp1252(ContractText(i));
    const QString path = "D:\\VEKDATA\\QEM\\QEM-KTHD.BTR";
    if (!demo::Recreate(path, kContractHeadRecordLength, kContractHeadKeyLength, heads, &error)) Fail(error);
  }
  static void Fail(const QString& error) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    std::abort();
  }
  // The hand-over file the menu's button 2 writes.
  static void HandOver() {
    // Acts as the calling program: it fills the link area and writes it, then resets the frame, so
    // that VEK00200 starts from the file and not from values left in memory.
    ResetFrameState();
    AUTOLOAD_SetProgramName("VEK00000");
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = "VEK00000";
    r.programToStart = "VEK00200";
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    r.returnCode = "U";
    short status = 1;
    LINKAREA_Write(status);
    ResetFrameState();
    AUTOLOAD_SetProgramName("VEK00200");
  }
};

void BM_StartToFilledList(benchmark::State& state) {
  // The data is ready before Trips is made, so the round trips of building it are not counted.
  bench::Shared<Workstation>();
  bench::Trips trips(state);
  for (auto _ : state) {
    // The hand-over, the making of the form and its destruction lie inside the loop and so in the
    // measured time.
    Workstation::HandOver();
    auto form = std::make_unique<VEK00200::MASTER>();
    Frame().master = form.get();
    form->Form_Load();
    // A short list would look fast, so it fails the run; more than kContracts is accepted.
    if (form->ContractCount() < kContracts) state.SkipWithError("contracts missing");
    Frame().master = nullptr;
    form.reset();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const vek::bench::FormBenchmark benchmarks[] = {{"BM_StartToFilledList", BM_StartToFilledList, 3}};
  return vek::bench::RunFormBenchmarks(argc, argv, benchmarks);
}
