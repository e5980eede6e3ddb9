// Record files on channels: open, close, close all, engine reset and their reports, on
// real data files of the engine.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/ChannelOpen.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/SqliteBackend.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FaultyEngine;
using vek::test::FrameTest;
using vek::test::ReportBody;

namespace {

// Two CRLF pairs give one blank line between the parts of a report. The bodies are compared whole
// in most tests, so the exact line ends count.
const QString kPb = "\r\n\r\n";
const QString kDataPath = "D:\\VEKDATA\\SYS\\SYS-DATA.BTR";
const QString kFrtgPath = "D:\\VEKDATA\\SYS\\SYS-FRTG.BTR";
// Ends in a blank, and the tests append " 11" or " 2" with a blank of their own, so the expected
// text has two blanks before the number.
const QString kStatusLines = kPb + "Se [Status Codes] i PERVASIVE-documentationen!" + kPb + "StatusKod: ";

// The message as its procedure built it, without the support lines the report adds.
// The engine that is not running, for as long as the guard lives.
struct EngineDown {
  // UseBackend swaps the backend for the whole process, so code that runs while the guard lives
  // meets the unavailable engine, the frame's own calls included.
  EngineDown() { rm::UseBackend(std::make_unique<rm::UnavailableBackend>()); }
  // Installs a fresh SqliteBackend, not the one that was active before the guard.
  ~EngineDown() { rm::UseBackend(std::make_unique<rm::SqliteBackend>()); }
};

// Gives its tests two data files with different lengths, 40/6 and 30/3, so a check on the lengths
// also tells which file they came from.
class ChannelTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    // Record length 40, key length 6: the record starts with its key, "AAA001". In SYS-FRTG the
    // key is the first 3 characters, "001".
    ws->CreateDataFile(kDataPath, 40, 6, {"AAA001 first"});
    ws->CreateDataFile(kFrtgPath, 30, 3, {"001 company"});
    // Dialogs from the set-up are dropped, so the counts of Shown() in the tests start at zero.
    dialogs::Clear();
  }
  void TearDown() override {
    // Also runs when an ASSERT has ended the test early, so channels it left open are closed
    // before the base fixture is torn down.
    BTRWRARD_CloseAll();
    FrameTest::TearDown();
  }

  // Mode 0/2/3 through the call block, as the frame calls it; returns the status.
  short Call(const QString& path, short mode, short channel) {
    // The operation field carries the mode in and the status out, so it has to be filled again
    // before a further call. A close also writes the path field.
    RecordCallBlock& cb = CallBlock();
    cb.path = path;
    cb.operation = mode;
    BTROPASS_OpenCloseReset(cb.path, cb.spare1, cb.spare2, cb.spare3, cb.operation, channel);
    return cb.operation;
  }
};

TEST_F(ChannelTest, RecordModuleOpenTakesLengthsFromTheFileAndCloseFreesTheChannel) {
  // A leftover key, to show that the open clears it.
  Channels()[7].lastReadKey = "OLD";
  short status = -9;
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 7, status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
  // A reference into the live table: the checks after the close below read the changed entry, not
  // a copy from the time of the open.
  const Channel& c = Channels()[7];
  EXPECT_EQ(c.path, kDataPath);
  EXPECT_EQ(c.open, 1);
  EXPECT_EQ(c.recordLength, 40);
  EXPECT_EQ(c.keyLength, 6);
  EXPECT_EQ(c.lockHeld, 0);
  EXPECT_EQ(c.positionBlock.size(), kPositionBlockSize);
  EXPECT_TRUE(c.lastReadKey.isEmpty());

  // Put in so that the path check after the close can pass only if the close itself wrote the
  // field.
  CallBlock().path = "something else";
  EXPECT_EQ(Call(CallBlock().path, 2, 7), 0);
  EXPECT_EQ(CallBlock().path, kDataPath);  // the close hands back the channel's path
  EXPECT_EQ(c.open, 0);
  EXPECT_TRUE(c.path.isEmpty());
  EXPECT_EQ(c.recordLength, 40);  // kept until the next open
  EXPECT_EQ(c.keyLength, 6);

  // Free again: the same file opens on another channel.
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 8, status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
}

