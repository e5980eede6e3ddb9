// Two workstations on one set of data, as separate processes: what one writes, the other's
// unlocked reads and walks see a moment later, its locked reads at once, and a program's own
// write is seen by its own next read at once.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <memory>

#include "tests/platform/BtrChannel.h"
#include "tests/platform/Peer.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstation.h"

namespace vek {
namespace {

using test::BtrChannel;
const QString kPath = test::Workstation::DataPath("\\QEM\\QEM-SHARE.BTR");
constexpr short kLockedEqual = rm::kGetEqual + rm::kLockBias;
constexpr short kLockedGreater = rm::kGetGreater + rm::kLockBias;
constexpr int kRecords = 300;
// Far more than a change takes to be seen; the test only says it is seen at all.
constexpr int kBoundMs = 5000;

QByteArray KeyOf(int i) { return "K" + QByteArray::number(i).rightJustified(3, '0'); }

class Sharing : public ::testing::TestWithParam<test::BackendKind> {
 protected:
  void SetUp() override {
    if (!backend_.Start(GetParam())) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
    QStringList records;
    for (int i = 0; i < kRecords; ++i) records << KeyOf(i) + " 0";
    ws_.CreateDataFile(kPath, 20, 4, records);
    writer_ = std::make_unique<test::Peer>();
    ASSERT_EQ(ch_.Open(kPath), 0);
    ASSERT_EQ(writer_->Status("open " + ws_.Host(kPath).toLocal8Bit()), 0);
    // Read everything twice, walking and by key, as a list form does: from here on the
    // reads may be served from what this process keeps.
    for (int pass = 0; pass < 2; ++pass) {
      int n = 0;
      for (QByteArray key(4, '\0'); ch_.Get(rm::kGetGreater, key) == 0; key = ch_.Key()) ++n;
      ASSERT_EQ(n, kRecords);
      for (int i = 0; i < kRecords; i += 10) ASSERT_EQ(ch_.Get(rm::kGetEqual, KeyOf(i)), 0);
    }
  }
  void TearDown() override { ch_.Call(rm::kReset); }

  // The writer's record of key i, committed when this returns.
  void Write(int i, const QByteArray& text) {
    ASSERT_EQ(writer_->Status("get 5 " + KeyOf(i)), 0);
    ASSERT_EQ(writer_->Status("update " + KeyOf(i) + " " + text), 0);
  }
  // Polls until seen() holds, within the bound; the milliseconds it took, or -1.
  static int SeenWithin(const std::function<bool()>& seen) {
    QElapsedTimer clock;
    clock.start();
    while (!seen()) {
      if (clock.elapsed() > kBoundMs) return -1;
      QThread::usleep(200);
    }
    return int(clock.elapsed());
  }
  QByteArray Text(const BtrChannel& ch) const { return ch.Record().mid(5).trimmed(); }

