#pragma once
// The record engine's backends for tests that run against both. For PostgreSQL each test gets
// a database of its own on the test server (VEK_TEST_DATABASE, started by scripts/test), and a
// schema in it, named in VEK_DATABASE: the engine, the administration calls, vekdb and peer
// processes all work in it, and nothing meets another test's tables or change notices (a file
// made in another test's schema would tell this one's sessions to forget their catalogue and
// copies, and a bound on round trips would count what the other test did). Without a test
// server the test skips.
#include <QString>

#include <memory>
#include <string>

namespace vek::test {

enum class BackendKind { kSqlite, kPostgres };

// For test names: "Sqlite", "Postgres".
std::string BackendName(BackendKind kind);
// The test server's connection string, empty when there is none.
std::string TestServer();

class OwnDatabase;

class BackendUnderTest {
 public:
  BackendUnderTest() = default;
  ~BackendUnderTest();
  BackendUnderTest(const BackendUnderTest&) = delete;
  BackendUnderTest& operator=(const BackendUnderTest&) = delete;

  // Puts the backend of kind in place; false when it needs a server and none is reachable.
  // For PostgreSQL the schema is made on server (a connection string), else in a database of
  // its own on TestServer().
  bool Start(BackendKind kind, const std::string& server = {});
  // Puts a fresh backend of the same kind in place again (after a test replaced it).
  void Install();
  // The connection string of this test's schema (PostgreSQL only).
  const std::string& conninfo() const { return conninfo_; }
  BackendKind kind() const { return kind_; }

 private:
  BackendKind kind_ = BackendKind::kSqlite;
  std::unique_ptr<OwnDatabase> database_;
  std::string server_;
  std::string schema_;
  std::string conninfo_;
};

// A database of the test's own on the test server, whose sessions start with the defaults
// given (a setting and its value, as ALTER DATABASE ... SET takes them), for what depends on a
// database's settings; dropped with this. conninfo() is empty when there is no test server.
class OwnDatabase {
 public:
  OwnDatabase() : OwnDatabase({}, {}) {}  // with the server's defaults
  explicit OwnDatabase(const std::string& setting, const std::string& value);
  ~OwnDatabase();
  OwnDatabase(const OwnDatabase&) = delete;
  OwnDatabase& operator=(const OwnDatabase&) = delete;
  const std::string& conninfo() const { return conninfo_; }

 private:
  std::string name_;
  std::string conninfo_;
};

// A test's own schema on a server, named in a connection string based on server.
// Empty when the server cannot be reached.
std::string CreateTestSchema(const std::string& server, std::string* schema);
void DropTestSchema(const std::string& server, const std::string& schema);

}  // namespace vek::test
