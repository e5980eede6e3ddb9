// The contract-delivery print of a specification of 2,000 packages on 40 call-off positions
// (twenty products, each on two call-off sort parts: forty groups, some 50 pages) on the PDF
// printer: the printing alone (head, product headings, package lines, group totals and
// summary from data in memory, to the finished PDF), the write-backs alone (the sort fill's
// index updates and sort records, each position's locked read and update and the package
// check), and the whole run from [OK], timed apart. Goal: the printing well under 2 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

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
#include "programs/VEK00402/MASTER.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/SYS/BORTSORT.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/QEMKPLSN.h"
#include "shared/WUTATLFA.h"
#include "bench/FormBench.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace {

using namespace vek;
using vek::bench::Fail;

// The tables below hang on this count: 2000 / 100 gives products 0 to 19, and kWidth[Product / 5]
// has just four entries, so a larger count would read past it. Package numbers run from 910000 to
// 911999.
constexpr int kPackages = 2000;
const QString kSpec = "009910";
const QString kContract = "009910";
const char* const kThickness[] = {" 22.0", " 25.0", " 32.0", " 45.0", " 50.0"};
const char* const kWidth[] = {"100.0", "125.0", "150.0", "175.0"};

QString Number(int i) { return QString("%1").arg(910000 + i, 6, 10, QChar('0')); }
// Products by package: twenty of a hundred packages; call-off positions of fifty.
int Product(int i) { return i / 100; }
QString CallOffPosition(int i) { return QString::number(1 + i / 50).rightJustified(3, '0'); }
QString ContractPosition(int i) { return QString::number(1 + Product(i)).rightJustified(3, '0'); }

// Builds a blank record of the given length and lays each text over it at its position, counted
// from 1 and as wide as the text itself. Code page 1252 has one byte a character, so character
// positions are byte positions in the result too.
QByteArray Record(int length, std::initializer_list<std::pair<int, QString>> puts) {
  QString r(length, QChar(' '));
  for (const auto& [pos, text] : puts) Put(r, pos, int(text.size()), text);
  return ToCp1252(r);
}

