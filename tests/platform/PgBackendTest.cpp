// What only the server backend has: its catalogue of tables, several workstations on one
// database, a server that goes away, and moving files between a folder and the database.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <memory>

#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/PgBackend.h"
#include "platform/recordmanager/PgConnection.h"
#include "platform/recordmanager/RecordManager.h"
#include "platform/recordmanager/SqliteBackend.h"
#include "tests/platform/BtrChannel.h"
#include "tests/platform/Peer.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstation.h"

namespace vek {
namespace {

using test::BtrChannel;
const QString kPath = test::Workstation::DataPath("\\SYS\\SYS-TEST.BTR");
constexpr short kLockedEqual = rm::kGetEqual + rm::kLockBias;

struct Result {
  int exit = -1;
  QByteArray out;
  QString err;
};

Result RunProgram(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(120000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
          QString::fromUtf8(p.readAllStandardError())};
}

class ServerBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!backend_.Start(test::BackendKind::kPostgres))
      GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  }
  // A statement on this test's schema, outside the engine.
  void Sql(const std::string& sql) {
    std::unique_ptr<rm::PgConnection> db;
    std::string why;
    ASSERT_EQ(rm::PgConnection::Connect(backend_.conninfo(), std::chrono::seconds(10), &db, &why), 0) << why;
    ASSERT_EQ(db->Command(sql), 0) << db->lastError();
  }

  test::Workstation ws_;
  test::BackendUnderTest backend_;
};

TEST_F(ServerBackend, AMissingTableIs11AndAForeignEntryIs30) {
  BtrChannel ch;
  EXPECT_EQ(ch.Open(kPath), 11) << "no catalogue yet";
  ws_.CreateDataFile(kPath, 10, 4, {"A001"});
  ws_.CreateDataFile(test::Workstation::DataPath("\\SYS\\SYS-GONE.BTR"), 10, 4);
  struct Case {
    const char* what;
    QString path;
    short status;
  } const cases[] = {
      {"no entry", test::Workstation::DataPath("\\SYS\\SYS-NONE.BTR"), 11},
      {"no drive folder", "/tmp/SYS-TEST.BTR", 11},
      {"blank path", "", 11},
      {"entry without its table", test::Workstation::DataPath("\\SYS\\SYS-GONE.BTR"), 11},
      {"entry naming another table", test::Workstation::DataPath("\\SYS\\SYS-ODD.BTR"), 30},
  };
  Sql("DROP TABLE vek_file_2");
  Sql("INSERT INTO vek_catalogue VALUES ('\\VEKDATA\\SYS\\SYS-ODD.BTR', 'pg_class', 10, 4, 4096)");
  for (const Case& c : cases) {
    BtrChannel other;
    EXPECT_EQ(other.Open(c.path), c.status) << c.what;
  }
  ASSERT_EQ(ch.Open(kPath), 0);
  ASSERT_EQ(ch.Get(rm::kGetEqual, "A001"), 0);
  Sql("DROP TABLE vek_file_1");
  EXPECT_EQ(ch.Get(rm::kGetEqual, "A001"), 11) << "a table dropped under an open file";
}

TEST_F(ServerBackend, ThePathIsOnlyANameTablesAreNamedByTheEngine) {
  // Quotes, a semicolon and SQL in a file name stay a file name.
  const QString odd = test::Workstation::DataPath("\\SYS\\A'B\"; DROP TABLE vek_catalogue; --.BTR");
  ws_.CreateDataFile(odd, 12, 4, {"K001 odd"});
  ws_.CreateDataFile(kPath, 12, 4, {"K001 plain"});
  BtrChannel a;
  BtrChannel b;
  ASSERT_EQ(a.Open(odd), 0);
  ASSERT_EQ(b.Open(kPath), 0);
  ASSERT_EQ(a.Get(rm::kGetEqual, "K001"), 0);
  EXPECT_EQ(a.Record(), a.Padded("K001 odd"));
  ASSERT_EQ(b.Get(rm::kGetEqual, "K001"), 0);
  EXPECT_EQ(b.Record(), b.Padded("K001 plain"));
  // The same key in two files: two records, two locks.
  ASSERT_EQ(a.Get(kLockedEqual, "K001"), 0);
  EXPECT_EQ(b.Get(kLockedEqual, "K001"), 0);
}

