// vekdb and the administration calls under it, on each backend.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include "platform/CodePage.h"
#include "platform/recordmanager/RecordManager.h"
#include "tests/platform/BtrChannel.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstation.h"

namespace vek {
namespace {

// Shared by both fixtures and the free tests. The path is the same for each backend: a file under
// the workstation with SQLite, a table in the database otherwise.
const QString kPath = test::Workstation::DataPath("\\SYS\\SYS-TEST.BTR");
// Longer than vekdb waits before it tells how far a command is.
constexpr int kProgressWait = 3500;

// out stays raw bytes because dump writes code page 1252, which decoding as UTF-8 would spoil. err
// is decoded, since the tests look for text in it.
struct Result {
  int exit = -1;
  QByteArray out;
  QString err;
};

// Blocks until the tool ends, for at most 30 seconds, so a test that must act while the tool runs
// starts its own QProcess. With outputFile set, standard output goes to that file and Result::out
// comes back empty.
Result Vekdb(const QStringList& args, const QString& outputFile = {}) {
  QProcess p;
  if (!outputFile.isEmpty()) p.setStandardOutputFile(outputFile);
  p.start(VEKDB, args);
  p.waitForFinished(30000);
  // A crash becomes -1, so it cannot pass for the exit code 1 that the refusal tests expect.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
          QString::fromUtf8(p.readAllStandardError())};
}

// Each test begins with an empty data file at kPath, with records of 12 bytes whose first 4 are
// the key, and runs once for each backend.
class VekdbTool : public ::testing::TestWithParam<test::BackendKind> {
 protected:
  // A skip or a failed assertion here keeps the test body from running, so the bodies can rely on
  // kPath being there.
  void SetUp() override {
    if (!backend_.Start(GetParam())) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
    const Result r = Vekdb({"create", kPath, "--record-length", "12", "--key-length", "4"});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  }
  // Every call writes the same file, so a later input replaces the earlier one. The QFile closes
  // on return, which flushes the bytes before the tool reads them.
  QString Input(const QByteArray& bytes) {
    const QString name = ws_.Root() + "/input.txt";
    QFile f(name);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return name;
  }
  // Gives the standard output alone; a test that needs the exit code or the messages of dump calls
  // Vekdb itself.
  QByteArray Dump(const QStringList& extra = {}) { return Vekdb(QStringList{"dump", kPath} + extra).out; }