// Sets package i's position up in the shared QemLspd record, cleared first so that nothing stays
// from the package before. It serves both the building of the data files and the keys of later
// reads, so a changed value has to suit both sides.
void Position(int i) {
  QEM_LSPD_Clear();
  DeliverySpecPositionRecord& s = QemLspd();
  s.companyCode = demo::kDemoCompany;
  s.recordKind = "S";
  s.specNumber = kSpec;
  s.noteNumber = "01";
  // Two digits, starting over after 99: package 98 has 99 and package 99 has 01 again. The package
  // number further on in the key keeps such positions apart.
  s.positionNumber = QString::number(1 + i % 99).rightJustified(2, '0');
  s.storeCode = "F";
  s.packageNumber = Number(i);
  s.packageSuffix = "    ";
  s.contractKind = "A";
  s.contractNumber = kContract;
  s.contractPosition = ContractPosition(i);
  s.calloffNumber = "001";
  s.calloffPosition = CallOffPosition(i);
  s.species = "F";
  s.quality = "02";
  // Product 7, for example, takes thickness 7 % 5 = 2, 32.0, and width 7 / 5 = 1, 125.0, so the
  // twenty products get twenty different sizes.
  s.nominalThickness = s.actualThickness = kThickness[Product(i) % 5];
  s.nominalWidth = s.actualWidth = kWidth[Product(i) / 5];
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
    Put(head, 11, 9, kContract + "001");
    Put(head, 20, 20, "SE100000101");
    Put(head, 48, 8, "20221019");
    Put(head, 527, 1, "1");
    Put(head, 535, 7, "1.0000");
    for (const auto& [pos, text] : std::initializer_list<std::pair<int, const char*>>{
             {58, "N"}, {427, "N"}, {436, "J"}, {445, "N"}, {687, "N"}, {706, "N"}, {737, "J"}, {738, "N"},
             {748, "0"}, {750, "N"}})
      Put(head, pos, 1, text);
    QString note(kDeliveryNoteHeadLength, QChar(' '));
    Put(note, 1, 12, c + "S" + kSpec + "01");
    Put(note, 327, 1, "N");
    Put(note, 456, 1, "N");
    QList<QByteArray> contractPositions, callOffPositions;
    // One step per call-off position, forty in all; every second step also adds a contract
    // position, twenty in all. Package 50 gives contract position 001, call-off position 002 and
    // ETAPP2. Both lists are built in key order, so they are not sorted below.
    for (int i = 0; i < kPackages; i += 50) {
      const QString sortPart = QString("ETAPP%1").arg(1 + (i / 50) % 2);
      callOffPositions << Record(kCallOffPositionRecordLength,
                                 {{1, c + "A" + kContract + ContractPosition(i) + "001" + CallOffPosition(i)},
                                  {72, Fit("Avrop " + CallOffPosition(i), 25)}, {214, "M3"}, {216, "4500"},
                                  {220, "3"}, {221, "M3"}, {339, sortPart}, {345, "000001"}, {451, "S"}});
      if (i % 100 == 0)
        contractPositions << Record(kContractPositionRecordLength, {{1, c + "K" + kContract + ContractPosition(i)},
                                                                    {66, Fit("Kontrakt", 25)}, {215, "M3"}});
    }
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
      p.deliveryNoteNumber = "01";
      p.packageKind = "P";
      p.flag492 = "N";
      ops.pack();
      // The packers share one RecordBuffer, so each record has to be copied out before the next
      // pack overwrites it.
      packages << ToCp1252(RecordBuffer().left(kPackageRecordLength));
      QString sortPart;
      QEMNLSSP_BuildSortKey(sortPart);
      QEM_LSPD_Pack();
      positions << ToCp1252(RecordBuffer().left(kSpecPositionRecordLength));
      QEM_LSPI_BuildFromPosition("      ", "      ");
      QEM_LSPI_Pack();
      index << ToCp1252(RecordBuffer().left(kSpecIndexRecordLength));
      // The key has 3 + 1 + 6 + 1 + 26 + 1 = 38 characters, the length used for the put and the
      // sort below. Packages can share a sort part, so a key already met is skipped and the file
      // gets one record per key.
      const QString sumKey = c + "S" + kSpec + "N" + Fit(sortPart, 26) + "0";
      if (!sumKeys.contains(sumKey)) {
        sumKeys << sumKey;
        QString sum(kSpecSumRecordLength, QChar(' '));
        Put(sum, 1, 38, sumKey);
        sums << ToCp1252(sum);
      }
    }
    bench::SortByKey(packages, kPackageKeyLength);
    // Position numbers start over every 99 packages, so the positions are not built in key order:
    // package 99, with 01, belongs before package 1, with 02.
    bench::SortByKey(positions, kSpecPositionKeyLength);
    bench::SortByKey(index, kSpecIndexKeyLength);
    bench::SortByKey(sums, 38);
    const bench::DataLoad loads[] = {
        {"\\QEM\\QEM-LSHD.BTR", {ToCp1252(head)}},
        {"\\QEM\\QEM-FSHD.BTR", {ToCp1252(note)}},
        {"\\QEM\\QEM-KTHD.BTR",
         {Record(kContractHeadRecordLength, {{1, c + "K" + kContract}, {43, "BENCH"}, {717, "SE"}, {928, "J"}})}},
        {"\\QEM\\QEM-ARHD.BTR", {Record(kCallOffHeadRecordLength, {{1, c + "A" + kContract + "001"}})}},
        {"\\QEM\\QEM-KTPD.BTR", contractPositions},
        {"\\QEM\\QEM-ARPD.BTR", callOffPositions},
        {"\\WUT\\WUT-PSFL.BTR", packages},
        {"\\QEM\\QEM-LSPD.BTR", positions},
        {"\\QEM\\QEM-LSPI.BTR", index},
        {"\\QEM\\QEM-LSSP.BTR", sums}};
    bench::LoadDataFiles(loads);
  }
};

// Built on the first call and kept to the end of the process, so the three benchmarks work on the
// same data files.
Workstation& TheWorkstation() {
  static Workstation ws;
  return ws;
}

// The print program started on the specification's note 01, ready to print.
std::unique_ptr<VEK00402::MASTER> Start() {
  // The data has to be in place before the form loads. The link area is then filled and written
  // for the program to start from, with specification 009910 and note 01 as the parameter
  // 00991001, padded to 60.
  TheWorkstation();
  ResetFrameState();
  dialogs::Clear();
  AUTOLOAD_SetProgramName("VEK00402");
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00402";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit(kSpec + "01", 60);
  short status = 0;
  LINKAREA_Write(status);
  auto form = std::make_unique<VEK00402::MASTER>();
  // The frame gets the form before Form_Load runs. Stop takes it away again before the form is
  // destroyed, so the frame is not left with a dangling pointer.
  Frame().master = form.get();
  form->Form_Load();
  if (form->focusWidget() != form->CmdKlar) Fail("not ready to print");
  return form;
}

void Stop(std::unique_ptr<VEK00402::MASTER>& form) {
  Frame().master = nullptr;
  form.reset();
}