TEST_F(ServerBackend, AnUnreachableServerAnswers20) {
  rm::UseBackend(std::make_unique<rm::PgBackend>("host=" + ws_.Root().toStdString() + "/none dbname=x"));
  BtrChannel ch;
  EXPECT_EQ(ch.Open(kPath), rm::status::kEngineDown);
  QString error;
  qputenv("VEK_DATABASE", "host=/nonexistent-folder dbname=x");
  EXPECT_FALSE(rm::CreateDataFile(kPath, 10, 4, &error));
  EXPECT_TRUE(error.startsWith("the database server cannot be reached")) << error.toStdString();
}

TEST_F(ServerBackend, CheckFindsRecordsOfTheWrongLength) {
  ws_.CreateDataFile(kPath, 12, 4, {"K001 fine"});
  QString error;
  ASSERT_TRUE(rm::CheckDataFile(kPath, &error)) << error.toStdString();
  Sql("INSERT INTO vek_file_1 VALUES ('\\x4b303032', '\\x2020', 1)");
  EXPECT_FALSE(rm::CheckDataFile(kPath, &error));
  EXPECT_TRUE(error.endsWith("1 records do not have the record length 12 and key length 4"))
      << error.toStdString();
  Sql("ALTER TABLE vek_file_1 DROP COLUMN stamp");
  EXPECT_FALSE(rm::CheckDataFile(kPath, &error));
  EXPECT_TRUE(error.contains("does not have the shape of a data file")) << error.toStdString();
}

// Two workstations: two processes, each with its own folders and its own drive letter for
// the data, on one database.
TEST_F(ServerBackend, TwoWorkstationsShareRecordsAndLocks) {
  ws_.CreateDataFile(kPath, 20, 4);
  QTemporaryDir other;
  QDir(other.path()).mkpath("E/VEKDATA/SYS");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VEK_ROOT", other.path());
  test::Peer here;
  test::Peer there(env);
  ASSERT_EQ(here.Status("open " + kPath.toLocal8Bit()), 0);
  ASSERT_EQ(there.Status("open E:\\VEKDATA\\SYS\\SYS-TEST.BTR"), 0);
  EXPECT_FALSE(QFile::exists(other.path() + "/E/VEKDATA/SYS/SYS-TEST.BTR")) << "no file there";

  const QByteArray written = QByteArray("K001 written here").leftJustified(20);
  ASSERT_EQ(here.Status("insert " + written), 0);
  EXPECT_EQ(there.Ask("get 5 K001"), "0 " + written);

  ASSERT_EQ(here.Status("get 205 K001"), 0);
  EXPECT_EQ(there.Status("get 205 K001"), rm::status::kRecordLocked);
  EXPECT_EQ(there.Status("update K001 by there"), rm::status::kRecordLocked);
  ASSERT_EQ(here.Status("unlock"), 0);
  ASSERT_EQ(there.Status("get 205 K001"), 0);
  EXPECT_EQ(here.Status("get 205 K001"), rm::status::kRecordLocked);

  there.Kill();
  QByteArray answer;
  for (int i = 0; i < 500 && (answer = here.Ask("get 205 K001")).startsWith("84"); ++i)
    QThread::msleep(20);
  EXPECT_EQ(answer, "0 " + written) << "free once the killed one's session ended";
}

// The server's main process (the first line of its pid file) and the processes it started.
QList<pid_t> ServerProcesses(const QString& pidFile) {
  QFile f(pidFile);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const pid_t main = pid_t(f.readLine().trimmed().toInt());
  QList<pid_t> pids = {main};
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
    QFile stat("/proc/" + entry + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray line = stat.readAll();
    // pid (name) state ppid ...: the name may hold blanks, so count from its closing bracket.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1 && fields[1].toInt() == main) pids << pid_t(entry.toInt());
  }
  return pids;
}

