// Two workstations on one set of data, as separate processes: what one writes, the other's
// unlocked reads and walks see a moment later, its locked reads at once, and a program's own
// write is seen by its own next read at once.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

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

// Two workstations on the server, the other one's writes made by a peer process: a read one
// answers from what it keeps of a table is the server's record once another's write has been
// answered, however the record was learnt (by key, missing, walked over) and however many
// notices came before.
class SharedCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!backend_.Start(test::BackendKind::kPostgres)) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
    ws_.CreateDataFile(kHeads, 40, 10, {"001F000001 a", "001F000601 b", "001F000610 c", "001F000725 d", "001S000001 s"});
    ASSERT_EQ(ch_.Open(kHeads), 0);
    other_ = std::make_unique<test::Peer>();
    ASSERT_EQ(other_->Status("open " + ws_.Host(kHeads).toLocal8Bit()), 0);
  }
  void TearDown() override { ch_.Call(rm::kReset); }
  // The invoices of the company, as VEK00604 lists them: from the prefix on while it lasts.
  QList<QByteArray> Invoices() {
    QList<QByteArray> keys;
    for (QByteArray key = "001F      "; ch_.Get(rm::kGetGreater, key) == 0 && ch_.Key().startsWith("001F");)
      keys << (key = ch_.Key());
    return keys;
  }
  QByteArray Text() const { return ch_.Record().mid(11).trimmed(); }

  const QString kHeads = test::Workstation::DataPath("\\QEM\\QEM-FTHD.BTR");
  test::Workstation ws_;
  test::BackendUnderTest backend_;
  BtrChannel ch_;
  std::unique_ptr<test::Peer> other_;
};

