// The customer-delivery print of a specification of 2,000 packages (36 pages with the demo's
// print code and texts) on the PDF printer: the printing alone (head, product headings,
// package lines, group totals and summary from data in memory, to the finished PDF), the
// write-backs alone (the run's locked reads and updates of positions and packages), and the
// whole run from [OK], timed apart.
// Goal: the printing well under 2 s. Ends with the pages printed beside the 36 it claims.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench/FormBench.h"
#include "documents/QEMUSFSH.h"
#include "documents/QEMUSFSP.h"
#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PRINTSET.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/printer/Printer.h"
#include "platform/recordmanager/RecordManager.h"
#include "programs/VEK00401/MASTER.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/YAF/YAF_KUND.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "shared/QEMKPLSN.h"
#include "shared/WUTATLFA.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace {

using vek::bench::Fail;

using namespace vek;

constexpr int kPackages = 2000;
// Compared in main with the pages of the last BM_Printing run. A change of layout, texts or
// package count needs a new number here.
constexpr int kClaimedPages = 36;

// Carries the page count from BM_Printing, which returns nothing itself, to main. It stays 0 when
// that benchmark is filtered out, and main then prints NOT as claimed.
int& PrintedPages() {
  static int pages = 0;
  return pages;
}
const QString kSpec = "009900";
const char* const kThickness[] = {" 22.0", " 25.0", " 32.0", " 45.0", " 50.0"};
const char* const kWidth[] = {"100.0", "125.0", "150.0", "175.0"};

QString Number(int i) { return QString("%1").arg(900000 + i, 6, 10, QChar('0')); }

// The position of package i: twenty products, a hundred packages each.
void Position(int i) {
  QEM_LSPD_Clear();
  DeliverySpecPositionRecord& s = QemLspd();
  s.companyCode = demo::kDemoCompany;
  s.recordKind = "S";
  s.specNumber = kSpec;
  s.noteNumber = "00";
  // Starts over after 99, so packages 0, 99 and 198 all have 01 and the package number tells their
  // keys apart.
  s.positionNumber = QString::number(1 + i % 99).rightJustified(2, '0');
  s.storeCode = "F";
  s.packageNumber = Number(i);
  s.packageSuffix = "    ";
  s.contractKind = "N";
  s.species = "F";
  s.quality = "02";
  // The size repeats every twenty packages: 0 and 20 are both 22.0 by 100.0, while 5 is 22.0 by
  // 125.0. Neighbouring package numbers therefore differ in size, and the hundred packages of one
  // product lie spread over the whole range.
  s.nominalThickness = s.actualThickness = kThickness[i % 5];
  s.nominalWidth = s.actualWidth = kWidth[(i / 5) % 4];
  s.execution = "00100";
  s.moisture = "18";
  s.unitNumber = "3";
  s.unit = "M3";
  s.packageCompany = demo::kDemoCompany;
  s.priceNumber = "0";
}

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
    Put(head, 48, 8, "20221019");
    for (const auto& [pos, text] : std::initializer_list<std::pair<int, const char*>>{
             {58, "N"}, {427, "N"}, {436, "N"}, {445, "N"}, {687, "N"}, {706, "N"}, {737, "N"}, {738, "N"},
             {748, "0"}, {750, "N"}})
      Put(head, pos, 1, text);
    QString note(kDeliveryNoteHeadLength, QChar(' '));
    Put(note, 1, 12, c + "S" + kSpec + "00");
    Put(note, 327, 1, "N");
    Put(note, 456, 1, "N");
    QList<QByteArray> packages, positions, index, sums;
    QStringList sumKeys;
    for (int i = 0; i < kPackages; ++i) {
      const PackageStoreOps& ops = StoreOps(kStoreF);
      ops.clear();
      PackageRecord& p = ops.record();
      Position(i);
      const DeliverySpecPositionRecord& s = QemLspd();
      p.companyCode = c;
      p.packageNumber = s.packageNumber;
      p.packageSuffix = "    ";
      p.speciesCode = "F";
      p.qualityCode = "02";
      p.nominalThickness = p.actualThickness = s.nominalThickness;
      p.nominalWidth = p.actualWidth = s.nominalWidth;
      p.executionCode = "00100";
      p.moistureCode = "18";
      p.pieces = "000120";
      p.fixedLength = "4500";
      p.lengthCountBlock = QString(180, QChar('0'));
      p.printedPackageId = s.packageNumber;
      p.specificationNumber = kSpec;
      p.deliveryNoteNumber = "00";
      p.packageKind = "P";
      p.flag492 = "N";
      ops.pack();
      // Copied out at once, because QEM_LSPD_Pack and QEM_LSPI_Pack below fill the same
      // RecordBuffer.
      packages << ToCp1252(RecordBuffer().left(kPackageRecordLength));
      QString sortPart;
      QEMNLSSP_BuildSortKey(sortPart);
      QEM_LSPD_Pack();
      positions << ToCp1252(RecordBuffer().left(kSpecPositionRecordLength));
      QEM_LSPI_BuildFromPosition("      ", "      ");
      QEM_LSPI_Pack();
      index << ToCp1252(RecordBuffer().left(kSpecIndexRecordLength));
      const QString sumKey = c + "S" + kSpec + "N" + Fit(sortPart, 26) + "0";
      // The first package with a sort part adds its sum record and later ones are skipped, so the
      // file gets no duplicate keys.
      if (!sumKeys.contains(sumKey)) {
        sumKeys << sumKey;
        QString sum(kSpecSumRecordLength, QChar(' '));
        Put(sum, 1, 38, sumKey);
        sums << ToCp1252(sum);
      }
    }
    // The packages need no sort, as their numbers rise with i. The positions do: package 99 has
    // position number 01 and belongs before package 1 with 02.
    vek::bench::SortByKey(positions, kSpecPositionKeyLength);
    vek::bench::SortByKey(index, kSpecIndexKeyLength);
    vek::bench::SortByKey(sums, 38);
    const vek::bench::DataLoad loads[] = {
        {"\\QEM\\QEM-LSHD.BTR", {ToCp1252(head)}}, {"\\QEM\\QEM-FSHD.BTR", {ToCp1252(note)}},
        {"\\WUT\\WUT-PSFL.BTR", packages},       {"\\QEM\\QEM-LSPD.BTR", positions},
        {"\\QEM\\QEM-LSPI.BTR", index},          {"\\QEM\\QEM-LSSP.BTR", sums}};
    vek::bench::LoadDataFiles(loads);
  }
};

