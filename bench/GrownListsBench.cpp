// The three lists that walk a whole file at a program's start, on a file grown over years: the
// invoice selection's list over 20,000 specification heads (the newest 500 open for invoicing,
// a busy season's), the invoice registration's pick list over 20,000 invoice heads (three of
// them of its specification), and the package stock query over 100,000 packages of one store
// (ten in stock). Each beside a bare walk of the same file through the engine and the frame's walk of
// it (the record layer every program reads through) in the same run; the run ends with each
// list's time over the two walks'.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "bench/FormBench.h"
#include "bench/PackageStock.h"
#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/BTRCALL.h"
#include "programs/VEK00600/MASTER.h"
#include "programs/VEK00601/MASTER.h"
#include "programs/VEK000PL/MASTER.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/PackageSortIndexRecord.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace {

using namespace vek;

constexpr int kSpecHeads = 20000;
constexpr int kOpenHeads = 500;
constexpr int kInvoiceHeads = 20000;
constexpr int kPackages = 100000;
constexpr int kInStock = 10;
const QString kSpecHeadFile = "D:\\VEKDATA\\QEM\\QEM-LSHD.BTR";
const QString kInvoiceHeadFile = "D:\\VEKDATA\\QEM\\QEM-FTHD.BTR";
const QString kPackageFile = "D:\\VEKDATA\\WUT\\WUT-PSML.BTR";
// The demo specification the invoice registration opens.
const char* const kPickSpec = "000611";

QString Six(int n) { return QString("%1").arg(n, 6, 10, QChar('0')); }

// Specifications 100000 on: printed, truck-loaded customer sales, invoiced and posted years
// ago, but for the newest 500, dated today and not yet invoiced.
QByteArray SpecHeadText(int i) {
  QString r(kDeliverySpecHeadLength, QChar(' '));
  const bool open = i >= kSpecHeads - kOpenHeads;
  Put(r, 1, 10, "001S" + Six(100000 + i));
  Put(r, 20, 20, "SE001000101");
  const QDate date = open ? QDate::currentDate() : QDate(2016, 1, 1).addDays(i / 6);
  Put(r, 40, 8, date.toString("yyyyMMdd"));
  Put(r, 59, 30, "KUND AB");
  Put(r, 427, 1, "J");
  Put(r, 436, 1, "N");
  Put(r, 445, 1, open ? "N" : "J");
  Put(r, 446, 1, "J");
  if (!open) Put(r, 447, 14, Six(200000 + i) + "20160102");
  Put(r, 687, 1, open ? "N" : "J");
  Put(r, 696, 1, "N");
  Put(r, 737, 3, "NNN");
  Put(r, 749, 2, "JN");
  return ToCp1252(r);
}

// Invoice 200000 + i of specification 100000 + i, posted, but every 7,000th one of the demo
// specification the registration opens and not posted.
QByteArray InvoiceHeadText(int i) {
  QString r(kInvoiceHeadRecordLength, QChar(' '));
  const bool ours = i % 7000 == 0;
  Put(r, 1, 10, "001F" + Six(200000 + i));
  Put(r, 11, 6, ours ? QString(kPickSpec) : Six(100000 + i));
  Put(r, 46, 8, "20160102");
  Put(r, 956, 1, ours ? "N" : "J");
  return ToCp1252(r);
}

// Packages 1 on of store M, all linked to a specification but for every 10,000th.
QByteArray PackageText(int i) {
  QString r = bench::StockPackageText(i);
  if (i % (kPackages / kInStock) != 0) Put(r, 425, 6, Six(100000 + i % kSpecHeads));
  return ToCp1252(r);
}

