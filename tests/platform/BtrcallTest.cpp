// The engine call in one process: opening, statistics, the keyed operations and their
// statuses, on each backend.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "platform/recordmanager/Backend.h"
#include "tests/platform/BtrChannel.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstation.h"

namespace vek {
namespace {

using test::BtrChannel;
// Set while the program's globals are built, before a Workstation exists, so DataPath has to work
// without one.
const QString kPath = test::Workstation::DataPath("\\SYS\\SYS-TEST.BTR");

// Needs no open file: it passes a block of its own and no data or key buffer. It ends the position
// blocks of all channels, not of one, as CloseAndResetEndThePositionBlocks shows.
short Reset() {
  char block[128] = {};
  short length = 0;
  return BTRCALL(rm::kReset, block, nullptr, length, nullptr, 0, 0);
}

// A test on each backend; on PostgreSQL it skips when there is no test server.
class OnBackend : public ::testing::TestWithParam<test::BackendKind> {
 protected:
  // GTEST_SKIP only returns from this function, so a derived SetUp goes on running after it and
  // has to ask IsSkipped() itself.
  void SetUp() override {
    if (!backend_.Start(GetParam())) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  }
  // Declared before backend_, so the workstation is built first and torn down after the backend.
  test::Workstation ws_;
  test::BackendUnderTest backend_;
};

// Becomes the last part of the test's name, after the slash, so the two backends must have
// different names.
std::string KindName(const ::testing::TestParamInfo<test::BackendKind>& info) {
  return test::BackendName(info.param);
}

// Gives each test a fresh file of three 30-byte records whose first 6 bytes are the key, open on
// ch_. Tests count on these three keys being the whole content, for instance when they ask for the
// record after BBB001 and expect status 9.
class Btrcall : public OnBackend {
 protected:
  void SetUp() override {
    OnBackend::SetUp();
    if (IsSkipped()) return;
    ws_.CreateDataFile(kPath, 30, 6, {"AAA001 first", "AAA002 second", "BBB001 third"});
    ASSERT_EQ(ch_.Open(kPath), 0);
  }
  // A BtrChannel doesn't close its file when it goes out of scope, so the channels that tests and
  // Stored() leave open are ended here.
  void TearDown() override { Reset(); }

  // Reads through a channel of its own, so that ch_ keeps its buffers and its current record. An
  // empty result means that the open failed or that the key isn't there; a record found has the
  // full record length, padding included.
  QByteArray Stored(const QByteArray& key) {
    BtrChannel reader;
    if (reader.Open(kPath) != 0 || reader.Get(rm::kGetEqual, key) != 0) return {};
    return reader.Record();
  }

