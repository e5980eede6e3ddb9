// What only the server backend has: its catalogue of tables, several workstations on one
// database, a server that goes away, and moving files between a folder and the database.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <resolv.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/CodePage.h"
#include "platform/FileWrite.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/PgBackend.h"
#include "platform/recordmanager/PgConnection.h"
#include "platform/recordmanager/PgLog.h"
#include "platform/recordmanager/StartFiles.h"
#include "platform/recordmanager/PgStore.h"
#include "platform/recordmanager/RecordManager.h"
#include "platform/recordmanager/SqliteBackend.h"
#include "tests/platform/BtrChannel.h"
#include "tests/platform/Peer.h"
#include "tests/platform/Watchdog.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/NameServer.h"
#include "tests/support/SinkSocket.h"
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

// The round trips any connection of this process waited for during call.
std::uint64_t Trips(const std::function<void()>& call) {
  const std::uint64_t before = rm::PgConnection::RoundTrips();
  call();
  return rm::PgConnection::RoundTrips() - before;
}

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
  // Three data files of two records each ("A001 one", "A002 two"), the first at kPath.
  std::array<QString, 3> ThreeFiles() {
    const std::array<QString, 3> files = {kPath, test::Workstation::DataPath("\\SYS\\SYS-TWO.BTR"),
                                          test::Workstation::DataPath("\\SYS\\SYS-SIX.BTR")};
    for (const QString& path : files) ws_.CreateDataFile(path, 20, 4, {"A001 one", "A002 two"});
    return files;
  }
  // A statement on this test's schema, outside the engine.
  void Sql(const std::string& sql) {
    std::unique_ptr<rm::PgConnection> db;
    std::string why;
    ASSERT_EQ(rm::PgConnection::Connect(backend_.conninfo(), std::chrono::seconds(10), &db, &why), 0) << why;
    ASSERT_EQ(db->Command(sql), 0) << db->lastError();
  }
  // The connection string of a backend whose sessions EndSessions ends.
  std::string Named() const { return backend_.conninfo() + " application_name=vek_ended"; }
  // Ends from the server the sessions of Named, as an administrator or a restarted server
  // does, and waits until they have gone.
  void EndSessions() {
    Sql("DO $$BEGIN PERFORM pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = 'vek_ended';"
        " LOOP PERFORM pg_stat_clear_snapshot();"
        "  EXIT WHEN NOT EXISTS (SELECT 1 FROM pg_stat_activity WHERE application_name = 'vek_ended');"
        "  PERFORM pg_sleep(0.01); END LOOP; END$$");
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

// The round trips a call costs: a lock goes with its read and with the write that ends it,
// walks read ahead, and a record read again comes from what the process keeps. The lock
// given back on the way is free for another workstation at once.
TEST_F(ServerBackend, EachCallCostsTheRoundTripsItNeeds) {
  QStringList records;
  for (int i = 0; i < 1000; ++i) records << "K" + QString::number(i).rightJustified(3, '0') + " 0";
  ws_.CreateDataFile(kPath, 20, 4, records);
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  test::Peer there;
  ASSERT_EQ(there.Status("open " + kPath.toLocal8Bit()), 0);
  // Each kind of statement once, so that none is prepared while counted.
  ASSERT_EQ(ch.Get(kLockedEqual, "K001"), 0);
  ASSERT_EQ(ch.Get(kLockedEqual, "K002"), 0);
  ASSERT_EQ(ch.Update(ch.Padded("K002 1")), 0);
  ASSERT_EQ(ch.Get(kLockedEqual, "K003"), 0);
  ASSERT_EQ(ch.Delete(), 0);
  ASSERT_EQ(ch.Get(rm::kGetGreater + rm::kLockBias, "K004"), 0);
  ASSERT_EQ(ch.Get(kLockedEqual, "K00X"), rm::status::kKeyNotFound);
  ASSERT_EQ(ch.Unlock(), 0);

  EXPECT_EQ(Trips([&] { ASSERT_EQ(ch.Get(kLockedEqual, "K010"), 0); }), 1u) << "a locked read of a known key";
  EXPECT_EQ(there.Status("get 205 K010"), rm::status::kRecordLocked);
  EXPECT_EQ(Trips([&] { ASSERT_EQ(ch.Get(kLockedEqual, "K011"), 0); }), 1u) << "and of the next, moving the lock";
  EXPECT_EQ(there.Status("get 205 K010"), 0) << "the lock before is free at once";
  ASSERT_EQ(there.Status("unlock"), 0);
  EXPECT_EQ(Trips([&] { ASSERT_EQ(ch.Update(ch.Padded("K011 1")), 0); }), 1u) << "an update ending its lock";
  EXPECT_EQ(there.Status("get 205 K011"), 0) << "the update's lock is free at once";
  ASSERT_EQ(there.Status("unlock"), 0);
  EXPECT_EQ(Trips([&] { ASSERT_EQ(ch.Get(kLockedEqual, "K01X"), rm::status::kKeyNotFound); }), 1u)
      << "a locked read of a missing key";
  EXPECT_EQ(there.Status("insert K01X there"), 0) << "and nothing left locked by it";
  EXPECT_EQ(Trips([&] { ASSERT_EQ(ch.Get(rm::kGetGreater + rm::kLockBias, "K020"), 0); }), 1u)
      << "a locked read by search";
  EXPECT_EQ(ch.Key(), "K021");
  EXPECT_EQ(there.Status("get 205 K021"), rm::status::kRecordLocked) << "the lock the server took is the record's";
  EXPECT_EQ(Trips([&] { ASSERT_EQ(ch.Get(rm::kGetLess + rm::kLockBias, "K021"), 0); }), 1u)
      << "and backwards, moving the lock";
  EXPECT_EQ(ch.Key(), "K020");
  EXPECT_EQ(there.Status("get 205 K021"), 0) << "the lock before is free at once";
  ASSERT_EQ(there.Status("unlock"), 0);
  ASSERT_EQ(ch.Get(rm::kGetGreater + rm::kLockBias, "K020"), 0);
  EXPECT_EQ(Trips([&] { ASSERT_EQ(ch.Delete(), 0); }), 1u) << "a delete ending its lock";

  int walked = 0;
  const auto walk = [&] {
    walked = 0;
    for (QByteArray key(4, '\0'); ch.Get(rm::kGetGreater, key) == 0; key = ch.Key()) ++walked;
  };
  EXPECT_LE(Trips(walk), 30u) << "a walk of 1,000 records";
  EXPECT_EQ(walked, 999);
  EXPECT_LE(Trips(walk), 1u) << "and again: the start is asked for once more";
  EXPECT_EQ(walked, 999);
  EXPECT_EQ(Trips(walk), 0u) << "and again";
  EXPECT_EQ(walked, 999);
  ASSERT_EQ(ch.Get(rm::kGetEqual, "K500"), 0);
  EXPECT_EQ(Trips([&] { ASSERT_EQ(ch.Get(rm::kGetEqual, "K500"), 0); }), 0u) << "a record read again by key";
  // A pause longer than the copy answers unconfirmed, as a loaded machine leaves between two
  // calls, adds the probe that confirms it, never a round trip of what the calls ask.
  QThread::msleep(60);
  const std::uint64_t probes = rm::PgConnection::Probes();
  EXPECT_EQ(Trips([&] { ASSERT_EQ(ch.Get(rm::kGetEqual, "K500"), 0); }), 0u) << "and again after a pause";
  EXPECT_EQ(rm::PgConnection::Probes() - probes, 1u) << "its probe, counted apart";
  EXPECT_EQ(Trips([&] { ASSERT_EQ(ch.Get(kLockedEqual, "K500"), 0); }), 1u) << "but never a locked read";
  ASSERT_EQ(ch.Unlock(), 0);
}

// A walk stepping on from the record it was answered last, with writes between two steps:
// another open file's here are seen at the next step, another workstation's once 50 ms have
// passed since it was answered; and the walk ends with the records the server holds.
TEST_F(ServerBackend, AWalkSeesTheWritesBetweenTwoSteps) {
  QStringList records;
  for (int i = 0; i < 200; i += 2) records << "K" + QString::number(i).rightJustified(3, '0') + " 0";
  ws_.CreateDataFile(kPath, 20, 4, records);
  BtrChannel ch;
  BtrChannel other;
  ASSERT_EQ(ch.Open(kPath), 0);
  ASSERT_EQ(other.Open(kPath), 0);
  test::Peer there;
  ASSERT_EQ(there.Status("open " + kPath.toLocal8Bit()), 0);
  // Read once and walked once, so that the walk below steps through the copy.
  for (QByteArray key(4, '\0'); ch.Get(rm::kGetGreater, key) == 0; key = ch.Key()) {
  }
  const auto later = [] { QThread::msleep(60); };
  struct Between {
    const char* at;        // the step after which it is written
    std::function<void()> write;
    const char* next;      // what the next step answers
  };
  const Between writes[] = {
      {"K010", [&] { ASSERT_EQ(other.Insert(other.Padded("K011 here")), 0); }, "K011 here"},
      {"K020", [&] { ASSERT_EQ(other.Get(rm::kGetEqual, "K022"), 0);
                     ASSERT_EQ(other.Update(other.Padded("K022 here")), 0); }, "K022 here"},
      {"K030", [&] { ASSERT_EQ(other.Get(rm::kGetEqual, "K032"), 0); ASSERT_EQ(other.Delete(), 0); }, "K034 0"},
      {"K040", [&] { ASSERT_EQ(there.Status("insert K041 there"), 0); later(); }, "K041 there"},
      {"K050", [&] { ASSERT_EQ(there.Status("get 5 K052"), 0);
                     ASSERT_EQ(there.Status("update K052 there"), 0); later(); }, "K052 there"},
      {"K060", [&] { ASSERT_EQ(there.Status("get 5 K062"), 0); ASSERT_EQ(there.Status("delete"), 0); later(); },
       "K064 0"},
      {"K070", [&] { ASSERT_EQ(there.Status("get 5 K071"), rm::status::kKeyNotFound);
                     ASSERT_EQ(there.Status("insert K071 there"), 0); later(); }, "K071 there"},
  };
  size_t w = 0;
  const char* expected = nullptr;
  QStringList walked;
  for (QByteArray key(4, '\0'); ch.Get(rm::kGetGreater, key) == 0; key = ch.Key()) {
    walked << QString::fromLatin1(ch.Record().trimmed());
    if (expected) EXPECT_EQ(walked.last(), QString::fromLatin1(expected)) << "the step after " << key.constData();
    expected = nullptr;
    if (w < std::size(writes) && ch.Key() == writes[w].at) {
      writes[w].write();
      expected = writes[w++].next;
    }
  }
  EXPECT_EQ(w, std::size(writes));
  QStringList held;
  for (QByteArray key(4, '\0'); other.Get(rm::kGetGreater + rm::kLockBias, key) == 0; key = other.Key())
    held << QString::fromLatin1(other.Record().trimmed());
  ASSERT_EQ(other.Unlock(), 0);
  EXPECT_EQ(walked, held) << "the walk's records are the server's";
}

// A change another workstation made is seen by the first read after it whose copy is current,
// once the short moment in which a socket found empty is not looked at again has passed: the
// copy takes the notice from the socket, though its last exchange was answered within 50 ms.
// The server sends the notice when its session for this connection is next scheduled; on a
// loaded machine that can be later than the read, which the copy then answers as it stands
// until its 50 ms are over.
TEST_F(ServerBackend, AChangeThatHasComeIsSeenWithoutARoundTripOnceTheMomentHasPassed) {
  QStringList records;
  for (int i = 0; i < 20; ++i) records << "K" + QString::number(i).rightJustified(3, '0') + " 0";
  ws_.CreateDataFile(kPath, 20, 4, records);
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  test::Peer there;
  ASSERT_EQ(there.Status("open " + kPath.toLocal8Bit()), 0);
  ASSERT_EQ(ch.Get(rm::kGetEqual, "K000"), 0);  // a table's first read is not kept
  int current = 0;
  for (int i = 1; i < 20; ++i) {
    const QByteArray key = "K" + QByteArray::number(i).rightJustified(3, '0');
    SCOPED_TRACE(key.constData());
    ASSERT_EQ(ch.Get(rm::kGetEqual, key), 0);
    ASSERT_EQ(there.Status("get 5 " + key), 0);
    ASSERT_EQ(there.Status("update " + key + " there"), 0);
    std::this_thread::sleep_for(10 * rm::PgConnection::kQuietMoment);
    // The notice taken from the socket, the record is read again: one round trip. A busy
    // machine may take longer than 50 ms between the two reads; then the copy is made
    // current first by a probe (counted apart), which brings the notice along.
    const std::uint64_t probes = rm::PgConnection::Probes();
    const std::uint64_t trips = Trips([&] { ASSERT_EQ(ch.Get(rm::kGetEqual, key), 0); });
    if (trips == 0 && ch.Record().trimmed() == key + " 0") {
      // The notice had not come: the copy's answer stands, but no longer than its moment.
      std::this_thread::sleep_for(std::chrono::milliseconds(60));
      ASSERT_EQ(ch.Get(rm::kGetEqual, key), 0);
    } else if (trips == 1 && rm::PgConnection::Probes() == probes) {
      ++current;
    }
    EXPECT_EQ(ch.Record().trimmed(), key + " there");
  }
  EXPECT_GT(current, 0) << "no notice that had come was taken while the copy was current";
}

// A program's start: its connection, then a round trip for each file it opens (the count of
// its statistics, as a program asks for them after the open) and for each first read; the
// session's set-up and the catalogue come with the connection.
TEST_F(ServerBackend, AStartCostsItsConnectionAndARoundTripAFirstRead) {
  const std::array<QString, 3> files = ThreeFiles();
  // What libpq takes to connect, with the connection's own set-up.
  const std::uint64_t connection = Trips([&] {
    std::unique_ptr<rm::PgConnection> db;
    std::string why;
    ASSERT_EQ(rm::PgConnection::Connect(backend_.conninfo(), std::chrono::seconds(10), &db, &why), 0) << why;
  });
  rm::UseBackend(std::make_unique<rm::PgBackend>(backend_.conninfo()));
  BtrChannel a, b, c;
  EXPECT_EQ(Trips([&] { ASSERT_EQ(a.Open(files[0]), 0); }), connection + 1) << "the first open";
  EXPECT_EQ(Trips([&] {
              ASSERT_EQ(b.Open(files[1]), 0);
              ASSERT_EQ(c.Open(files[2]), 0);
            }),
            2u)
      << "the opens after it";
  EXPECT_EQ(Trips([&] { ASSERT_EQ(a.Get(rm::kGetEqual, "A002"), 0); }), 1u) << "the first read";
  EXPECT_EQ(a.Record(), a.Padded("A002 two"));
  EXPECT_EQ(Trips([&] { ASSERT_EQ(b.Get(rm::kGetGreater, "A001"), 0); }), 1u) << "a first read by search";
  EXPECT_EQ(b.Record(), b.Padded("A002 two"));
  EXPECT_EQ(Trips([&] { ASSERT_EQ(c.Get(kLockedEqual, "A001"), 0); }), 1u) << "a first locked read";
  // A file made since by another workstation is found on the server.
  const QString later = test::Workstation::DataPath("\\SYS\\SYS-NEW.BTR");
  ws_.CreateDataFile(later, 20, 4, {"A001 new"});
  BtrChannel d;
  EXPECT_EQ(Trips([&] { ASSERT_EQ(d.Open(later), 0); }), 2u) << "a file made since";
  ASSERT_EQ(d.Get(rm::kGetEqual, "A001"), 0);
  EXPECT_EQ(d.Record(), d.Padded("A001 new"));
  // The session listens from its set-up: a change by another workstation reaches a record
  // read twice here, a moment later.
  ASSERT_EQ(a.Get(rm::kGetEqual, "A002"), 0);
  test::Peer there;
  ASSERT_EQ(there.Status("open " + kPath.toLocal8Bit()), 0);
  ASSERT_EQ(there.Status("get 5 A002"), 0);
  ASSERT_EQ(there.Status("update A002 changed"), 0);
  for (int i = 0; i < 200 && a.Record() != a.Padded("A002 changed"); ++i) {
    QThread::msleep(10);
    ASSERT_EQ(a.Get(rm::kGetEqual, "A002"), 0);
  }
  EXPECT_EQ(a.Record(), a.Padded("A002 changed"));
}

// A program's next start has the record counts of the files its last start opened and what the
// server answered its reads read with its session's set-up, ahead of the calls: they cost no
// round trip of their own, and each is still true after a write by another workstation or by
// the program itself.
TEST_F(ServerBackend, AStartHasTheCountsAndRecordsItsLastStartAskedFor) {
  const std::array<QString, 3> files = ThreeFiles();
  const auto start = [&] {
    auto backend = std::make_unique<rm::PgBackend>(backend_.conninfo());
    backend->Warm(rm::ReadStartFiles());
    rm::UseBackend(std::move(backend));
  };
  const auto records = [](BtrChannel& ch) {
    QByteArray stat;
    EXPECT_EQ(ch.Stat(&stat), 0);
    return int(uchar(stat[6]) | uchar(stat[7]) << 8);
  };
  // The first start asks for each count and record; its end keeps what it asked for.
  start();
  {
    BtrChannel a, b, c;
    EXPECT_EQ(Trips([&] {
                ASSERT_EQ(a.Open(files[0]), 0);
                ASSERT_EQ(b.Open(files[1]), 0);
                ASSERT_EQ(c.Open(files[2]), 0);
              }),
              3u);
    EXPECT_EQ(a.Get(rm::kGetEqual, "A002"), 0);
    EXPECT_EQ(a.Get(rm::kGetEqual, "A009"), 4);
    EXPECT_EQ(a.Get(rm::kGetLess, "A002"), 0);
    EXPECT_EQ(b.Get(rm::kGetEqual, "A001"), 0);
    // Locked reads are the server's every time: none is kept.
    EXPECT_EQ(b.Get(kLockedEqual, "A002"), 0);
    EXPECT_EQ(b.Get(kLockedEqual, "A002"), 0);
    EXPECT_EQ(c.Get(rm::kGetEqual, "A001"), 0);
    EXPECT_EQ(c.Get(rm::kGetGreater, "A001"), 0);
  }
  rm::UseBackend(std::make_unique<rm::SqliteBackend>());
  QFile kept(HostPath(SystemDrive() + "\\WINNOLT\\SYSTEM\\VEKDB\\" + QString::fromStdString(rm::ThisProgram()) + ".FIL"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("\\VEKDATA\\SYS\\SYS-TEST.BTR\n\\VEKDATA\\SYS\\SYS-TWO.BTR\n"
                                       "\\VEKDATA\\SYS\\SYS-SIX.BTR\n"
                                       "\\VEKDATA\\SYS\\SYS-TEST.BTR\t=\t41303032\n"
                                       "\\VEKDATA\\SYS\\SYS-TEST.BTR\t=\t41303039\n"
                                       "\\VEKDATA\\SYS\\SYS-TEST.BTR\t<\t41303032\n"
                                       "\\VEKDATA\\SYS\\SYS-TWO.BTR\t=\t41303031\n"
                                       "\\VEKDATA\\SYS\\SYS-SIX.BTR\t=\t41303031\n"
                                       "\\VEKDATA\\SYS\\SYS-SIX.BTR\t>\t41303031\n"));

  start();
  BtrChannel a, b, c;
  // Their statistics and reads together cost at most the round trip that makes the copy current.
  EXPECT_LE(Trips([&] {
              ASSERT_EQ(a.Open(files[0]), 0);
              ASSERT_EQ(c.Open(files[2]), 0);
              EXPECT_EQ(a.Get(rm::kGetEqual, "A002"), 0);
              EXPECT_EQ(a.Get(rm::kGetEqual, "A009"), 4);
              EXPECT_EQ(a.Get(rm::kGetLess, "A002"), 0);
              EXPECT_EQ(a.Record(), a.Padded("A001 one"));
              EXPECT_EQ(c.Get(rm::kGetEqual, "A001"), 0);
              EXPECT_EQ(c.Get(rm::kGetGreater, "A001"), 0);
            }),
            1u);
  EXPECT_EQ(c.Record(), c.Padded("A002 two"));
  EXPECT_EQ(records(a), 2);
  EXPECT_EQ(records(c), 2);
  // What another workstation writes after the set-up shows, and what this program writes.
  test::Peer there;
  ASSERT_EQ(there.Status("open " + files[1].toLocal8Bit()), 0);
  ASSERT_EQ(there.Status("insert A003 three"), 0);
  ASSERT_EQ(there.Status("get 205 A001"), 0);
  ASSERT_EQ(there.Status("update A001 changed"), 0);
  ASSERT_EQ(b.Open(files[1]), 0);
  EXPECT_EQ(records(b), 3) << "a record another workstation inserted after the set-up";
  EXPECT_EQ(b.Get(rm::kGetEqual, "A001"), 0);
  EXPECT_EQ(b.Record(), b.Padded("A001 changed")) << "a record another workstation changed after the set-up";
  ASSERT_EQ(a.Insert(a.Padded("A004 four")), 0);
  EXPECT_EQ(records(a), 3) << "a record this program inserted";
}

// A file another workstation makes again while a program runs is the new one at the program's
// next open: the table read at the start is gone.
TEST_F(ServerBackend, AFileMadeAgainElsewhereIsOpenedAsTheNewOne) {
  ws_.CreateDataFile(kPath, 20, 4, {"A001 old"});
  rm::UseBackend(std::make_unique<rm::PgBackend>(backend_.conninfo()));
  BtrChannel a;
  ASSERT_EQ(a.Open(kPath), 0);
  ASSERT_EQ(a.Get(rm::kGetEqual, "A001"), 0);
  ASSERT_EQ(a.Close(), 0);
  // Made again on a connection of its own, as vekdb on another workstation does.
  QString error;
  ASSERT_TRUE(rm::PgCreateDataFile(backend_.conninfo(), kPath, 20, 4, 4096, &error, {"A001 new"}, true))
      << error.toStdString();
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(a.Open(kPath), 0);
    const short st = a.Get(rm::kGetEqual, "A001");
    ASSERT_EQ(a.Close(), 0);
    ASSERT_TRUE(st == 0 || st == 11) << st;
    if (st == 0 && a.Record() == a.Padded("A001 new")) return;
    QThread::msleep(10);
  }
  FAIL() << "the program still opens the table from before";
}

// A program left by its leave button resets the engine, and its process's end follows: the
// next start still has what this one read, at most the round trip that makes it current.
TEST_F(ServerBackend, AStartEndedByItsOwnResetKeepsItsReadsForTheNext) {
  const std::array<QString, 3> files = ThreeFiles();
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    auto backend = std::make_unique<rm::PgBackend>(backend_.conninfo());
    backend->Warm(rm::ReadStartFiles());
    rm::UseBackend(std::move(backend));
    BtrChannel a, c;
    const std::uint64_t trips = Trips([&] {
      ASSERT_EQ(a.Open(files[0]), 0);
      ASSERT_EQ(c.Open(files[2]), 0);
      EXPECT_EQ(a.Get(rm::kGetEqual, "A002"), 0);
      EXPECT_EQ(c.Get(rm::kGetGreater, "A001"), 0);
    });
    if (round > 1) EXPECT_LE(trips, 1u);
    EXPECT_EQ(c.Record(), c.Padded("A002 two"));
    ASSERT_EQ(rm::ActiveBackend().Reset(), 0);  // the leave button
    rm::UseBackend(std::make_unique<rm::SqliteBackend>());  // and the process's end
  }
}

