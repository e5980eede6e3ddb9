// The record count the engine keeps: statistics answer it, and it stays the number of records
// whoever writes, however a writer ends, and for a file made before it was kept.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <functional>
#include <memory>

#include "platform/recordmanager/PgConnection.h"
#include "platform/recordmanager/PgStore.h"
#include "platform/recordmanager/RecordManager.h"
#include "tests/platform/BtrChannel.h"
#include "tests/platform/Peer.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstation.h"

namespace vek {
namespace {

using test::BtrChannel;
using test::BackendKind;
const QString kPath = test::Workstation::DataPath("\\YAF\\YAF-COUNT.BTR");

qint64 StatRecords(BtrChannel& ch) {
  QByteArray stat;
  if (ch.Stat(&stat) != 0) return -1;
  return uchar(stat[6]) | uchar(stat[7]) << 8 | uchar(stat[8]) << 16 | qint64(uchar(stat[9])) << 24;
}

class RecordCount : public ::testing::TestWithParam<BackendKind> {
 protected:
  void SetUp() override {
    if (!backend_.Start(GetParam())) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  }
  void TearDown() override { BtrChannel().Call(rm::kReset); }

  QStringList Records(const QString& prefix, int n) {
    QStringList records;
    for (int i = 0; i < n; ++i) records << prefix + QString::number(i).rightJustified(3, '0') + " x";
    return records;
  }
  static QList<QByteArray> Bytes(const QStringList& lines) {
    QList<QByteArray> records;
    for (const QString& line : lines) records << line.toLatin1();
    return records;
  }
  // The records walked, the count of a statistics call on a fresh open, and vekdb's stat,
  // which must all agree; check must find the file sound.
  void ExpectCount(qint64 expected) {
    BtrChannel ch;
    ASSERT_EQ(ch.Open(kPath), 0);
    qint64 walked = 0;
    for (QByteArray key(4, '\0'); ch.Get(rm::kGetGreater, key) == 0; key = ch.Key()) ++walked;
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(StatRecords(ch), expected) << "the statistics of an open file";
    ch.Close();
    rm::FileInfo info;
    QString error;
    ASSERT_TRUE(rm::StatDataFile(kPath, &info, &error)) << error.toStdString();
    EXPECT_EQ(info.records, expected) << "the administration's statistics";
    EXPECT_TRUE(rm::CheckDataFile(kPath, &error)) << error.toStdString();
  }
  // A statement on the file's own storage, outside the engine: SQLite on the file, or SQL
  // on this test's schema ('<table>' standing for the file's table).
  void Outside(const std::string& sql) {
    if (GetParam() == BackendKind::kSqlite) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(ws_.Host(kPath).toLocal8Bit().constData(), &db), SQLITE_OK);
      char* message = nullptr;
      const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
      sqlite3_close(db);
      ASSERT_EQ(rc, SQLITE_OK) << (message ? message : "");
      return;
    }
    std::unique_ptr<rm::PgConnection> db;
    std::string why;
    ASSERT_EQ(rm::PgConnection::Connect(backend_.conninfo(), std::chrono::seconds(10), &db, &why), 0) << why;
    rm::PgResult r;
    ASSERT_EQ(db->Run({}, "SELECT table_name FROM vek_catalogue WHERE path = $1",
                      {rm::PgParam::Text(rm::CatalogueName(kPath))}, &r), 0) << db->lastError();
    std::string text = sql;
    if (const auto at = text.find("<table>"); at != std::string::npos && r.rows() == 1)
      text.replace(at, 7, r.text(0, 0));
    ASSERT_EQ(db->Command(text), 0) << db->lastError();
  }
  std::unique_ptr<test::Peer> Opened() {
    auto peer = std::make_unique<test::Peer>();
    EXPECT_EQ(peer->Status("open " + ws_.Host(kPath).toLocal8Bit()), 0);
    return peer;
  }

  test::Workstation ws_;
  test::BackendUnderTest backend_;
};