// These three have the channel and status parameters that the open tables call with, so a table
// entry can name them directly.
void OpenCompany(short channel, short& status) { BTROPASS_OpenRecordFile("\\SYS\\SYS-FRTG.BTR", channel, status); }
void OpenData(short channel, short& status) { BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", channel, status); }
// The fixture creates no SYS-MISS.BTR, so this open fails.
void OpenMissing(short channel, short& status) { BTROPASS_OpenRecordFile("\\SYS\\SYS-MISS.BTR", channel, status); }

TEST_F(ChannelTest, ATableOpensInOrderAndStopsAtTheFirstFileThatFails) {
  // The channels are deliberately not ascending. Going by channel number would try 2 first, fail
  // there and leave 4 closed; going by table order opens 4, fails on 2 and never reaches 6.
  static const ChannelFile files[] = {{4, OpenData}, {2, OpenMissing}, {6, OpenCompany}};
  short status = -9;
  OpenChannels(files, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Channels()[4].open, 1);
  EXPECT_EQ(Channels()[2].open, 0);
  EXPECT_EQ(Channels()[6].open, 0);  // never tried: only the failed open reported
  EXPECT_EQ(Shown().size(), 1);
  // Frees SYS-DATA from channel 4. A file that is still open is refused on a second channel, and
  // the next table opens it on channel 2.
  BTRWRARD_CloseAll();

  // Without channels the files take 1, 2, 3...
  dialogs::Clear();
  static const ChannelOpenCall opens[] = {OpenCompany, OpenData};
  OpenChannels(opens, status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Channels()[1].path, kFrtgPath);
  EXPECT_EQ(Channels()[2].path, kDataPath);
}

TEST_F(ChannelTest, RefusedOpensReportAndLeaveTheTableAlone) {
  short status = 0;
  // Channel 3 is taken up front for the last two cases: the same file on another channel, and
  // another file on the same channel.
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 3, status);
  ASSERT_EQ(status, 0);
  const QString channelText = QString::fromUtf8("För ÖPPNING av DATABASEN är KANAL-numret EJ tillåtet!");
  const QString nameText = QString::fromUtf8("För ÖPPNING av DATABASEN finns EJ något REGISTER-namn!");
  const QString openText = QString::fromUtf8(" är ÖPPNEN redan!");
  struct Case {
    QString path;
    short channel;
    QString body;
  };
  // 0 and 56 lie just outside the valid channels 1 to 55. The third case breaks two rules at once,
  // and its expected text shows which check comes first.
  const Case cases[] = {
      {kFrtgPath, 0, channelText + kPb + "Kanal: 0"},
      {kFrtgPath, 56, channelText + kPb + "Kanal: 56"},
      {"   ", 0, nameText + kPb + "Kanal: 0"},  // the path is checked first
      {"", 9, nameText + kPb + "Kanal: 9"},
      {kDataPath, 9, "Databas " + kDataPath + openText + kPb + "Kanal: 9"},  // open on 3
      {kFrtgPath, 3, "Databas " + kFrtgPath + openText + kPb + "Kanal: 3"},  // 3 in use
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.body.toStdString());
    dialogs::Clear();
    // Goes through the call block to see the -1 of the frame's own checks. For a failed engine
    // open, BTROPASS_OpenRecordFile hands its caller 1 and leaves the engine's status in the
    // block.
    EXPECT_EQ(Call(k.path, 0, k.channel), -1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(ReportBody(Shown()[0]), k.body);
    EXPECT_TRUE(Shown()[0].text.contains("Kontakta NOLT"));
  }
  // The last case asked for channel 3 with another path; the refusal must not have overwritten the
  // entry.
  EXPECT_EQ(Channels()[3].path, kDataPath);
  EXPECT_EQ(Channels()[3].open, 1);
  EXPECT_EQ(Channels()[9].open, 0);
  EXPECT_TRUE(Channels()[9].path.isEmpty());
}