  BtrChannel ch_;
};
using BtrcallKeys = OnBackend;

TEST_P(Btrcall, OpenTakesASuitePathEndedByBlanksOrNulOrAHostPath) {
  BtrChannel host;
  EXPECT_EQ(host.Open(ws_.Host(kPath)), 0);

  BtrChannel nul;
  char key[255];
  // The x bytes after the NUL would become part of the name if the engine read past it.
  // BtrChannel::Open covers the other ending, as it fills the rest with blanks.
  std::memset(key, 'x', sizeof key);
  const QByteArray path = ToCp1252(kPath);
  std::memcpy(key, path.constData(), size_t(path.size()));
  key[path.size()] = '\0';
  short length = 0;
  EXPECT_EQ(BTRCALL(rm::kOpen, nul.Block(), nullptr, length, key, 255, -32), 0);
}

TEST_P(Btrcall, StatGivesRecordLengthPageSizeAndKeyLengthLittleEndian) {
  QByteArray stat;
  ASSERT_EQ(ch_.Stat(&stat), 0);
  EXPECT_EQ(ch_.statLength(), 32);
  // The low byte comes first: 30 is 0x001E and is stored as 1E 00, 4096 is 0x1000 and is stored as
  // 00 10.
  EXPECT_EQ(stat.mid(0, 2), QByteArray("\x1e\x00", 2));   // record length 30
  EXPECT_EQ(stat.mid(2, 2), QByteArray("\x00\x10", 2));   // page size 4096
  EXPECT_EQ(stat.mid(18, 2), QByteArray("\x06\x00", 2));  // key length 6
  // One byte less than the 32 that the answer takes.
  EXPECT_EQ(ch_.Stat(&stat, 31), rm::status::kDataBufferTooShort);
}

// A tool rebuilding its data makes a file afresh over the old one, its lengths and records
// replaced, on the database as in the folders; a plain create still refuses a file there.
TEST_P(Btrcall, RecreateReplacesAFileWithItsLengthsAndRecords) {
  ASSERT_EQ(ch_.Close(), 0);
  QString error;
  EXPECT_FALSE(rm::CreateDataFile(kPath, 30, 6, &error));
  EXPECT_TRUE(error.contains("exists already")) << error.toStdString();
  rm::FileInfo info;
  info.recordLength = 12;
  info.keyLength = 4;
  info.pageSize = 1024;
  // The records are given out of key order and shorter than 12 bytes. The dump below returns them
  // in key order, each filled with blanks: "AAA1 new" has 8 characters and gets 4 more.
  ASSERT_TRUE(rm::RecreateDataFile(kPath, info, {"CCC1 new", "AAA1 new"}, &error)) << error.toStdString();
  rm::FileInfo now;
  ASSERT_TRUE(rm::StatDataFile(kPath, &now, &error)) << error.toStdString();
  EXPECT_EQ(now.recordLength, 12);
  EXPECT_EQ(now.keyLength, 4);
  EXPECT_EQ(now.pageSize, 1024);
  QList<QByteArray> records;
  ASSERT_TRUE(rm::DumpRecords(kPath, &records, &error)) << error.toStdString();
  EXPECT_EQ(records, (QList<QByteArray>{"AAA1 new    ", "CCC1 new    "}));
  // One that fails (a duplicate key) leaves the old file as it was.
  EXPECT_FALSE(rm::RecreateDataFile(kPath, info, {"DDD1", "DDD1"}, &error));
  ASSERT_TRUE(rm::DumpRecords(kPath, &records, &error)) << error.toStdString();
  EXPECT_EQ(records.size(), 2);
  const QString fresh = test::Workstation::DataPath("\\SYS\\SYS-NEW.BTR");
  ASSERT_TRUE(rm::RecreateDataFile(fresh, info, {}, &error)) << "none there yet: " << error.toStdString();
  ASSERT_EQ(ch_.Open(kPath), 0);
  // The open above took the new lengths from Stat, so ch_ now asks with a 4-byte key. "AAA001"
  // therefore counts as "AAA0", which is not the stored "AAA1", and gives status 4.
  EXPECT_EQ(ch_.Get(rm::kGetEqual, "CCC1"), 0);
  EXPECT_EQ(ch_.Get(rm::kGetEqual, "AAA001"), 4);
}

TEST(BtrcallOpen, FailuresTellMissingUnopenableAndForeignFiles) {
  test::Workstation ws;
  const QString dir = ws.Host("D:\\VEKDATA\\SYS\\");
  // A failed ASSERT in a lambda leaves only the lambda; the case then goes on to its open and
  // reports there too.
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile f(dir + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  // A well-formed SQLite file with a table that isn't the engine's: the open has to look at the
  // content, as the file format alone doesn't tell it from a data file.
  const auto foreignDatabase = [&] {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir + "FOREIGN.BTR").toStdString().c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE t(a); INSERT INTO t VALUES(1)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  };
  // Each case makes its file just before its open. The statuses fall in three groups: 11 when
  // nothing is found at the path, 12 when what is there can't be opened, 30 when it opens but
  // isn't a data file.
  struct Case {
    const char* what;
    std::function<void()> make;
    QString path;
    short status;
  } const cases[] = {
      {"missing file", [] {}, "D:\\VEKDATA\\SYS\\SYS-NONE.BTR", 11},
      {"missing folder", [] {}, "D:\\VEKDATA\\NOPE\\SYS-NONE.BTR", 11},
      {"no drive", [] {}, "VEKDATA\\SYS\\SYS-NONE.BTR", 11},
      {"blank path", [] {}, "", 11},
      {"folder at the path", [&] { QDir(dir).mkdir("DIR.BTR"); }, "D:\\VEKDATA\\SYS\\DIR.BTR", 12},
      {"text file", [&] { write("TEXT.BTR", "not a data file\r\n"); }, "D:\\VEKDATA\\SYS\\TEXT.BTR", 30},
      {"empty file", [&] { write("EMPTY.BTR", ""); }, "D:\\VEKDATA\\SYS\\EMPTY.BTR", 30},
      {"other database", foreignDatabase, "D:\\VEKDATA\\SYS\\FOREIGN.BTR", 30},
  };
  for (const Case& c : cases) {
    c.make();
    BtrChannel ch;
    EXPECT_EQ(ch.Open(c.path), c.status) << c.what;
    // A failed open leaves the block closed. The channel's lengths are still 0 here, so the engine
    // must report the closed file before it looks at buffer lengths.
    EXPECT_EQ(ch.Get(rm::kGetEqual, "A"), rm::status::kFileNotOpen) << c.what;
  }
  EXPECT_FALSE(ws.Exists("D:\\VEKDATA\\SYS\\SYS-NONE.BTR")) << "an open never creates a file";
  EXPECT_EQ(QFile(dir + "TEXT.BTR").size(), 17) << "a foreign file is left as it was";
}

// Open as an ordinary user: root reads and writes every file, so as root the open runs
// in a child that has dropped to the user nobody.
short OpenAsUser(const QString& path) {
  // The child hands the open's status back as its exit code, which holds 0 to 255 and so has room
  // for the statuses expected here. A child ended by a signal gives -1.
  if (geteuid() != 0) return BtrChannel().Open(path);
  const pid_t child = fork();
  if (child == 0) {
    // The group goes first: once the user id is dropped, the process no longer has the right to
    // change its group. Code 99 matches no status the test expects, so a failed drop shows as a
    // failure.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
    // _exit ends the child without the exit handlers and static destructors it inherited from the
    // test process.
    _exit(BtrChannel().Open(path));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? short(WEXITSTATUS(status)) : short(-1);
}

TEST(BtrcallOpen, AFileTheUserMayNotReadOrWriteGives12) {
  test::Workstation ws;
  ws.CreateDataFile(kPath, 10, 2);
  const QByteArray host = ws.Host(kPath).toLocal8Bit();
  const QByteArray folder = ws.Host("D:\\VEKDATA\\SYS").toLocal8Bit();
  ASSERT_EQ(::chmod(ws.Root().toLocal8Bit().constData(), 0755), 0);  // let the user reach it
  ASSERT_EQ(::chmod(folder.constData(), 0777), 0);
  ASSERT_EQ(::chmod(host.constData(), 0666), 0);
  // Proves that the path can be reached at all, so that the 12s below come from the file's mode
  // and not from a folder above it.
  ASSERT_EQ(OpenAsUser(kPath), 0) << "the user can open a file open to all";
  // 0000 forbids reading and writing, 0444 only writing. Both give 12, as an open asks for write
  // access even if nothing is written later.
  for (const mode_t mode : {0000, 0444}) {
    ASSERT_EQ(::chmod(host.constData(), mode), 0);
    EXPECT_EQ(OpenAsUser(kPath), 12) << std::oct << mode;
  }
  ASSERT_EQ(::chmod(host.constData(), 0666), 0);
  ASSERT_EQ(::chmod(folder.constData(), 0755), 0);
  EXPECT_EQ(OpenAsUser(kPath), 12) << "a folder the user may not write in";
}

// Greater and less are strict and don't need the key to exist. "AAA" is padded to "AAA" and three
// blanks, which sorts below "AAA001", so the next greater key is AAA001 itself. An equal get
// without a match answers 4; running off either end answers 9.
TEST_P(Btrcall, GetsFindEqualGreaterAndLessAndAnswerTheEnds) {
  struct Case {
    short op;
    QByteArray key;
    short status;
    QByteArray found;
  } const cases[] = {
      {rm::kGetEqual, "AAA002", 0, "AAA002 second"},
      {rm::kGetEqual, "AAA002XYZ", 0, "AAA002 second"},  // only the key length counts
      {rm::kGetEqual, "AAA003", 4, ""},
      {rm::kGetGreater, "AAA001", 0, "AAA002 second"},
      {rm::kGetGreater, "AAA", 0, "AAA001 first"},
      {rm::kGetGreater, "BBB001", 9, ""},
      {rm::kGetLess, "BBB001", 0, "AAA002 second"},
      {rm::kGetLess, "ZZZ", 0, "BBB001 third"},
      {rm::kGetLess, "AAA001", 9, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.toStdString() + " op " + std::to_string(c.op));
    ASSERT_EQ(ch_.Get(c.op, c.key), c.status);
    if (c.status != 0) continue;
    EXPECT_EQ(ch_.Record(), ch_.Padded(c.found));
    // A successful get puts the key it found into the key buffer, which lets a caller step on from
    // there.
    EXPECT_EQ(ch_.Key(), c.found.left(6));
    EXPECT_EQ(ch_.dataLength(), 30);
  }
}

// Compared as signed chars, 0xC4 would be -60 and come before the blank; the expected order holds
// only for unsigned bytes. The keys go in shuffled, so that insertion order can't pass for key
// order.
TEST_P(BtrcallKeys, OrderIsByUnsignedCp1252Bytes) {
  test::Workstation& ws = ws_;
  // Blank before digits, digits before letters, every ASCII letter before the Swedish ones
  // (Ä 0xC4, Å 0xC5, Ö 0xD6: byte order, not the alphabet's), chr(254) and chr(255) last.
  const QList<QByteArray> ordered = {" 1", "10", "A0", "Z0", "a0", "z0", "\xC4" "0",
                                     "\xC5" "0", "\xD6" "0", "\xFE" "0", "\xFF" "0"};
  const QList<QByteArray> shuffled = {"\xD6" "0", "A0", "\xFF" "0", " 1", "z0", "\xC4" "0",
                                      "10", "\xFE" "0", "a0", "\xC5" "0", "Z0"};
  ws.CreateDataFile(kPath, 8, 2);
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  for (const QByteArray& key : shuffled) ASSERT_EQ(ch.Insert(ch.Padded(key)), 0);

  QList<QByteArray> forward;
  // Two NUL bytes sort below every key in the file. Each key found is the start of the next get,
  // and the first status other than 0 ends the walk.
  for (QByteArray key(2, '\0'); ch.Get(rm::kGetGreater, key) == 0; key = ch.Key())
    forward << ch.Key();
  QList<QByteArray> backward;
  // Starts above the last key, 0xFF followed by "0", and walks down; prepending turns the result
  // back into ascending order.
  for (QByteArray key(2, '\xFF'); ch.Get(rm::kGetLess, key) == 0; key = ch.Key())
    backward.prepend(ch.Key());
  EXPECT_EQ(forward, ordered);
  EXPECT_EQ(backward, ordered);
}

TEST_P(Btrcall, WritesStoreTheBytesAsGivenAndAnswerDuplicateAndMissingKeys) {
  QByteArray binary = ch_.Padded("CCC001");
  // Starts at byte 6 to leave the key alone. The values wrap at 256: i = 23 gives 253, i = 24
  // gives 264, stored as 8.
  for (int i = 6; i < 30; ++i) binary[i] = char(i * 11);  // NUL, control and high bytes
  ASSERT_EQ(ch_.Insert(binary), 0);
  // Insert blanks the key buffer before the call, so this key was filled in by the engine from the
  // record.
  EXPECT_EQ(ch_.Key(), "CCC001");
  EXPECT_EQ(Stored("CCC001"), binary);
  EXPECT_EQ(ch_.Insert(ch_.Padded("AAA001 again")), rm::status::kDuplicateKey);
  EXPECT_EQ(Stored("AAA001"), ch_.Padded("AAA001 first"));

  ASSERT_EQ(ch_.Get(rm::kGetEqual, "AAA002"), 0);
  ASSERT_EQ(ch_.Update(ch_.Padded("AAA002 changed")), 0);
  EXPECT_EQ(Stored("AAA002"), ch_.Padded("AAA002 changed"));
  ASSERT_EQ(ch_.Get(rm::kGetEqual, "AAA002"), 0);
  ASSERT_EQ(ch_.Delete(), 0);
  EXPECT_EQ(ch_.Get(rm::kGetEqual, "AAA002"), rm::status::kKeyNotFound);
  // The step from AAA001 passes over the deleted AAA002.
  ASSERT_EQ(ch_.Get(rm::kGetGreater, "AAA001"), 0);
  EXPECT_EQ(ch_.Key(), "BBB001");
}

TEST_P(Btrcall, UpdateAndDeleteActOnlyOnTheRecordLastReadOrWrittenHere) {
  EXPECT_EQ(ch_.Update(ch_.Padded("AAA001 x")), rm::status::kNoCurrentRecord) << "nothing read";
  EXPECT_EQ(ch_.Delete(), rm::status::kNoCurrentRecord);

  ASSERT_EQ(ch_.Get(rm::kGetEqual, "AAA001"), 0);
  // An update can't change the key: AAA001 is current, but the record given carries AAA009.
  EXPECT_EQ(ch_.Update(ch_.Padded("AAA009 new key")), rm::status::kNoCurrentRecord);
  ASSERT_EQ(ch_.Get(rm::kGetEqual, "AAA002"), 0);
  // Only the latest read counts; reading AAA002 ended the claim on AAA001.
  EXPECT_EQ(ch_.Update(ch_.Padded("AAA001 read before")), rm::status::kNoCurrentRecord);
  EXPECT_EQ(Stored("AAA001"), ch_.Padded("AAA001 first"));
  EXPECT_TRUE(Stored("AAA009").isEmpty());

  // The refused update left AAA002 current, so this delete still finds its record. After it
  // nothing is current, and both calls below are refused.
  ASSERT_EQ(ch_.Delete(), 0);
  EXPECT_EQ(ch_.Update(ch_.Padded("AAA002 gone")), rm::status::kNoCurrentRecord);
  EXPECT_EQ(ch_.Delete(), rm::status::kNoCurrentRecord);

  ASSERT_EQ(ch_.Insert(ch_.Padded("DDD001 new")), 0);
  EXPECT_EQ(ch_.Update(ch_.Padded("DDD001 rewritten")), 0) << "an insert makes the record current";
  EXPECT_EQ(Stored("DDD001"), ch_.Padded("DDD001 rewritten"));
}

TEST_P(Btrcall, ARecordChangedByAnotherOpenFileSinceItWasReadGives80) {
  BtrChannel other;
  ASSERT_EQ(other.Open(kPath), 0);
  ASSERT_EQ(ch_.Get(rm::kGetEqual, "AAA001"), 0);
  ASSERT_EQ(other.Get(rm::kGetEqual, "AAA001"), 0);
  ASSERT_EQ(other.Update(other.Padded("AAA001 by other")), 0);
  EXPECT_EQ(ch_.Update(ch_.Padded("AAA001 stale")), rm::status::kConflict);
  // The refused update didn't renew what ch_ had read, so the delete meets the same conflict.
  EXPECT_EQ(ch_.Delete(), rm::status::kConflict);
  EXPECT_EQ(Stored("AAA001"), ch_.Padded("AAA001 by other"));

  // Deleted and inserted again: still not the record that was read.
  ASSERT_EQ(ch_.Get(rm::kGetEqual, "AAA002"), 0);
  ASSERT_EQ(other.Get(rm::kGetEqual, "AAA002"), 0);
  ASSERT_EQ(other.Delete(), 0);
  ASSERT_EQ(other.Insert(other.Padded("AAA002 reborn")), 0);
  // The same key is there again, but that isn't enough to make it the record ch_ read.
  EXPECT_EQ(ch_.Update(ch_.Padded("AAA002 stale")), rm::status::kConflict);

  ASSERT_EQ(ch_.Get(rm::kGetEqual, "AAA001"), 0);
  EXPECT_EQ(ch_.Update(ch_.Padded("AAA001 fresh")), 0) << "a new read makes it current again";
}

TEST_P(Btrcall, MalformedCallsAreRefusedWithTheirStatus) {
  BtrChannel closed;  // a block of blanks, as before an open
  EXPECT_EQ(closed.Get(rm::kGetEqual, "AAA001"), rm::status::kFileNotOpen);
  EXPECT_EQ(closed.Close(), rm::status::kFileNotOpen);
  EXPECT_EQ(ch_.Call(rm::kGetEqual, 1), rm::status::kInvalidKeyNumber);
  EXPECT_EQ(ch_.Call(7), rm::status::kInvalidOperation);
  // The lock bias is accepted on gets only. No record has been read yet, so the operation is
  // checked before the current record.
  EXPECT_EQ(ch_.Call(rm::kUpdate + rm::kLockBias), rm::status::kInvalidOperation);

  // SetLengths changes only what the channel tells the engine; the file still has records of 30
  // bytes and keys of 6.
  ch_.SetLengths(29, 6);  // a data buffer one byte short of the record
  EXPECT_EQ(ch_.Get(rm::kGetEqual, "AAA001"), rm::status::kDataBufferTooShort);
  EXPECT_EQ(ch_.Insert("CCC001"), rm::status::kDataBufferTooShort);
  ch_.SetLengths(30, 5);  // a key buffer shorter than the key
  EXPECT_EQ(ch_.Get(rm::kGetGreater, "AAA001"), rm::status::kKeyBufferTooShort);
  ch_.SetLengths(30, 6);
  EXPECT_TRUE(Stored("CCC001").isEmpty());
}

TEST_P(Btrcall, CloseAndResetEndThePositionBlocks) {
  BtrChannel second;
  ASSERT_EQ(second.Open(kPath), 0);
  ASSERT_EQ(ch_.Close(), 0);
  EXPECT_EQ(ch_.Get(rm::kGetEqual, "AAA001"), rm::status::kFileNotOpen);
  EXPECT_EQ(ch_.Close(), rm::status::kFileNotOpen);
  // Both channels had the same file open, yet each position block stands for its own open.
  EXPECT_EQ(second.Get(rm::kGetEqual, "AAA001"), 0) << "the other open file stays open";

  ASSERT_EQ(Reset(), 0);
  EXPECT_EQ(second.Get(rm::kGetEqual, "AAA001"), rm::status::kFileNotOpen);
  EXPECT_EQ(ch_.Open(kPath), 0);
}

TEST_P(Btrcall, AnEngineThatCannotRunAnswers20) {
  // Replaces the backend for the whole process, not just for this channel.
  rm::UseBackend(std::make_unique<rm::UnavailableBackend>());
  BtrChannel ch;
  EXPECT_EQ(ch.Open(kPath), rm::status::kEngineDown);
  EXPECT_EQ(Reset(), rm::status::kEngineDown);
  // Puts the test's backend back, which the open below and the Reset in TearDown rely on.
  backend_.Install();
  EXPECT_EQ(ch.Open(kPath), 0);
}

INSTANTIATE_TEST_SUITE_P(, Btrcall,
                         ::testing::Values(test::BackendKind::kSqlite, test::BackendKind::kPostgres),
                         KindName);
INSTANTIATE_TEST_SUITE_P(, BtrcallKeys,
                         ::testing::Values(test::BackendKind::kSqlite, test::BackendKind::kPostgres),
                         KindName);

// Fills a data file on a tiny private file system until the disk is full. Runs in a child
// process that has its own mount namespace, so nothing is mounted for anyone else.
TEST(BtrcallDiskFull, AFullDiskGives18AndKeepsEveryCommittedRecord) {
  test::Workstation ws;
  const QString dir = ws.Root() + "/full";
  ASSERT_TRUE(QDir().mkpath(dir));
  // The child reports through its exit code alone, because a failed gtest assertion in it would
  // not reach the parent's results.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The order matters: first a mount namespace of its own, then all mounts in it made private,
    // so that the tmpfs doesn't spread back to the system. Without the rights for this the child
    // exits with 77 and the test is skipped.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", dir.toLocal8Bit().constData(), "tmpfs", 0, "size=256k") != 0)
      _exit(77);
    const QString path = dir + "/FULL.BTR";
    QString error;
    // With 2000 bytes a record, 256 KB is full after at most 131 records, so the loop below ends
    // soon.
    if (!rm::CreateDataFile(path, 2000, 8, &error)) _exit(10);
    BtrChannel ch;
    if (ch.Open(path) != 0) _exit(11);
    int inserted = 0;
    short st = 0;
    // The keys are the running number in 8 digits, 00000000, 00000001 and so on, so none is a
    // duplicate and the loop can only end on another status.
    while ((st = ch.Insert(ch.Padded(QByteArray::number(inserted).rightJustified(8, '0')))) == 0)
      ++inserted;
    if (st != rm::status::kDiskFull) _exit(12);
    ch.Close();
    // Counts through a fresh open, so that only what reached the file is found.
    BtrChannel again;
    if (again.Open(path) != 0) _exit(13);
    int found = 0;
    for (QByteArray key(8, '\0'); again.Get(rm::kGetGreater, key) == 0; key = again.Key()) ++found;
    // Requires at least one insert; otherwise 0 found of 0 inserted would pass.
    _exit(found == inserted && inserted > 0 ? 0 : 14);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private mount namespace here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10 create, 11 open, 12 other status, 13 reopen, 14 lost records";
}

}  // namespace
}  // namespace vek
