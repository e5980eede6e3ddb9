// The invoice print run over a long invoice: 999 spec-sum lines (the most the head's line
// count holds) and 150 article lines, print code "FT" without copies, printed to the PDF
// printer from [OK] to the end of the document (about 50 pages). Goal: under 2 s. The write-backs of the run (the head and each
// article line read with lock and updated) are timed apart on the same data.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench/FormBench.h"
#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PRINTSET.h"
#include "platform/FixedText.h"
#include "programs/VEK00604/MASTER.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace {

using namespace vek;

// The head counts its spec-sum lines in three digits: 999 is the longest invoice it holds.
constexpr int kRows = 999;
constexpr int kArticleLines = 150;
const QString kInvoice = "000900";

struct Workstation {
  QTemporaryDir root;
  Workstation() {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QTemporaryDir noPrograms;
    QString error;
    if (!demo::BuildDemoWorkstation(noPrograms.path(), &error) ||
        !demo::WritePrintableInvoice(kInvoice, kRows, kArticleLines, &error)) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      std::abort();
    }
  }
};

Workstation& TheWorkstation() { return bench::Shared<Workstation>(); }

// The program started with the invoice handed over: checked, printer assigned, [OK] ready.
std::unique_ptr<VEK00604::MASTER> StartProgram() {
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00604");
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r.callingProgram = "VEK00602";
  r.programToStart = "VEK00604";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit(kInvoice, 60);
  short status = 1;
  LINKAREA_Write(status);
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00604");
  auto form = std::make_unique<VEK00604::MASTER>();
  Frame().master = form.get();
  form->Form_Load();
  return form;
}

void BM_PrintLongInvoice(benchmark::State& state) {
  TheWorkstation();
  int pages = 0;
  long trips = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = StartProgram();
    if (!form->CmdKlar->isEnabled()) state.SkipWithError("invoice not accepted");
    dialogs::Clear();
    state.ResumeTiming();
    const long before = bench::Trips::Count();
    form->CmdKlar_Click();
    trips += bench::Trips::Count() - before;
    state.PauseTiming();
    if (dialogs::Shown().size() != 1) state.SkipWithError("a message besides the end of the document");
    for (const ShownDialog& d : dialogs::Shown()) {
      const QRegularExpressionMatch m = QRegularExpression("med (\\d+) sid").match(d.text);
      if (m.hasMatch()) pages = m.captured(1).toInt();
    }
    Frame().master = nullptr;
    form.reset();
    state.ResumeTiming();
  }
  state.counters["pages"] = pages;
  bench::Trips::Report(state, trips);
}

// The run's writes alone: the head and the article lines, each read with lock and updated.
void BM_WriteBacks(benchmark::State& state) {
  TheWorkstation();
  auto form = StartProgram();
  const QString head = QString(demo::kDemoCompany) + "F" + kInvoice;
  bench::Trips trips(state);
  for (auto _ : state) {
    short result = 1;
    BTRSUBIO_Read(head, VEK00604::kInvoiceHeadChannel, 1, 1, result);
    QEM_FTHD_Unpack();
    QEM_FTHD_Pack();
    BTRSUBIO_Write(head, VEK00604::kInvoiceHeadChannel, 2, 1, result);
    if (result != 0) state.SkipWithError("head not written");
    QString key = head + QString(8, QChar(' '));
    int lines = 0;
    for (;;) {
      BTRSUBIO_ReadNext(key, VEK00604::kInvoiceArticleLineChannel, 1, result);
      if (result != 0 || !CallBlock().key.startsWith(head)) break;
      key = CallBlock().key;
      BTRSUBIO_Read(key, VEK00604::kInvoiceArticleLineChannel, 1, 1, result);
      QEM_FTAP_Unpack();
      QEM_FTAP_Pack();
      BTRSUBIO_Write(key, VEK00604::kInvoiceArticleLineChannel, 2, 1, result);
      if (result != 0) state.SkipWithError("article line not written");
      ++lines;
    }
    if (lines != kArticleLines) state.SkipWithError("article lines missing");
  }
  Frame().master = nullptr;
  form.reset();
}

}  // namespace

int main(int argc, char** argv) {
  const vek::bench::FormBenchmark benchmarks[] = {{"BM_PrintLongInvoice", BM_PrintLongInvoice, 3},
                                                  {"BM_WriteBacks", BM_WriteBacks, 5}};
  return vek::bench::RunFormBenchmarks(argc, argv, benchmarks);
}