TEST_F(ChannelTest, EngineOpenFailuresReportTheirStatus) {
  // 12: a folder where the file should be; 30: a file that is no data file.
  QDir().mkpath(ws->Host("D:\\VEKDATA\\SYS\\SYS-BANK.BTR"));
  ws->WriteBytes("D:\\VEKDATA\\SYS\\SYS-IBAN.BTR", "not a data file\r\n");
  // The open-failure tool: a stand-in that leaves a mark when it runs.
  const QString tool = "C:\\WINNOLT\\STARTAS\\ERROR\\OPENFAIL.EXE";
  const QString mark = ws->Host("C:\\WINNOLT\\STARTAS\\ERROR\\OPENFAIL.RAN");
  // The script runs under /bin/sh and gets the host path of the mark, because it knows nothing of
  // the D: and C: paths that ws maps.
  ws->WriteBytes(tool, QByteArray("#!/bin/sh\ntouch '") + mark.toLocal8Bit() + "'\n");
  // Without the execute bit the tool could not be started. setPermissions replaces the whole set,
  // so read and write are named too.
  QFile(ws->Host(tool)).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  struct Case {
    QString tail;
    short channel;
    QString body;
    bool toolStarted;
  };
  const QString d = "D:\\VEKDATA\\SYS\\";
  // The mark is not removed between the cases, so the one case that starts the tool has to stay
  // last; a case after it that expects no tool would find the mark and fail.
  const Case cases[] = {
      {"SYS-SAKN.BTR", 4,
       "Filen '" + d + "SYS-SAKN.BTR' saknas!" + kPb +
           QString::fromUtf8("Kontrollera ENHET och KATALOG för ÖPPNA-funktionen!") + kStatusLines + " 11",
       false},
      {"SYS-IBAN.BTR", 5,
       "Filen '" + d + "SYS-IBAN.BTR" + QString::fromUtf8("' kan EJ öppnas!") + kPb +
           QString::fromUtf8("Kontrollera VERSIONEN eller ÅTERSKAPA registret!") + kStatusLines + " 30",
       false},
      {"SYS-BANK.BTR", 6,
       "Filen '" + d + "SYS-BANK.BTR" + QString::fromUtf8("' kan EJ öppnas!") + kPb + "Kanal: 6" + kStatusLines +
           " 12",
       true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.tail.toStdString());
    dialogs::Clear();
    // Refilled for each case: a failed open must clear the key as well.
    Channels()[k.channel].lastReadKey = "OLD";
    short status = 0;
    BTROPASS_OpenRecordFile("\\SYS\\" + k.tail, k.channel, status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(ReportBody(Shown()[0]), k.body);
    EXPECT_EQ(Channels()[k.channel].open, 0);
    EXPECT_TRUE(Channels()[k.channel].path.isEmpty());
    EXPECT_TRUE(Channels()[k.channel].lastReadKey.isEmpty());
    // The tool may leave its mark after the open has returned, so the test polls every 20 ms for
    // up to 10 seconds. The other cases check at once that no mark is there.
    if (k.toolStarted) {
      QElapsedTimer t;
      t.start();
      while (!QFileInfo::exists(mark) && t.elapsed() < 10000) QThread::msleep(20);
    }
    EXPECT_EQ(QFileInfo::exists(mark), k.toolStarted);
  }
}

TEST_F(ChannelTest, EngineNotRunningShowsTheEngineTextAlone) {
  const QString down = QString::fromUtf8("För PEVASIVE är DATABAS-motorn EJ startad!");
  {
    // Lives to the end of this block, so the open at the end of the test meets a working engine
    // again.
    EngineDown engine;
    short status = 0;
    BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 1, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(CallBlock().operation, 20);
    EXPECT_EQ(Channels()[1].open, 0);
    // Mode 3 is the engine reset; it needs neither path nor channel. Its report is the second of
    // the two counted below.
    EXPECT_EQ(Call("", 3, 0), 20);
  }
  ASSERT_EQ(Shown().size(), 2);
  for (const ShownDialog& d : Shown()) {
    EXPECT_EQ(ReportBody(d), down);
    EXPECT_EQ(d.level, 3);
  }
  // Running again: the same open goes through.
  dialogs::Clear();
  short status = 1;
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 1, status);
  EXPECT_EQ(status, 0);
}