  // Declared before backend_ and therefore destroyed after it: the workstation outlasts the
  // backend.
  test::Workstation ws_;
  test::BackendUnderTest backend_;
};

TEST_P(VekdbTool, LoadsCp1252OrUtf8LinesAndDumpsThemInKeyOrder) {
  if (GetParam() == test::BackendKind::kSqlite)
    ASSERT_TRUE(ws_.Exists(kPath)) << "a suite path is mapped under the workstation";
  else
    ASSERT_FALSE(ws_.Exists(kPath)) << "a table of the database, no file";
  // Code page 1252 with CR LF; the letters are single bytes that are not valid UTF-8.
  Result r = Vekdb({"load", kPath, Input("B002 \xC5sa\r\nA001 \xD6l\r\n")});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  // UTF-8 with LF; a short line is padded.
  r = Vekdb({"load", kPath, Input("C003 \xC3\x84rt\nD4\n")});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();

  // Builds the expected dump: each record is filled with blanks to the record length and ended by
  // LF. "A001 \xD6l" is 7 bytes, so it gets 5 blanks.
  const auto lines = [](const QList<QByteArray>& records, int width) {
    QByteArray text;
    for (const QByteArray& r : records) text += r.leftJustified(width) + "\n";
    return text;
  };
  // The second load adds to the first, and B002 was loaded before A001 but comes after it here.
  // The UTF-8 pair C3 84 comes back as the single byte C4: a plain dump is code page 1252 whatever
  // the input was.
  EXPECT_EQ(Dump(), lines({"A001 \xD6l", "B002 \xC5sa", "C003 \xC4rt", "D4"}, 12));
  EXPECT_EQ(Dump({"--utf8"}), FromCp1252(Dump()).toUtf8());

  r = Vekdb({"stat", kPath});
  EXPECT_EQ(r.exit, 0);
  // The page size was not given to create, so 4096 is its default. The four records are two from
  // each load.
  EXPECT_EQ(r.out, "record length: 12\nkey length:    4\npage size:     4096\nrecords:       4\n");
  EXPECT_EQ(Vekdb({"check", kPath}).exit, 0);
}

TEST_P(VekdbTool, ALoadWithABadLineIsRefusedNamingItAndChangesNothing) {
  ASSERT_EQ(Vekdb({"load", kPath, Input("A001 first\n")}).exit, 0);
  const QByteArray before = Dump();
  // message is only the part of the error that must appear. "A003 too long!" is 4 + 1 + 9 = 14
  // characters against a record length of 12. The bytes E4 B8 AD are valid UTF-8 for one
  // character, but code page 1252 has no such character.
  struct Case {
    const char* what;
    QByteArray input;
    QString message;
  } const cases[] = {
      {"too long", "A002 fine\nA003 too long!\n", "line 2: 14 characters, longer than the record length 12"},
      {"repeated key", "A002\nA003\nA002 again\n", "line 3: the key \"A002\" repeats line 1"},
      {"key in the file", "A002\nA001 again\n", "line 2: the key \"A001\" is in"},
      {"not code page 1252", "A002 \xE4\xB8\xAD\n", "line 1: the character"},
      {"carriage return inside", "A002\nA003 a\rb\n", "line 2: a carriage return inside the line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = Vekdb({"load", kPath, Input(c.input)});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    // In four of the cases a good line comes before the bad one, so an unchanged dump shows that
    // the good line was not kept either. It also lets the next case start from the same file.
    EXPECT_EQ(Dump(), before);
  }
  const Result missing = Vekdb({"load", kPath, ws_.Root() + "/none.txt"});
  EXPECT_EQ(missing.exit, 1);
  EXPECT_TRUE(missing.err.contains("none.txt")) << missing.err.toStdString();
}

// A file far larger than one batch of the load, and an input whose records go to the server
// in several pieces: the duplicate is still named by its line, whether the file had its key or
// an earlier line, and a line too long and a duplicate are told in the order of their lines.
TEST_P(VekdbTool, ALoadIntoALargeFileNamesTheLineOfADuplicate) {
  const QString large = test::Workstation::DataPath("\\SYS\\SYS-LARGE.BTR");
  ASSERT_EQ(Vekdb({"create", large, "--record-length", "20", "--key-length", "6"}).exit, 0);
  QList<QByteArray> file;
  // Keys run from F00000 to F19999, 6 bytes each, and a whole record is 18 bytes, within the
  // record length of 20.
  for (int i = 0; i < 20000; ++i) file << QByteArray("F") + QByteArray::number(i).rightJustified(5, '0') + " in the file";
  QString error;
  ASSERT_TRUE(rm::LoadRecords(large, file, &error)) << error.toStdString();
  QList<QByteArray> lines;
  for (int i = 0; i < 30000; ++i) lines << QByteArray("L") + QByteArray::number(i).rightJustified(5, '0') + " loaded";
  // Takes pairs of a line number, counted from 1, and its new text, and changes a copy, so that
  // lines stays good for the next case. An empty list gives the input unchanged.
  const auto input = [&](const QList<std::pair<int, QByteArray>>& changed) {
    QList<QByteArray> with = lines;
    for (const auto& [line, text] : changed) with[line - 1] = text;
    return Input(with.join('\n') + '\n');
  };
  // One byte more than the record length of this file.
  const QByteArray tooLong(21, 'x');
  struct Case {
    const char* what;
    QList<std::pair<int, QByteArray>> changed;
    QString message;
  } const cases[] = {
      {"a key of the file, far into the input", {{25000, "F19999 again"}},
       "line 25000: the key \"F19999\" is in " + large + " already"},
      {"an earlier line's key, far into the input", {{25000, "L00006 again"}},
       "line 25000: the key \"L00006\" repeats line 7"},
      {"a duplicate shortly before a line too long", {{28990, "F00001 again"}, {29000, tooLong}},
       "line 28990: the key \"F00001\" is in " + large + " already"},
      {"a line too long before a duplicate", {{20000, tooLong}, {29000, "F00005"}},
       "line 20000: 21 characters, longer than the record length 20"},
  };
  // The last two cases hold two bad lines each, one too long and one duplicate, in either order.
  // The message must name the earlier line, whichever check finds it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = Vekdb({"load", large, input(c.changed)});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("nothing was loaded")) << r.err.toStdString();
    EXPECT_TRUE(Vekdb({"stat", large}).out.contains("records:       20000\n"));
  }
  // The same lines without a change load whole. Had a refused load left any of its L keys behind,
  // this one would meet them as duplicates.
  const Result r = Vekdb({"load", large, input({})});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, (large + ": 30000 records loaded\n").toUtf8());
  EXPECT_TRUE(Vekdb({"stat", large}).out.contains("records:       50000\n"));
  // Read back in many batches: each record once, in key order.
  QByteArray all;
  // F sorts before L and both lists count upwards, so joining them already gives key order.
  for (const QByteArray& record : file + lines) all += record.leftJustified(20) + '\n';
  const QByteArray dumped = Vekdb({"dump", large}).out;
  EXPECT_EQ(dumped.count('\n'), 50000);
  // Compared inside EXPECT_TRUE so that a failure does not print two texts of 50000 * 21 = 1050000
  // bytes; the count of lines above gives the first hint.
  EXPECT_TRUE(dumped == all);
}

