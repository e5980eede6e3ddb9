// The load order of a specification with 2,000 packages over 10 delivery notes, on the PDF
// printer: the pre-scan (every package looked up in its store) and the print run from the
// first note to the finished PDF (some 50 pages), timed apart. Goal: each under 2 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench/FormBench.h"
#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PRINTSET.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/printer/Printer.h"
#include "platform/recordmanager/RecordManager.h"
#include "programs/VEK00403/MASTER.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/WUT/PackageStores.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace {

using vek::bench::Fail;

using namespace vek;

// Spread over the notes, this gives 2,000 / 10 = 200 packages on each delivery note.
constexpr int kPackages = 2000;
constexpr int kNotes = 10;
const QString kSpec = "009930";
const char* const kThickness[] = {" 22.0", " 25.0", " 32.0", " 45.0", " 50.0"};
const char* const kWidth[] = {"100.0", "125.0", "150.0", "175.0"};

// Cycles through the notes as two digits: 0 gives "01", 9 gives "10" and 10 gives "01" again.
QString Note(int i) { return QString("%1").arg(1 + i % kNotes, 2, 10, QChar('0')); }

struct Workstation {
  QTemporaryDir root;
  Workstation() {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QString error;
    if (!demo::BuildDemoWorkstation(root.path(), &error)) Fail(error);
    const QString c = demo::kDemoCompany;
    QString head(kDeliverySpecHeadLength, QChar(' '));
    Put(head, 1, 10, c + "S" + kSpec);
    Put(head, 20, 20, "SE100000101");
    QList<QByteArray> notes, packages, positions, index;
    for (int n = 0; n < kNotes; ++n) {
      QString note(kDeliveryNoteHeadLength, QChar(' '));
      // Put counts columns from 1. The 12 characters are the specification's 10-character key, as
      // in the head above, plus the two-digit note.
      Put(note, 1, 12, c + "S" + kSpec + Note(n));
      notes << ToCp1252(note);
    }
    for (int i = 0; i < kPackages; ++i) {
      // Runs from 930000 to 931999, so no two packages share a number.
      const QString number = QString("%1").arg(930000 + i, 6, 10, QChar('0'));
      const PackageStoreOps& ops = StoreOps(kStoreF);
      // The record is shared by all turns of the loop, so it is cleared before each package is
      // filled in.
      ops.clear();
      PackageRecord& p = ops.record();
      p.companyCode = c;
      p.packageNumber = number;
      p.packageSuffix = "    ";
      p.speciesCode = "F";
      p.qualityCode = "02";
      p.nominalThickness = p.actualThickness = kThickness[i % 5];
      // Thickness changes with each package and width with every fifth, giving 20 sizes: package 7
      // takes index 2 (" 32.0") and index 1 ("125.0").
      p.nominalWidth = p.actualWidth = kWidth[(i / 5) % 4];
      p.executionCode = "00100";
      p.moistureCode = "18";
      p.pieces = "000120";
      p.fixedLength = "4500";
      p.lengthCountBlock = QString(180, QChar('0'));
      ops.pack();
      // Copied out at once, because the position and index packs below go through the same buffer.
      packages << ToCp1252(RecordBuffer().left(kPackageRecordLength));
      QEM_LSPD_Clear();
      DeliverySpecPositionRecord& s = QemLspd();
      s.companyCode = c;
      s.recordKind = "S";
      s.specNumber = kSpec;
      s.noteNumber = Note(i);
      // Wraps to stay within two digits: package 980 gets 1 + 98 = "99" and package 990 starts
      // over at "01". A note's 200 packages therefore repeat position numbers, while their package
      // numbers still differ.
      s.positionNumber = QString::number(1 + (i / kNotes) % 99).rightJustified(2, '0');
      s.storeCode = "F";
      s.packageNumber = number;
      s.packageSuffix = "    ";
      s.species = "F";
      s.quality = "02";
      s.nominalThickness = s.actualThickness = p.actualThickness;
      s.nominalWidth = s.actualWidth = p.actualWidth;
      s.execution = "00100";
      s.moisture = "18";
      QEM_LSPD_Pack();
      positions << ToCp1252(RecordBuffer().left(kSpecPositionRecordLength));
      // Takes no position as an argument, so it must run while the position filled in above is
      // still the current one.
      QEM_LSPI_BuildFromPosition("      ", "      ");
      QEM_LSPI_Pack();
      index << ToCp1252(RecordBuffer().left(kSpecIndexRecordLength));
    }
    vek::bench::SortByKey(packages, kPackageKeyLength);
    // Successive packages go to different notes, so the positions were not collected in key order.
    vek::bench::SortByKey(positions, kSpecPositionKeyLength);
    vek::bench::SortByKey(index, kSpecIndexKeyLength);
    const vek::bench::DataLoad loads[] = {
        {"\\QEM\\QEM-LSHD.BTR", {ToCp1252(head)}}, {"\\QEM\\QEM-FSHD.BTR", notes},
        {"\\WUT\\WUT-PSFL.BTR", packages},       {"\\QEM\\QEM-LSPD.BTR", positions},
        {"\\QEM\\QEM-LSPI.BTR", index}};
    vek::bench::LoadDataFiles(loads);
  }
};

// Built on the first call and then shared by both benchmarks. Start calls it ahead of the timed
// loops, so building the files is not measured.
Workstation& TheWorkstation() {
  static Workstation ws;
  return ws;
}

// The customer-side load order started on notes 01 to 10, ready to print.
std::unique_ptr<VEK00403::MASTER> Start() {
  TheWorkstation();
  ResetFrameState();
  dialogs::Clear();
  AUTOLOAD_SetProgramName("VEK00403");
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00403";
  r.callingProgram = "VEK00401";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  // Gives "0099300110": specification 009930, first note 01, last note 10.
  r.parameter = Fit(kSpec + "0110", 60);
  short status = 0;
  LINKAREA_Write(status);
  auto form = std::make_unique<VEK00403::MASTER>(VEK00403::Side::Customer);
  // The frame gets a plain pointer while the caller owns the form, so each benchmark sets it back
  // to null before its form is destroyed.
  Frame().master = form.get();
  form->Form_Load();
  // Loading the form has already run one pre-scan, so a wrong count stops the run before anything
  // is timed.
  if (form->focusWidget() != form->CmdKlar || form->preScanCount != kPackages) Fail("not ready to print");
  return form;
}

void BM_PreScan(benchmark::State& state) {
  auto form = Start();
  for (auto _ : state) {
    short count = 0;
    form->VEK00404_PreScanDeliveryNotes(count);
    if (count != kPackages) state.SkipWithError("packages missing");
  }
  Frame().master = nullptr;
}

void BM_Print(benchmark::State& state) {
  auto form = Start();
  for (auto _ : state) {
    // Resetting and assigning the printer are repeated for each print run and count towards its
    // time.
    ThePrinter().Reset();
    short status = 1;
    PRINTSET_AssignPrinter(status);
    short count = 0;
    form->VEK00404_PrintLoadOrder(count);
    if (count != kPackages || form->status != 0) state.SkipWithError("print failed");
  }
  // A plain figure shown beside the time, not a rate.
  state.counters["lines"] = kPackages;
  Frame().master = nullptr;
}

// Three fixed iterations, so the library does not choose a count itself.
BENCHMARK(BM_PreScan)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Print)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return vek::bench::RunFormBenchmarks(argc, argv); }