  test::Workstation ws_;
  test::BackendUnderTest backend_;
  BtrChannel ch_;
  std::unique_ptr<test::Peer> writer_;  // started once the backend is chosen
};

TEST_P(Sharing, UnlockedReadsSeeAnotherWorkstationsWritesAMomentLaterLockedReadsAtOnce) {
  int slowest = 0;
  for (int round = 1; round <= 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const QByteArray text = "w" + QByteArray::number(round);
    const int i = (round * 37) % kRecords;
    Write(i, text);
    // By key, unlocked.
    const int byKey = SeenWithin([&] { return ch_.Get(rm::kGetEqual, KeyOf(i)) == 0 && Text(ch_) == text; });
    EXPECT_GE(byKey, 0) << "an unlocked read never saw the write";
    // Walking onto it from the record before.
    Write(i, text + "b");
    const int walking = SeenWithin([&] {
      return ch_.Get(rm::kGetGreater, KeyOf(i - 1 < 0 ? 0 : i - 1)) == 0 && (i == 0 || ch_.Key() == KeyOf(i)) &&
             (i == 0 || Text(ch_) == text + "b");
    });
    EXPECT_GE(walking, 0) << "a walk never saw the write";
    slowest = std::max({slowest, byKey, walking});

    // Locked reads see a write at once, by key and by search.
    const int j = (i + 101) % kRecords;
    Write(j, text + "l");
    ASSERT_EQ(ch_.Get(kLockedEqual, KeyOf(j)), 0);
    EXPECT_EQ(Text(ch_), text + "l") << "a locked read by key";
    ASSERT_EQ(ch_.Unlock(), 0);
    Write(j, text + "m");
    ASSERT_EQ(ch_.Get(kLockedGreater, KeyOf(j - 1 < 0 ? 0 : j - 1)), 0);
    if (j > 0) EXPECT_EQ(Text(ch_), text + "m") << "a locked read by search";
    ASSERT_EQ(ch_.Unlock(), 0);
  }
  std::printf("the slowest unlocked read saw the write after %d ms\n", slowest);

  // Records the writer adds and removes come and go in walks and reads by key.
  ASSERT_EQ(writer_->Status("insert K" + QByteArray::number(kRecords + 5) + " new"), 0);
  EXPECT_GE(SeenWithin([&] { return ch_.Get(rm::kGetLess, "K999") == 0 && ch_.Key() == KeyOf(kRecords + 5); }), 0)
      << "an inserted record";
  ASSERT_EQ(writer_->Status("get 5 " + KeyOf(10)), 0);
  ASSERT_EQ(writer_->Status("delete"), 0);
  EXPECT_GE(SeenWithin([&] { return ch_.Get(rm::kGetEqual, KeyOf(10)) == rm::status::kKeyNotFound; }), 0)
      << "a deleted record, by key";
  EXPECT_GE(SeenWithin([&] { return ch_.Get(rm::kGetGreater, KeyOf(9)) == 0 && ch_.Key() == KeyOf(11); }), 0)
      << "a deleted record, walking";
  EXPECT_EQ(ch_.Get(kLockedEqual, KeyOf(10)), rm::status::kKeyNotFound) << "locked, at once";
}

TEST_P(Sharing, AWorkstationsOwnWritesAreSeenByItsNextReadAtOnce) {
  ASSERT_EQ(ch_.Get(rm::kGetEqual, KeyOf(20)), 0);
  ASSERT_EQ(ch_.Update(ch_.Padded(KeyOf(20) + " mine")), 0);
  ASSERT_EQ(ch_.Get(rm::kGetEqual, KeyOf(20)), 0);
  EXPECT_EQ(Text(ch_), "mine") << "an update, by key";
  ASSERT_EQ(ch_.Get(rm::kGetGreater, KeyOf(19)), 0);
  EXPECT_EQ(Text(ch_), "mine") << "an update, walking";

  ASSERT_EQ(ch_.Insert(ch_.Padded(KeyOf(kRecords + 1) + " new")), 0);
  ASSERT_EQ(ch_.Get(rm::kGetGreater, KeyOf(kRecords - 1)), 0);
  EXPECT_EQ(ch_.Key(), KeyOf(kRecords + 1)) << "an insert, walking";
  ASSERT_EQ(ch_.Get(rm::kGetEqual, KeyOf(kRecords + 1)), 0) << "an insert, by key";

  ASSERT_EQ(ch_.Get(rm::kGetEqual, KeyOf(30)), 0);
  ASSERT_EQ(ch_.Delete(), 0);
  EXPECT_EQ(ch_.Get(rm::kGetEqual, KeyOf(30)), rm::status::kKeyNotFound) << "a delete, by key";
  ASSERT_EQ(ch_.Get(rm::kGetGreater, KeyOf(29)), 0);
  EXPECT_EQ(ch_.Key(), KeyOf(31)) << "a delete, walking";

  // And the other workstation sees them too, under a lock at once.
  ASSERT_EQ(writer_->Status("get 205 " + KeyOf(20)), 0);
  EXPECT_EQ(writer_->Ask("get 5 " + KeyOf(20)), "0 " + ch_.Padded(KeyOf(20) + " mine"));
  EXPECT_EQ(writer_->Status("get 205 " + KeyOf(30)), rm::status::kKeyNotFound);
}

INSTANTIATE_TEST_SUITE_P(, Sharing,
                         ::testing::Values(test::BackendKind::kSqlite, test::BackendKind::kPostgres),
                         [](const auto& info) { return test::BackendName(info.param); });

}  // namespace
}  // namespace vek
