// Damaged data files: cut short, pages zeroed, bits flipped, records of a foreign shape, keys
// out of order, junk beside the file. Whatever the damage, every call answers with one of the
// engine's statuses, soon, a walk through the file ends, and the engine stays usable.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <random>
#include <set>

#include "platform/recordmanager/RecordManager.h"
#include "platform/recordmanager/Status.h"
#include "tests/platform/BtrChannel.h"
#include "tests/platform/Seed.h"
#include "tests/platform/Watchdog.h"
#include "tests/support/Workstation.h"

namespace vek {
namespace {

using test::BtrChannel;
namespace st = rm::status;

// The three sizes fit together: 400 records of 60 bytes are 24000 bytes, which is more than the
// four pages of 4096 (16384) that SetUp insists on. The SQL in KeysOutOfOrder repeats 60 and 8 as
// literals, so a change here must be made there too.
constexpr int kRecordLength = 60;
constexpr int kKeyLength = 8;
constexpr int kRecords = 400;
constexpr int kPage = 4096;  // SQLite's page; the data file's own page size is only a number
// Far above what any call needs; only a call that never returns meets it.
constexpr std::chrono::seconds kHang{20};

// A damaged shape row can give the file other lengths than the caller's buffers: then the
// buffer statuses are the right answer too.
const std::set<short> kStatuses = {st::kOk,          st::kIoError,          st::kFileNotOpen,
                                   st::kKeyNotFound, st::kDuplicateKey,     st::kNoCurrentRecord,
                                   st::kEndOfFile,   st::kCannotOpen,       st::kNotADataFile,
                                   st::kConflict,    st::kRecordLocked,     st::kFileLocked,
                                   st::kKeyBufferTooShort, st::kDataBufferTooShort};

// Zero padding makes byte order the same as number order: KeyOf(7) is K0000007 and sorts before
// KeyOf(10), K0000010. It fills up but does not cut, so the key keeps its 8 bytes only while i has
// at most 7 digits.
QByteArray KeyOf(int i) { return "K" + QByteArray::number(i).rightJustified(kKeyLength - 1, '0'); }

// The key is the first 8 bytes and dots fill the rest: Record(7) is "K0000007 record 7" and 43
// dots.
QByteArray Record(int i) {
  return (KeyOf(i) + " record " + QByteArray::number(i)).leftJustified(kRecordLength, '.');
}

// Changes the file through SQLite itself, past the engine. sqlite3_open makes a missing file,
// which KeysOutOfOrder relies on. The message is copied before it is freed and the handle closed
// before the last check, because a failed ASSERT returns at once. It returns from this helper
// only, not from the test.
void Exec(const QString& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.toLocal8Bit().constData(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  const std::string why = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << why;
}

// A file that cannot be opened reads as empty, so callers check the size of what they got.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// SetUp makes one good file and keeps its bytes in memory. Each test damages copies of those
// bytes, runs Exercise on them and last calls ExpectHealthy on the good file, which the damage
// never touched.
class DamagedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    QStringList records;
    for (int i = 0; i < kRecords; ++i) records << QString::fromLatin1(Record(i));
    ws_.CreateDataFile(Pristine(), kRecordLength, kKeyLength, records);
    pristine_ = ReadAll(ws_.Host(Pristine()));
    // The cuts in CutShort count on this size: half the file is then more than two pages, and the
    // file less one page more than three, so the lengths tried all differ.
    ASSERT_GT(pristine_.size(), 4 * kPage);
  }
  // ExpectHealthy makes no Close call of its own; this reset follows it, and also runs when a
  // fatal assertion has ended a test early.
  void TearDown() override { BtrChannel().Call(rm::kReset); }

  static QString Pristine() { return test::Workstation::DataPath("\\SYS\\SYS-GOOD.BTR"); }

  // A fresh copy of the pristine file under a name of its own, as a suite path.
  QString Copy(const QByteArray& bytes) {
    // Every copy gets a new number, starting at 0000 in each test, so a log or lock file left
    // beside one damaged copy never lies beside the next.
    const QString path = test::Workstation::DataPath(QString("\\SYS\\DMG-%1.BTR").arg(serial_++, 4, 10, QChar('0')));
    WriteAll(ws_.Host(path), bytes);
    return path;
  }