// A file another workstation makes again while a program holds it open, its records in the
// program's copy: each later read answers the new file's record or 11, never one of the
// table that was dropped.
TEST_F(ServerBackend, AFileHeldOpenAndMadeAgainElsewhereNeverAnswersTheDroppedRecords) {
  ws_.CreateDataFile(kPath, 20, 4, {"A001 old"});
  rm::UseBackend(std::make_unique<rm::PgBackend>(backend_.conninfo()));
  BtrChannel a;
  ASSERT_EQ(a.Open(kPath), 0);
  const auto reads = [&] {
    ASSERT_EQ(a.Get(rm::kGetEqual, "A001"), 0);
    ASSERT_EQ(a.Get(rm::kGetGreater, "A000"), 0);
  };
  reads();
  reads();  // now answered from the copy
  QString error;
  ASSERT_TRUE(rm::PgCreateDataFile(backend_.conninfo(), kPath, 20, 4, 4096, &error, {"A001 new"}, true))
      << error.toStdString();
  QThread::msleep(60);  // older than any lag a read may have
  for (int twice = 0; twice < 2; ++twice) {
    for (const short op : {rm::kGetEqual, rm::kGetGreater}) {
      const short st = a.Get(op, op == rm::kGetEqual ? "A001" : "A000");
      EXPECT_TRUE(st == rm::status::kFileMissing || (st == 0 && a.Record() == a.Padded("A001 new")))
          << "read " << op << ": " << st << " " << a.Record().toStdString();
    }
  }
}

