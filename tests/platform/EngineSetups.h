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
#include "platform/recordmanager/PgBackend.h"
#include "platform/recordmanager/PgStore.h"
#include "platform/recordmanager/RecordManager.h"
#include "platform/recordmanager/SqliteBackend.h"
#include "tests/support/TestDatabase.h"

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

// The schema of the running test on the test database server (each test runs in a schema of
// its own there; the server goes with the test run).
inline std::string& PgTestSchema() {
  static std::string conninfo;
  return conninfo;
}

inline std::vector<EngineSetup> EngineSetups() {
  return {
      {"Sqlite", [] { return std::make_unique<rm::SqliteBackend>(); },
       [](const QString& path, int recordLength, int keyLength, QString* error) {
         return rm::CreateDataFile(path, recordLength, keyLength, error, 4096, rm::Where::kFolder);
       }},
      {"Postgres",
       []() -> std::unique_ptr<rm::Backend> {
         std::string schema;
         PgTestSchema() = CreateTestSchema(TestServer(), &schema);
         if (PgTestSchema().empty()) return std::make_unique<rm::UnavailableBackend>();
         return std::make_unique<rm::PgBackend>(PgTestSchema());
       },
       [](const QString& path, int recordLength, int keyLength, QString* error) {
         return rm::PgCreateDataFile(PgTestSchema(), path, recordLength, keyLength, 4096, error);
       },
       [] {
         return TestServer().empty() ? QString("no test database server (VEK_TEST_DATABASE)")
                                     : QString();
       }},
  };
}

}  // namespace vek::test