// A pipe is read once: the load keeps what came to read it again.
TEST_P(VekdbTool, ALoadFromAPipeIsReadAsAFileIs) {
  // Feeds the bytes through the tool's standard input, which it opens by name as /dev/stdin.
  const auto piped = [](const QByteArray& bytes) {
    QProcess p;
    p.start(VEKDB, {"load", kPath, "/dev/stdin"});
    p.write(bytes);
    // Gives the load its end of input; with the channel open it would go on waiting for more
    // lines.
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return Result{p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
  };
  Result r = piped("A001 one\nA002 two\nA001 three\n");
  EXPECT_EQ(r.exit, 1);
  EXPECT_TRUE(r.err.contains("line 3: the key \"A001\" repeats line 1")) << r.err.toStdString();
  r = piped("B001 \xC3\x84rt\nA001\n");
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  // Just the second load is there. A001 could be loaded again because the refused load had left
  // nothing, and its record is blank after the key, not "one".
  EXPECT_EQ(Dump(), QByteArray("A001        \nB001 \xC4rt    \n"));
}

// A load whose input is still coming holds nothing of the file: a program's write meanwhile
// is answered at once, and the load then takes all that came, saying how far it is once it
// has run a few seconds.
TEST_P(VekdbTool, ALoadWaitingForItsInputLeavesTheFileToThePrograms) {
  const QString fifo = ws_.Root() + "/export.pipe";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0) << std::strerror(errno);
  // A data file that is not there is named before the input is waited for.
  const QString none = test::Workstation::DataPath("\\SYS\\SYS-NONE.BTR");
  // Nobody has the pipe open for writing yet, so a load that opened its input first would block
  // there instead of reporting the missing data file.
  const Result missing = Vekdb({"load", none, fifo});
  EXPECT_EQ(missing.exit, 1);
  EXPECT_TRUE(missing.err.startsWith("vekdb: " + none + ": ")) << missing.err.toStdString();

  // Started directly and not through Vekdb(), which would wait for the end while this test still
  // has to produce the input.
  QProcess load;
  load.start(VEKDB, {"load", kPath, fifo});
  ASSERT_TRUE(load.waitForStarted());
  // The producer's end opens once the load has opened its own.
  int fd = -1;
  QElapsedTimer waited;
  waited.start();
  // Opening a pipe for writing with O_NONBLOCK fails with ENXIO as long as no reader has it open,
  // so the loop tries again every 10 ms for up to 10 seconds. Any other error ends it at once.
  // O_CLOEXEC keeps a child process from inheriting the writing end and so holding the input open.
  while ((fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 &&
         errno == ENXIO && waited.elapsed() < 10000)
    QThread::msleep(10);
  ASSERT_GE(fd, 0) << "the load never opened its input";
  // A short write counts as a failure too. fd is captured by value, so this must come after the
  // pipe is open.
  const auto produce = [fd](const QByteArray& bytes) {
    return ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
  };
  // One line is in and the pipe stays open, so the load is now in the middle of its input.
  ASSERT_TRUE(produce("A001 first\n"));

  // Open, insert and close must each return 0 while the load still waits; a lock held by the load
  // would show here.
  test::BtrChannel program;
  ASSERT_EQ(program.Open(kPath), 0);
  EXPECT_EQ(program.Insert("P001 program"), 0);
  EXPECT_EQ(program.Close(), 0);

  // The producer takes its time: past the few seconds after which the load tells how far it is.
  QThread::msleep(kProgressWait);
  ASSERT_TRUE(produce("A002 second\n"));
  ::close(fd);
  // Closing the only writing end above is what tells the load that its input is complete.
  ASSERT_TRUE(load.waitForFinished(30000));
  // The text after << is evaluated only if the check fails, so on success the standard error is
  // still unread when told takes it below.
  EXPECT_EQ(load.exitCode(), 0) << load.readAllStandardError().toStdString();
  EXPECT_EQ(load.readAllStandardOutput(), (kPath + ": 2 records loaded\n").toUtf8());
  const QString told = QString::fromUtf8(load.readAllStandardError());
  // The number of lines depends on when the message falls, before or after the second line
  // arrives, so 1 and 2 are both accepted. The paths are escaped because their backslashes and
  // dots mean something in a pattern.
  EXPECT_TRUE(QRegularExpression("vekdb: load of " + QRegularExpression::escape(kPath) + ": [12] lines of " +
                                 QRegularExpression::escape(fifo) + " read\n")
                  .match(told)
                  .hasMatch())
      << told.toStdString();
  // The program's record stands beside the two loaded ones. "P001 program" fills the 12 bytes
  // exactly and gets no blanks.
  EXPECT_EQ(Dump(), "A001 first  \nA002 second \nP001 program\n");
}

// CRs directly before the LF belong to the line end, however many there are: two on the first
// line, three on the second. A CR with text after it is refused instead.
TEST_P(VekdbTool, ALineEndedByCrCrLfIsLoadedWithoutTheCrs) {
  const Result r = Vekdb({"load", kPath, Input("A001 x\r\r\nA002\r\r\r\n")});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  const Result dump = Vekdb({"dump", kPath});
  EXPECT_EQ(dump.exit, 0) << dump.err.toStdString();
  EXPECT_EQ(dump.out, "A001 x      \nA002        \n");
}

TEST_P(VekdbTool, ALoadFromASourceWithoutEndStopsWithAMessage) {
  if (!QFile::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
  const Result r = Vekdb({"load", kPath, "/dev/zero"});
  EXPECT_EQ(r.exit, 1);
  EXPECT_TRUE(r.err.contains("/dev/zero, line 1: more than 1048576 bytes, longer than any record"))
      << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("nothing was loaded")) << r.err.toStdString();
  EXPECT_EQ(Dump(), "");
}

TEST_P(VekdbTool, RefusesToReplaceAFileAndToCreateOneOfImpossibleLengths) {
  ASSERT_EQ(Vekdb({"load", kPath, Input("A001 kept\n")}).exit, 0);
  // The record length differs from that of the existing file. The dump below still pads to 12, so
  // the old file was neither replaced nor reshaped.
  Result r = Vekdb({"create", kPath, "--record-length", "20", "--key-length", "4"});
  EXPECT_EQ(r.exit, 1);
  EXPECT_TRUE(r.err.contains("exists already")) << r.err.toStdString();
  EXPECT_EQ(Dump(), "A001 kept   \n");
  // Exit code 2 is for a wrong command line, 1 for a command that was refused. kPath exists, yet
  // the result is 2, so the missing lengths count first.
  EXPECT_EQ(Vekdb({"create", kPath}).exit, 2) << "lengths are required";

  const QString other = test::Workstation::DataPath("\\SYS\\SYS-NEW.BTR");
  struct Case {
    QStringList lengths;
    const char* message;
  } const cases[] = {
      {{"--record-length", "10", "--key-length", "0"}, "the key length must be 1 to 255"},
      {{"--record-length", "3", "--key-length", "4"}, "the record length must be at least"},
      {{"--record-length", "10", "--key-length", "4", "--page-size", "1000"}, "the page size must be"},
  };
  // Every case uses the same new name, and stat must fail on it after each one, so no case can
  // leave a file for the next to trip over.
  for (const Case& c : cases) {
    r = Vekdb(QStringList{"create", other} + c.lengths);
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    EXPECT_EQ(Vekdb({"stat", other}).exit, 1) << "nothing was made";
  }
}

// Runs outside the fixture, without a chosen backend, on a plain host path. Each of the three
// reading commands must refuse the text file by itself.
TEST(VekdbFolder, RefusesToTreatAForeignFileAsData) {
  test::Workstation ws_;
  const auto Input = [&](const QByteArray& bytes) {
    const QString name = ws_.Root() + "/input.txt";
    QFile f(name);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return name;
  };
  Result r;
  const QString text = Input("just text\n");
  for (const char* command : {"stat", "check", "dump"}) {
    r = Vekdb({command, text});
    EXPECT_EQ(r.exit, 1) << command;
    EXPECT_TRUE(r.err.contains("not a data file")) << r.err.toStdString();
  }
}

TEST_P(VekdbTool, TheLoadCallIsOneTransaction) {
  QString error;
  ASSERT_TRUE(rm::LoadRecords(kPath, {"A001"}, &error)) << error.toStdString();
  // The first two records are good and the third repeats A001. The call has no input lines to
  // name, so it counts records from 1.
  EXPECT_FALSE(rm::LoadRecords(kPath, {"B001", "B002", "A001 dup"}, &error));
  EXPECT_TRUE(error.contains("record 3")) << error.toStdString();
  // "C002 far too long" is 17 bytes against 12. This time the fault is the length, and C001 before
  // it must go as well.
  EXPECT_FALSE(rm::LoadRecords(kPath, {"C001", "C002 far too long"}, &error));
  EXPECT_TRUE(error.contains("record 2")) << error.toStdString();
  QList<QByteArray> records;
  ASSERT_TRUE(rm::DumpRecords(kPath, &records, &error));
  // One record is left out of all three calls, padded to 12 bytes.
  EXPECT_EQ(records, QList<QByteArray>{"A001        "});
}

TEST(RecordManagerAdmin, CheckFindsADamagedFile) {
  test::Workstation ws;
  QStringList records;
  for (int i = 0; i < 300; ++i) records << QString("K%1 record").arg(i, 4, 10, QChar('0'));
  ws.CreateDataFile(kPath, 40, 5, records);
  QString error;
  // The undamaged file must pass first; otherwise the failure below would prove nothing about the
  // damage.
  ASSERT_TRUE(rm::CheckDataFile(kPath, &error)) << error.toStdString();

  QFile f(ws.Host(kPath));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // Makes sure the damage overwrites existing bytes and does not extend the file: it covers 16584
  // to 17184, all within the fifth block of 4096 bytes, which ends at 20480.
  ASSERT_GT(f.size(), 5 * 4096);
  f.seek(4 * 4096 + 200);  // inside the records' pages, past the file's header, shape and count
  f.write(QByteArray(600, '\xA5'));
  // QFile buffers what is written, so the file is closed before the check reads it.
  f.close();
  EXPECT_FALSE(rm::CheckDataFile(kPath, &error));
  EXPECT_FALSE(error.isEmpty());
}

// A full disk: every command whose output cannot go out whole fails, naming the write; a
// whole file opened afresh on a full disk is a full disk, not a damaged file.
class VekdbFullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString unavailable = test::SmallDisk::Unavailable();
    if (!unavailable.isEmpty()) GTEST_SKIP() << unavailable.toStdString();
    // Only 512 KiB, so filling it is quick and the loop over free spaces further down has at most
    // 128 steps of 4096 bytes.
    disk_ = std::make_unique<test::SmallDisk>(ws_.Root() + "/small", 512 * 1024);
    ASSERT_TRUE(disk_->Mounted()) << disk_->Error().toStdString();
  }
  // Runs before the members are destroyed, so the reset comes while the small disk is still there.
  // It also runs after a skipped SetUp, when disk_ is null, and so does not touch disk_.
  void TearDown() override { test::BtrChannel().Call(rm::kReset); }
  test::Workstation ws_;
  std::unique_ptr<test::SmallDisk> disk_;
};

