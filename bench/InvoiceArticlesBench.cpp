// The invoice article program on an invoice of 5,000 article lines and 5,000 invoiced packages
// (store F): the recalculation of the invoice head's totals over all lines, and the start's
// count of the invoice positions with their packages' volume, timed apart. Goal: each under 1 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench/FormBench.h"
#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "programs/VEK00603/MASTER.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace {

using vek::bench::Fail;

using namespace vek;

constexpr int kCount = 5000;
const QByteArray kInvoice = "000699";
const QString kData = "D:\\VEKDATA";

// The demo record of the given key, as a template for the bench invoice's records.
QByteArray Template(const char* tail, const QByteArray& keyStart) {
  QList<QByteArray> records;
  QString error;
  if (!rm::DumpRecords(kData + tail, &records, &error)) Fail(error);
  for (const QByteArray& r : records)
    if (r.startsWith(keyStart)) return r;
  Fail(QString(tail) + ": no demo record " + QString::fromLatin1(keyStart));
  return {};
}

void LoadAll(const char* tail, const QList<QByteArray>& records) {
  QString error;
  if (!rm::LoadRecords(kData + tail, records, &error)) Fail(error);
}

// The demo workstation with invoice 000699: demo invoice 000631's head and specification,
// 5,000 copies of its first article line and 5,000 positions with their packages.
struct Workstation {
  QTemporaryDir root;
  Workstation() {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QTemporaryDir noPrograms;
    QString error;
    if (!demo::BuildDemoWorkstation(noPrograms.path(), &error)) Fail(error);
    QByteArray head = Template("\\QEM\\QEM-FTHD.BTR", "001F000631");
    head.replace(4, 6, kInvoice);
    LoadAll("\\QEM\\QEM-FTHD.BTR", {head});

    const QByteArray line = Template("\\QEM\\QEM-FTAP.BTR", "001F000631  001000");
    const QByteArray position = Template("\\QEM\\QEM-FTPD.BTR", "001F000631");
    const QByteArray package = Template("\\WUT\\WUT-PSFL.BTR", "001063101");
    QList<QByteArray> lines, positions, packages;
    for (int i = 0; i < kCount; ++i) {
      QByteArray l = line;
      l.replace(4, 6, kInvoice);
      l.replace(12, 3, QByteArray::number(i / 10 + 1).rightJustified(3, '0'));
      l.replace(15, 3, QByteArray::number(i % 10).rightJustified(3, '0'));
      lines << l;
      const QByteArray number = QByteArray::number(700000 + i);
      QByteArray p = position;
      p.replace(4, 6, kInvoice);
      p.replace(20, 1, "F");
      p.replace(21, 6, number);
      positions << p;
      QByteArray k = package;
      k.replace(3, 6, number);
      packages << k;
    }
    LoadAll("\\QEM\\QEM-FTAP.BTR", lines);
    LoadAll("\\QEM\\QEM-FTPD.BTR", positions);
    LoadAll("\\WUT\\WUT-PSFL.BTR", packages);
  }
};

std::unique_ptr<VEK00603::MASTER> StartOnInvoice() {
  static Workstation ws;
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00603");
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r.callingProgram = "VEK00602";
  r.programToStart = "VEK00603";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit(QString::fromLatin1(kInvoice), 60);
  short status = 1;
  LINKAREA_Write(status);
  LinkArea() = LinkAreaRecord();
  auto form = std::make_unique<VEK00603::MASTER>(VEK00603::NamesOf("VEK00603"));
  Frame().master = form.get();
  form->Form_Load();
  // The head's three-digit line counter cannot hold 5,000 lines: its message is answered.
  if (form->LblFtnmr->text() != QString::fromLatin1(kInvoice)) Fail("the invoice was not started");
  return form;
}

void BM_RecalculateTotals(benchmark::State& state) {
  auto form = StartOnInvoice();
  for (auto _ : state) {
    short status = 1;
    form->VEK00603_RecalculateInvoiceTotals(status);
    if (status != 0) state.SkipWithError("recalculation failed");
  }
  Frame().master = nullptr;
}

void BM_SumPositionVolumes(benchmark::State& state) {
  auto form = StartOnInvoice();
  for (auto _ : state) {
    int count = 0;
    form->VEK00603_SumPositionVolumes(count);
    if (count != kCount) state.SkipWithError("positions missing");
  }
  Frame().master = nullptr;
}

BENCHMARK(BM_RecalculateTotals)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SumPositionVolumes)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return vek::bench::RunFormBenchmarks(argc, argv); }