void BM_Printing(benchmark::State& state) {
  auto form = Start();
  short status = 1;
  // Note head, specification head and customer are read once, outside the timing, and stay in
  // memory for the iterations. Each Unpack follows its own read, since the next read brings
  // another record.
  BTRSUBIO_Read(QString(demo::kDemoCompany) + "S" + kSpec + "01", 2, 0, 0, status);
  QEM_FSHD_Unpack();
  BTRSUBIO_Read(QString(demo::kDemoCompany) + "S" + kSpec, 3, 0, 0, status);
  QEM_LSHD_Unpack();
  BTRSUBIO_Read(QString(demo::kDemoCompany) + "SE100000101" + QString(9, ' '), 8, 0, 0, status);
  YAF_KUND_Unpack();
  int pages = 0;
  for (auto _ : state) {
    ThePrinter().Reset();
    PRINTSET_AssignPrinter(status);
    short groupPackages = 0, groupLines = 0;
    QEMUSFSH_PrintDocumentHead(8, 28, 30, "S", "F", 0, 0, status);
    for (int i = 0; i < kPackages && status == 0; ++i) {
      Position(i);
      // Set after Position, which clears the record. Packages 0 to 49 get ETAPP1 and 50 to 99
      // ETAPP2, then the next product starts with ETAPP1 again.
      QemLspd().calloffValue100 = QString("ETAPP%1").arg(1 + (i / 50) % 2);
      // A new call-off sort part or product starts a group with its heading.
      if (i % 50 == 0) PrintLines().newGroup = 1;
      // The packages have one fixed length, passed as 4500 below, so the shared length slots are
      // set to zero.
      for (LengthSlot& slot : LengthSlots().entries) slot.count = "0000";
      auto& f = WUTATLFA_PackageFigures().texts;
      // Constant figures, so working them out is not timed: 120 pieces of 4500 make 540.00, and
      // 22.0 by 100.0 over that length makes 1.188 in volume and 54.00 in area.
      f = {"   120", "  540.00", " 1.188", " 1.188", " 54.00", " 54.00"};
      QEMUSFSP_CountPackage(f[kFigureNominalVolume], f[kFigureActualVolume]);
      QEMUSFSP_PrintPackageLine(Number(i), "4500", "N", "N", "S", 0, groupPackages, groupLines, status);
      ++groupPackages;
      ++groupLines;
    }
    // No package follows to open a new group, so the last group's totals are called for here.
    if (status == 0) QEMUSFSP_PrintGroupTotals("S", groupPackages, status);
    int weight = 0;
    if (status == 0) QEMUSFSP_PrintSummary("S", 240000, 0, weight, 1000000, kPackages, status);
    pages = Printing().pageCounter;
    PRINTSET_EndDocument(QString::fromUtf8("FÖLJESEDEL"), status);
    if (status != 0) state.SkipWithError("printing failed");
  }
  state.counters["pages"] = pages;
  Stop(form);
}

// The run's writes alone: the sort fill (index records read with lock and updated, call-off
// positions read, sort records inserted), then per package the position's locked read and
// update and the package check's locked read and update; the sort records removed.
void BM_WriteBacks(benchmark::State& state) {
  auto form = Start();
  const QString c = demo::kDemoCompany;
  for (auto _ : state) {
    short st = 0;
    form->VEK00402_FillSortRecords(st);
    if (st != 0) state.SkipWithError("sort fill failed");
    for (int i = 0; i < kPackages && st == 0; ++i) {
      // Called for the position number, which the key needs. The read and Unpack then replace the
      // record with the stored one, and Pack puts the same content back, so the next iteration
      // finds the same positions.
      Position(i);
      const QString key = c + "S" + kSpec + "01" + QemLspd().positionNumber + "F" + Number(i) + "    ";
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
    }
    if (st != 0) state.SkipWithError("write-back failed");
    // Without this the next iteration's fill would meet the sort records this one inserted.
    BORTSORT_DeleteSortRecords(32, st);
  }
  Stop(form);
}

void BM_WholeRun(benchmark::State& state) {
  auto form = Start();
  int pages = 0;
  for (auto _ : state) {
    form->CmdKlar_Click();
    // The outcome is taken from the last dialog shown. No dialog at all gives an empty text, which
    // fails the check for UTFÖRD.
    const QString end = dialogs::Shown().isEmpty() ? QString() : dialogs::Shown().last().text;
    if (!end.contains(QString::fromUtf8("UTFÖRD"))) state.SkipWithError("run not done");
    // A text with "med 50 sid" gives 50; without such a part the page count keeps its former
    // value.
    const QRegularExpressionMatch m = QRegularExpression("med (\\d+) sid").match(end);
    if (m.hasMatch()) pages = m.captured(1).toInt();
    dialogs::Clear();
    // The next [OK] as after a new choice of the document.
    form->CmdFtyp_Click();
  }
  state.counters["pages"] = pages;
  Stop(form);
}

BENCHMARK(BM_Printing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteBacks)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// This overload takes no list: it runs what BENCHMARK registered above, on the storage already in
// place, without going through the three setups.
int main(int argc, char** argv) { return vek::bench::RunFormBenchmarks(argc, argv); }