TEST_F(VekdbFullDisk, OutputThatDoesNotGoOutWholeFailsTheCommand) {
  QStringList records;
  for (int i = 0; i < 100; ++i) records << QString("K%1 ").arg(i, 3, 10, QChar('0')) + QString(190, 'x');
  ws_.CreateDataFile(kPath, 200, 4, records);
  const QString out = ws_.Root() + "/small/out.txt";
  // Leaves 8 KiB free, while the dump needs 100 * 201 = 20100 bytes: the output starts and then
  // breaks off.
  ASSERT_TRUE(disk_->Fill(8 * 1024));
  struct Case {
    QStringList args;
  } const cases[] = {{{"dump", kPath}}, {{"dump", kPath, "--utf8"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    QFile::remove(out);
    const Result r = Vekdb(c.args, out);
    EXPECT_EQ(r.exit, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("dump: cannot write the output: no space left on the disk")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("of 100 records written")) << r.err.toStdString();
  }
  // Nothing at all fits: even a line of stat or check does not go out.
  disk_->Free();
  ASSERT_TRUE(disk_->Fill(0));
  for (const char* command : {"stat", "check"}) {
    QFile::remove(out);
    // Filled again in each round, because removing the output file may have given space back.
    ASSERT_TRUE(disk_->Fill(0));
    const Result r = Vekdb({command, kPath}, out);
    EXPECT_EQ(r.exit, 1) << command;
    EXPECT_TRUE(r.err.contains(QString(command) + ": cannot write the output: no space left on the disk"))
        << r.err.toStdString();
  }
  // With room, the same commands exit 0 and write it all.
  disk_->Free();
  const Result r = Vekdb({"dump", kPath}, out);
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  // Each record is 200 bytes and an LF.
  EXPECT_EQ(QFileInfo(out).size(), 100 * 201);
}

TEST_F(VekdbFullDisk, AWholeFileOpenedOnAFullDiskIsAFullDiskNotADamagedOne) {
  const QString path = ws_.Root() + "/small/SYS-FULL.BTR";
  ASSERT_EQ(Vekdb({"create", path, "--record-length", "20", "--key-length", "4"}).exit, 0);
  QFile input(ws_.Root() + "/in.txt");
  ASSERT_TRUE(input.open(QIODevice::WriteOnly));
  input.write("A001 one\nA002 two\n");
  input.close();
  ASSERT_EQ(Vekdb({"load", path, input.fileName()}).exit, 0);
  ASSERT_TRUE(disk_->Fill(0));
  // These commands change no records, yet they must fail with the disk full, and must not blame
  // the file, which is whole.
  for (const char* command : {"check", "stat", "dump"}) {
    const Result r = Vekdb({command, path});
    EXPECT_EQ(r.exit, 1) << command;
    EXPECT_TRUE(r.err.contains("no space left on the disk")) << command << ": " << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("damaged")) << command << ": " << r.err.toStdString();
  }
  test::BtrChannel channel;
  // The same condition seen by a program: a status of its own instead of a message.
  EXPECT_EQ(channel.Open(path), rm::status::kDiskFull);
  disk_->Free();
  const Result r = Vekdb({"check", path});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  // The failed open leaves the channel usable, and free space alone is enough to open the file; no
  // repair comes between.
  EXPECT_EQ(channel.Open(path), 0);
}

// A file made, made with records or made afresh over another, at every free space of the disk
// from none to enough: it stands whole under its name, or the call says the disk is full and
// nothing of it is left (no side files either), the file it was to replace as it was.
TEST_F(VekdbFullDisk, AFileMadeOrMadeAfreshIsWholeOrNotMadeAtEveryFreeSpace) {
  const QString folder = ws_.Root() + "/small";
  const QString made = folder + "/SYS-MADE.BTR";
  const QString old = folder + "/SYS-OLD.BTR";
  const rm::FileInfo info{200, 4, 4096, 0};
  QList<QByteArray> records;
  // Each record is exactly 200 bytes, 80000 in all, so there are many steps of free space at which
  // the writing can break off.
  for (int i = 0; i < 400; ++i) records << QByteArray("K") + QByteArray::number(i).rightJustified(3, '0') + QByteArray(196, 'r');
  QList<QByteArray> kept;
  for (int i = 0; i < 40; ++i) kept << QByteArray("O") + QByteArray::number(i).rightJustified(3, '0') + " kept";
  QString error;
  ASSERT_TRUE(rm::CreateDataFile(old, info, kept, &error)) << error.toStdString();
  // Records come back from the file at full length, so the expected lists are padded to 200 before
  // comparing.
  const auto padded = [](QList<QByteArray> list) {
    for (QByteArray& r : list) r = r.leftJustified(200, ' ');
    return list;
  };
  // A failed read gives one record holding the reason, not an empty list. The cases made without
  // records expect an empty list, and a failure would otherwise look like success.
  const auto dump = [](const QString& path) {
    QList<QByteArray> out;
    QString why;
    return rm::DumpRecords(path, &out, &why) ? out : QList<QByteArray>{"cannot be read: " + why.toUtf8()};
  };
  // make is the call under test and fills the error text when it returns false; name is the file
  // it makes and records what that file must then hold.
  struct Case {
    const char* what;
    std::function<bool(QString*)> make;
    QString name;
    QList<QByteArray> records;
  } const cases[] = {
      {"made", [&](QString* e) { return rm::CreateDataFile(made, 200, 4, e); }, made, {}},
      {"made by vekdb create",
       [&](QString* e) {
         const Result r = Vekdb({"create", made, "--record-length", "200", "--key-length", "4"});
         *e = r.err;
         return r.exit == 0;
       },
       made, {}},
      {"made with records", [&](QString* e) { return rm::CreateDataFile(made, info, records, e); }, made, records},
      {"made afresh", [&](QString* e) { return rm::RecreateDataFile(old, info, records, e); }, old, records},
  };
  // The case that replaces old has to stay last. Once it succeeds, old no longer holds kept, which
  // every refused step compares against.
  for (const Case& c : cases) {
    int refused = 0;
    // Free space grows by 4096 bytes a step, starting with none, until the call succeeds; that
    // ends the case. Reaching the size of the disk means it never will.
    for (qint64 leave = 0;; leave += 4096) {
      SCOPED_TRACE(std::string(c.what) + " with " + std::to_string(leave) + " bytes free");
      ASSERT_LT(leave, 512 * 1024) << "never made";
      ASSERT_TRUE(disk_->Fill(leave));
      const bool done = c.make(&error);
      // Space is given back before looking at the result, because opening even a whole file fails
      // on a full disk.
      disk_->Free();
      const QStringList names = QDir(folder).entryList(QDir::Files);
      if (done) {
        // old was made before the loop, so it is listed in each case. entryList sorts by name,
        // which puts SYS-MADE.BTR first.
        const QStringList alone = c.name == old ? QStringList{"SYS-OLD.BTR"} : QStringList{"SYS-MADE.BTR", "SYS-OLD.BTR"};
        EXPECT_EQ(names, alone) << "the file alone, its log folded in";
        EXPECT_TRUE(rm::CheckDataFile(c.name, &error)) << error.toStdString();
        EXPECT_TRUE(dump(c.name) == padded(c.records)) << "the records it was made with";
        break;
      }
      ++refused;
      EXPECT_TRUE(error.contains("no space left on the disk")) << error.toStdString();
      EXPECT_EQ(names, QStringList{"SYS-OLD.BTR"}) << "nothing left of the new file";
      EXPECT_TRUE(rm::CheckDataFile(old, &error)) << error.toStdString();
      // Stops the test at once, since the next steps need the old file intact to mean anything.
      ASSERT_TRUE(dump(old) == padded(kept)) << "the old file as it was";
    }
    // Without at least one refusal the case would never have met a full disk.
    EXPECT_GT(refused, 0) << c.what;
    // The next case must find the name free. After the last case there is no such file and this
    // does nothing.
    QFile::remove(made);
  }
}

// The empty prefix leaves the test names with the backend's name alone at the end. The PostgreSQL
// runs are skipped in SetUp when no server is at hand.
INSTANTIATE_TEST_SUITE_P(, VekdbTool,
                         ::testing::Values(test::BackendKind::kSqlite, test::BackendKind::kPostgres),
                         [](const auto& info) { return test::BackendName(info.param); });

}  // namespace
}  // namespace vek