TEST_F(ChannelTest, ClosingAChannelThatIsNotOpenDoesNothing) {
  // Mode 2 on a free channel counts as success and leaves the caller's path in the block, unlike a
  // real close, which writes the channel's path there.
  EXPECT_EQ(Call(kDataPath, 2, 12), 0);
  EXPECT_EQ(CallBlock().path, kDataPath);
  EXPECT_TRUE(Shown().isEmpty());
  BTRWRARD_CloseChannel(12);
  BTRWRARD_CloseChannel(0);
  EXPECT_TRUE(Shown().isEmpty());
  // The close checks the channel number before anything else.
  EXPECT_EQ(Call(kDataPath, 2, 56), -1);
  EXPECT_EQ(ReportBody(Shown().last()),
            QString::fromUtf8("För ÖPPNING av DATABASEN är KANAL-numret EJ tillåtet!") + kPb + "Kanal: 56");
}

TEST_F(ChannelTest, CloseAllClosesEveryChannelAndResetsTheEngine) {
  short status = 0;
  // Channels 1 and 55 are the two ends of the table, so a close loop that misses either end shows
  // up here.
  BTROPASS_OpenRecordFile("\\SYS\\SYS-FRTG.BTR", 1, status);
  ASSERT_EQ(status, 0);
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 55, status);
  ASSERT_EQ(status, 0);
  // A lock held on a channel goes with the close.
  QString key = "AAA001";
  // The operation goes in through op and the status comes back in it, which is why op is set anew
  // before each keyed call.
  short op = -5;
  BTRWRARD_KeyedCall(key, op, 55, 0);
  ASSERT_EQ(op, 0);
  ASSERT_EQ(Channels()[55].lockHeld, 1);

  Frame().focusTextLock = 0;
  Frame().lockOwnerMark = 0;
  // A copy, taken while the file is open, for the check after CloseAll that the engine no longer
  // knows it.
  const QByteArray oldBlock = Channels()[55].positionBlock;
  BTRWRARD_CloseAll();
  EXPECT_TRUE(Shown().isEmpty());
  for (short ch : {short(1), short(55)}) {
    EXPECT_EQ(Channels()[ch].open, 0);
    EXPECT_TRUE(Channels()[ch].path.isEmpty());
  }
  EXPECT_TRUE(CallBlock().path.isEmpty());
  EXPECT_EQ(CallBlock().channel, 0);
  EXPECT_EQ(CallBlock().operation, 0);
  // CloseAll raised the focus-text lock for its own time and let it go again.
  EXPECT_EQ(Frame().focusTextLock, 0);
  EXPECT_EQ(Frame().lockOwnerMark, 0);

  // The old position block names no open file any more.
  Channels()[55].open = 1;
  // The entry is made to look open with the old block, so the answer 3 comes from the handle being
  // dead and not from a closed channel.
  Channels()[55].positionBlock = oldBlock;
  op = 5;
  BTRWRARD_KeyedCall(key, op, 55, 0);
  EXPECT_EQ(op, 3);
  // Undoes the pretence; otherwise the CloseAll in TearDown would take the channel for open and
  // try to close it.
  Channels()[55].open = 0;

  // Files and locks are free: the record locks again on a fresh channel.
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 2, status);
  ASSERT_EQ(status, 0);
  op = -5;
  // Key and operation are both set again, so the second lock does not depend on what the earlier
  // calls left in them.
  key = "AAA001";
  BTRWRARD_KeyedCall(key, op, 2, 0);
  EXPECT_EQ(op, 0);
}