Workstation& TheWorkstation() { return bench::Shared<Workstation>(); }

// The print program started on the specification's note 00, ready to print.
std::unique_ptr<VEK00401::MASTER> Start() {
  TheWorkstation();
  ResetFrameState();
  dialogs::Clear();
  AUTOLOAD_SetProgramName("VEK00401");
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00401";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  // Specification 009900 and note 00 make 00990000, padded to 60 characters. It has to name the
  // note built in Workstation.
  r.parameter = Fit(kSpec + "00", 60);
  short status = 0;
  LINKAREA_Write(status);
  auto form = std::make_unique<VEK00401::MASTER>();
  Frame().master = form.get();
  form->Form_Load();
  if (form->focusWidget() != form->CmdKlar) Fail("not ready to print");
  return form;
}

void Stop(std::unique_ptr<VEK00401::MASTER>& form) {
  // The frame lets go of the form first; the other way round it would hold a pointer to a
  // destroyed form.
  Frame().master = nullptr;
  form.reset();
}

void BM_Printing(benchmark::State& state) {
  auto form = Start();
  // The head's records and a group's codes in memory, as the run leaves them.
  short status = 1;
  // Read once, outside the timing, so the loop prints from memory. Each Unpack follows its own
  // read, since the next read brings another record.
  BTRSUBIO_Read(QString(demo::kDemoCompany) + "S" + kSpec, 3, 0, 0, status);
  QEM_LSHD_Unpack();
  BTRSUBIO_Read(QString(demo::kDemoCompany) + "SE100000101" + QString(9, ' '), 7, 0, 0, status);
  YAF_KUND_Unpack();
  int pages = 0;
  // Made after Start and the reads, so their round trips are left out; it reports when the
  // function returns.
  bench::Trips trips(state);
  for (auto _ : state) {
    ThePrinter().Reset();
    PRINTSET_AssignPrinter(status);
    short groupPackages = 0, groupLines = 0;
    QEMUSFSH_PrintDocumentHead(7, 28, 30, "S", "S", 0, 0, status);
    for (int i = 0; i < kPackages && status == 0; ++i) {
      Position(i);
      // Groups are cut by count here, a new one every hundred packages and twenty in all, without
      // looking at the product.
      if (i % 100 == 0) PrintLines().newGroup = 1;
      // Every third package has pieces in a second length column too: a count row of its own.
      const bool second = i % 3 == 0;
      // The slots are shared by all packages. Without this reset the 0060 that package 0 puts in
      // slot 2 would still stand for package 1, which fills slot 1 alone.
      for (LengthSlot& slot : LengthSlots().entries) slot.count = "0000";
      LengthSlots().Slot(1).count = "0060";
      if (second) LengthSlots().Slot(2).count = "0060";
      auto& f = WUTATLFA_PackageFigures().texts;
      // The same figures for every package, so no time goes into working them out. CountPackage
      // gets its two volumes from them by index.
      f = {"   120", "  540.00", " 1.188", " 1.188", " 54.00", " 54.00"};
      QEMUSFSP_CountPackage(f[kFigureNominalVolume], f[kFigureActualVolume]);
      QEMUSFSP_PrintPackageLine(Number(i), "0000", second ? "J" : "N", "N", "S", 0, groupPackages, groupLines,
                                status);
      ++groupPackages;
      ++groupLines;
    }
    // The totals of the last group are called for here, as no later package opens a new group.
    if (status == 0) QEMUSFSP_PrintGroupTotals("S", groupPackages, status);
    int weight = 0;
    if (status == 0) QEMUSFSP_PrintSummary("S", 240000, 0, weight, 1000000, kPackages, status);
    pages = Printing().pageCounter;
    PRINTSET_EndDocument("SPECIFIKATION", status);
    if (status != 0) state.SkipWithError("printing failed");
  }
  state.counters["pages"] = pages;
  PrintedPages() = pages;
  Stop(form);
}