// A file made again while the server had ended the program's session, and the program's next
// call an open of it: the open makes the new session before it asks where the file lies, so
// the file it opens is the new one for as long as it stays open, for a session in use and for
// one made ahead of the program's first call alike.
TEST_F(ServerBackend, AFileMadeAgainWhileTheSessionWasEndedIsTheNewOneAtTheNextOpen) {
  const auto records = [](BtrChannel& ch) {
    QByteArray stat;
    EXPECT_EQ(ch.Stat(&stat), 0);
    return int(uchar(stat[6]) | uchar(stat[7]) << 8);
  };
  struct Case {
    const char* what;
    bool ahead;
  } const cases[] = {{"a session in use", false}, {"a session made ahead of the first call", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString error;
    ASSERT_TRUE(rm::PgCreateDataFile(backend_.conninfo(), kPath, 20, 4, 4096, &error, {"A001 old"}, true))
        << error.toStdString();
    auto backend = std::make_unique<rm::PgBackend>(Named());
    rm::PgBackend* made = backend.get();
    rm::UseBackend(std::move(backend));
    BtrChannel a;
    if (c.ahead) {
      made->Warm({});
    } else {
      ASSERT_EQ(a.Open(kPath), 0);
      ASSERT_EQ(a.Get(rm::kGetEqual, "A001"), 0);
      ASSERT_EQ(a.Close(), 0);
    }
    EndSessions();
    ASSERT_TRUE(rm::PgCreateDataFile(backend_.conninfo(), kPath, 20, 4, 4096, &error, {"A001 new", "A002 new"}, true))
        << error.toStdString();
    QThread::msleep(100);  // the notice has come, to a session that is gone
    ASSERT_EQ(a.Open(kPath), 0);
    EXPECT_EQ(records(a), 2);
    ASSERT_EQ(a.Get(rm::kGetEqual, "A001"), 0);
    EXPECT_EQ(a.Record(), a.Padded("A001 new"));
    ASSERT_EQ(a.Get(rm::kGetGreater, "A001"), 0);
    EXPECT_EQ(a.Record(), a.Padded("A002 new"));
    EXPECT_EQ(a.Insert(a.Padded("A003 new")), 0);
    EXPECT_EQ(records(a), 3);
    ASSERT_EQ(a.Close(), 0);
  }
}

// What a start read ahead (a file's count, a record) holds only while the copy does: once the
// copy starts afresh, statistics and reads are the server's, a write meanwhile that sent no
// notice here included.
TEST_F(ServerBackend, ACopyMadeAfreshAnswersWhatTheServerHolds) {
  const std::array<QString, 3> files = ThreeFiles();
  const auto start = [&] {
    rm::UseBackend(std::make_unique<rm::SqliteBackend>());  // the end of the start before
    auto backend = std::make_unique<rm::PgBackend>(Named());
    backend->Warm(rm::ReadStartFiles());
    rm::UseBackend(std::move(backend));
  };
  const auto records = [](BtrChannel& ch) {
    QByteArray stat;
    EXPECT_EQ(ch.Stat(&stat), 0);
    return int(uchar(stat[6]) | uchar(stat[7]) << 8);
  };
  struct Case {
    const char* what;
    std::function<void()> fault;
  } const cases[] = {
      // Three times what one call takes: on a busy machine not all of them have come by the
      // first call, but more than a call takes have.
      {"more notices than a call takes",
       [&] { Sql("SELECT count(pg_notify('vek_changes', '1 ' || i)) FROM generate_series(1, 60001) i"); }},
      {"a new connection, the session ended by the server", [&] { EndSessions(); }},
  };
  start();
  {
    BtrChannel a;
    ASSERT_EQ(a.Open(files[0]), 0);
    ASSERT_EQ(a.Get(rm::kGetEqual, "A001"), 0);
  }
  int expected = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start();  // with the count of files[0] and its record A001
    c.fault();
    const std::string n = std::to_string(++expected);
    // A record inserted (its count row with it, as every insert adds) and one changed past the
    // engine, without a notice.
    Sql("DO $$DECLARE t text := (SELECT table_name FROM vek_catalogue WHERE path = '\\VEKDATA\\SYS\\SYS-TEST.BTR');"
        " BEGIN"
        " EXECUTE format('INSERT INTO %I VALUES (convert_to(%L, ''UTF8''), convert_to(rpad('''', 16), ''UTF8''), 1)',"
        "  t, 'B00" + n + "');"
        " INSERT INTO vek_counts (table_name, n) VALUES (t, 1);"
        " EXECUTE format('UPDATE %I SET rest = convert_to(rpad(%L, 16), ''UTF8''), stamp = stamp + 1"
        "  WHERE k = convert_to(''A001'', ''UTF8'')', t, ' changed" + n + "');"
        " END$$");
    QThread::msleep(500);  // the notices have come
    BtrChannel a, b;
    ASSERT_EQ(b.Open(files[1]), 0);  // the call that takes the notices, or finds the session gone
    ASSERT_EQ(a.Open(files[0]), 0);
    EXPECT_EQ(records(a), expected);
    ASSERT_EQ(a.Get(rm::kGetEqual, "A001"), 0);
    EXPECT_EQ(a.Record(), a.Padded("A001 changed" + QByteArray::fromStdString(n)));
  }
}

// A notice that a file was made again, come before an open, is taken by that open: it opens
// the new file.
TEST_F(ServerBackend, AnOpenTakesTheCatalogueNoticeThatHasCome) {
  ws_.CreateDataFile(kPath, 20, 4, {"A001 old"});
  rm::UseBackend(std::make_unique<rm::PgBackend>(backend_.conninfo()));
  BtrChannel a;
  ASSERT_EQ(a.Open(kPath), 0);
  ASSERT_EQ(a.Close(), 0);
  QString error;
  ASSERT_TRUE(rm::PgCreateDataFile(backend_.conninfo(), kPath, 20, 4, 4096, &error, {"A001 new"}, true))
      << error.toStdString();
  QThread::msleep(100);  // the notice has come
  ASSERT_EQ(a.Open(kPath), 0);
  ASSERT_EQ(a.Get(rm::kGetEqual, "A001"), 0);
  EXPECT_EQ(a.Record(), a.Padded("A001 new"));
}

// The engine on a database of the test's own whose sessions start in a stricter isolation than
// read committed, which the engine's answers and counts rest on.
class ServerBackendOnAStricterDefault : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (database_.conninfo().empty() || !backend_.Start(test::BackendKind::kPostgres, database_.conninfo()))
      GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  }
  // A connection to this test's schema, outside the engine, as the database starts it.
  std::unique_ptr<rm::PgConnection> Connection() {
    std::unique_ptr<rm::PgConnection> db;
    std::string why;
    EXPECT_EQ(rm::PgConnection::Connect(backend_.conninfo(), std::chrono::seconds(10), &db, &why), 0) << why;
    return db;
  }
  // Whether n sessions of the database wait for a lock, within 2 s (before their lock
  // timeout).
  bool Waiting(int n) {
    std::unique_ptr<rm::PgConnection> db = Connection();
    for (int i = 0; db && i < 200; ++i) {
      rm::PgResult r;
      if (db->Run({}, "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()"
                      " AND wait_event_type = 'Lock'", {}, &r) != 0)
        return false;
      if (r.int64(0, 0) >= n) return true;
      QThread::msleep(10);
    }
    return false;
  }

  test::OwnDatabase database_{"default_transaction_isolation", GetParam()};
  test::Workstation ws_;
  test::BackendUnderTest backend_;
};

// Two workstations counting a file made before the counts were kept, at once: the table held
// while both go to take its base, so that both have found none. They count it once.
TEST_P(ServerBackendOnAStricterDefault, TwoFirstCountsAtOnceCountAFileOnce) {
  ws_.CreateDataFile(kPath, 20, 4, {"A001 one", "A002 two", "A003 three"});
  const QString other = test::Workstation::DataPath("\\SYS\\SYS-TWO.BTR");
  ws_.CreateDataFile(other, 20, 4);
  std::unique_ptr<rm::PgConnection> db = Connection();
  ASSERT_TRUE(db);
  ASSERT_EQ(db->Command("DELETE FROM vek_counts WHERE table_name = 'vek_file_1'"), 0) << db->lastError();
  // Both connected already, so that they come to the table within their lock timeout.
  test::Peer one, two;
  for (test::Peer* peer : {&one, &two}) ASSERT_EQ(peer->Status("open " + other.toLocal8Bit()), 0);
  ASSERT_EQ(db->Command("BEGIN; LOCK TABLE vek_file_1"), 0) << db->lastError();
  // Each opens the file and asks for its statistics, as a program does.
  for (test::Peer* peer : {&one, &two}) peer->Send("open " + kPath.toLocal8Bit());
  const bool waited = Waiting(2);
  ASSERT_EQ(db->Command("COMMIT"), 0) << db->lastError();
  EXPECT_TRUE(waited);
  for (test::Peer* peer : {&one, &two}) {
    EXPECT_EQ(peer->ReadLine(), "0");
    EXPECT_EQ(peer->Ask("stat"), "0 3");
  }
  ASSERT_EQ(one.Status("insert A004 four"), 0);
  EXPECT_EQ(two.Ask("stat"), "0 4");
  QString error;
  EXPECT_TRUE(rm::CheckDataFile(kPath, &error)) << error.toStdString();
}

// The same from two sessions that are in that isolation themselves: the base's check sees
// what was committed before its lock was had.
TEST_P(ServerBackendOnAStricterDefault, TheBaseIsTakenOnceWhateverTheSessionsIsolation) {
  ws_.CreateDataFile(kPath, 20, 4, {"A001 one", "A002 two", "A003 three"});
  std::unique_ptr<rm::PgConnection> db = Connection();
  std::unique_ptr<rm::PgConnection> sessions[2] = {Connection(), Connection()};
  ASSERT_TRUE(db && sessions[0] && sessions[1]);
  for (auto& session : sessions)
    ASSERT_EQ(session->Command(std::string("SET default_transaction_isolation = '") + GetParam() + "'"), 0);
  rm::PgTable table;
  ASSERT_EQ(rm::LookUpTable(*db, rm::CatalogueName(kPath), &table), 0);
  ASSERT_EQ(db->Command("DELETE FROM vek_counts"), 0) << db->lastError();
  ASSERT_EQ(db->Command("BEGIN; LOCK TABLE vek_file_1"), 0) << db->lastError();
  short st[2] = {-1, -1};
  std::int64_t counted[2] = {-1, -1};
  std::thread counts[2];
  for (int i = 0; i < 2; ++i)
    counts[i] = std::thread([&, i] { st[i] = rm::KeptCount(*sessions[i], table, {}, &counted[i]); });
  const bool waited = Waiting(2);
  ASSERT_EQ(db->Command("COMMIT"), 0) << db->lastError();
  for (std::thread& t : counts) t.join();
  EXPECT_TRUE(waited);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(st[i], 0) << sessions[i]->lastError();
    EXPECT_EQ(counted[i], 3);
  }
  QString error;
  EXPECT_TRUE(rm::CheckDataFile(kPath, &error)) << error.toStdString();
}

// An insert racing another transaction's insert of the same key (a load's) waits for it, and
// then answers what that one left: the key is there.
TEST_P(ServerBackendOnAStricterDefault, AnInsertRacingALoadOfTheSameKeyFindsTheKeyThere) {
  ws_.CreateDataFile(kPath, 20, 4, {"A001 one"});
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  std::unique_ptr<rm::PgConnection> db = Connection();
  ASSERT_TRUE(db);
  // The load's transaction, by hand: its record and its count's row, not committed yet.
  ASSERT_EQ(db->Command("BEGIN; INSERT INTO vek_file_1 VALUES (convert_to('A002', 'UTF8'),"
                        " convert_to(rpad(' loaded', 16), 'UTF8'), 1);"
                        " INSERT INTO vek_counts (table_name, n) VALUES ('vek_file_1', 1)"), 0)
      << db->lastError();
  short st = -1;
  std::thread insert([&] { st = ch.Insert(ch.Padded("A002 inserted")); });
  const bool waited = Waiting(1);
  ASSERT_EQ(db->Command("COMMIT"), 0) << db->lastError();
  insert.join();
  EXPECT_TRUE(waited);
  EXPECT_EQ(st, rm::status::kDuplicateKey);
  ASSERT_EQ(ch.Get(rm::kGetEqual, "A002"), 0);
  EXPECT_EQ(ch.Record(), ch.Padded("A002 loaded"));
}

INSTANTIATE_TEST_SUITE_P(, ServerBackendOnAStricterDefault, ::testing::Values("repeatable read", "serializable"),
                         [](const auto& info) {
                           return std::string(info.param) == "serializable" ? "Serializable" : "RepeatableRead";
                         });

// The server's main process (the first line of its pid file) and the processes it started.
std::vector<pid_t> ServerProcesses(const QString& pidFile) {
  QFile f(pidFile);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const pid_t main = pid_t(f.readLine().trimmed().toInt());
  std::vector<pid_t> pids = {main};
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
    QFile stat("/proc/" + entry + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray line = stat.readAll();
    // pid (name) state ppid ...: the name may hold blanks, so count from its closing bracket.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1 && fields[1].toInt() == main) pids.push_back(pid_t(entry.toInt()));
  }
  return pids;
}

// A database server of the test's own, which it may halt, stop and start again; removed at
// the end. Where the test run provides no server, this machine may have none to start either.
class PrivateServer {
 public:
  // With port, it also listens on 127.0.0.1 there; how "start-tls": there only, set up as the
  // README sets up an office's server (scripts/test-database).
  bool Start(std::string* why, int port = 0, const char* how = "start") {
    QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFile::ExeOther | QFile::ExeGroup);
    QStringList args = {how, folder()};
    if (port) args << QString::number(port);
    const Result started = RunProgram(TEST_DATABASE, args);
    *why = started.err.toStdString();
    if (started.exit != 0) return false;
    conninfo_ = started.out.trimmed().toStdString();
    return true;
  }
  // As Start, on a port free a moment before: another test running beside this one may take
  // that port first, and then the start is tried again on another.
  bool StartOnAFreePort(std::string* why, int* port, const char* how = "start") {
    for (int tries = 0; tries < 5; ++tries) {
      *port = 0;
      ::close(test::sink::Listen(*port));
      if (Start(why, *port, how)) return true;
      if (why->find("Address already in use") == std::string::npos) return false;
      QDir(folder()).removeRecursively();  // made, never started: made afresh at the next try
    }
    return false;
  }
  ~PrivateServer() {
    if (!conninfo_.empty()) RunProgram(TEST_DATABASE, {"stop", folder()});
  }
  QString folder() const { return dir_.path() + "/db"; }
  const std::string& conninfo() const { return conninfo_; }
  std::vector<pid_t> Processes() const { return ServerProcesses(folder() + "/data/postmaster.pid"); }

 private:
  QTemporaryDir dir_{"/tmp/vek-gone-XXXXXX"};  // short: the socket's path has a limit
  std::string conninfo_;
};