struct Workstation {
  QTemporaryDir root;
  Workstation() {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QTemporaryDir noPrograms;
    QString error;
    if (!demo::BuildDemoWorkstation(noPrograms.path(), &error)) bench::Fail(error);
    QList<QByteArray> heads, invoices, packages, entries;
    for (int i = 0; i < kSpecHeads; ++i) heads << SpecHeadText(i);
    for (int i = 0; i < kInvoiceHeads; ++i) invoices << InvoiceHeadText(i);
    for (int i = 1; i <= kPackages; ++i) packages << PackageText(i);
    for (int i = kPackages / kInStock; i <= kPackages; i += kPackages / kInStock)
      entries << ToCp1252(bench::StockEntryText(i));
    const bench::DataLoad loads[] = {{"\\QEM\\QEM-LSHD.BTR", heads}, {"\\QEM\\QEM-FTHD.BTR", invoices}};
    bench::LoadDataFiles(loads);
    if (!demo::Recreate(kPackageFile, kPackageRecordLength, kPackageKeyLength, packages, &error) ||
        !demo::Recreate("D:\\VEKDATA\\WUT\\WUT-MLPS.BTR", kPackageSortIndexRecordLength, kPackageSortIndexKeyLength,
                        entries, &error))
      bench::Fail(error);
  }
};

Workstation& TheWorkstation() { return bench::Shared<Workstation>(); }

void HandOver(const char* from, const char* to, const QString& parameter, const QString& store = " ") {
  ResetFrameState();
  AUTOLOAD_SetProgramName(from);
  AUTOLOAD_InitGlobals();
  dialogs::Clear();
  LinkAreaRecord& r = LinkArea();
  r.callingProgram = from;
  r.programToStart = to;
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit(parameter, 60);
  r.parameterKind = store;
  short status = 1;
  LINKAREA_Write(status);
  ResetFrameState();
  AUTOLOAD_SetProgramName(to);
}

template <typename Form>
std::unique_ptr<Form> Start(const char* from, const char* to, const QString& parameter, const QString& store = " ") {
  TheWorkstation();
  HandOver(from, to, parameter, store);
  auto form = std::make_unique<Form>();
  Frame().master = form.get();
  form->Form_Load();
  return form;
}

template <typename Form>
void Close(std::unique_ptr<Form>& form) {
  Frame().master = nullptr;
  form.reset();
}

void BM_SpecificationList(benchmark::State& state) {
  auto form = Start<VEK00600::MASTER>("VEK00000", "VEK00600", "");
  for (auto _ : state) {
    int count = 0;
    form->VEK00600_ListSpecifications(count);
    if (count < kOpenHeads) state.SkipWithError("wrong list");
    state.counters["listed"] = count;
  }
  Close(form);
}

void BM_InvoicePickList(benchmark::State& state) {
  auto form = Start<VEK00601::MASTER>("VEK00600", "VEK00601", kPickSpec);
  for (auto _ : state) {
    int count = 0;
    form->VEK00601_FillInvoicePickList(count);
    if (count < kInvoiceHeads / 7000) state.SkipWithError("wrong pick list");
  }
  Close(form);
}

// The listing of the started query run again (the grid laid out afresh, every sort-index
// entry there already): the walk and the few rows, without the program's start.
void BM_PackageStockQuery(benchmark::State& state) {
  auto form = Start<VEK000PL::MASTER>("VEK000VP", "VEK000PL", "", "M");
  for (auto _ : state) {
    short rows = 0;
    form->SetRowCounter(0);  // the counter the grid's rows add to, as at the start
    form->VEK000PL_ListStorePackages(rows);
    if (form->RowCounter() != kInStock) state.SkipWithError("wrong rows");
  }
  Close(form);
}

// A file walked from a key with nothing but get-greater (op 8) or get-less (op 10) calls while
// the key found begins with the prefix; the count walked.
int BareWalk(const QString& file, const char* start, int keyLength, int recordLength, short op) {
  char block[128];
  char data[1024];
  char key[255];
  std::memset(block, ' ', sizeof block);
  std::memset(key, ' ', sizeof key);
  const QByteArray path = ToCp1252(file);
  std::memcpy(key, path.constData(), size_t(path.size()));
  short none = 0;
  if (BTRCALL(0, block, nullptr, none, key, 255, -32) != 0) return -1;
  std::memset(key, ' ', sizeof key);
  std::memcpy(key, start, std::strlen(start));
  int walked = 0;
  for (;;) {
    short length = short(recordLength);
    if (BTRCALL(op, block, data, length, key, short(keyLength), 0) != 0) break;
    if (std::memcmp(key, start, 3) != 0) break;
    ++walked;
  }
  BTRCALL(1, block, nullptr, none, key, 0, 0);
  return walked;
}