// Whatever this workstation knew of a key (its record, that it has none, a stretch a walk
// found empty), a write of it answered to the other workstation, by any write call, under a
// lock or not, shows at this workstation's first read after the answer.
TEST_F(SharedCopy, AWriteAnsweredToAnotherShowsAtTheFirstReadAfterIt) {
  struct Case {
    const char* what;
    std::function<void()> learn;         // twice, so that the second time comes from the copy
    std::vector<QByteArray> writes;      // the other workstation's calls, each answered 0 or 4
    std::function<void()> check;
  } const cases[] = {
      {"an invoice looked up before another workstation made it (VEK00604 beside VEK00601/602)",
       [&] { EXPECT_EQ(ch_.Get(rm::kGetEqual, "001F001001"), rm::status::kKeyNotFound); },
       {"get 5 001F001001", "insert 001F001001 new", "get 205 001F001001", "update 001F001001 total"},
       [&] {
         ASSERT_EQ(ch_.Get(rm::kGetEqual, "001F001001"), 0) << "the invoice is found";
         EXPECT_EQ(Text(), "total");
       }},
      {"a number inserted where a walk found none",
       [&] { Invoices(); },
       {"insert 001F000700 new"},
       [&] {
         EXPECT_EQ(Invoices(), QList<QByteArray>({"001F000001", "001F000601", "001F000610", "001F000700",
                                                  "001F000725", "001F001001"}));
       }},
      {"a number inserted before every record, walking back",
       [&] { EXPECT_EQ(ch_.Get(rm::kGetLess, "001F000001"), rm::status::kEndOfFile); },
       {"insert 000F000001 first"},
       [&] {
         ASSERT_EQ(ch_.Get(rm::kGetLess, "001F000001"), 0);
         EXPECT_EQ(ch_.Key(), "000F000001");
       }},
      {"a record updated without a lock",
       [&] { EXPECT_EQ(ch_.Get(rm::kGetEqual, "001F000601"), 0); },
       {"get 5 001F000601", "update 001F000601 changed"},
       [&] {
         ASSERT_EQ(ch_.Get(rm::kGetEqual, "001F000601"), 0);
         EXPECT_EQ(Text(), "changed");
       }},
      {"a record deleted under a lock, known by key and walked over",
       [&] {
         EXPECT_EQ(ch_.Get(rm::kGetEqual, "001F000610"), 0);
         Invoices();
       },
       {"get 205 001F000610", "delete"},
       [&] {
         EXPECT_EQ(ch_.Get(rm::kGetEqual, "001F000610"), rm::status::kKeyNotFound);
         ASSERT_EQ(ch_.Get(rm::kGetGreater, "001F000601"), 0);
         EXPECT_EQ(ch_.Key(), "001F000700");
       }},
      {"a record deleted without a lock and made again",
       [&] { EXPECT_EQ(ch_.Get(rm::kGetEqual, "001F000725"), 0); },
       {"get 5 001F000725", "delete", "insert 001F000725 again"},
       [&] {
         ASSERT_EQ(ch_.Get(rm::kGetEqual, "001F000725"), 0);
         EXPECT_EQ(Text(), "again");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.learn();
    c.learn();
    // The program sits on its form a while, as a user does.
    QThread::msleep(60);
    for (const QByteArray& write : c.writes) {
      const short st = other_->Status(write);
      ASSERT_TRUE(st == 0 || st == rm::status::kKeyNotFound) << write.toStdString() << ": " << st;
    }
    c.check();
    ASSERT_EQ(other_->Status("unlock"), 0);
  }
}

// A workstation idle while the office writes to other files: every notice that came is taken
// before its next read, however many, and that read shows the one write to its own record.
TEST_F(SharedCopy, AfterABacklogOfNoticesTheFirstReadIsTheServers) {
  const QString kOther = test::Workstation::DataPath("\\QEM\\QEM-LSHD.BTR");
  ws_.CreateDataFile(kOther, 40, 30, {});
  // The office: a few workstations writing at once.
  std::vector<std::unique_ptr<test::Peer>> office;
  for (int i = 0; i < 4; ++i) {
    office.push_back(std::make_unique<test::Peer>());
    ASSERT_EQ(office.back()->Status("open " + ws_.Host(kOther).toLocal8Bit()), 0);
  }
  int round = 0;
  for (const int writes : {1000, 25000}) {
    SCOPED_TRACE(std::to_string(writes) + " writes to another file");
    const QByteArray text = "v" + QByteArray::number(++round);
    ASSERT_EQ(ch_.Get(rm::kGetEqual, "001F000601"), 0);
    ASSERT_EQ(ch_.Get(rm::kGetEqual, "001F000601"), 0);
    ASSERT_NE(Text(), text);
    for (size_t i = 0; i < office.size(); ++i)
      office[i]->Send("fill R" + QByteArray::number(round) + QByteArray::number(i) + " " +
                      QByteArray::number(writes / int(office.size())));
    for (auto& peer : office) ASSERT_EQ(peer->ReadLine(300000), "0");
    ASSERT_EQ(other_->Status("get 5 001F000601"), 0);
    ASSERT_EQ(other_->Status("update 001F000601 " + text), 0);
    ASSERT_EQ(ch_.Get(rm::kGetEqual, "001F000601"), 0);
    EXPECT_EQ(Text(), text) << "the first read after the backlog";
  }
}

// A writer and a reader joined by a pipe, the machine kept busy: the reader is told when each
// of the writer's updates has been answered and reads the record until it shows it. A stale
// read may come only within 50 ms of that answer; the test measures how old each stale read
// is, not how long anything takes.
TEST_F(SharedCopy, NoReadLagsAnAnsweredWriteByMoreThan50Ms) {
  // Every core kept busy until the test ends, however it ends.
  struct Load {
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    Load() {
      for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
        threads.emplace_back([this] {
          while (!stop) {
            volatile unsigned x = 0;
            for (int j = 0; j < 100000; ++j) x = x + unsigned(j);
            std::this_thread::yield();
          }
        });
    }
    ~Load() {
      stop = true;
      for (std::thread& t : threads) t.join();
    }
  } load;
  ASSERT_EQ(ch_.Get(rm::kGetEqual, "001F000601"), 0);
  long long oldestMs = 0;
  int stale = 0;
  constexpr int kHandOffs = 2000;
  for (int i = 1; i <= kHandOffs && !HasFailure(); ++i) {
    const QByteArray text = "h" + QByteArray::number(i);
    ASSERT_EQ(other_->Status("get 5 001F000601"), 0);
    ASSERT_EQ(other_->Status("update 001F000601 " + text), 0);
    const auto told = std::chrono::steady_clock::now();
    for (;;) {
      const auto began = std::chrono::steady_clock::now();
      ASSERT_EQ(ch_.Get(rm::kGetEqual, "001F000601"), 0);
      if (Text() == text) break;
      ++stale;
      const long long ageMs = std::chrono::duration_cast<std::chrono::milliseconds>(began - told).count();
      oldestMs = std::max(oldestMs, ageMs);
      ASSERT_LT(ageMs, 50) << "hand-off " << i << ": a read began " << ageMs << " ms after the write was answered "
                           << "and showed the record before it";
    }
  }
  std::printf("%d stale reads in %d hand-offs, the oldest %lld ms after the answer\n", stale, kHandOffs, oldestMs);
}

INSTANTIATE_TEST_SUITE_P(, Sharing,
                         ::testing::Values(test::BackendKind::kSqlite, test::BackendKind::kPostgres),
                         [](const auto& info) { return test::BackendName(info.param); });

}  // namespace
}  // namespace vek