TEST_F(ChannelTest, CloseAllKeepsALockThatWasRaisedBefore) {
  // The counterpart of the test before: a lock already at 1 must still be 1 afterwards. A CloseAll
  // that simply set it to 0 at its end would fail here.
  Frame().focusTextLock = 1;
  Frame().lockOwnerMark = 0;
  BTRWRARD_CloseAll();
  EXPECT_EQ(Frame().focusTextLock, 1);
  EXPECT_EQ(Frame().lockOwnerMark, 0);
}

TEST_F(ChannelTest, FailedStatisticsLeaveTheChannelOpenAndCloseAllClosesIt) {
  short status = 0;
  // An earlier file on channel 5 leaves its lengths there; channel 6 was never used.
  BTROPASS_OpenRecordFile("\\SYS\\SYS-FRTG.BTR", 5, status);
  ASSERT_EQ(status, 0);
  BTRWRARD_CloseChannel(5);
  ASSERT_EQ(Channels()[5].open, 0);
  int closes = 0;
  // Installed after the first open and close, so those ran with working statistics. A nonzero
  // return becomes the status of the named call; 0 injects no failure.
  FaultyEngine engine([&](const std::string& call) -> short {
    if (call == "Stat") return 2;
    if (call == "Close") ++closes;
    return 0;
  });
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 5, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(CallBlock().operation, 2);  // the statistics status comes back
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(ReportBody(Shown()[0]), "Filen '" + kDataPath + "' ger EJ status!" + kPb + "Kanal: 5" + kStatusLines + " 2");
  const Channel& c = Channels()[5];
  // The caller got status 1, yet the channel is in use: the engine had opened the file before the
  // statistics failed, so it still has to be closed.
  EXPECT_EQ(c.open, 1);
  EXPECT_EQ(c.path, kDataPath);
  EXPECT_EQ(c.recordLength, 30);  // SYS-FRTG's, not SYS-DATA's 40
  EXPECT_EQ(c.keyLength, 3);
  BTROPASS_OpenRecordFile("\\SYS\\SYS-FRTG.BTR", 6, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Channels()[6].open, 1);
  EXPECT_EQ(Channels()[6].recordLength, 0);
  EXPECT_EQ(Channels()[6].keyLength, 0);

  dialogs::Clear();
  BTRWRARD_CloseAll();
  EXPECT_TRUE(Shown().isEmpty());
  // Counted at the engine: both files were really closed, not just marked free in the table.
  EXPECT_EQ(closes, 2);
  for (short ch : {short(5), short(6)}) {
    EXPECT_EQ(Channels()[ch].open, 0);
    EXPECT_TRUE(Channels()[ch].path.isEmpty());
  }
}

TEST_F(ChannelTest, EngineDownAtTheStatisticsOrTheCloseShowsTheEngineTextAlone) {
  const QString down = QString::fromUtf8("För PEVASIVE är DATABAS-motorn EJ startad!");
  // Captured by reference, so assigning another name later in the test moves the failure to
  // another call without a new engine.
  std::string failing = "Stat";
  FaultyEngine engine([&](const std::string& call) -> short { return call == failing ? 20 : 0; });
  short status = 0;
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 9, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(CallBlock().operation, 20);
  EXPECT_EQ(Channels()[9].open, 1);  // opened; only its statistics failed
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(ReportBody(Shown()[0]), down);

  failing = "Close";
  dialogs::Clear();
  BTRWRARD_CloseChannel(9);
  EXPECT_EQ(CallBlock().operation, 20);
  // The entry must survive a failed close, or the second attempt below would find a free channel
  // and do nothing.
  EXPECT_EQ(Channels()[9].open, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(ReportBody(Shown()[0]), down);
  // From here on no call is made to fail, so the retry on the same channel goes through.
  failing.clear();
  BTRWRARD_CloseChannel(9);
  EXPECT_EQ(Channels()[9].open, 0);
}

TEST_F(ChannelTest, AFailedCloseKeepsTheChannelOpenAndCloseAllGoesOn) {
  // The engine refuses the first close only.
  int closes = 0;
  FaultyEngine engine([&](const std::string& call) -> short {
    // The counter moves on Close calls alone, as && stops before it for others. The first close
    // gets 2, the second is counted and let through.
    if (call == "Close" && ++closes == 1) return 2;
    return 0;
  });
  short status = 0;
  // The lower channel is closed first, so SYS-FRTG on channel 2 meets the refusal and SYS-DATA on
  // channel 3 shows whether the loop goes on.
  BTROPASS_OpenRecordFile("\\SYS\\SYS-FRTG.BTR", 2, status);
  ASSERT_EQ(status, 0);
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 3, status);
  ASSERT_EQ(status, 0);
  dialogs::Clear();
  BTRWRARD_CloseAll();
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(ReportBody(Shown()[0]),
            "Filen '" + kFrtgPath + QString::fromUtf8("' kan EJ stängas!") + kPb + "Kanal: 2" + kStatusLines + " 2");
  EXPECT_EQ(Channels()[2].open, 1);
  EXPECT_EQ(Channels()[2].path, kFrtgPath);
  EXPECT_EQ(Channels()[3].open, 0);  // the next channel was closed all the same
  EXPECT_EQ(closes, 2);
  // The engine reset at the end closed the file underneath; the table still counts it open.
  Channels()[2] = Channel();
}