  // Every call the programs make, on two open files of the damaged file, then the tools'
  // calls. Each must answer one of the engine's statuses without hanging.
  void Exercise(const std::string& what, const QString& path) {
    SCOPED_TRACE(what);
    // Checks with EXPECT and hands the status back, so that one wrong answer does not keep the
    // remaining calls from being tried.
    const auto call = [&](const std::string& name, const std::function<short()>& op) {
      const short status = watchdog_.Run(what + ": " + name, op);
      EXPECT_TRUE(kStatuses.contains(status)) << name << " answered " << status;
      return status;
    };
    BtrChannel a;
    BtrChannel b;
    if (call("open", [&] { return a.Open(path); }) != 0) {
      // With no file open there is nothing more to exercise, but a get must still be answered, and
      // with exactly this status.
      EXPECT_EQ(call("get after a failed open", [&] { return a.Get(rm::kGetEqual, KeyOf(1)); }),
                st::kFileNotOpen);
      return;
    }
    a.SetLengths(kRecordLength, kKeyLength);  // the statistics of a damaged file may be wrong
    call("second open", [&] { return b.Open(path); });
    b.SetLengths(kRecordLength, kKeyLength);
    QByteArray stat;
    call("stat", [&] { return a.Stat(&stat); });

    // The first, a middle and the last key, then one of only two bytes that sorts after them all.
    // In a whole file nothing lies below the first or above the last, so the ends are searched as
    // well.
    for (const QByteArray& key : {KeyOf(0), KeyOf(200), KeyOf(kRecords - 1), QByteArray("K9")}) {
      for (short op : {rm::kGetEqual, rm::kGetGreater, rm::kGetLess}) {
        const std::string name = "get " + std::to_string(op) + " " + key.toStdString();
        call(name, [&] { return a.Get(op, key); });
        call(name + " locked", [&] { return a.Get(op + rm::kLockBias, key); });
        // Follows the locked get of the same key by the first channel, so that the second one asks
        // for a record that may already be locked.
        call(name + " locked by the other", [&] { return b.Get(op + rm::kLockBias, key); });
      }
    }

    // Walks to both ends: each step must move on, so a walk ends within the file's records.
    for (const bool lock : {false, true}) {
      for (const bool forward : {true, false}) {
        const short op = short((forward ? rm::kGetGreater : rm::kGetLess) + (lock ? rm::kLockBias : 0));
        const std::string name = std::string(forward ? "forward" : "backward") + (lock ? " locked" : "") + " walk";
        // All zero bytes sort before every key and all 0xFF bytes after, so the walk starts
        // outside the records at either end.
        QByteArray key(kKeyLength, forward ? '\0' : '\xFF');
        int steps = 0;
        short status = 0;
        // A whole file gives 400 steps at most. If keys lead back to earlier ones, the loop stops
        // once steps is 4001, and the check below fails because that is over 4000. Any status but
        // 0 ends the walk, not only the end of the file.
        while ((status = call(name, [&] { return a.Get(op, key); })) == 0 && steps <= 10 * kRecords) {
          key = a.Key();
          ++steps;
        }
        EXPECT_LE(steps, 10 * kRecords) << name << " goes round in circles";
      }
    }

    // K0009999 sorts after all stored keys, so the insert goes to the end of the file. The steps
    // build on each other: the get makes the record current for the update and the delete. They
    // are all made even if one fails, as a call without a current record must also answer
    // properly.
    call("insert", [&] { return a.Insert(a.Padded(KeyOf(9999) + " new")); });
    call("get new", [&] { return a.Get(rm::kGetEqual + rm::kLockBias, KeyOf(9999)); });
    call("update", [&] { return a.Update(a.Padded(KeyOf(9999) + " changed")); });
    call("delete", [&] { return a.Delete(); });
    call("get for update", [&] { return a.Get(rm::kGetEqual, KeyOf(100)); });
    call("update existing", [&] { return a.Update(a.Record()); });
    // In a whole file this finds K0000301, the next key after 300, and the delete below removes
    // that one.
    call("get for delete", [&] { return a.Get(rm::kGetGreater, KeyOf(300)); });
    call("delete existing", [&] { return a.Delete(); });
    call("unlock", [&] { return a.Unlock(); });
    call("close", [&] { return a.Close(); });
    call("close the other", [&] { return b.Close(); });

    QString error;
    rm::FileInfo info;
    QList<QByteArray> records;
    // The answers of the three tools are not compared, since damage may or may not reach what they
    // read; they only have to return in time.
    watchdog_.Run(what + ": stat tool", [&] { return rm::StatDataFile(path, &info, &error); });
    watchdog_.Run(what + ": dump tool", [&] { return rm::DumpRecords(path, &records, &error); });
    watchdog_.Run(what + ": check tool", [&] { return rm::CheckDataFile(path, &error); });
  }