// Every way records come and go: made with them, loaded, inserted, deleted, and the writes
// that change no count (refused, or rewriting a record).
TEST_P(RecordCount, EveryWriteKeepsItTrue) {
  ws_.CreateDataFile(kPath, 20, 4, Records("A", 3));
  ExpectCount(3);
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  QString error;
  struct Step {
    const char* what;
    std::function<void()> write;
    qint64 count;
  } const steps[] = {
      {"a load", [&] { ASSERT_TRUE(rm::LoadRecords(kPath, Bytes(Records("B", 4)), &error)) << error.toStdString(); }, 7},
      {"a load refused for a key there", [&] { ASSERT_FALSE(rm::LoadRecords(kPath, {"C001", "A001"}, &error)); }, 7},
      {"an insert", [&] { ASSERT_EQ(ch.Insert(ch.Padded("D001")), 0); }, 8},
      {"an insert refused for a key there", [&] { ASSERT_EQ(ch.Insert(ch.Padded("D001")), rm::status::kDuplicateKey); }, 8},
      {"an update", [&] {
         ASSERT_EQ(ch.Get(rm::kGetEqual, "A001"), 0);
         ASSERT_EQ(ch.Update(ch.Padded("A001 new")), 0);
       }, 8},
      {"a delete", [&] {
         ASSERT_EQ(ch.Get(rm::kGetEqual, "B002"), 0);
         ASSERT_EQ(ch.Delete(), 0);
       }, 7},
      {"a delete of a record changed since it was read", [&] {
         ASSERT_EQ(ch.Get(rm::kGetEqual, "B003"), 0);
         auto other = Opened();
         ASSERT_EQ(other->Status("get 5 B003"), 0);
         ASSERT_EQ(other->Status("delete"), 0);
         ASSERT_EQ(ch.Delete(), rm::status::kConflict);
       }, 6},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.write();
    EXPECT_EQ(StatRecords(ch), step.count) << "the statistics of the writer's open file";
    ExpectCount(step.count);
  }
  ch.Close();
  // Made afresh over the old file: the new one counts its own records only.
  ASSERT_TRUE(rm::RecreateDataFile(kPath, {20, 4, 4096, 0}, {"E001", "E002"}, &error)) << error.toStdString();
  ExpectCount(2);
}

TEST_P(RecordCount, TwoWorkstationsInsertingAndDeletingAtOnceKeepItTrue) {
  ws_.CreateDataFile(kPath, 20, 4, Records("A", 10));
  auto one = Opened();
  auto two = Opened();
  // Each inserts 40 records and deletes them again, 5 times, keeping 20 at the end.
  one->Send("swing B 40 5");
  two->Send("swing C 40 5");
  EXPECT_EQ(one->ReadLine(60000), "0");
  EXPECT_EQ(two->ReadLine(60000), "0");
  EXPECT_EQ(one->Ask("stat"), "0 50");
  ExpectCount(50);
}

TEST_P(RecordCount, AWriterKilledMidWriteLeavesItTrue) {
  ws_.CreateDataFile(kPath, 20, 4, Records("A", 10));
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    {
      auto writer = Opened();
      writer->Send("swing W 30 0");
      ASSERT_TRUE(writer->ReadLine().startsWith("pass ")) << "a first round done";
      QThread::msleep(unsigned(round * 7));  // a different point of a round each time
      writer->Kill();
    }
    BtrChannel ch;
    ASSERT_EQ(ch.Open(kPath), 0);
    qint64 walked = 0;
    for (QByteArray key(4, '\0'); ch.Get(rm::kGetGreater, key) == 0; key = ch.Key()) ++walked;
    EXPECT_EQ(StatRecords(ch), walked);
    QString error;
    EXPECT_TRUE(rm::CheckDataFile(kPath, &error)) << error.toStdString();
    // The next round starts from where this one left: a writer that inserts again finds
    // the keys it left, so they go first.
    for (QByteArray key = "W" + QByteArray(3, '\0'); ch.Get(rm::kGetGreater, key) == 0 && ch.Key().startsWith('W'); key = ch.Key())
      ASSERT_EQ(ch.Delete(), 0);
    ASSERT_EQ(StatRecords(ch), 10);
  }
}