TEST_F(ChannelTest, AFailedResetIsReportedWithItsStatus) {
  FaultyEngine engine([](const std::string& call) -> short { return call == "Reset" ? 2 : 0; });
  // The engine's status comes back unchanged, and the report has no channel line, since a reset
  // concerns no single channel.
  EXPECT_EQ(Call("", 3, 0), 2);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(ReportBody(Shown()[0]),
            QString::fromUtf8("Funktionen RESET av MICRO-kernel KLIENT/SERVER kan EJ utföras!") + kStatusLines + " 2");
}

TEST_F(ChannelTest, AnUnexpectedFailureIsARuntimeReportAndMinusTwo) {
  // Captured by reference and used as the loop variable: 0 throws a standard exception, 1 throws
  // an int, which a handler for std::exception alone would let through.
  int kind = 0;
  FaultyEngine engine([&](const std::string& call) -> short {
    if (call != "Open") return 0;
    if (kind == 0) throw std::runtime_error("storage gone");
    throw 7;  // not even a standard exception
  });
  for (kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(kind);
    dialogs::Clear();
    short status = 0;
    BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 4, status);
    EXPECT_EQ(status, 1);
    // -2 in the block sets an exception apart from -1, a refusal by the frame, and from the
    // engine's positive statuses; the opener's caller sees 1.
    EXPECT_EQ(CallBlock().operation, -2);
    ASSERT_EQ(Shown().size(), 1);
    // The project line names the program, as every runtime report of the frame does.
    EXPECT_TRUE(ReportBody(Shown()[0]).startsWith(QString::fromUtf8("Modulen BTROPASS kan EJ utföra PROGRAM-koden!") +
                                                  kPb + "Projekt: VEKTEST" + kPb + QString(45, '-') + kPb +
                                                  "Fel:  51" + kPb))
        << ReportBody(Shown()[0]).toStdString();
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(Channels()[4].open, 0);
  }
}

TEST_F(ChannelTest, PendingEventsRunBetweenTheOpenAndItsStatistics) {
  int ran = 0;
  // Stays -1 if the statistics call never comes, which differs from 0, the value if it came before
  // the timer had run.
  int ranBeforeStat = -1;
  FaultyEngine engine([&](const std::string& call) -> short {
    if (call == "Stat") ranBeforeStat = ran;
    return 0;
  });
  // A zero timer fires only when events are processed, and the test itself runs no event loop. So
  // ran can reach 1 before the statistics only if the open processes pending events.
  QTimer::singleShot(0, [&] { ++ran; });
  short status = 1;
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 10, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ranBeforeStat, 1);
  EXPECT_TRUE(Shown().isEmpty());
  BTRWRARD_CloseChannel(10);
  EXPECT_EQ(Channels()[10].open, 0);
}

}  // namespace
