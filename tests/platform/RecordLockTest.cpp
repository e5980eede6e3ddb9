// Single-record locks between open files: in one process and across processes, and how
// each of them ends, on each backend.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

#include "tests/platform/BtrChannel.h"
#include "tests/platform/Peer.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstation.h"

namespace vek {
namespace {

using test::BtrChannel;
const QString kPath = test::Workstation::DataPath("\\QEM\\QEM-LOCK.BTR");
constexpr short kLockedEqual = rm::kGetEqual + rm::kLockBias;
constexpr short kLockedGreater = rm::kGetGreater + rm::kLockBias;

// A locked get, tried again while it answers 84 for up to ten seconds: a database server
// ends the session of a killed process a moment after its death, not at once.
short LockedGetOnceFree(BtrChannel& ch, const QByteArray& key) {
  QElapsedTimer clock;
  clock.start();
  short st;
  while ((st = ch.Get(kLockedEqual, key)) == rm::status::kRecordLocked && clock.elapsed() < 10000)
    QThread::msleep(20);
  return st;
}

class RecordLocks : public ::testing::TestWithParam<test::BackendKind> {
 protected:
  void SetUp() override {
    if (!backend_.Start(GetParam())) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
    ws_.CreateDataFile(kPath, 20, 4, {"K001 one", "K002 two", "K003 three"});
    ASSERT_EQ(a_.Open(kPath), 0);
    ASSERT_EQ(b_.Open(kPath), 0);
  }
  void TearDown() override { a_.Call(rm::kReset); }

  // What b meets on a record another open file may hold.
  void ExpectLockedFor(BtrChannel& b, const QByteArray& key) {
    SCOPED_TRACE(key.toStdString());
    EXPECT_EQ(b.Get(kLockedEqual, key), rm::status::kRecordLocked);
    ASSERT_EQ(b.Get(rm::kGetEqual, key), 0) << "plain reads go through locks";
    EXPECT_EQ(b.Update(b.Record()), rm::status::kRecordLocked);
    EXPECT_EQ(b.Delete(), rm::status::kRecordLocked);
  }