void BM_WriteBacks(benchmark::State& state) {
  auto form = Start();
  const QString c = demo::kDemoCompany;
  bench::Trips trips(state);
  for (auto _ : state) {
    short st = 0;
    for (int i = 0; i < kPackages && st == 0; ++i) {
      // Gives the position number for the key. For package 0 the key is the company, then S,
      // 009900, 00, 01, F, 900000 and four blanks.
      Position(i);
      const QString key = c + "S" + kSpec + "00" + QemLspd().positionNumber + "F" + Number(i) + "    ";
      BTRSUBIO_Read(key, 5, 1, 1, st);
      if (st == 0) {
        QEM_LSPD_Unpack();
        QEM_LSPD_Pack();
        BTRSUBIO_Write(key, 5, 2, 1, st);
      }
      BTRSUBIO_Read(c + Number(i) + "    ", 16, 0, 1, st);
      if (st == 0) {
        StoreOps(kStoreF).unpack();
        QEMKPLSN_CheckPackage(16, "P", "F", st);
      }
      // The same position is read, packed and written a second time after the package check, which
      // makes three reads and two position updates per package. Its content goes back as it was
      // stored, so each iteration works on the same positions.
      BTRSUBIO_Read(key, 5, 1, 1, st);
      if (st == 0) {
        QEM_LSPD_Unpack();
        QEM_LSPD_Pack();
        BTRSUBIO_Write(key, 5, 2, 1, st);
      }
    }
    if (st != 0) state.SkipWithError("write-back failed");
  }
  Stop(form);
}

void BM_WholeRun(benchmark::State& state) {
  auto form = Start();
  bench::Trips trips(state);
  for (auto _ : state) {
    form->CmdKlar_Click();
    // A run that stopped early would look fast, so the last dialog shown has to report UTFÖRD.
    if (!dialogs::Shown().last().text.contains(QString::fromUtf8("UTFÖRD"))) state.SkipWithError("run not done");
  }
  Stop(form);
}


}  // namespace

int main(int argc, char** argv) {
  const vek::bench::FormBenchmark benchmarks[] = {{"BM_Printing", BM_Printing, 3},
                                                  {"BM_WriteBacks", BM_WriteBacks, 3},
                                                  {"BM_WholeRun", BM_WholeRun, 3}};
  // With a list, each benchmark runs in all three setups, so the page count left afterwards is
  // that of the last setup in which BM_Printing ran.
  const int result = vek::bench::RunFormBenchmarks(argc, argv, benchmarks);
  // A mismatch is printed but does not change the exit code.
  std::printf("\npages printed %d, claimed %d: %s\n", PrintedPages(), kClaimedPages,
              PrintedPages() == kClaimedPages ? "as claimed" : "NOT as claimed");
  return result;
}
