// The print selection's lists over 20,000 delivery-note heads of one company, 5,000 of them
// registered and not printed: the list fill (the walk, the unpack, the entries and the counts)
// beside a bare get-less walk of the same file through the engine in the same run. Goal: the
// fill takes at most twice the bare walk.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <memory>

#include "bench/FormBench.h"
#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/BTRCALL.h"
#include "platform/recordmanager/RecordManager.h"
#include "programs/VEK00400/MASTER.h"
#include "records/QEM/QEM_FSHD.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace {

using namespace vek;

constexpr int kNotes = 20000;
const QString kNoteFile = "D:\\VEKDATA\\QEM\\QEM-FSHD.BTR";

// Specification 100000 + i / 4, notes 01 to 04; every fourth note registered and unprinted,
// half of those customer and half contract deliveries.
QByteArray NoteText(int i) {
  QString r(kDeliveryNoteHeadLength, QChar(' '));
  Put(r, 1, 12, "001S" + QString::number(100000 + i / 4) + QString("%1").arg(i % 4 + 1, 2, 10, QChar('0')));
  Put(r, 172, 8, "20221017");
  const bool open = i % 4 == 0;
  Put(r, 327, 1, open ? "N" : "J");
  Put(r, 361, 1, open && i % 8 == 0 ? "J" : "N");
  Put(r, 369, 1, open && i % 8 != 0 ? "J" : "N");
  Put(r, 417, 1, "J");
  return ToCp1252(r);
}

struct Workstation {
  QTemporaryDir root;
  Workstation() {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QTemporaryDir noPrograms;
    QString error;
    if (!demo::BuildDemoWorkstation(noPrograms.path(), &error)) Fail(error);
    QList<QByteArray> notes;
    for (int i = 0; i < kNotes; ++i) notes << NoteText(i);
    if (!demo::Recreate(kNoteFile, kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength, notes, &error)) Fail(error);
  }
  static void Fail(const QString& error) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    std::abort();
  }
};

Workstation& TheWorkstation() {
  static Workstation ws;
  return ws;
}

// The selection started from the menu's hand-over file; its start fills the lists once.
std::unique_ptr<VEK00400::MASTER> StartSelection() {
  TheWorkstation();
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00000");
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00400";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  short status = 1;
  LINKAREA_Write(status);
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00400");
  auto form = std::make_unique<VEK00400::MASTER>();
  Frame().master = form.get();
  form->Form_Load();
  return form;
}

double fillNs = 0;
double walkNs = 0;

void BM_FillNoteLists(benchmark::State& state) {
  auto form = StartSelection();
  for (auto _ : state) {
    int count = 0;
    form->VEK00400_FillNoteLists(count);
    if (count != kNotes || form->Cbo1val->count() + form->Cbo2val->count() != kNotes / 4)
      state.SkipWithError("wrong lists");
  }
  Frame().master = nullptr;
  form.reset();
}

// The same file walked down from the company's highest key with nothing but get-less calls.
void BM_BareGetLessWalk(benchmark::State& state) {
  TheWorkstation();
  char block[128];
  char data[1024];
  char key[255];
  std::memset(block, ' ', sizeof block);
  std::memset(key, ' ', sizeof key);
  const QByteArray path = ToCp1252(kNoteFile);
  std::memcpy(key, path.constData(), size_t(path.size()));
  short none = 0;
  if (BTRCALL(0, block, nullptr, none, key, 255, -32) != 0) state.SkipWithError("open");
  for (auto _ : state) {
    std::memcpy(key, "001S\xff\xff\xff\xff\xff\xff\xff\xff", 12);
    int walked = 0;
    for (;;) {
      short length = kDeliveryNoteHeadLength;
      if (BTRCALL(10, block, data, length, key, kDeliveryNoteHeadKeyLength, 0) != 0) break;
      if (std::memcmp(key, "001S", 4) != 0) break;
      ++walked;
    }
    if (walked != kNotes) state.SkipWithError("walk incomplete");
  }
  BTRCALL(1, block, nullptr, none, key, 0, 0);
}

// The frame's walk alone (no unpack, no lists), for where the time goes.
void BM_FrameWalk(benchmark::State& state) {
  auto form = StartSelection();
  for (auto _ : state) {
    QString key = "001S" + QString(8, QChar(255));
    int walked = 0;
    for (;;) {
      short status = 0;
      BTRSUBIO_ReadNext(key, 3, 2, status);
      if (status > 0 || !CallBlock().key.startsWith("001S")) break;
      key = CallBlock().key;
      ++walked;
    }
    if (walked != kNotes) state.SkipWithError("walk incomplete");
  }
  Frame().master = nullptr;
  form.reset();
}
BENCHMARK(BM_FrameWalk)->Unit(benchmark::kMillisecond)->Iterations(5);

// Prints the fill's time over the walk's from the two benchmarks' own means.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      const double ns = r.GetAdjustedRealTime();
      if (r.benchmark_name().find("FillNoteLists") != std::string::npos) fillNs = ns;
      if (r.benchmark_name().find("BareGetLessWalk") != std::string::npos) walkNs = ns;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (fillNs > 0 && walkNs > 0)
      std::printf("list fill / bare walk: %.2f (goal at most 2.00)\n", fillNs / walkNs);
  }
};

BENCHMARK(BM_BareGetLessWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FillNoteLists)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  return vek::bench::RunFormBenchmarks(argc, argv, &reporter);
}
