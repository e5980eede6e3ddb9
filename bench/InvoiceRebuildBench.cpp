// [OK] of the invoice positions program on a specification of 5,000 packages (store F) in 20
// products: the invoice's old body deleted, its positions and spec-sum lines built again and
// the head totalled, beside the same number of durable engine writes done alone in the same
// run. Goals: [OK] takes at most 1.5 times the writes (the reads and computations around them
// at most half of them), and under 1 s where the writes allow. VEK_BENCH_PAIRS sets how many
// pairs are measured (10).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/FormBench.h"
#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/BTRCALL.h"
#include "platform/recordmanager/RecordManager.h"
#include "programs/VEK00602/MASTER.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_UFKD.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace {

using namespace vek;

constexpr int kPackages = 5000;
constexpr int kProducts = 20;
// What one [OK] writes after the first: every position and spec-sum line deleted and inserted
// again, each package after the first of its product an update of its line, and the head.
constexpr int kDeletes = kPackages + kProducts;
constexpr int kInserts = kPackages + kProducts;
constexpr int kUpdates = kPackages - kProducts + 1;

const QString kInvoice = "000698";
const QString kData = "D:\\VEKDATA";

void Fail(const QString& error) {
  std::fprintf(stderr, "%s\n", qPrintable(error));
  std::abort();
}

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

QString Text(int length, const std::vector<std::pair<int, QString>>& fields) {
  QString r(length, QChar(' '));
  for (const auto& [pos, value] : fields) Put(r, pos, int(value.size()), value);
  return r;
}

QString Thickness(int product) { return Fit(QString::number(20 + product), 5); }

// The demo workstation with invoice 000698 of demo invoice 000631's customer, on its own
// specification: 5,000 positions of packages 700000 on, 250 a product, with their packages,
// the products' sums at 300.00 and the execution code.
struct Workstation {
  QTemporaryDir root;
  Workstation() {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QTemporaryDir noPrograms;
    QString error;
    if (!demo::BuildDemoWorkstation(noPrograms.path(), &error)) Fail(error);
    QByteArray head = Template("\\QEM\\QEM-FTHD.BTR", "001F000631");
    head.replace(4, 6, kInvoice.toLatin1());
    head.replace(10, 6, kInvoice.toLatin1());
    LoadAll("\\QEM\\QEM-FTHD.BTR", {head});
    QString spec = FromCp1252(Template("\\QEM\\QEM-LSHD.BTR", "001S000631"));
    Put(spec, 5, 6, kInvoice);
    Put(spec, 535, 7, " 1.0000");
    Put(spec, 738, 1, "N");
    LoadAll("\\QEM\\QEM-LSHD.BTR", {ToCp1252(spec)});
    LoadAll("\\WUT\\WUT-UFKD.BTR", {ToCp1252(Text(kExecutionCodeRecordLength, {{1, "001FHYV  "}, {356, "J"}}))});

    QList<QByteArray> positions, packages, sums;
    for (int p = 0; p < kProducts; ++p)
      sums << ToCp1252(Text(kSpecSumRecordLength, {{1, "001S" + kInvoice + "NFA " + Thickness(p) + "95   HYV    M3    0"},
                                                   {79, "    300.00"}}));
    for (int i = 0; i < kPackages; ++i) {
      const QString number = QString::number(700000 + i);
      const QString position = QString("%1%2").arg(i / 100, 2, 10, QChar('0')).arg(i % 100, 2, 10, QChar('0'));
      positions << ToCp1252(Text(kSpecPositionRecordLength, {{1, "001S" + kInvoice + position + "F" + number + "    "},
                                                             {26, "N"},
                                                             {43, "F"},
                                                             {44, "A "},
                                                             {46, Thickness(i % kProducts)},
                                                             {51, "95   "},
                                                             {66, "HYV  "},
                                                             {75, "3"},
                                                             {76, "M3"},
                                                             {82, "M3"},
                                                             {86, "001"},
                                                             {89, "   0.400"},
                                                             {99, "0"}}));
      packages << ToCp1252(Text(kPackageRecordLength, {{1, "001" + number + "    "},
                                                       {38, " 40.0"},
                                                       {43, "100.0"},
                                                       {48, " 40.0"},
                                                       {53, " 90.0"},
                                                       {369, "    50"},
                                                       {421, "2000"},
                                                       {487, "T"}}));
    }
    LoadAll("\\QEM\\QEM-LSSP.BTR", sums);
    LoadAll("\\QEM\\QEM-LSPD.BTR", positions);
    LoadAll("\\WUT\\WUT-PSFL.BTR", packages);
  }
};

Workstation& TheWorkstation() { return vek::bench::Shared<Workstation>(); }

std::unique_ptr<VEK00602::MASTER> StartOnInvoice() {
  TheWorkstation();
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00602");
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r.callingProgram = "VEK00601";
  r.programToStart = "VEK00602";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit(kInvoice, 60);
  r.extraParameter = Fit(kInvoice, 60);
  short status = 1;
  LINKAREA_Write(status);
  LinkArea() = LinkAreaRecord();
  auto form = std::make_unique<VEK00602::MASTER>(VEK00602::SideOf("VEK00602"));
  Frame().master = form.get();
  form->Form_Load();
  if (!form->CmdKlar->isEnabled()) Fail("the invoice was not started");
  return form;
}

bool Ok(VEK00602::MASTER& form) {
  const qsizetype messages = dialogs::Shown().size();
  form.CmdKlar_Click();
  return form.CmdNext->isEnabled() && dialogs::Shown().size() == messages;
}