// The server's processes stopped, as on a hung machine, until Resume or the end of the
// scope. Should this test process die first, a child process of its own wakes them, so a
// stopped server never outlives the test.
class Stalled {
 public:
  explicit Stalled(std::vector<pid_t> pids) : pids_(std::move(pids)) {
    const pid_t parent = ::getpid();
    waker_ = ::fork();
    if (waker_ == 0) {
      for (int i = 0; i < 1200 && ::getppid() == parent; ++i) ::usleep(100000);
      for (pid_t pid : pids_) ::kill(pid, SIGCONT);
      ::_exit(0);
    }
    for (pid_t pid : pids_) ::kill(pid, SIGSTOP);
  }
  ~Stalled() { Resume(); }
  Stalled(const Stalled&) = delete;
  Stalled& operator=(const Stalled&) = delete;
  void Resume() {
    for (pid_t pid : pids_) ::kill(pid, SIGCONT);
    pids_.clear();
    if (waker_ > 0) {
      ::kill(waker_, SIGKILL);
      ::waitpid(waker_, nullptr, 0);
    }
    waker_ = -1;
  }

 private:
  std::vector<pid_t> pids_;
  pid_t waker_ = -1;
};

// The engine on a server of the test's own, which the test may halt, stall or set up.
class PgServerGone : public ::testing::Test {
 protected:
  void SetUp() override {
    if (test::TestServer().empty()) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
    std::string why;
    ASSERT_TRUE(server.Start(&why)) << "cannot start a database server: " << why;
    qputenv("VEK_DATABASE", QByteArray::fromStdString(server.conninfo()));
    rm::UseBackend(std::make_unique<rm::PgBackend>(server.conninfo()));
  }
  void TearDown() override {
    rm::UseBackend(std::make_unique<rm::SqliteBackend>());
    qunsetenv("VEK_DATABASE");
  }

  PrivateServer server;
  test::Workstation ws;
};

// The README's steps for an office's server, tried: the role's password stored as
// scram-sha-256, TCP only through TLS (a hostssl line, ssl = on with a certificate), the
// password in a passfile and sslmode=require in the connection string. The engine and the
// administration work there; without TLS, or without the password, the server lets no one in;
// the password shows in no connection string and no log.
TEST(PgTlsServer, TheEngineWorksOnAServerSetUpAsTheReadmeSays) {
  PrivateServer server;
  int port = 0;
  std::string why;
  if (!server.StartOnAFreePort(&why, &port, "start-tls") &&
      why.find("no PostgreSQL server installed") != std::string::npos)
    GTEST_SKIP() << why;
  ASSERT_FALSE(server.conninfo().empty()) << "cannot start a database server: " << why;
  const std::string& conninfo = server.conninfo();
  EXPECT_NE(conninfo.find("sslmode=require"), std::string::npos) << conninfo;
  QFile passfile(server.folder() + "/pgpass");
  ASSERT_TRUE(passfile.open(QIODevice::ReadOnly));
  const QByteArray password = passfile.readAll().trimmed().split(':').value(4);
  ASSERT_GE(password.size(), 16);
  EXPECT_EQ(conninfo.find(password.toStdString()), std::string::npos);

  test::Workstation ws;
  qputenv("VEK_DATABASE", QByteArray::fromStdString(conninfo));
  rm::UseBackend(std::make_unique<rm::PgBackend>(conninfo));
  ws.CreateDataFile(kPath, 20, 4, {"A001 0"});
  {
    BtrChannel ch;
    ASSERT_EQ(ch.Open(kPath), 0);
    EXPECT_EQ(ch.Insert(ch.Padded("B001 1")), 0);
    EXPECT_EQ(ch.Get(kLockedEqual, "A001"), 0);
    EXPECT_EQ(ch.Record(), ch.Padded("A001 0"));
  }
  QList<QByteArray> records;
  QString error;
  EXPECT_TRUE(rm::DumpRecords(kPath, &records, &error)) << error.toStdString();
  EXPECT_EQ(records.size(), 2);
  rm::UseBackend(std::make_unique<rm::SqliteBackend>());
  qunsetenv("VEK_DATABASE");

  // What the session is, asked on a connection of the same string.
  std::unique_ptr<rm::PgConnection> db;
  ASSERT_EQ(rm::PgConnection::Connect(conninfo, std::chrono::seconds(10), &db, &why), 0) << why;
  rm::PgResult r;
  ASSERT_EQ(db->Run({}, "SELECT ssl::text FROM pg_stat_ssl WHERE pid = pg_backend_pid()", {}, &r), 0) << db->lastError();
  EXPECT_EQ(r.text(0, 0), "true") << "the session without TLS";
  ASSERT_EQ(db->Run({}, "SELECT left(rolpassword, 14) FROM pg_authid WHERE rolname = 'vek'", {}, &r), 0);
  EXPECT_EQ(r.text(0, 0), "SCRAM-SHA-256$");
  db.reset();

  struct Refused {
    const char* what;
    std::string conninfo;
    const char* because;
  } const refused[] = {
      {"without TLS", conninfo + " sslmode=disable", "no encryption"},
      {"without the password", conninfo + " passfile=" + server.folder().toStdString() + "/none", "no password supplied"},
  };
  for (const Refused& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rm::PgConnection::Connect(c.conninfo, std::chrono::seconds(10), &db, &why), rm::status::kEngineDown);
    EXPECT_NE(why.find(c.because), std::string::npos) << why;
    rm::UseBackend(std::make_unique<rm::PgBackend>(c.conninfo));
    BtrChannel ch;
    EXPECT_EQ(ch.Open(kPath), rm::status::kEngineDown);
    rm::UseBackend(std::make_unique<rm::SqliteBackend>());
  }
  const QString log = FromCp1252(ws.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.LOG"));
  EXPECT_TRUE(log.contains("no encryption")) << log.toStdString();
  EXPECT_FALSE(log.contains(QString::fromLatin1(password)));
  QFile serverLog(server.folder() + "/server.log");
  ASSERT_TRUE(serverLog.open(QIODevice::ReadOnly));
  EXPECT_FALSE(serverLog.readAll().contains(password));
}

// The server of this test only: stopped at once, as by a crash, under an open file.
TEST_F(PgServerGone, TheNextCallAnswers20AndNothingWrittenIsLost) {
  const QString folder = server.folder();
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
  // The lock ch held went with the lost session, which the engine did not end itself:
  // another may have had the record meanwhile, so ch is told at its next write of it.
  EXPECT_EQ(ch.Update(ch.Padded("1007 changed")), rm::status::kRecordLocked);
  EXPECT_EQ(late.Get(kLockedEqual, "1007"), 0) << "the lock went with the lost session";

  // A server that stops answering (its processes stopped, as on a hung machine): the call
  // gives up after its deadline with 20 instead of waiting on.
  ASSERT_FALSE(server.Processes().empty());
  {
    Stalled stalled(server.Processes());
    EXPECT_EQ(late.Get(rm::kGetEqual, "1001"), rm::status::kEngineDown);
  }
  EXPECT_EQ(late.Get(rm::kGetEqual, "1001"), 0) << "and connects again when it answers";
}

// A write sent to a server that then stalls past the call's deadline: the call answers 20,
// and when the server goes on it must not carry the write out after all, or a program that
// read again and wrote again would count twice.
TEST_F(PgServerGone, AWriteAnswered20NeverTakesEffectLater) {
  std::string why;
  ws.CreateDataFile(kPath, 20, 4, {"C001 0", "D001 0"});
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  // Each write once before, so that its statement is prepared: the stalled call then sends
  // the write itself.
  ASSERT_EQ(ch.Insert(ch.Padded("B001 0")), 0);
  ASSERT_EQ(ch.Get(rm::kGetEqual, "D001"), 0);
  ASSERT_EQ(ch.Update(ch.Padded("D001 0")), 0);
  ASSERT_EQ(ch.Get(rm::kGetEqual, "C001"), 0);

  struct Write {
    const char* what;
    std::function<short()> call;
  } const writes[] = {
      {"update", [&] { return ch.Update(ch.Padded("C001 1")); }},
      {"insert", [&] { return ch.Insert(ch.Padded("E001 1")); }},
  };
  for (const Write& w : writes) {
    SCOPED_TRACE(w.what);
    {
      Stalled stalled(server.Processes());
      EXPECT_EQ(w.call(), rm::status::kEngineDown);
    }
    // The stalled session has its turn now; once it has ended, the server has read all that
    // was sent on it.
    std::unique_ptr<rm::PgConnection> db;
    ASSERT_EQ(rm::PgConnection::Connect(server.conninfo(), std::chrono::seconds(10), &db, &why), 0) << why;
    std::int64_t others = -1;
    for (int i = 0; i < 300 && others != 0; ++i) {
      rm::PgResult r;
      ASSERT_EQ(db->Run({}, "SELECT count(*) FROM pg_stat_activity WHERE backend_type = 'client backend'"
                            " AND pid <> pg_backend_pid()", {}, &r), 0);
      if ((others = r.int64(0, 0)) != 0) QThread::msleep(50);
    }
    EXPECT_EQ(others, 0) << "the session of the call answered 20 has ended";
    ASSERT_EQ(ch.Open(kPath), 0) << "the next call starts a fresh session";
    ch.Get(rm::kGetEqual, "C001");
  }
  BtrChannel check;
  ASSERT_EQ(check.Open(kPath), 0);
  ASSERT_EQ(check.Get(rm::kGetEqual, "C001"), 0);
  EXPECT_EQ(check.Record(), check.Padded("C001 0")) << "the update answered 20 did not land later";
  EXPECT_EQ(check.Get(rm::kGetEqual, "E001"), rm::status::kKeyNotFound) << "nor the insert";
}

