// A writer killed at any moment: every record stays whole, and what it had finished stays.
#include <gtest/gtest.h>

#include <QFile>
#include <QThread>

#include "platform/recordmanager/RecordManager.h"
#include "tests/platform/BtrChannel.h"
#include "tests/platform/Peer.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstation.h"

namespace vek {
namespace {

using test::BtrChannel;
const QString kPath = test::Workstation::DataPath("\\WUT\\WUT-KILL.BTR");
constexpr int kRecords = 120;
constexpr int kChunks = 60;  // a record is its key and 60 copies of its 8-digit pass number

class CrashSafetyOn : public ::testing::TestWithParam<test::BackendKind> {};

TEST_P(CrashSafetyOn, AWriterKilledMidStreamLeavesEveryRecordOldOrNew) {
  test::Workstation ws;
  test::BackendUnderTest backend;
  if (!backend.Start(GetParam())) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  QStringList records;
  for (int i = 0; i < kRecords; ++i)
    records << QString("K%1").arg(i, 3, 10, QChar('0')) + QString("00000000").repeated(kChunks);
  ws.CreateDataFile(kPath, 4 + 8 * kChunks, 4, records);

  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    long long finished = 0;
    {
      test::Peer writer;
      ASSERT_EQ(writer.Status("open " + ws.Host(kPath).toLocal8Bit()), 0);
      writer.Send("churn");
      const QByteArray line = writer.ReadLine();
      ASSERT_TRUE(line.startsWith("pass ")) << line.toStdString();
      finished = line.mid(5).toLongLong();
      QThread::msleep(unsigned(round * 9));  // a different point of the next pass each round
      writer.Kill();
    }

    BtrChannel ch;
    ASSERT_EQ(ch.Open(kPath), 0);
    int count = 0;
    long long previous = LLONG_MAX;
    for (QByteArray key(4, '\0'); ch.Get(rm::kGetGreater, key) == 0; key = ch.Key()) {
      const QByteArray record = ch.Record();
      const QByteArray pass = record.mid(4, 8);
      ASSERT_EQ(record.mid(4), pass.repeated(kChunks)) << "torn record " << key.toStdString();
      // Each pass runs in key order with a higher number than all before it.
      EXPECT_LE(pass.toLongLong(), previous) << record.left(4).toStdString();
      EXPECT_GE(pass.toLongLong(), finished) << "a finished pass was lost";
      previous = pass.toLongLong();
      ++count;
    }
    EXPECT_EQ(count, kRecords);
    ch.Close();
    QString error;
    EXPECT_TRUE(rm::CheckDataFile(kPath, &error)) << error.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(, CrashSafetyOn,
                         ::testing::Values(test::BackendKind::kSqlite, test::BackendKind::kPostgres),
                         [](const auto& info) { return test::BackendName(info.param); });

bool SideFilesLeft(const QString& host) {
  return QFile::exists(host + "-wal") || QFile::exists(host + "-shm");
}

TEST(CrashSafety, ANormalProcessEndClosesItsFilesAndLeavesNoSideFiles) {
  test::Workstation ws;
  ws.CreateDataFile(kPath, 20, 4);
  const QString host = ws.Host(kPath);
  test::Peer program;
  ASSERT_EQ(program.Status("open " + host.toLocal8Bit()), 0);
  ASSERT_EQ(program.Status("insert A001 kept"), 0);
  ASSERT_TRUE(SideFilesLeft(host)) << "the log is there while the file is open";
  program.Finish();  // ends without Close or Reset
  EXPECT_FALSE(SideFilesLeft(host));
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  EXPECT_EQ(ch.Get(rm::kGetEqual, "A001"), 0);
}

// A program killed with the file open leaves its log; the file is then removed and made anew
// under its name. The new file starts empty and keeps what is written to it.
TEST(CrashSafety, AFileMadeWhereAKilledProgramLeftSideFilesStartsEmpty) {
  test::Workstation ws;
  ws.CreateDataFile(kPath, 20, 4);
  const QString host = ws.Host(kPath);
  {
    test::Peer program;
    ASSERT_EQ(program.Status("open " + host.toLocal8Bit()), 0);
    for (const char* record : {"insert A001 old", "insert A002 old", "insert A003 old"})
      ASSERT_EQ(program.Status(record), 0);
    program.Kill();
  }
  ASSERT_TRUE(SideFilesLeft(host));
  ASSERT_TRUE(QFile::remove(host));

  QString error;
  ASSERT_TRUE(rm::CreateDataFile(kPath, 20, 4, &error)) << error.toStdString();
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  EXPECT_EQ(ch.Get(rm::kGetGreater, QByteArray(4, '\0')), rm::status::kEndOfFile)
      << "a record of the removed file came back: " << ch.Record().toStdString();
  ASSERT_EQ(ch.Insert(ch.Padded("B001 new")), 0);
  ASSERT_EQ(ch.Close(), 0);

  BtrChannel again;
  ASSERT_EQ(again.Open(kPath), 0);
  ASSERT_EQ(again.Get(rm::kGetGreater, QByteArray(4, '\0')), 0);
  EXPECT_EQ(again.Record(), again.Padded("B001 new"));
  EXPECT_EQ(again.Get(rm::kGetGreater, again.Key()), rm::status::kEndOfFile);
  EXPECT_TRUE(rm::CheckDataFile(kPath, &error)) << error.toStdString();
}

}  // namespace
}  // namespace vek
