#pragma once
// The main of a benchmark that drives program forms: headless unless a platform is given,
// every message answered by the script, and no program's end closing the process.
#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <utility>

#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "platform/recordmanager/RecordManager.h"

namespace vek::bench {

// A data set that cannot be built ends the run: its figures would mean nothing.
[[noreturn]] inline void Fail(const QString& error) {
  std::fprintf(stderr, "%s\n", qPrintable(error));
  std::abort();
}

// Records in the order of their keys (their first keyLength bytes), as a bulk load takes them.
inline void SortByKey(QList<QByteArray>& records, int keyLength) {
  std::sort(records.begin(), records.end(),
            [keyLength](const QByteArray& a, const QByteArray& b) { return a.left(keyLength) < b.left(keyLength); });
}

// Each file (its tail below the data folder D:\VEKDATA) loaded with its records.
using DataLoad = std::pair<const char*, QList<QByteArray>>;
inline void LoadDataFiles(std::span<const DataLoad> loads) {
  QString error;
  for (const auto& [tail, records] : loads)
    if (!rm::LoadRecords(QString("D:\\VEKDATA") + tail, records, &error)) Fail(error);
}

inline int RunFormBenchmarks(int& argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  dialogs::SetScripted(true);
  AUTOLOAD_SetEndHook([] {});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace vek::bench