  test::Workstation ws_;
  test::BackendUnderTest backend_;
  BtrChannel a_;
  BtrChannel b_;
};

TEST_P(RecordLocks, ALockedRecordAnswers84ToTheOtherOpenFilesLockedGetUpdateAndDelete) {
  ASSERT_EQ(a_.Get(kLockedEqual, "K002"), 0);
  ExpectLockedFor(b_, "K002");
  EXPECT_EQ(b_.Get(kLockedGreater, "K001"), rm::status::kRecordLocked) << "found by a walk too";
  EXPECT_EQ(b_.Get(kLockedEqual, "K003"), 0) << "other records stay free";

  EXPECT_EQ(a_.Get(kLockedEqual, "K002"), 0) << "the holder may lock it again";
  ASSERT_EQ(a_.Update(a_.Padded("K002 by holder")), 0);
}

TEST_P(RecordLocks, AFileHoldsOneLockAndAPlainReadLeavesItInPlace) {
  ASSERT_EQ(a_.Get(kLockedEqual, "K001"), 0);
  ASSERT_EQ(a_.Get(rm::kGetEqual, "K002"), 0);
  EXPECT_EQ(b_.Get(kLockedEqual, "K001"), rm::status::kRecordLocked);

  ASSERT_EQ(a_.Get(kLockedGreater, "K001"), 0);  // moves the lock to K002
  EXPECT_EQ(a_.Key(), "K002");
  EXPECT_EQ(b_.Get(kLockedEqual, "K001"), 0);
  EXPECT_EQ(b_.Get(kLockedEqual, "K002"), rm::status::kRecordLocked);
}

TEST_P(RecordLocks, ALockEndsWithUnlockUpdateDeleteAndClose) {
  struct Case {
    const char* what;
    std::function<short(BtrChannel&)> release;
    short after;  // b's locked get afterwards
  } const cases[] = {
      {"unlock", [](BtrChannel& a) { return a.Unlock(); }, 0},
      {"update", [](BtrChannel& a) { return a.Update(a.Record()); }, 0},
      {"delete", [](BtrChannel& a) { return a.Delete(); }, rm::status::kKeyNotFound},
      {"close", [](BtrChannel& a) { return a.Close(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    a_.Call(rm::kReset);
    ASSERT_EQ(a_.Open(kPath), 0);
    ASSERT_EQ(b_.Open(kPath), 0);
    if (b_.Get(rm::kGetEqual, "K003") != 0) {
      ASSERT_EQ(b_.Insert(b_.Padded("K003 three")), 0);
    }
    ASSERT_EQ(a_.Get(kLockedEqual, "K003"), 0);
    ASSERT_EQ(b_.Get(kLockedEqual, "K003"), rm::status::kRecordLocked);
    ASSERT_EQ(c.release(a_), 0);
    EXPECT_EQ(b_.Get(kLockedEqual, "K003"), c.after);
  }
}

// A list that writes back every head it refreshes mostly writes what stands: that costs the
// disk nothing, yet still ends the lock and still meets another's write in between.
TEST_P(RecordLocks, ARecordWrittenBackAsItStandsEndsItsLockAndStillMeetsAnotherWrite) {
  const QString wal = ws_.Host(kPath) + "-wal";
  const qint64 walBefore = QFileInfo(wal).size();
  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(a_.Get(kLockedEqual, "K002"), 0);
    ASSERT_EQ(a_.Update(a_.Record()), 0);
  }
  if (GetParam() == test::BackendKind::kSqlite) EXPECT_EQ(QFileInfo(wal).size(), walBefore) << "nothing logged";
  ASSERT_EQ(b_.Get(kLockedEqual, "K002"), 0) << "the lock went with the write";
  ASSERT_EQ(b_.Unlock(), 0);

  ASSERT_EQ(a_.Get(rm::kGetEqual, "K002"), 0);
  ASSERT_EQ(a_.Update(a_.Record()), 0);
  ASSERT_EQ(a_.Update(a_.Record()), 0) << "the record stays current";
  ASSERT_EQ(b_.Get(rm::kGetEqual, "K002"), 0);
  ASSERT_EQ(b_.Update(b_.Padded("K002 by b")), 0);
  EXPECT_EQ(a_.Update(a_.Record()), rm::status::kConflict) << "a's bytes are no longer what stands";
  ASSERT_EQ(a_.Get(rm::kGetEqual, "K002"), 0);
  EXPECT_EQ(a_.Record(), a_.Padded("K002 by b"));
}

TEST_P(RecordLocks, ALockHeldByAnotherProcessIsSeenHereUntilItsUnlock) {
  test::Peer peer;
  ASSERT_EQ(peer.Status("open " + ws_.Host(kPath).toLocal8Bit()), 0);
  ASSERT_EQ(peer.Ask("get 205 K001"), "0 " + a_.Padded("K001 one"));
  ExpectLockedFor(a_, "K001");

  ASSERT_EQ(peer.Status("unlock"), 0);
  ASSERT_EQ(a_.Get(kLockedEqual, "K001"), 0);
  EXPECT_EQ(peer.Status("get 205 K001"), rm::status::kRecordLocked) << "and the other way round";
  ASSERT_EQ(a_.Update(a_.Padded("K001 here")), 0);
  EXPECT_EQ(peer.Ask("get 205 K001"), "0 " + a_.Padded("K001 here"));

  // A read there, a write here in between: its update meets a newer record.
  ASSERT_EQ(peer.Ask("get 5 K002").left(1), "0");
  ASSERT_EQ(a_.Get(rm::kGetEqual, "K002"), 0);
  ASSERT_EQ(a_.Update(a_.Padded("K002 here")), 0);
  EXPECT_EQ(peer.Status("update K002 there"), rm::status::kConflict);
}

TEST_P(RecordLocks, ALockOfAnotherProcessEndsWithItsResetCloseOrDeath) {
  for (const QByteArray end : {"reset", "close", "SIGKILL"}) {
    SCOPED_TRACE(end.toStdString());
    test::Peer peer;
    ASSERT_EQ(peer.Status("open " + ws_.Host(kPath).toLocal8Bit()), 0);
    ASSERT_EQ(peer.Status("get 205 K002"), 0);
    ASSERT_EQ(a_.Get(kLockedEqual, "K002"), rm::status::kRecordLocked);
    if (end == "SIGKILL") peer.Kill();
    else ASSERT_EQ(peer.Status(end), 0);
    EXPECT_EQ(LockedGetOnceFree(a_, "K002"), 0);
    EXPECT_EQ(a_.Update(a_.Padded("K002 after " + end)), 0);
  }
}

// Four processes add 1 to one counter 500 times each, by locked read and update, trying again
// on 84 and 80: not one of the 2,000 is lost.
TEST_P(RecordLocks, NoUpdateIsLostBetweenFourProcessesCountingOneRecord) {
  ASSERT_EQ(a_.Insert(a_.Padded("CTR10000000000")), 0);
  std::vector<std::unique_ptr<test::Peer>> peers;
  for (int i = 0; i < 4; ++i) {
    peers.push_back(std::make_unique<test::Peer>());
    ASSERT_EQ(peers.back()->Status("open " + ws_.Host(kPath).toLocal8Bit()), 0);
  }
  for (auto& peer : peers) peer->Send("count CTR1 500");
  for (auto& peer : peers) EXPECT_EQ(peer->ReadLine(120000).left(2), "0 ");
  ASSERT_EQ(b_.Get(rm::kGetEqual, "CTR1"), 0);
  EXPECT_EQ(b_.Record(), b_.Padded("CTR10000002000"));
}

INSTANTIATE_TEST_SUITE_P(, RecordLocks,
                         ::testing::Values(test::BackendKind::kSqlite, test::BackendKind::kPostgres),
                         [](const auto& info) { return test::BackendName(info.param); });

}  // namespace
}  // namespace vek
