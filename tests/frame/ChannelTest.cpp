// Record files on channels: open, close, close all, engine reset and their reports, on
// real data files of the engine.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/SqliteBackend.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::ReportBody;

namespace {

const QString kPb = "\r\n\r\n";
const QString kDataPath = "D:\\VEKDATA\\SYS\\SYS-DATA.BTR";
const QString kFrtgPath = "D:\\VEKDATA\\SYS\\SYS-FRTG.BTR";
const QString kStatusLines = kPb + "Se [Status Codes] i PERVASIVE-documentationen!" + kPb + "StatusKod: ";

// The message as its procedure built it, without the support lines the report adds.
// The engine that is not running, for as long as the guard lives.
struct EngineDown {
  EngineDown() { rm::UseBackend(std::make_unique<rm::UnavailableBackend>()); }
  ~EngineDown() { rm::UseBackend(std::make_unique<rm::SqliteBackend>()); }
};

class ChannelTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    ws->CreateDataFile(kDataPath, 40, 6, {"AAA001 first"});
    ws->CreateDataFile(kFrtgPath, 30, 3, {"001 company"});
    dialogs::Clear();
  }
  void TearDown() override {
    BTRWRARD_CloseAll();
    FrameTest::TearDown();
  }

  // Mode 0/2/3 through the call block, as the frame calls it; returns the status.
  short Call(const QString& path, short mode, short channel) {
    RecordCallBlock& cb = CallBlock();
    cb.path = path;
    cb.operation = mode;
    BTROPASS_OpenCloseReset(cb.path, cb.spare1, cb.spare2, cb.spare3, cb.operation, channel);
    return cb.operation;
  }
};

TEST_F(ChannelTest, RecordModuleOpenTakesLengthsFromTheFileAndCloseFreesTheChannel) {
  Channels()[7].lastReadKey = "OLD";
  short status = -9;
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 7, status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
  const Channel& c = Channels()[7];
  EXPECT_EQ(c.path, kDataPath);
  EXPECT_EQ(c.open, 1);
  EXPECT_EQ(c.recordLength, 40);
  EXPECT_EQ(c.keyLength, 6);
  EXPECT_EQ(c.lockHeld, 0);
  EXPECT_EQ(c.positionBlock.size(), kPositionBlockSize);
  EXPECT_TRUE(c.lastReadKey.isEmpty());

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

TEST_F(ChannelTest, RefusedOpensReportAndLeaveTheTableAlone) {
  short status = 0;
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
    EXPECT_EQ(Call(k.path, 0, k.channel), -1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(ReportBody(Shown()[0]), k.body);
    EXPECT_TRUE(Shown()[0].text.contains("Kontakta NOLT"));
  }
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
  ws->WriteBytes(tool, QByteArray("#!/bin/sh\ntouch '") + mark.toLocal8Bit() + "'\n");
  QFile(ws->Host(tool)).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  struct Case {
    QString tail;
    short channel;
    QString body;
    bool toolStarted;
  };
  const QString d = "D:\\VEKDATA\\SYS\\";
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
    EngineDown engine;
    short status = 0;
    BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 1, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(CallBlock().operation, 20);
    EXPECT_EQ(Channels()[1].open, 0);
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
  BTROPASS_OpenRecordFile("\\SYS\\SYS-FRTG.BTR", 1, status);
  ASSERT_EQ(status, 0);
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 55, status);
  ASSERT_EQ(status, 0);
  // A lock held on a channel goes with the close.
  QString key = "AAA001";
  short op = -5;
  BTRWRARD_KeyedCall(key, op, 55, 0);
  ASSERT_EQ(op, 0);
  ASSERT_EQ(Channels()[55].lockHeld, 1);

  Frame().focusTextLock = 0;
  Frame().lockOwnerMark = 0;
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
  Channels()[55].positionBlock = oldBlock;
  op = 5;
  BTRWRARD_KeyedCall(key, op, 55, 0);
  EXPECT_EQ(op, 3);
  Channels()[55].open = 0;

  // Files and locks are free: the record locks again on a fresh channel.
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", 2, status);
  ASSERT_EQ(status, 0);
  op = -5;
  key = "AAA001";
  BTRWRARD_KeyedCall(key, op, 2, 0);
  EXPECT_EQ(op, 0);
}

TEST_F(ChannelTest, CloseAllKeepsALockThatWasRaisedBefore) {
  Frame().focusTextLock = 1;
  Frame().lockOwnerMark = 0;
  BTRWRARD_CloseAll();
  EXPECT_EQ(Frame().focusTextLock, 1);
  EXPECT_EQ(Frame().lockOwnerMark, 0);
}

}  // namespace