void BM_BareSpecHeadWalk(benchmark::State& state) {
  TheWorkstation();
  for (auto _ : state)
    if (BareWalk(kSpecHeadFile, "001S\xff\xff\xff\xff\xff\xff", kDeliverySpecHeadKeyLength, kDeliverySpecHeadLength,
                 10) < kSpecHeads)
      state.SkipWithError("walk incomplete");
}

void BM_BareInvoiceHeadWalk(benchmark::State& state) {
  TheWorkstation();
  for (auto _ : state)
    if (BareWalk(kInvoiceHeadFile, "001F\xff\xff\xff\xff\xff\xff", kInvoiceHeadKeyLength, kInvoiceHeadRecordLength,
                 10) < kInvoiceHeads)
      state.SkipWithError("walk incomplete");
}

void BM_BarePackageWalk(benchmark::State& state) {
  TheWorkstation();
  for (auto _ : state)
    if (BareWalk(kPackageFile, "001", kPackageKeyLength, kPackageRecordLength, 8) != kPackages)
      state.SkipWithError("walk incomplete");
}

// A file walked through the frame's read-next (type 1) or read-previous (type 2) alone, no
// tests and no unpack, on a channel the started program opened: what every program's walk
// costs before its own work. The count walked.
int FrameWalk(const QString& start, short channel, short type) {
  const QString company = start.left(3);
  QString key = start;
  int walked = 0;
  for (;;) {
    short status = 0;
    BTRSUBIO_ReadNext(key, channel, type, status);
    if (status > 0 || !CallBlock().key.startsWith(company)) break;
    key = CallBlock().key;
    ++walked;
  }
  return walked;
}

void BM_FrameSpecHeadWalk(benchmark::State& state) {
  auto form = Start<VEK00600::MASTER>("VEK00000", "VEK00600", "");
  for (auto _ : state)
    if (FrameWalk("001S" + QString(6, QChar(0xFF)), VEK00600::kSpecHeadChannel, 2) < kSpecHeads)
      state.SkipWithError("walk incomplete");
  Close(form);
}

void BM_FrameInvoiceHeadWalk(benchmark::State& state) {
  auto form = Start<VEK00601::MASTER>("VEK00600", "VEK00601", kPickSpec);
  for (auto _ : state)
    if (FrameWalk("001F" + QString(6, QChar(0xFF)), VEK00601::kInvoiceHeadChannel, 2) < kInvoiceHeads)
      state.SkipWithError("walk incomplete");
  Close(form);
}

// Store M is on channel 3 of the query, as the query opens its files.
void BM_FramePackageWalk(benchmark::State& state) {
  auto form = Start<VEK000PL::MASTER>("VEK000VP", "VEK000PL", "", "M");
  for (auto _ : state)
    if (FrameWalk("001" + QString(10, QChar(' ')), 3, 1) != kPackages) state.SkipWithError("walk incomplete");
  Close(form);
}

// Prints each list's time over its two walks' from the benchmarks' own means.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) ns_[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const char* const lists[][4] = {
        {"BM_SpecificationList", "BM_BareSpecHeadWalk", "BM_FrameSpecHeadWalk", "specification list"},
        {"BM_InvoicePickList", "BM_BareInvoiceHeadWalk", "BM_FrameInvoiceHeadWalk", "invoice pick list"},
        {"BM_PackageStockQuery", "BM_BarePackageWalk", "BM_FramePackageWalk", "package stock query"}};
    for (const auto& [list, bare, frame, what] : lists) {
      const double a = Find(list), b = Find(bare), c = Find(frame);
      if (a > 0 && b > 0 && c > 0)
        std::printf("%s / bare walk: %.2f, / the frame's walk: %.2f\n", what, a / b, a / c);
    }
  }

 private:
  double Find(const std::string& prefix) const {
    for (const auto& [name, ns] : ns_)
      if (name.rfind(prefix, 0) == 0) return ns;
    return 0;
  }
  std::map<std::string, double> ns_;
};

BENCHMARK(BM_BareSpecHeadWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FrameSpecHeadWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SpecificationList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareInvoiceHeadWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FrameInvoiceHeadWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InvoicePickList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BarePackageWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FramePackageWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PackageStockQuery)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  return vek::bench::RunFormBenchmarks(argc, argv, &reporter);
}
