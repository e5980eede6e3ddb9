/*
 * Gives each test a PostgreSQL schema, in a fresh database unless a server string is passed in, or
 * else the SQLite backend. Start builds up the connection string step by step, publishes it in the
 * environment and installs the backend. The names of what was created are kept as the record of
 * what has to be dropped, and an empty name means there is nothing to drop. Failures to connect
 * show up as empty connection strings.
 */
#include "tests/support/TestDatabase.h"

#include <unistd.h>

#include <QtGlobal>

#include <chrono>
#include <memory>
#include <random>

#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/PgBackend.h"
#include "platform/recordmanager/PgConnection.h"
#include "platform/recordmanager/SqliteBackend.h"

namespace vek::test {

std::string BackendName(BackendKind kind) {
  return kind == BackendKind::kSqlite ? "Sqlite" : "Postgres";
}

std::string TestServer() { return qEnvironmentVariable("VEK_TEST_DATABASE").toStdString(); }

std::string CreateTestSchema(const std::string& server, std::string* schema) {
  if (server.empty()) return {};
  std::unique_ptr<rm::PgConnection> db;
  std::string why;
  if (rm::PgConnection::Connect(server, std::chrono::seconds(10), &db, &why) != 0) return {};
  char name[64];
  // Process id plus a random number, as in test_4711_0a1b2c3d, keeps parallel runs apart. Being
  // lower case, digits and underscores, the name needs no quoting in SQL.
  std::snprintf(name, sizeof name, "test_%d_%08x", int(::getpid()),
                unsigned(std::random_device{}()));
  if (db->Command(std::string("CREATE SCHEMA ") + name) != 0) return {};
  *schema = name;
  // With the search path in the connection string, every session opened from it finds unqualified
  // table names in this schema.
  return server + " options='-c search_path=" + name + "'";
}

OwnDatabase::OwnDatabase(const std::string& setting, const std::string& value) {
  const std::string server = TestServer();
  if (server.empty()) return;
  std::unique_ptr<rm::PgConnection> db;
  std::string why;
  if (rm::PgConnection::Connect(server, std::chrono::seconds(10), &db, &why) != 0) return;
  char name[64];
  std::snprintf(name, sizeof name, "test_%d_%08x", int(::getpid()), unsigned(std::random_device{}()));
  if (db->Command(std::string("CREATE DATABASE ") + name) != 0) return;
  // Kept before the setting is applied: if that fails, conninfo() stays empty but the destructor
  // still drops the database.
  name_ = name;
  if (!setting.empty()) {
    rm::PgResult r;
    // ALTER DATABASE takes no bound parameters, so the server first turns the value into a
    // literal, for example it's into 'it''s', which is then pasted into the statement.
    if (db->Run({}, "SELECT quote_literal($1)", {rm::PgParam::Text(value)}, &r) != 0 ||
        db->Command("ALTER DATABASE " + name_ + " SET " + db->Quote(setting) + " = " + r.text(0, 0)) != 0)
      return;
  }
  // The later dbname of a connection string is the one libpq takes.
  conninfo_ = server + " dbname=" + name_;
}

// Connects through the test server's own string, since PostgreSQL refuses to drop the database a
// session is connected to. FORCE ends sessions that are still open there.
OwnDatabase::~OwnDatabase() {
  if (name_.empty()) return;
  std::unique_ptr<rm::PgConnection> db;
  std::string why;
  if (rm::PgConnection::Connect(TestServer(), std::chrono::seconds(10), &db, &why) == 0)
    db->Command("DROP DATABASE " + name_ + " WITH (FORCE)");
}

void DropTestSchema(const std::string& server, const std::string& schema) {
  std::unique_ptr<rm::PgConnection> db;
  std::string why;
  if (rm::PgConnection::Connect(server, std::chrono::seconds(10), &db, &why) == 0)
    db->Command("DROP SCHEMA " + db->Quote(schema) + " CASCADE");
}

bool BackendUnderTest::Start(BackendKind kind, const std::string& server) {
  kind_ = kind;
  if (kind == BackendKind::kPostgres) {
    if (server.empty()) {
      // Without a test server this leaves server_ empty; CreateTestSchema then returns an empty
      // string and Start reports false.
      database_ = std::make_unique<OwnDatabase>();
      server_ = database_->conninfo();
    } else {
      server_ = server;
    }
    conninfo_ = CreateTestSchema(server_, &schema_);
    if (conninfo_.empty()) return false;
    qputenv("VEK_DATABASE", QByteArray::fromStdString(conninfo_));
  } else {
    // A value left in the environment would otherwise point started processes at PostgreSQL.
    qunsetenv("VEK_DATABASE");
  }
  Install();
  return true;
}

void BackendUnderTest::Install() {
  if (kind_ == BackendKind::kPostgres) rm::UseBackend(std::make_unique<rm::PgBackend>(conninfo_));
  else rm::UseBackend(std::make_unique<rm::SqliteBackend>());
}

BackendUnderTest::~BackendUnderTest() {
  // Teardown runs from the inside out: the engine is moved to SQLite, then the schema goes, then
  // the database that holds it.
  rm::UseBackend(std::make_unique<rm::SqliteBackend>());
  qunsetenv("VEK_DATABASE");
  if (!schema_.empty()) DropTestSchema(server_, schema_);
  database_.reset();
}

}  // namespace vek::test