// The same inserts, updates and deletes on records of the position file's shape, alone: each
// record inserted, updated while it is the current record, and deleted, in a file that keeps
// 5,000 other records.
class DurableWrites {
 public:
  DurableWrites() {
    const QString path = kData + "\\QEM\\QEM-WRIT.BTR";
    QString error;
    QList<QByteArray> others;
    for (int i = 0; i < kPackages; ++i) others << QByteArray("000") + QByteArray::number(100000 + i);
    if (!demo::Recreate(path, kInvoicePositionRecordLength, kInvoicePositionKeyLength, others, &error))
      Fail(error);
    std::memset(block_, ' ', sizeof block_);
    std::memset(key_, ' ', sizeof key_);
    const QByteArray hostName = ToCp1252(path);
    std::memcpy(key_, hostName.constData(), size_t(hostName.size()));
    short none = 0;
    if (BTRCALL(rm::kOpen, block_, nullptr, none, key_, 255, -32) != 0) Fail("the write file cannot be opened");
  }
  ~DurableWrites() {
    short none = 0;
    BTRCALL(rm::kClose, block_, nullptr, none, key_, 0, 0);
  }
  bool Run() {
    bool done = true;
    for (int i = 0; i < kInserts; ++i) {
      std::memset(data_, ' ', sizeof data_);
      const QByteArray recordKey = ToCp1252(Fit("001F" + kInvoice + QString::number(700000 + i), 31));
      std::memcpy(data_, recordKey.constData(), size_t(recordKey.size()));
      done = Call(rm::kInsert) == 0 && done;
      if (i < kUpdates) {
        data_[40] = 'U';
        done = Call(rm::kUpdate) == 0 && done;
      }
      if (i < kDeletes) done = Call(rm::kDelete) == 0 && done;
    }
    return done;
  }

 private:
  short Call(short op) {
    short length = kInvoicePositionRecordLength;
    return BTRCALL(op, block_, data_, length, key_, kInvoicePositionKeyLength, 0);
  }
  char block_[128];
  char data_[1024];
  char key_[255];
};

double Seconds(const std::chrono::steady_clock::time_point& from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// The processor time of this thread so far: what the reads and computations cost, the disk's
// waits left out.
double ProcessorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Pairs measured: ten unless VEK_BENCH_PAIRS says otherwise.
int Pairs() {
  const int pairs = qEnvironmentVariableIntValue("VEK_BENCH_PAIRS");
  return pairs > 0 ? pairs : 10;
}

// Each iteration is a pair: the writes alone and [OK], one right after the other and each first
// in turn, so that both meet the same load on the disk; the time shown is [OK]'s. The first
// [OK] builds the body, so that every timed one deletes it and builds it again. The figures
// are the pairs' medians, the ratio the median of the pairs' ratios, and beside it the ratio of
// the fastest [OK] to the fastest writes (the disk's latency, which other work on the machine
// moves, weighs least there).
void BM_OkRebuildBesideWrites(benchmark::State& state) {
  auto form = StartOnInvoice();
  DurableWrites writes;
  if (!Ok(*form)) state.SkipWithError("the first [OK] failed");
  std::vector<double> okTimes, writeTimes, ratios, okProcessor, writeProcessor;
  long trips = 0;
  for (auto _ : state) {
    const bool okFirst = okTimes.size() % 2 == 1;
    double ok = 0, alone = 0;
    for (int step = 0; step < 2; ++step) {
      const auto from = std::chrono::steady_clock::now();
      const double processor = ProcessorSeconds();
      if ((step == 0) == okFirst) {
        const long before = vek::bench::Trips::Count();
        if (!Ok(*form)) state.SkipWithError("[OK] failed");
        trips += vek::bench::Trips::Count() - before;
        ok = Seconds(from);
        okProcessor.push_back(ProcessorSeconds() - processor);
      } else {
        if (!writes.Run()) state.SkipWithError("a write failed");
        alone = Seconds(from);
        writeProcessor.push_back(ProcessorSeconds() - processor);
      }
    }
    okTimes.push_back(ok);
    writeTimes.push_back(alone);
    ratios.push_back(ok / alone);
    state.SetIterationTime(ok);
  }
  const double ratio = Median(ratios);
  const double fastest = *std::min_element(okTimes.begin(), okTimes.end()) /
                         *std::min_element(writeTimes.begin(), writeTimes.end());
  state.counters["writes"] = kInserts + kUpdates + kDeletes;
  state.counters["writes_alone_ms"] = Median(writeTimes) * 1000;
  state.counters["ok_processor_ms"] = Median(okProcessor) * 1000;
  state.counters["ok_per_writes"] = ratio;
  state.counters["ok_per_writes_fastest"] = fastest;
  vek::bench::Trips::Report(state, trips);
  Frame().master = nullptr;
  form.reset();
  QList<QByteArray> positions;
  QString error;
  if (!rm::DumpRecords(kData + "\\QEM\\QEM-FTPD.BTR", &positions, &error)) Fail(error);
  int built = 0;
  for (const QByteArray& p : positions) built += p.startsWith(ToCp1252("001F" + kInvoice)) ? 1 : 0;
  if (built != kPackages) state.SkipWithError("positions missing");
  std::printf("[OK] %.0f ms (processor %.0f ms), the same writes alone %.0f ms (processor %.0f ms), medians of %zu "
              "pairs: [OK] / writes %.2f, fastest pair %.2f (goal at most 1.50; under 1 s where the writes allow)\n",
              Median(okTimes) * 1000, Median(okProcessor) * 1000, Median(writeTimes) * 1000,
              Median(writeProcessor) * 1000, okTimes.size(), ratio, fastest);
}

}  // namespace

int main(int argc, char** argv) {
  const vek::bench::FormBenchmark benchmarks[] = {
      {"BM_OkRebuildBesideWrites", BM_OkRebuildBesideWrites, Pairs(), 1, true}};
  return vek::bench::RunFormBenchmarks(argc, argv, benchmarks);
}
