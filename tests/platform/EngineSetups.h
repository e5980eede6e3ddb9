#pragma once
// The engines the engine tests run against: every backend that can serve BTRCALL, with the
// way it makes an empty data file. A test parameterised over EngineSetups() runs once for
// each; a backend that needs what this machine lacks says why and its runs are skipped.
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/RecordManager.h"
#include "platform/recordmanager/SqliteBackend.h"

namespace vek::test {

struct EngineSetup {
  std::string name;  // letters and digits: it names the test runs
  // A fresh backend, put in place with rm::UseBackend for the test.
  std::function<std::unique_ptr<rm::Backend>()> make;
  // Makes an empty data file at a suite path; false with the reason in *error.
  std::function<bool(const QString& path, int recordLength, int keyLength, QString* error)> create;
  // Empty when the setup can run here, else why not.
  std::function<QString()> unavailable = [] { return QString(); };
};

inline void PrintTo(const EngineSetup& setup, std::ostream* os) { *os << setup.name; }

inline std::vector<EngineSetup> EngineSetups() {
  return {
      {"Sqlite", [] { return std::make_unique<rm::SqliteBackend>(); },
       [](const QString& path, int recordLength, int keyLength, QString* error) {
         return rm::CreateDataFile(path, recordLength, keyLength, error);
       }},
  };
}

}  // namespace vek::test