// A wrong count (a file changed behind the engine's back) is what check reports, naming both
// numbers.
TEST_P(RecordCount, CheckReportsAWrongCountNamingBothNumbers) {
  ws_.CreateDataFile(kPath, 20, 4, Records("A", 3));
  Outside(GetParam() == BackendKind::kSqlite ? "UPDATE vek_count SET n = 7"
                                            : "INSERT INTO vek_counts VALUES ('<table>', 4, false)");
  QString error;
  EXPECT_FALSE(rm::CheckDataFile(kPath, &error));
  EXPECT_TRUE(error.contains("the kept record count is 7, but the file holds 3 records")) << error.toStdString();
  QProcess vekdb;
  vekdb.start(VEKDB, {"check", kPath});
  ASSERT_TRUE(vekdb.waitForFinished(30000));
  EXPECT_EQ(vekdb.exitCode(), 1);
  EXPECT_TRUE(QString::fromUtf8(vekdb.readAllStandardError()).contains("count is 7, but the file holds 3"));
}

// A file made before the count was kept: two programs opening it at once count it once, and
// from then on it is kept.
TEST_P(RecordCount, AFileMadeBeforeTheCountIsCountedOnceAndThenKept) {
  if (GetParam() == BackendKind::kSqlite) {
    QDir().mkpath(QFileInfo(ws_.Host(kPath)).path());
    std::string records;
    for (int i = 0; i < 25; ++i)
      records += std::string(i ? "," : "") + "(CAST('K" + QString::number(i).rightJustified(3, '0').toStdString() +
                 "' AS BLOB), CAST('" + std::string(16, ' ') + "' AS BLOB), " + std::to_string(i) + ")";
    Outside("PRAGMA application_id=1447381809; PRAGMA journal_mode=WAL;"
           " CREATE TABLE vek_file(record_length INTEGER NOT NULL, key_length INTEGER NOT NULL,"
           " page_size INTEGER NOT NULL); INSERT INTO vek_file VALUES(20, 4, 4096);"
           " CREATE TABLE records(k BLOB PRIMARY KEY, rest BLOB NOT NULL, stamp INTEGER NOT NULL) WITHOUT ROWID;"
           " INSERT INTO records VALUES " + records);
  } else {
    ws_.CreateDataFile(kPath, 20, 4, Records("K", 25));
    Outside("DROP TABLE vek_counts");  // a database of before; the next connection makes it
  }
  std::vector<std::unique_ptr<test::Peer>> peers(3);
  for (auto& peer : peers) {
    peer = std::make_unique<test::Peer>();
    peer->Send("open " + ws_.Host(kPath).toLocal8Bit());
  }
  for (auto& peer : peers) EXPECT_EQ(peer->ReadLine(), "0");
  for (auto& peer : peers) peer->Send("stat");
  for (auto& peer : peers) EXPECT_EQ(peer->ReadLine(), "0 25");
  ExpectCount(25);
  ASSERT_EQ(peers[0]->Status("insert K100"), 0);
  ASSERT_EQ(peers[1]->Status("get 5 K003"), 0);
  ASSERT_EQ(peers[1]->Status("delete"), 0);
  ASSERT_EQ(peers[2]->Status("get 5 K004"), 0);
  ASSERT_EQ(peers[2]->Status("delete"), 0);
  ExpectCount(24);
}

INSTANTIATE_TEST_SUITE_P(, RecordCount, ::testing::Values(BackendKind::kSqlite, BackendKind::kPostgres),
                         [](const auto& info) { return test::BackendName(info.param); });

}  // namespace
}  // namespace vek