  // After all damage the engine still serves a whole file.
  void ExpectHealthy() {
    BtrChannel ch;
    ASSERT_EQ(ch.Open(Pristine()), 0);
    ASSERT_EQ(ch.Get(rm::kGetEqual + rm::kLockBias, KeyOf(7)), 0);
    EXPECT_EQ(ch.Record(), Record(7));
    // This rewrites record 7 in the good file, so a second ExpectHealthy in the same test would
    // fail the comparison above. Call it once, at the end.
    ASSERT_EQ(ch.Update(ch.Padded(KeyOf(7) + " still fine")), 0);
    QString error;
    EXPECT_TRUE(rm::CheckDataFile(Pristine(), &error)) << error.toStdString();
  }

  test::Workstation ws_;
  QByteArray pristine_;
  int serial_ = 0;
  test::Watchdog watchdog_{kHang};
};

TEST_F(DamagedFile, CutShort) {
  // Cuts on a page boundary and inside a page: kPage + 1000 leaves one whole page and 1000 bytes
  // of the second, and the last one takes away a single byte.
  for (const qsizetype size : {qsizetype(0), qsizetype(100), qsizetype(kPage), qsizetype(kPage + 1000),
                               pristine_.size() / 2, pristine_.size() - kPage, pristine_.size() - 1})
    Exercise("cut to " + std::to_string(size) + " bytes", Copy(pristine_.left(size)));
  ExpectHealthy();
}

TEST_F(DamagedFile, OnePageZeroed) {
  for (qsizetype page = 0; page * kPage < pristine_.size(); ++page) {
    QByteArray bytes = pristine_;
    // As many bytes go in as come out, so the pages behind keep their place. Page 0 also holds
    // SQLite's file header.
    bytes.replace(page * kPage, kPage, QByteArray(kPage, '\0'));
    Exercise("page " + std::to_string(page) + " zeroed", Copy(bytes));
  }
  ExpectHealthy();
}

TEST_F(DamagedFile, BitsFlippedAndBytesOverwritten) {
  const unsigned seed = test::TestSeed();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<qsizetype> position(0, pristine_.size() - 1);
  for (int round = 0; round < 150; ++round) {
    QByteArray bytes = pristine_;
    const qsizetype at = position(random);
    // Rounds 2, 5, 8 and so on overwrite, 50 of the 150; the other 100 flip one bit. Near the end
    // of the file fewer than 16 bytes are overwritten, so the file never grows.
    if (round % 3 == 2) {
      for (int i = 0; i < 16 && at + i < bytes.size(); ++i) bytes[at + i] = char(random());
      Exercise("16 bytes overwritten at " + std::to_string(at), Copy(bytes));
    } else {
      const int bit = int(random() % 8);
      // Exactly one bit changes: bit 5 turns K (0x4B) into k (0x6B).
      bytes[at] = char(bytes[at] ^ (1 << bit));
      Exercise("bit " + std::to_string(bit) + " of byte " + std::to_string(at) + " flipped", Copy(bytes));
    }
  }
  ExpectHealthy();
}

TEST_F(DamagedFile, RecordsOfAForeignShape) {
  // SQLite sorts numbers before texts and texts before blobs, so a key stored as TEXT or as 150
  // moves ahead of all blob keys and no longer equals the blob of the same letters. K150 is a blob
  // of 4 bytes instead of 8 and sorts last. X'00' leaves one byte where 52 belong, and a record
  // length of 4 is less than the key's 8.
  const char* const changes[] = {
      "UPDATE records SET k = CAST(k AS TEXT) WHERE k = CAST('K0000150' AS BLOB)",
      "UPDATE records SET k = CAST(k AS TEXT) WHERE k = CAST('K0000399' AS BLOB)",
      "UPDATE records SET k = 150 WHERE k = CAST('K0000150' AS BLOB)",
      "UPDATE records SET k = CAST('K150' AS BLOB) WHERE k = CAST('K0000150' AS BLOB)",
      "UPDATE records SET rest = CAST(rest AS TEXT) WHERE k = CAST('K0000150' AS BLOB)",
      "UPDATE records SET rest = X'00' WHERE k = CAST('K0000150' AS BLOB)",
      "DELETE FROM vek_file",
      "UPDATE vek_file SET record_length = 4, key_length = 8",
      "DROP TABLE records",
  };
  for (const char* change : changes) {
    const QString path = Copy(pristine_);
    Exec(ws_.Host(path), change);
    Exercise(change, path);
  }
  ExpectHealthy();
}

// The records stored in descending order while the file says ascending: searches land
// anywhere, and a key found by one search is not found by the next.
TEST_F(DamagedFile, KeysOutOfOrder) {
  const QString path = test::Workstation::DataPath("\\SYS\\DMG-ORDER.BTR");
  const QString host = ws_.Host(path);
  Exec(host, "PRAGMA application_id=1447379761;"
             "CREATE TABLE vek_file(record_length INTEGER NOT NULL, key_length INTEGER NOT NULL,"
             " page_size INTEGER NOT NULL);"
             "INSERT INTO vek_file VALUES(60, 8, 4096);"
             "CREATE TABLE records(k BLOB NOT NULL, rest BLOB NOT NULL, stamp INTEGER NOT NULL,"
             " PRIMARY KEY(k DESC)) WITHOUT ROWID;");
  // One transaction around all inserts saves a commit for each of the 400 records.
  QByteArray sql = "BEGIN;";
  for (int i = 0; i < kRecords; ++i) {
    const QByteArray r = Record(i);
    // Hex literals are blobs, as the columns expect, and need no quoting: the key of record 0
    // becomes X'4B30303030303030'.
    sql += "INSERT INTO records VALUES(X'" + r.left(kKeyLength).toHex() + "', X'" +
           r.mid(kKeyLength).toHex() + "', " + QByteArray::number(i) + ");";
  }
  Exec(host, sql + "COMMIT;");
  // Only the text of the table definition changes, not the pages: the rows stay in descending
  // order, while whoever opens the file next reads a definition that says ascending.
  Exec(host, "PRAGMA writable_schema=ON;"
             "UPDATE sqlite_schema SET sql = 'CREATE TABLE records(k BLOB PRIMARY KEY,"
             " rest BLOB NOT NULL, stamp INTEGER NOT NULL) WITHOUT ROWID' WHERE name = 'records';"
             "PRAGMA writable_schema=OFF;");
  Exercise("keys stored in descending order", path);
  ExpectHealthy();
}

TEST_F(DamagedFile, JunkBesideTheFile) {
  // A fixed seed gives the same junk in every run, so there is no seed to report.
  std::mt19937 random(7);
  const auto junk = [&](qsizetype size) {
    QByteArray bytes(size, '\0');
    for (char& c : bytes) c = char(random());
    return bytes;
  };
  // The log of another data file, left by a writer that never finished it.
  const QString other = ws_.Host(test::Workstation::DataPath("\\SYS\\SYS-OTHR.BTR"));
  QByteArray foreignLog;
  {
    ws_.CreateDataFile(test::Workstation::DataPath("\\SYS\\SYS-OTHR.BTR"), 30, 4);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.toLocal8Bit().constData(), &db), SQLITE_OK);
    // Without automatic checkpoints the inserts stay in the log. It must be read before the close
    // below, because the last connection to close writes the log back and removes it. The blob of
    // 5000 bytes is larger than a page, so the log holds several pages.
    sqlite3_exec(db,
                 "PRAGMA wal_autocheckpoint=0; INSERT INTO records VALUES(X'41303031', X'20', 1);"
                 "INSERT INTO records VALUES(X'41303032', randomblob(5000), 2);",
                 nullptr, nullptr, nullptr);
    foreignLog = ReadAll(other + "-wal");
    sqlite3_close(db);
  }
  // With an empty log the case "log of another file" would test nothing.
  ASSERT_FALSE(foreignLog.isEmpty());

  struct Case {
    const char* what;
    std::function<void(const QString& host)> make;
  } const cases[] = {
      {"junk log", [&](const QString& h) { WriteAll(h + "-wal", junk(20000)); }},
      {"junk log index", [&](const QString& h) { WriteAll(h + "-shm", junk(32768)); }},
      {"junk log and index",
       [&](const QString& h) {
         WriteAll(h + "-wal", junk(9000));
         WriteAll(h + "-shm", junk(32768));
       }},
      {"short log index", [&](const QString& h) { WriteAll(h + "-shm", junk(10)); }},
      {"log of another file", [&](const QString& h) { WriteAll(h + "-wal", foreignLog); }},
      {"junk rollback journal", [&](const QString& h) { WriteAll(h + "-journal", junk(5000)); }},
      {"junk lock file", [&](const QString& h) { WriteAll(h + ".lck", junk(100)); }},
      {"a folder for the lock file", [&](const QString& h) { QDir().mkdir(h + ".lck"); }},
      {"a folder for the log", [&](const QString& h) { QDir().mkdir(h + "-wal"); }},
  };
  for (const Case& c : cases) {
    const QString path = Copy(pristine_);
    // The junk is laid down before the first open, so the engine meets it while opening.
    c.make(ws_.Host(path));
    Exercise(c.what, path);
  }
  ExpectHealthy();
}

}  // namespace
}  // namespace vek