// The server of this test only: stopped at once, as by a crash, under an open file.
TEST(PgServerGone, TheNextCallAnswers20AndNothingWrittenIsLost) {
  // Where the test run provides no server, this machine may have none to start either.
  if (test::TestServer().empty()) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  QTemporaryDir dir("/tmp/vek-gone-XXXXXX");  // short: the socket's path has a limit
  QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ExeGroup);
  const QString folder = dir.path() + "/db";
  const Result started = RunProgram(TEST_DATABASE, {"start", folder});
  ASSERT_EQ(started.exit, 0) << "cannot start a database server: " << started.err.toStdString();
  const std::string server = started.out.trimmed().toStdString();
  struct Stop {
    QString folder;
    ~Stop() { RunProgram(TEST_DATABASE, {"stop", folder}); }
  } stop{folder};

  test::Workstation ws;
  qputenv("VEK_DATABASE", QByteArray::fromStdString(server));
  rm::UseBackend(std::make_unique<rm::PgBackend>(server));
  ws.CreateDataFile(kPath, 20, 4);
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  for (int i = 0; i < 50; ++i)
    ASSERT_EQ(ch.Insert(ch.Padded(QByteArray::number(1000 + i) + " written")), 0);
  ASSERT_EQ(ch.Get(kLockedEqual, "1007"), 0);

  ASSERT_EQ(RunProgram(TEST_DATABASE, {"halt", folder}).exit, 0);
  EXPECT_EQ(ch.Get(rm::kGetEqual, "1001"), rm::status::kEngineDown);
  EXPECT_EQ(ch.Update(ch.Padded("1007 changed")), rm::status::kEngineDown);
  EXPECT_EQ(ch.Insert(ch.Padded("2000 new")), rm::status::kEngineDown);
  BtrChannel late;
  EXPECT_EQ(late.Open(kPath), rm::status::kEngineDown);

  ASSERT_EQ(RunProgram(TEST_DATABASE, {"resume", folder}).exit, 0) << "the server comes back";
  ASSERT_EQ(late.Open(kPath), 0);
  int found = 0;
  for (QByteArray key(4, '\0'); late.Get(rm::kGetGreater, key) == 0; key = late.Key()) {
    EXPECT_EQ(late.Record(), late.Padded(late.Key() + " written"));
    ++found;
  }
  EXPECT_EQ(found, 50);
  EXPECT_EQ(late.Get(kLockedEqual, "1007"), 0) << "the lock went with the lost session";

  // A server that stops answering (its processes stopped, as on a hung machine): the call
  // gives up after its deadline with 20 instead of waiting on.
  const QList<pid_t> serving = ServerProcesses(folder + "/data/postmaster.pid");
  ASSERT_FALSE(serving.isEmpty());
  for (pid_t pid : serving) ::kill(pid, SIGSTOP);
  EXPECT_EQ(late.Get(rm::kGetEqual, "1001"), rm::status::kEngineDown);
  for (pid_t pid : serving) ::kill(pid, SIGCONT);
  EXPECT_EQ(late.Get(rm::kGetEqual, "1001"), 0) << "and connects again when it answers";

  rm::UseBackend(std::make_unique<rm::SqliteBackend>());
  qunsetenv("VEK_DATABASE");
}

TEST_F(ServerBackend, VekdbCopiesAFileIntoTheDatabaseAndBack) {
  const QByteArray records = "A001 \xC5sa\nB002 \xD6l\nC003\n";
  const QString input = ws_.Root() + "/input.txt";
  QFile f(input);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(records);
  f.close();
  // Made in the folder: without VEK_DATABASE.
  QProcessEnvironment folderOnly = QProcessEnvironment::systemEnvironment();
  folderOnly.remove("VEK_DATABASE");
  const auto vekdb = [](const QStringList& args, const QProcessEnvironment& env =
                                                     QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(VEKDB, args);
    p.waitForFinished(60000);
    return Result{p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
  };
  ASSERT_EQ(vekdb({"create", kPath, "--record-length", "10", "--key-length", "4", "--page-size", "1024"},
                  folderOnly).exit, 0);
  ASSERT_EQ(vekdb({"load", kPath, input}, folderOnly).exit, 0);
  const QByteArray dumped = vekdb({"dump", kPath}, folderOnly).out;

  Result r = vekdb({"copy", kPath, "--to", "database"});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "D:\\VEKDATA\\SYS\\SYS-TEST.BTR: 3 records copied to the database\n");
  EXPECT_EQ(vekdb({"dump", kPath}).out, dumped);
  EXPECT_EQ(vekdb({"stat", kPath}).out,
            "record length: 10\nkey length:    4\npage size:     1024\nrecords:       3\n");
  r = vekdb({"copy", kPath, "--to", "database"});
  EXPECT_EQ(r.exit, 1);
  EXPECT_TRUE(r.err.contains("exists already")) << r.err.toStdString();

  ASSERT_TRUE(QFile::remove(ws_.Host(kPath)));
  r = vekdb({"copy", kPath, "--to", "folder"});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_EQ(vekdb({"dump", kPath}, folderOnly).out, dumped);
  EXPECT_EQ(vekdb({"check", kPath}, folderOnly).exit, 0);
  r = vekdb({"copy", kPath, "--to", "database"}, folderOnly);
  EXPECT_EQ(r.exit, 1) << "no database named";
  EXPECT_TRUE(r.err.contains("VEK_DATABASE")) << r.err.toStdString();
}

}  // namespace
}  // namespace vek