// Eight programs of the workstation writing and one reading, call after call, while the
// server stops answering for 6 s: every call answers within its deadline (5 s) and half a
// second more, whatever became of its write; a write that cannot be settled in time is in
// doubt and settled later. Once the server answers again, so do the calls.
TEST_F(PgServerGone, EveryCallAnswersByItsDeadlineWhileTheServerIsFrozen) {
  constexpr int kWriters = 8;
  constexpr int kSeconds = 16;
  QStringList counters;
  for (int i = 0; i < kWriters; ++i) counters << "W00" + QString::number(i) + "0000000000";
  ws.CreateDataFile(kPath, 20, 4, counters);
  std::vector<std::unique_ptr<test::Peer>> peers;
  for (int i = 0; i <= kWriters; ++i) {
    peers.push_back(std::make_unique<test::Peer>());
    ASSERT_EQ(peers.back()->Status("open " + kPath.toLocal8Bit()), 0);
  }
  for (int i = 0; i < kWriters; ++i) peers[i]->Send("timed write W00" + QByteArray::number(i) + " " + QByteArray::number(kSeconds));
  peers[kWriters]->Send("timed read W000 " + QByteArray::number(kSeconds));
  QThread::sleep(2);
  {
    Stalled stalled(server.Processes());
    QThread::sleep(6);
  }
  int failed = 0;
  for (int i = 0; i <= kWriters; ++i) {
    const char* who = i < kWriters ? "writer" : "reader";
    const QList<QByteArray> answer = peers[i]->ReadLine(60000).split(' ');
    ASSERT_EQ(answer.size(), 5) << who << " " << i;
    EXPECT_LT(answer[1].toInt(), 5750) << who << " " << i << ": its longest call, in ms";
    failed += answer[3].toInt();
    EXPECT_EQ(answer[4], "0") << who << " " << i << ": and 0 once it answered again";
  }
  EXPECT_GE(failed, kWriters) << "calls answered 20 while the server was frozen";
  // Each write left in doubt was settled after its answer, by a later call.
  const QString log = FromCp1252(ws.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.LOG"));
  QRegularExpressionMatchIterator doubts = QRegularExpression("in doubt: .*, transaction ([0-9]+ on server [^\r]+)\r\n").globalMatch(log);
  while (doubts.hasNext()) {
    const QString transaction = doubts.next().captured(1);
    EXPECT_TRUE(log.contains("transaction " + transaction + ", in doubt since ")) << transaction.toStdString() << "\n" << log.toStdString();
  }
}

// A statement on a server of the test's own, outside the engine.
short ServerSql(const std::string& conninfo, const std::string& sql, std::chrono::milliseconds timeout) {
  std::unique_ptr<rm::PgConnection> db;
  std::string why;
  if (short st = rm::PgConnection::Connect(conninfo, timeout, &db, &why)) return st;
  return db->Command(sql);
}

// From now on every commit waits, after its own flush, for a standby that never connects (as
// one does when its synchronous standby is gone). Returns once a commit waits so.
void CommitsWaitForAStandby(const std::string& conninfo, bool wait) {
  ASSERT_EQ(ServerSql(conninfo, std::string("ALTER SYSTEM SET synchronous_standby_names = '") +
                                    (wait ? "vek_never_there" : "") + "'", std::chrono::seconds(10)), 0);
  ASSERT_EQ(ServerSql(conninfo, "SELECT pg_reload_conf()", std::chrono::seconds(10)), 0);
  // The server takes the setting on a little later; a commit that wrote something tells.
  for (int i = 0; wait && i < 500; ++i) {
    if (ServerSql(conninfo, "CREATE TEMPORARY TABLE probe ()", std::chrono::milliseconds(300)) != 0) return;
  }
  ASSERT_FALSE(wait) << "commits never began to wait";
}

// A write whose commit waits past the call's deadline: its session is ended and the server
// asked, so the answer is what the server holds. A server that cannot be asked leaves the
// write in doubt: 20, logged with its file, key and transaction, and the next connection logs
// what became of it. vekdb's copy, one transaction, commits the same way.
TEST_F(PgServerGone, AWriteWhoseCommitWaitsAnswersWhatTheServerHolds) {
  ws.CreateDataFile(kPath, 20, 4, {"C001 0"});
  const QString copied = test::Workstation::DataPath("\\SYS\\SYS-COPY.BTR");
  QString error;
  ASSERT_TRUE(rm::CreateDataFile(copied, rm::FileInfo{20, 4, 4096, 0}, {"K001 copied", "K002 copied"}, &error,
                                 rm::Where::kFolder)) << error.toStdString();
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  ASSERT_EQ(ch.Get(rm::kGetEqual, "C001"), 0);
  ASSERT_NO_FATAL_FAILURE(CommitsWaitForAStandby(server.conninfo(), true));
  test::Watchdog watchdog(std::chrono::seconds(60));

  EXPECT_EQ(watchdog.Run("update", [&] { return ch.Update(ch.Padded("C001 1")); }), 0);
  EXPECT_EQ(watchdog.Run("insert", [&] { return ch.Insert(ch.Padded("E001 1")); }), 0);
  BtrChannel check;
  ASSERT_EQ(check.Open(kPath), 0);
  ASSERT_EQ(check.Get(rm::kGetEqual, "C001"), 0);
  EXPECT_EQ(check.Record(), check.Padded("C001 1")) << "the update answered 0 is there";
  ASSERT_EQ(check.Get(rm::kGetEqual, "E001"), 0) << "and so is the insert";

  const Result copy = watchdog.Run("copy", [&] { return RunProgram(VEKDB, {"copy", copied, "--to", "database"}); });
  EXPECT_EQ(copy.exit, 0) << copy.err.toStdString();
  EXPECT_EQ(copy.out, "D:\\VEKDATA\\SYS\\SYS-COPY.BTR: 2 records copied to the database\n");
  QList<QByteArray> records;
  ASSERT_TRUE(rm::DumpRecords(copied, &records, &error, rm::Where::kDatabase)) << error.toStdString();
  EXPECT_EQ(records.size(), 2);

  // The server stops (as a hung machine) while the commit waits: it cannot be asked.
  std::unique_ptr<Stalled> stalled;
  std::thread freezer([&] {
    std::unique_ptr<rm::PgConnection> db;
    std::string failed;
    if (rm::PgConnection::Connect(server.conninfo(), std::chrono::seconds(10), &db, &failed) != 0) return;
    for (int i = 0; i < 1000; ++i) {
      rm::PgResult r;
      if (db->Run({}, "SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'SyncRep'"
                      " AND query LIKE 'WITH l AS%'", {}, &r) != 0) return;
      if (r.int64(0, 0) > 0) break;
      QThread::msleep(5);
    }
    db.reset();
    stalled = std::make_unique<Stalled>(server.Processes());
  });
  ASSERT_EQ(ch.Get(rm::kGetEqual, "C001"), 0);
  EXPECT_EQ(watchdog.Run("update in doubt", [&] { return ch.Update(ch.Padded("C001 2")); }), rm::status::kEngineDown);
  freezer.join();
  ASSERT_TRUE(stalled) << "the update's commit was seen waiting";
  stalled.reset();
  const auto logged = [&] { return FromCp1252(ws.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.LOG")); };
  const QRegularExpression inDoubt(
      "in doubt: .*: update of \\\\VEKDATA\\\\SYS\\\\SYS-TEST\\.BTR, key \"C001\", transaction ([0-9]+ on server [^\r]+)\r\n");
  const QRegularExpressionMatch doubt = inDoubt.match(logged());
  ASSERT_TRUE(doubt.hasMatch()) << logged().toStdString();

  ASSERT_NO_FATAL_FAILURE(CommitsWaitForAStandby(server.conninfo(), false));
  ASSERT_EQ(ch.Get(rm::kGetEqual, "C001"), 0) << "the next call connects again";
  EXPECT_EQ(ch.Record(), ch.Padded("C001 2"));
  EXPECT_TRUE(logged().contains("settled: update of \\VEKDATA\\SYS\\SYS-TEST.BTR, key \"C001\", transaction " +
                                doubt.captured(1) + ", in doubt since "))
      << logged().toStdString();
  EXPECT_TRUE(logged().endsWith(": it took effect\r\n")) << logged().toStdString();
}

// Ports on this machine that take a connection and never answer: however the connection
// string sets libpq's timeout, and however many hosts it lists, a call ends by its deadline.
TEST(PgDeadline, ACallEndsByItsDeadlineWhateverTheConnectionStringSays) {
  test::Workstation ws;
  int ports[3] = {};
  int listeners[3];
  for (int i = 0; i < 3; ++i) listeners[i] = test::sink::Listen(ports[i]);
  const auto port = [&](int i) { return std::to_string(ports[i]); };
  struct Case {
    const char* what;
    std::string conninfo;
  } const cases[] = {
      {"no connect timeout", "host=127.0.0.1 port=" + port(0) + " connect_timeout=0 dbname=x user=x"},
      {"a longer connect timeout", "host=127.0.0.1 port=" + port(1) + " connect_timeout=30 dbname=x user=x"},
      {"three hosts", "host=127.0.0.1,127.0.0.1,127.0.0.1 port=" + port(0) + "," + port(1) + "," + port(2) +
                          " connect_timeout=4 dbname=x user=x"},
  };
  test::Watchdog watchdog(std::chrono::seconds(45));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rm::UseBackend(std::make_unique<rm::PgBackend>(c.conninfo));
    BtrChannel ch;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(watchdog.Run(c.what, [&] { return ch.Open(kPath); }), rm::status::kEngineDown);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
  }
  // A silent host first does not keep the server listed after it from being reached.
  if (std::string server = test::TestServer(); server.rfind("host=", 0) == 0) {
    server.replace(0, 5, "host=127.0.0.1,");
    rm::UseBackend(std::make_unique<rm::PgBackend>(server + " port=" + port(0) + ",5432"));
    BtrChannel ch;
    EXPECT_NE(watchdog.Run("a silent host, then the server", [&] { return ch.Open(kPath); }),
              rm::status::kEngineDown);
  }
  rm::UseBackend(std::make_unique<rm::SqliteBackend>());
  for (int fd : listeners) ::close(fd);
}

TEST_F(ServerBackend, WhyAConnectionFailedIsLoggedWithThePasswordMasked) {
  const QString log = ws_.Host("C:\\WINNOLT\\SYSTEM\\VEKDB.LOG");
  // A role the server does not know, and a string whose password holds a blank, which
  // leaves the rest of the password as a word of its own.
  const std::string unknownRole = backend_.conninfo() + " user=nosuchrole password=Hemlig1";
  const std::string malformed = backend_.conninfo() + " password=abc sekret7";
  for (const std::string& conninfo : {unknownRole, malformed}) {
    rm::UseBackend(std::make_unique<rm::PgBackend>(conninfo));
    BtrChannel ch;
    EXPECT_EQ(ch.Open(kPath), rm::status::kEngineDown);
  }
  QFile f(log);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the reasons are in " << log.toStdString();
  const QString text = QString::fromLatin1(f.readAll());
  EXPECT_TRUE(text.contains("role \"nosuchrole\" does not exist")) << text.toStdString();
  EXPECT_TRUE(text.contains("missing \"=\" after \"****\"")) << text.toStdString();
  for (const char* secret : {"Hemlig1", "sekret7", "abc"}) EXPECT_FALSE(text.contains(secret)) << secret;

  // vekdb says why too, with the password masked.
  QProcess vekdb;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VEK_DATABASE", QString::fromStdString(malformed));
  vekdb.setProcessEnvironment(env);
  vekdb.start(VEKDB, {"stat", kPath});
  ASSERT_TRUE(vekdb.waitForFinished(60000));
  const QString err = QString::fromUtf8(vekdb.readAllStandardError());
  EXPECT_EQ(vekdb.exitCode(), 1);
  EXPECT_TRUE(err.contains("cannot be reached")) << err.toStdString();
  for (const char* secret : {"sekret7", "abc"}) EXPECT_FALSE(err.contains(secret)) << err.toStdString();
}

// The timeout's line gives the connection string with its passwords masked and the rest as
// written, whatever the password's length, quoting or form; the failure's message holds no
// password either, also where libpq quotes the part of a string it cannot read. Nothing
// listens on port 1 here, so every connection fails at once.
TEST(PgPassword, NoPasswordStandsInTheTimeoutsLineOrAFailuresMessage) {
  test::Workstation ws;
  struct Case {
    const char* conninfo;
    const char* logged;
    const char* hidden;  // in no message
  } const cases[] = {
      {"host=127.0.0.1 port=1 password=k9", "host=127.0.0.1 port=1 password=****", "k9"},
      {"host=127.0.0.1 port=1 password = 'k9'", "host=127.0.0.1 port=1 password = '****'", "k9"},
      {"postgresql://vek:k9@127.0.0.1:1/vek", "postgresql://vek:****@127.0.0.1:1/vek", "k9"},
      {"password=k host=127.0.0.1 port=1", "password=**** host=127.0.0.1 port=1", "k"},
      {R"(host=127.0.0.1 port=1 password=' k 9\'\\ x')", "host=127.0.0.1 port=1 password='****'", "k 9"},
      {R"(password=k\ 9 host=127.0.0.1 port=1)", "password=**** host=127.0.0.1 port=1", R"(k\ 9)"},
      {"host=127.0.0.1 port=1 sslpassword=k9", "host=127.0.0.1 port=1 sslpassword=****", "k9"},
      {"host=127.0.0.1 port=1 password=x1 password=k9", "host=127.0.0.1 port=1 password=**** password=****", "x1"},
      // The password's letters elsewhere stay: a name is no password.
      {"host=127.0.0.1 port=1 user=k9 dbname=k9k9 password=k9", "host=127.0.0.1 port=1 user=k9 dbname=k9k9 password=****", "k9"},
      {"postgresql://vek:k%399%40@127.0.0.1:1/vek", "postgresql://vek:****@127.0.0.1:1/vek", "k%39"},
      {"postgresql://vek@127.0.0.1:1/vek?sslmode=disable&password=k9", "postgresql://vek@127.0.0.1:1/vek?sslmode=disable&password=****", "k9"},
      {"postgresql://vek@127.0.0.1:1/vek?pass%77ord=k9&sslmode=disable", "postgresql://vek@127.0.0.1:1/vek?pass%77ord=****&sslmode=disable", "k9"},
      // Strings libpq cannot read: its message quotes a part of the password, or all the string.
      {"host=127.0.0.1 port=1 password=k9 x7", "host=127.0.0.1 port=1 password=****", "x7"},
      {"postgresql://vek:k9%zz@127.0.0.1:1/vek", "postgresql://vek:****@127.0.0.1:1/vek", "k9"},
      {"postgresql://vek@127.0.0.1:1/vek?password=k9%", "postgresql://vek@127.0.0.1:1/vek?password=****", "k9"},
      {"postgresql://vek:k9@[::1", "postgresql://vek:****@[::1", "k9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.conninfo);
    rm::LogTimeout(c.conninfo, "update of \\VEKDATA\\SYS\\SYS-TEST.BTR", std::chrono::milliseconds(5000));
    const QStringList lines = FromCp1252(ws.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.LOG")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last().section(" waited 5.0 s for the database server ", 1), c.logged);
    std::unique_ptr<rm::PgConnection> db;
    std::string why;
    EXPECT_EQ(rm::PgConnection::Connect(c.conninfo, std::chrono::seconds(5), &db, &why), rm::status::kEngineDown);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(why.find(c.hidden), std::string::npos) << why;
  }
}

// A copy killed while it sends its records leaves no table behind: the same copy can simply
// be run again.
TEST_F(ServerBackend, AnInterruptedCopyLeavesNothingBehind) {
  QByteArray lines;
  constexpr int kRecords = 100000;
  for (int i = 0; i < kRecords; ++i) lines += QByteArray::number(100000 + i) + " " + QByteArray(110, 'x') + "\n";
  const QString input = ws_.Root() + "/input.txt";
  QFile f(input);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(lines);
  f.close();
  QProcessEnvironment folderOnly = QProcessEnvironment::systemEnvironment();
  folderOnly.remove("VEK_DATABASE");
  const auto vekdb = [](const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(VEKDB, args);
    p.waitForFinished(120000);
    return Result{p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
  };
  ASSERT_EQ(vekdb({"create", kPath, "--record-length", "120", "--key-length", "6"}, folderOnly).exit, 0);
  ASSERT_EQ(vekdb({"load", kPath, input}, folderOnly).exit, 0);

  // The copy is known on the server by a name of its own, and killed once it sends records.
  const QString name = QString("vekdb_copy_%1").arg(::getpid());
  QProcessEnvironment named = QProcessEnvironment::systemEnvironment();
  named.insert("VEK_DATABASE", QString::fromStdString(backend_.conninfo()) + " application_name=" + name);
  QProcess copy;
  copy.setProcessEnvironment(named);
  copy.start(VEKDB, {"copy", kPath, "--to", "database"});
  ASSERT_TRUE(copy.waitForStarted());
  std::unique_ptr<rm::PgConnection> db;
  std::string why;
  ASSERT_EQ(rm::PgConnection::Connect(test::TestServer(), std::chrono::seconds(10), &db, &why), 0) << why;
  bool sending = false;
  for (int i = 0; i < 60000 && !sending && copy.state() != QProcess::NotRunning; ++i) {
    rm::PgResult r;
    ASSERT_EQ(db->Run({}, "SELECT count(*) FROM pg_stat_activity WHERE application_name = $1"
                          " AND query LIKE 'COPY%' AND state = 'active'",
                      {rm::PgParam::Text(name.toStdString())}, &r), 0);
    sending = r.int64(0, 0) > 0;
    if (!sending) QThread::usleep(500);
  }
  ASSERT_TRUE(sending) << "the copy was seen sending its records";
  ::kill(pid_t(copy.processId()), SIGKILL);
  copy.waitForFinished();

  const Result again = vekdb({"copy", kPath, "--to", "database"}, QProcessEnvironment::systemEnvironment());
  EXPECT_EQ(again.exit, 0) << again.err.toStdString();
  EXPECT_EQ(again.out, QString("%1: %2 records copied to the database\n").arg(kPath).arg(kRecords).toUtf8());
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

// The engine on a server of the test's own reached over a loopback proxy (FaultProxy), by the
// host name localhost, so that the network between them can fail as a real one does. vekdb,
// the peers and the checks reach the server directly.
class PgNetworkFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    if (test::TestServer().empty()) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
    std::string why;
    ASSERT_TRUE(server.StartOnAFreePort(&why, &serverPort)) << "cannot start a database server: " << why;
    proxy = std::make_unique<test::FaultProxy>(serverPort);
    proxied = "host=localhost port=" + std::to_string(proxy->port()) + " dbname=postgres user=vek";
    qputenv("VEK_DATABASE", QByteArray::fromStdString(server.conninfo()));
    rm::UseBackend(std::make_unique<rm::PgBackend>(proxied));
  }
  void TearDown() override {
    rm::UseBackend(std::make_unique<rm::SqliteBackend>());
    qunsetenv("VEK_DATABASE");
  }
  QString Logged() const { return FromCp1252(ws.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.LOG")); }
  // A call that must answer within its deadline (5 s) and half a second, whatever it has to
  // settle; a little more for a loaded machine.
  short Timed(const char* what, const std::function<short()>& call) {
    const auto started = std::chrono::steady_clock::now();
    const short st = watchdog.Run(what, call);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(5750)) << what;
    return st;
  }

  PrivateServer server;
  int serverPort = 0;
  test::Workstation ws;
  std::unique_ptr<test::FaultProxy> proxy;
  std::string proxied;
  test::Watchdog watchdog{std::chrono::seconds(60)};
};

// Writes that reach the server and run there, but whose answers never come back: the answer
// is what the server holds, found by the write's mark, and the program's other lock is still
// its own afterwards.
TEST_F(PgNetworkFaults, AWriteWhoseAnswersAreLostAnswersWhatTheServerHolds) {
  ws.CreateDataFile(kPath, 20, 4, {"A001 0", "C001 0", "D001 0"});
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  ASSERT_EQ(ch.Insert(ch.Padded("B001 0")), 0);  // each write once, so the faulty call sends only it
  ASSERT_EQ(ch.Get(rm::kGetEqual, "D001"), 0);
  ASSERT_EQ(ch.Update(ch.Padded("D001 0")), 0);
  BtrChannel holder;
  ASSERT_EQ(holder.Open(kPath), 0);
  ASSERT_EQ(holder.Get(kLockedEqual, "A001"), 0);
  test::Peer there;
  ASSERT_EQ(there.Status("open " + kPath.toLocal8Bit()), 0);

  struct Case {
    const char* what;
    std::function<short()> before;
    std::function<short()> write;
    short status;
    QByteArray key;
    QByteArray held;
  } const cases[] = {
      {"insert", [] { return short(0); }, [&] { return ch.Insert(ch.Padded("E001 1")); }, 0, "E001", "E001 1"},
      {"update under its own lock", [&] { return ch.Get(kLockedEqual, "C001"); },
       [&] { return ch.Update(ch.Padded("C001 1")); }, 0, "C001", "C001 1"},
      {"insert of a key there already", [] { return short(0); },
       [&] { return ch.Insert(ch.Padded("C001 2")); }, rm::status::kEngineDown, "C001", "C001 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.before(), 0);
    proxy->Strike(test::FaultProxy::Fault::kAnswersLost);
    EXPECT_EQ(Timed(c.what, c.write), c.status);
    EXPECT_EQ(there.Ask("get 5 " + c.key), "0 " + c.held.leftJustified(20));
    EXPECT_EQ(there.Status("get 205 A001"), rm::status::kRecordLocked) << "the program's lock is held still";
  }
  EXPECT_FALSE(Logged().contains("in doubt")) << Logged().toStdString();
  ASSERT_EQ(holder.Unlock(), 0);
  EXPECT_EQ(there.Status("get 205 A001"), 0) << "and let go when the program lets it go";
}

// A connection dead both ways, during a read and during a write: the call answers 20, the
// write has not taken effect, and the session given up holds none of the program's locks:
// they are its own again on its new session, and free once it lets them go.
// A program on a server connects from its start on, ahead of its first call, which takes
// that connection; one whose server could not be reached then finds it at its first call.
TEST_F(PgNetworkFaults, AProgramConnectsAheadOfItsFirstCall) {
  ws.CreateDataFile(kPath, 20, 4, {"A001 0"});
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VEK_DATABASE", QString::fromStdString(proxied));
  const auto reached = [&](int connections) {
    for (int i = 0; i < 500 && proxy->accepted() < connections; ++i) QThread::msleep(10);
    return proxy->accepted() >= connections;
  };
  {
    test::Peer early(env);
    ASSERT_TRUE(reached(1)) << "no connection ahead of the first call";
    QThread::msleep(200);  // its set-up done
    ASSERT_EQ(early.Status("open " + kPath.toLocal8Bit()), 0);
    EXPECT_EQ(early.Ask("get 5 A001").trimmed(), "0 A001 0") << "the first call's answer";
    EXPECT_EQ(proxy->accepted(), 1) << "the first call on the connection made ahead";
  }
  proxy->Refuse(true);
  test::Peer refused(env);
  ASSERT_TRUE(reached(2));
  QThread::msleep(200);
  proxy->Refuse(false);
  EXPECT_EQ(refused.Status("open " + kPath.toLocal8Bit()), 0) << "a server there since the connection ahead failed";
}

TEST_F(PgNetworkFaults, ASessionGivenUpHoldsNoLockOfTheWorkstation) {
  ws.CreateDataFile(kPath, 20, 4, {"A001 0", "B001 0"});
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  ASSERT_EQ(ch.Get(rm::kGetEqual, "B001"), 0);
  ASSERT_EQ(ch.Update(ch.Padded("B001 0")), 0);
  BtrChannel holder;
  ASSERT_EQ(holder.Open(kPath), 0);
  ASSERT_EQ(holder.Get(kLockedEqual, "A001"), 0);
  test::Peer there;
  ASSERT_EQ(there.Status("open " + kPath.toLocal8Bit()), 0);

  proxy->Strike(test::FaultProxy::Fault::kDead);
  EXPECT_EQ(Timed("read", [&] { return ch.Get(rm::kGetEqual, "B001"); }), rm::status::kEngineDown);
  EXPECT_EQ(holder.Get(kLockedEqual, "A001"), 0) << "its own lock, at once";
  EXPECT_EQ(there.Status("get 205 A001"), rm::status::kRecordLocked);

  ASSERT_EQ(ch.Get(rm::kGetEqual, "B001"), 0);
  proxy->Strike(test::FaultProxy::Fault::kDead);
  EXPECT_EQ(Timed("update", [&] { return ch.Update(ch.Padded("B001 1")); }), rm::status::kEngineDown);
  EXPECT_EQ(there.Ask("get 5 B001"), "0 " + QByteArray("B001 0").leftJustified(20));
  EXPECT_EQ(there.Status("get 205 A001"), rm::status::kRecordLocked);
  ASSERT_EQ(holder.Unlock(), 0);
  EXPECT_EQ(there.Status("get 205 A001"), 0) << "no session of the workstation holds it";
  EXPECT_FALSE(Logged().contains("in doubt")) << Logged().toStdString();
}

// A call the server does not answer in time: the program is answered 20, as when the engine is
// not started, and VEKDB.LOG says once what the call waited for: the server (its password
// masked), the call with its file and key, and how long.
TEST_F(PgNetworkFaults, ACallWithoutAnAnswerLogsWhatItWaitedFor) {
  rm::UseBackend(std::make_unique<rm::PgBackend>(proxied + " password=Hemlig99"));
  ws.CreateDataFile(kPath, 20, 4, {"A001 0", "B001 0"});
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  struct Case {
    const char* what;
    std::function<short()> call;
    const char* logged;
  } const cases[] = {
      {"a locked read", [&] { return ch.Get(kLockedEqual, "B001"); }, "locked read by key of \\VEKDATA\\SYS\\SYS-TEST.BTR, key \"B001\""},
      {"an update", [&] { return ch.Update(ch.Padded("B001 1")); }, "update of \\VEKDATA\\SYS\\SYS-TEST.BTR, key \"B001\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(ch.Get(rm::kGetEqual, "B001"), 0);
    ASSERT_EQ(ch.Update(ch.Padded("B001 0")), 0);  // prepared: the call sends only its statement
    ASSERT_EQ(ch.Get(kLockedEqual, "B001"), 0);
    ASSERT_EQ(ch.Unlock(), 0);
    const qsizetype before = Logged().size();
    proxy->Strike(test::FaultProxy::Fault::kDead);
    EXPECT_EQ(Timed(c.what, c.call), rm::status::kEngineDown);
    const QString log = Logged().mid(before);
    const QRegularExpression line("no answer in time: the " + QRegularExpression::escape(c.logged) +
                                  " waited 5\\.[0-9] s for the database server " +
                                  QRegularExpression::escape(QString::fromStdString(proxied)) +
                                  " password=\\*\\*\\*\\*\r\n");
    EXPECT_EQ(log.count(line), 1) << log.toStdString();
    EXPECT_EQ(log.count("no answer in time"), 1) << log.toStdString();
    EXPECT_FALSE(log.contains("Hemlig99")) << log.toStdString();
  }
}

// Another workstation takes a record's lock in the moment between the end of the program's
// old session and the taking again of its locks on the new one, whichever way the old session
// was ended: the program's next locked read and its update of that record answer 84, and
// both are its own again once the other lets the lock go.
TEST_F(PgNetworkFaults, ALockTakenByAnotherWhileTheSessionIsReplacedIsNotTheProgramsAnyMore) {
  ws.CreateDataFile(kPath, 20, 4, {"A001 0", "B001 0"});
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  BtrChannel other;
  ASSERT_EQ(other.Open(kPath), 0);
  ASSERT_EQ(other.Get(rm::kGetEqual, "B001"), 0);
  ASSERT_EQ(other.Update(other.Padded("B001 0")), 0);  // prepared: the faulty call sends only the write
  test::Peer there;
  ASSERT_EQ(there.Status("open " + kPath.toLocal8Bit()), 0);
  struct Case {
    const char* what;
    std::function<void()> fault;
    std::function<short()> call;
    std::function<void()> after;
  } const cases[] = {
      {"a read on a dead connection, the session ended by a fresh one",
       [&] { proxy->Strike(test::FaultProxy::Fault::kDead); },
       [&] { return other.Get(rm::kGetEqual, "B001"); }, [] {}},
      {"a write whose answers are lost, the session ended by its look-up",
       [] {},
       [&] {
         other.Get(rm::kGetEqual, "B001");
         proxy->Strike(test::FaultProxy::Fault::kAnswersLost);
         return other.Update(other.Padded("B001 1"));
       },
       [] {}},
      {"a dead connection and no new one, the session ended by the next connection",
       [&] {
         proxy->Strike(test::FaultProxy::Fault::kDead);
         proxy->Refuse(true);
       },
       [&] { return other.Get(rm::kGetEqual, "B001"); },
       [&] {
         proxy->Refuse(false);
         EXPECT_EQ(other.Get(rm::kGetEqual, "B001"), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(ch.Get(kLockedEqual, "A001"), 0);
    short taken = -1;
    rm::PgBackend::SetRelockHook([&] { taken = there.Status("get 205 A001"); });
    c.fault();
    Timed(c.what, c.call);
    c.after();
    rm::PgBackend::SetRelockHook(nullptr);
    ASSERT_EQ(taken, 0) << "the other workstation took the lock in that moment";
    EXPECT_EQ(ch.Get(kLockedEqual, "A001"), rm::status::kRecordLocked);
    EXPECT_EQ(ch.Update(ch.Padded("A001 1")), rm::status::kRecordLocked);
    EXPECT_EQ(ch.Update(ch.Padded("A001 1")), rm::status::kRecordLocked) << "and again";
    EXPECT_EQ(there.Ask("get 5 A001"), "0 " + QByteArray("A001 0").leftJustified(20));
    ASSERT_EQ(there.Status("unlock"), 0);
    ASSERT_EQ(ch.Get(kLockedEqual, "A001"), 0);
    ASSERT_EQ(ch.Update(ch.Padded("A001 0")), 0);
    EXPECT_EQ(there.Status("get 205 A001"), 0) << "the program's update let it go";
    ASSERT_EQ(there.Status("unlock"), 0);
  }
}

// The link goes silent (the proxy dead both ways and refusing new connections) while the
// program has the file in its copy, and another workstation updates a record and inserts
// one: a read the copy could answer asks the server first and answers 20 by its deadline,
// never the record before the write; once the link is back, the server's records.
TEST_F(PgNetworkFaults, OnASilentLinkAReadTheCopyCouldAnswerAnswers20) {
  ws.CreateDataFile(kPath, 20, 4, {"A001 0", "B001 0", "C001 0"});
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  test::Peer there;
  ASSERT_EQ(there.Status("open " + kPath.toLocal8Bit()), 0);
  const auto walk = [&] {
    QList<QByteArray> keys;
    for (QByteArray key(4, '\0'); ch.Get(rm::kGetGreater, key) == 0; key = ch.Key()) keys << ch.Key();
    return keys;
  };
  QByteArray added;  // the key the other workstation inserts, one a round
  QByteArray text;   // and what it writes into B001
  struct Case {
    const char* what;
    std::function<short()> read;
  } const cases[] = {
      {"a read by key of a record in the copy", [&] { return ch.Get(rm::kGetEqual, "B001"); }},
      {"a walk over the copy", [&] { return ch.Get(rm::kGetGreater, "B001"); }},
      {"a read by key of a key the copy knows is missing", [&] { return ch.Get(rm::kGetEqual, added); }},
  };
  char round = 'A';
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    added = QByteArray("B00") + round;
    text = QByteArray("B001 ") + round++;
    for (int twice = 0; twice < 2; ++twice) {
      ASSERT_EQ(ch.Get(rm::kGetEqual, "B001"), 0);
      ASSERT_FALSE(walk().contains(added));
      ASSERT_EQ(ch.Get(rm::kGetEqual, added), rm::status::kKeyNotFound);
    }
    proxy->Strike(test::FaultProxy::Fault::kDead);
    proxy->Refuse(true);
    ASSERT_EQ(there.Status("get 5 B001"), 0);
    ASSERT_EQ(there.Status("update " + text), 0);
    ASSERT_EQ(there.Status("insert " + added), 0);
    QThread::msleep(60);  // the writes are older than any lag a read may have
    EXPECT_EQ(Timed(c.what, c.read), rm::status::kEngineDown);
    proxy->Refuse(false);
    ASSERT_EQ(ch.Get(rm::kGetEqual, "B001"), 0) << "the link back";
    EXPECT_EQ(ch.Record(), ch.Padded(text));
    EXPECT_TRUE(walk().contains(added));
    EXPECT_EQ(ch.Get(rm::kGetEqual, added), 0);
  }
}

// vekdb's load commits with its mark: a commit whose answer is lost is looked up, and one
// that cannot be looked up either is in doubt until a later connection settles it.
TEST_F(PgNetworkFaults, VekdbsCommitAnswersWhatTheServerHolds) {
  const QString input = ws.Root() + "/records.txt";
  QFile f(input);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("K001 loaded\nK002 loaded\n");
  f.close();
  const QString other = test::Workstation::DataPath("\\SYS\\SYS-OTHER.BTR");
  ws.CreateDataFile(kPath, 20, 4);
  ws.CreateDataFile(other, 20, 4);
  const auto vekdb = [&](const QStringList& args) {
    qputenv("VEK_DATABASE", QByteArray::fromStdString(proxied));
    Result r = watchdog.Run("vekdb", [&] { return RunProgram(VEKDB, args); });
    qputenv("VEK_DATABASE", QByteArray::fromStdString(server.conninfo()));
    return r;
  };
  const auto records = [&](const QString& path) {
    QList<QByteArray> found;
    QString error;
    EXPECT_TRUE(rm::DumpRecords(path, &found, &error, rm::Where::kDatabase)) << error.toStdString();
    return found.size();
  };

  proxy->StrikeWhen("COMMIT", test::FaultProxy::Fault::kAnswersLost);
  Result r = vekdb({"load", kPath, input});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_EQ(records(kPath), 2);

  proxy->StrikeWhen("COMMIT", test::FaultProxy::Fault::kAnswersLost, true);
  r = vekdb({"load", other, input});
  EXPECT_EQ(r.exit, 1);
  EXPECT_TRUE(r.err.contains("could not be asked whether it took effect (transaction ")) << r.err.toStdString();
  EXPECT_EQ(records(other), 2) << "it committed all the same";
  const QRegularExpression inDoubt("in doubt: .*: load into \\\\VEKDATA\\\\SYS\\\\SYS-OTHER\\.BTR, "
                                   "transaction ([0-9]+ on server [^\r]+)\r\n");
  const QRegularExpressionMatch doubt = inDoubt.match(Logged());
  ASSERT_TRUE(doubt.hasMatch()) << Logged().toStdString();
  proxy->Refuse(false);
  r = vekdb({"stat", other});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(Logged().contains("settled: load into \\VEKDATA\\SYS\\SYS-OTHER.BTR, transaction " + doubt.captured(1) +
                                ", in doubt since "))
      << Logged().toStdString();
  EXPECT_TRUE(Logged().endsWith(": it took effect\r\n")) << Logged().toStdString();
}

// Writes whose answers are lost while the server cannot be asked either: in doubt, and
// settled by the next connection as what the server holds. A write that changed nothing (a
// key there already) never counts as having taken effect.
TEST_F(PgNetworkFaults, AWriteInDoubtIsSettledAsTheServerHoldsIt) {
  ws.CreateDataFile(kPath, 20, 4, {"C001 0"});
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  ASSERT_EQ(ch.Insert(ch.Padded("B001 0")), 0);
  struct Case {
    const char* what;
    QByteArray record;
    const char* outcome;
  } const cases[] = {
      {"insert of a key there already", "C001 1", "it did not take effect"},
      {"insert", "E001 1", "it took effect"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    proxy->Strike(test::FaultProxy::Fault::kAnswersLost);
    proxy->Refuse(true);
    EXPECT_EQ(Timed(c.what, [&] { return ch.Insert(ch.Padded(c.record)); }), rm::status::kEngineDown);
    const QString key = QString::fromLatin1(c.record.left(4));
    const QRegularExpression inDoubt("in doubt: .*: insert into \\\\VEKDATA\\\\SYS\\\\SYS-TEST\\.BTR, key \"" + key +
                                     "\", transaction ([0-9]+ on server [^\r]+)\r\n");
    const QRegularExpressionMatch doubt = inDoubt.match(Logged());
    ASSERT_TRUE(doubt.hasMatch()) << Logged().toStdString();
    proxy->Refuse(false);
    EXPECT_EQ(Timed("the next call", [&] { return ch.Get(rm::kGetEqual, "C001"); }), 0);
    EXPECT_EQ(ch.Record(), ch.Padded("C001 0"));
    EXPECT_TRUE(Logged().contains("settled: insert into \\VEKDATA\\SYS\\SYS-TEST.BTR, key \"" + key + "\", transaction " +
                                  doubt.captured(1) + ", in doubt since "))
        << Logged().toStdString();
    EXPECT_TRUE(Logged().endsWith(QString(": ") + c.outcome + "\r\n")) << Logged().toStdString();
  }
  EXPECT_EQ(ch.Get(rm::kGetEqual, "E001"), 0);
}

// A settle of the writes in doubt that gets no connection of its own (the server refusing new
// ones once the call's connection is made) is taken up at the next call, which logs the outcome.
TEST_F(PgNetworkFaults, ASettleWithoutAConnectionOfItsOwnIsTakenUpAtTheNextCall) {
  ws.CreateDataFile(kPath, 20, 4, {"A001 0"});
  std::unique_ptr<rm::PgConnection> probe;
  std::string why;
  ASSERT_EQ(rm::PgConnection::Connect(server.conninfo(), std::chrono::seconds(10), &probe, &why), 0) << why;
  rm::LogInDoubt("update of \\VEKDATA\\SYS\\SYS-TEST.BTR", {7401, 0, 0, probe->server()});
  const auto settled = [&] {
    return Logged().contains(QRegularExpression("settled: update of [^\r]*, transaction 7401 on server [^\r]*: it did not take effect\r\n"));
  };
  // New connections refused once the call's own has been set up.
  proxy->StrikeWhen("vek_marks", test::FaultProxy::Fault::kNone, true);
  BtrChannel ch;
  ASSERT_EQ(Timed("the open", [&] { return ch.Open(kPath); }), 0);
  EXPECT_FALSE(settled()) << Logged().toStdString();
  EXPECT_TRUE(rm::DoubtsListed());
  proxy->Refuse(false);
  ASSERT_EQ(Timed("the next call", [&] { return ch.Get(rm::kGetEqual, "A001"); }), 0);
  EXPECT_TRUE(settled()) << Logged().toStdString();
  EXPECT_FALSE(rm::DoubtsListed());
}

// A name server that takes the question and never answers (a UDP socket here, named in the
// resolver settings of this thread only): a host given by name costs the call its deadline,
// not the resolver's timeout, on the first connection and on the next.
TEST(PgDeadline, AHostNameThatIsNeverLookedUpCostsTheDeadlineOnly) {
  QFile nsswitch("/etc/nsswitch.conf");
  if (nsswitch.open(QIODevice::ReadOnly) &&
      !QRegularExpression("^hosts:.*\\bdns\\b", QRegularExpression::MultilineOption).match(nsswitch.readAll()).hasMatch())
    GTEST_SKIP() << "this machine looks host names up without a name server";
  test::Workstation ws;
  const int silent = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
  ASSERT_EQ(res_init(), 0);
  const struct __res_state saved = _res;
  _res.nsaddr_list[0] = address;
  _res.nscount = 1;
  _res.retrans = 30;  // the resolver would wait this long for each answer
  _res.retry = 1;
  _res.options |= RES_NORELOAD;

  rm::UseBackend(std::make_unique<rm::PgBackend>("host=dbserver.vek-test port=5432 dbname=vek user=vek"));
  test::Watchdog watchdog(std::chrono::seconds(90));
  for (const char* call : {"first open", "the next open"}) {
    BtrChannel ch;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(watchdog.Run(call, [&] { return ch.Open(kPath); }), rm::status::kEngineDown) << call;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(7000)) << call;
  }
  char question[512];
  EXPECT_GT(::recv(silent, question, sizeof question, MSG_DONTWAIT), 0) << "the name server was asked";
  EXPECT_TRUE(FromCp1252(ws.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.LOG")).contains("dbserver.vek-test"));
  rm::UseBackend(std::make_unique<rm::SqliteBackend>());
  _res = saved;
  res_init();
  ::close(silent);
}

bool NameServersAreAsked() {
  QFile nsswitch("/etc/nsswitch.conf");
  return !nsswitch.open(QIODevice::ReadOnly) ||
         QRegularExpression("^hosts:.*\\bdns\\b", QRegularExpression::MultilineOption).match(nsswitch.readAll()).hasMatch();
}

// The server named by a host name that a name server of the test's own knows (in this
// thread's resolver settings; nothing leaves the machine). A look-up that failed, the name
// server failing or silent for a while, fails that connection only: the next one looks the
// name up again and gets through.
TEST_F(PgNetworkFaults, AHostNameIsLookedUpAfreshAfterALookUpFailed) {
  if (!NameServersAreAsked()) GTEST_SKIP() << "this machine looks host names up without a name server";
  test::NameServer names;
  names.Set("dbserver.vek-test", "127.0.0.1");
  names.Use();
  ws.CreateDataFile(kPath, 20, 4, {"A001 0"});
  const struct Case {
    const char* what;
    test::NameServer::Mode mode;
  } cases[] = {
      {"the name server fails", test::NameServer::Mode::kFail},
      {"the name server keeps silent until the resolver gives up", test::NameServer::Mode::kSilent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rm::UseBackend(std::make_unique<rm::PgBackend>("host=dbserver.vek-test port=" + std::to_string(proxy->port()) +
                                                   " dbname=postgres user=vek"));
    names.SetMode(c.mode);
    BtrChannel ch;
    EXPECT_EQ(Timed("open, the look-up failing", [&] { return ch.Open(kPath); }), rm::status::kEngineDown);
    const int asked = names.asked();
    EXPECT_GT(asked, 0);
    names.SetMode(test::NameServer::Mode::kAnswer);
    ASSERT_EQ(Timed("the next open", [&] { return ch.Open(kPath); }), 0) << Logged().toStdString();
    EXPECT_GT(names.asked(), asked) << "asked again";
    EXPECT_EQ(ch.Get(rm::kGetEqual, "A001"), 0);
  }
  EXPECT_TRUE(Logged().contains("dbserver.vek-test")) << "the failed look-ups are logged";
}

// The server moves to another address of its name (here from 127.0.0.1 to 127.0.0.2, both
// this machine's): the connection to the old one breaks, and the next connection finds the
// server at the new one, with the program's data as it was.
TEST_F(PgNetworkFaults, AServerMovedToAnotherAddressIsFoundThereAtTheNextConnection) {
  if (!NameServersAreAsked()) GTEST_SKIP() << "this machine looks host names up without a name server";
  test::NameServer names;
  names.Set("dbserver.vek-test", "127.0.0.1");
  names.Use();
  const int port = proxy->port();
  rm::UseBackend(std::make_unique<rm::PgBackend>("host=dbserver.vek-test port=" + std::to_string(port) +
                                                 " dbname=postgres user=vek"));
  ws.CreateDataFile(kPath, 20, 4, {"A001 0"});
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  ASSERT_EQ(ch.Get(rm::kGetEqual, "A001"), 0);
  ASSERT_EQ(ch.Update(ch.Padded("A001 1")), 0);

  proxy.reset();
  proxy = std::make_unique<test::FaultProxy>(serverPort, "127.0.0.2", port);
  ASSERT_EQ(proxy->port(), port);
  names.Set("dbserver.vek-test", "127.0.0.2");
  const int asked = names.asked();
  // The call on the broken connection may answer 20; the next connection is the new address's.
  const short first = Timed("the first call after the move", [&] { return ch.Get(rm::kGetEqual, "A001"); });
  EXPECT_TRUE(first == 0 || first == rm::status::kEngineDown) << first;
  EXPECT_EQ(Timed("the next call", [&] { return ch.Get(rm::kGetEqual, "A001"); }), 0) << Logged().toStdString();
  EXPECT_EQ(ch.Record(), ch.Padded("A001 1"));
  EXPECT_GT(names.asked(), asked) << "the name was looked up again";
  EXPECT_GT(proxy->accepted(), 0) << "and the server reached at its new address";
  ASSERT_EQ(ch.Update(ch.Padded("A001 2")), 0);
}

// Each disk step of the list's rewrite failing in turn: the entries not settled stay listed, in
// the old list or the new one, whole; the marks of writes that took effect stay while the old
// list may come back (the new one standing without its folder's sync too), so that a settle of
// it tells the same outcome, and go at the next settle, once a list without them has held.
TEST_F(ServerBackend, EachFailingStepOfTheListsRewriteKeepsWhatIsNotSettled) {
  std::unique_ptr<rm::PgConnection> db;
  std::string why;
  ASSERT_EQ(rm::PgConnection::Connect(backend_.conninfo(), std::chrono::seconds(10), &db, &why), 0) << why;
  const std::string server = db->server();
  const QString list = ws_.Host("C:\\WINNOLT\\SYSTEM\\VEKDB.DBT");
  const auto marksLeft = [&] {
    rm::PgResult r;
    EXPECT_EQ(db->Run({}, "SELECT count(*) FROM vek_marks WHERE mark IN (7201, 7203)", {}, &r), 0) << db->lastError();
    return r.int64(0, 0);
  };
  int n = 1;
  for (;; ++n) {
    SCOPED_TRACE("step " + std::to_string(n));
    QFile::remove(list);
    // Three of this server (two took effect), three of another.
    for (std::int64_t mark = 7200; mark < 7206; ++mark)
      rm::LogInDoubt("update of \\VEKDATA\\SYS\\SYS-TEST.BTR", {mark, 0, 0, mark % 2 ? server : "another/1/x"});
    ASSERT_EQ(db->Command("INSERT INTO vek_marks (mark) VALUES (7201), (7203) ON CONFLICT DO NOTHING"), 0);
    const QByteArray before = ws_.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.DBT");
    QByteArray others;
    for (const QByteArray& line : before.split('\n'))
      if (line.contains("another/1/x")) others += line + "\n";
    ASSERT_EQ(others.count('\n'), 3);
    const int steps = WholeFileStepsForTest();
    FailWholeFileStepForTest(n, EIO);
    const bool through = rm::SettleDoubts(*db);
    const bool fired = WholeFileStepsForTest() - steps >= n;
    FailWholeFileStepForTest(0, 0);
    const QByteArray after = ws_.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.DBT");
    EXPECT_EQ(QDir(QFileInfo(list).path()).entryList({"*VEKDB.DBT*"}, QDir::Files | QDir::Hidden),
              QStringList({"VEKDB.DBT", "VEKDB.DBT.lck"}));
    if (!fired) {
      EXPECT_TRUE(through);
      EXPECT_EQ(after, others);
      EXPECT_EQ(marksLeft(), 0);
      break;
    }
    EXPECT_FALSE(through);
    EXPECT_TRUE(after == before || after == others) << after.toStdString();
    EXPECT_EQ(marksLeft(), 2) << "no mark goes before a list without its entry has held";
    EXPECT_TRUE(rm::SettleDoubts(*db)) << "the next settle";
    EXPECT_EQ(ws_.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.DBT"), others);
    EXPECT_EQ(marksLeft(), 0);
  }
  EXPECT_GE(n, 5);  // the write, the sync, the rename and the folder's sync
  const QString log = FromCp1252(ws_.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.LOG"));
  EXPECT_EQ(log.count("transaction 7201 on server " + QString::fromStdString(server) + ", in doubt since "),
            log.count(QRegularExpression("transaction 7201 on server [^\n]*: it took effect")))
      << log.toStdString();
}

// The last entries settled, the list is removed; when the folder's sync fails after it, the
// list may come back with a power loss: the marks stay, are still waited for with no list left,
// and go at the first settle after which the folder has been synced.
TEST_F(ServerBackend, AListRemovedWithoutItsFolderSyncKeepsTheMarksUntilASettleSyncsIt) {
  std::unique_ptr<rm::PgConnection> db;
  std::string why;
  ASSERT_EQ(rm::PgConnection::Connect(backend_.conninfo(), std::chrono::seconds(10), &db, &why), 0) << why;
  const auto marked = [&] {
    rm::PgResult r;
    EXPECT_EQ(db->Run({}, "SELECT count(*) FROM vek_marks WHERE mark = 7501", {}, &r), 0) << db->lastError();
    return r.int64(0, 0);
  };
  rm::LogInDoubt("update of \\VEKDATA\\SYS\\SYS-TEST.BTR", {7501, 0, 0, db->server()});
  ASSERT_EQ(db->Command("INSERT INTO vek_marks (mark) VALUES (7501)"), 0);
  for (const char* settle : {"the removal's folder sync failing", "the next settle's folder sync failing"}) {
    SCOPED_TRACE(settle);
    const int steps = WholeFileStepsForTest();
    FailWholeFileStepForTest(1, EIO);
    EXPECT_FALSE(rm::SettleDoubts(*db));
    FailWholeFileStepForTest(0, 0);
    EXPECT_EQ(WholeFileStepsForTest() - steps, 1) << "the folder's sync, and no more";
    EXPECT_FALSE(ws_.Exists("C:\\WINNOLT\\SYSTEM\\VEKDB.DBT"));
    EXPECT_EQ(marked(), 1);
    EXPECT_TRUE(rm::DoubtsListed()) << "the mark waits to go";
  }
  EXPECT_TRUE(rm::SettleDoubts(*db));
  EXPECT_EQ(marked(), 0);
  EXPECT_FALSE(rm::DoubtsListed());
  const QString log = FromCp1252(ws_.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.LOG"));
  EXPECT_EQ(log.count(QRegularExpression("transaction 7501 on server [^\r]*: it took effect\r\n")), 1) << log.toStdString();
}

// A settle of the writes in doubt that runs out of its share of the call's time is taken up at
// the next call on the same connection, which logs what became of each.
TEST_F(ServerBackend, ASettleThatRanOutOfItsTimeIsTakenUpAtTheNextCall) {
  ws_.CreateDataFile(kPath, 10, 4, {"A001"});
  std::unique_ptr<rm::PgConnection> probe;
  std::string why;
  ASSERT_EQ(rm::PgConnection::Connect(backend_.conninfo(), std::chrono::seconds(10), &probe, &why), 0) << why;
  const QString server = QString::fromStdString(probe->server());
  rm::LogInDoubt("update of \\VEKDATA\\SYS\\SYS-TEST.BTR", {7301, 0, 0, probe->server()});
  std::atomic<int> slowed{0};
  bool slow = true;
  rm::SetSettleHook([&] {
    if (!slow) return;
    ++slowed;
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  });
  const auto settled = [&] {
    return FromCp1252(ws_.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.LOG"))
        .contains(QRegularExpression("settled: update of [^\r]*, transaction 7301 on server " +
                                     QRegularExpression::escape(server) + ", in doubt since [^\r]*: it did not take effect\r\n"));
  };
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);  // a new connection: its settle runs out of time
  EXPECT_GE(slowed, 1);
  EXPECT_FALSE(settled());
  EXPECT_TRUE(rm::DoubtsListed());
  slow = false;
  ASSERT_EQ(ch.Get(rm::kGetEqual, "A001"), 0);
  rm::SetSettleHook(nullptr);
  EXPECT_TRUE(settled()) << "settled by the next call";
  EXPECT_FALSE(rm::DoubtsListed());
}

// Programs of one workstation add writes in doubt while others settle the list: every entry
// is either settled (and logged so) or still listed, and one of another server stays listed
// for a connection to its own server.
TEST_F(ServerBackend, NoEntryOfTheInDoubtListIsLost) {
  std::unique_ptr<rm::PgConnection> probe;
  std::string why;
  ASSERT_EQ(rm::PgConnection::Connect(backend_.conninfo(), std::chrono::seconds(10), &probe, &why), 0) << why;
  const std::string server = probe->server();
  ASSERT_FALSE(server.empty());
  constexpr int kWriters = 4;
  constexpr int kEach = 40;
  std::atomic<int> writing{kWriters};
  std::vector<std::thread> threads;
  for (int w = 0; w < kWriters; ++w) {
    threads.emplace_back([&, w] {
      for (int i = 0; i < kEach; ++i) {
        const std::int64_t mark = 1000000 + w * 1000 + i;
        rm::LogInDoubt("update of \\VEKDATA\\SYS\\SYS-TEST.BTR", {mark, 0, 0, i % 10 == 0 ? "another/1/x" : server});
      }
      --writing;
    });
  }
  std::atomic<int> failures{0};
  for (int s = 0; s < 2; ++s) {
    threads.emplace_back([&] {
      std::unique_ptr<rm::PgConnection> db;
      std::string failed;
      if (rm::PgConnection::Connect(backend_.conninfo(), std::chrono::seconds(10), &db, &failed) != 0) {
        ++failures;
        return;
      }
      do {
        db->SetDeadline(std::chrono::steady_clock::now() + std::chrono::seconds(5));
        rm::SettleDoubts(*db);
      } while (writing > 0);
    });
  }
  for (std::thread& t : threads) t.join();
  ASSERT_EQ(failures, 0);
  rm::SettleDoubts(*probe);
  const QString log = FromCp1252(ws_.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.LOG"));
  const QByteArray listed = ws_.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.DBT");
  for (int w = 0; w < kWriters; ++w) {
    for (int i = 0; i < kEach; ++i) {
      const QString mark = QString::number(1000000 + w * 1000 + i);
      const bool settled = log.contains("transaction " + mark + " on server " + QString::fromStdString(server) +
                                        ", in doubt since ");
      const bool waiting = listed.contains(mark.toLatin1() + "\t");
      if (i % 10 == 0) {
        EXPECT_TRUE(waiting && !settled) << mark.toStdString() << ": another server's, listed still";
      } else {
        EXPECT_TRUE(settled && !waiting) << mark.toStdString() << (waiting ? ": listed still" : ": lost");
      }
    }
  }
}


// The settler rewrites the list from what it reads again under the list's lock: an entry that
// another program appends after the settler's first reading is kept for the next settle. A
// rewrite whose write fails (here the file size limit: EFBIG) leaves the old list whole and
// nothing beside it.
TEST_F(ServerBackend, TheInDoubtListIsRewrittenWholeOrNotAtAll) {
  std::unique_ptr<rm::PgConnection> db;
  std::string why;
  ASSERT_EQ(rm::PgConnection::Connect(backend_.conninfo(), std::chrono::seconds(10), &db, &why), 0) << why;
  const std::string server = db->server();
  const QString list = ws_.Host("C:\\WINNOLT\\SYSTEM\\VEKDB.DBT");
  const auto log = [&] { return FromCp1252(ws_.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.LOG")); };
  const auto doubt = [](std::int64_t mark, const std::string& on) {
    rm::LogInDoubt("update of \\VEKDATA\\SYS\\SYS-TEST.BTR", {mark, 0, 0, on});
  };
  for (std::int64_t mark : {7001, 7002}) doubt(mark, server);
  rm::SetSettleHook([&] { doubt(7003, server); });
  EXPECT_TRUE(rm::SettleDoubts(*db));
  rm::SetSettleHook(nullptr);
  const auto settled = [&](int mark) {
    return log().contains(QString("transaction %1 on server %2, in doubt since ").arg(mark).arg(QString::fromStdString(server)));
  };
  EXPECT_TRUE(settled(7002)) << log().toStdString();
  EXPECT_FALSE(settled(7003)) << "not read by that settler";
  QByteArray listed = ws_.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.DBT");
  EXPECT_TRUE(listed.startsWith("7003\t") && listed.count('\n') == 1) << listed.toStdString();
  EXPECT_TRUE(rm::SettleDoubts(*db));
  EXPECT_TRUE(settled(7003)) << "settled by the next one";
  EXPECT_FALSE(QFile::exists(list)) << "nothing left to list";

  for (std::int64_t mark = 7100; mark < 7106; ++mark) doubt(mark, mark % 2 ? server : "another/1/x");
  const QByteArray before = ws_.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.DBT");
  ASSERT_GT(before.size(), 200);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto ignored = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool through = rm::SettleDoubts(*db);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, ignored);
  EXPECT_FALSE(through) << "the rewrite failed";
  EXPECT_EQ(ws_.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.DBT"), before) << "the old list, whole";
  EXPECT_EQ(QDir(QFileInfo(list).path()).entryList({"*VEKDB.DBT*"}, QDir::Files | QDir::Hidden), QStringList({"VEKDB.DBT", "VEKDB.DBT.lck"}))
      << "no part of the new one beside it";
  EXPECT_TRUE(rm::SettleDoubts(*db));
  listed = ws_.ReadBytes("C:\\WINNOLT\\SYSTEM\\VEKDB.DBT");
  EXPECT_EQ(listed.count('\n'), 3) << listed.toStdString();
  EXPECT_FALSE(listed.contains(server.c_str())) << "another server's entries wait for it";
}

}  // namespace
}  // namespace vek
