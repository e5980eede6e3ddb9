// The keyed record call on real data files: its statuses, refusals, the update rule, and
// record locks held by another process.
#include <QList>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "platform/recordmanager/RecordManager.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FaultyEngine;
using vek::test::FrameTest;
using vek::test::ReportBody;
using vek::test::LockPeer;

namespace {

const QString kPb = "\r\n\r\n";
const QString kPath = "D:\\VEKDATA\\SYS\\SYS-DATA.BTR";
const QString kDb = "Databas " + kPath;
constexpr short kCh = 1;

class KeyedCallTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    short status = 0;
    ws->CreateDataFile(kPath, 20, 6, {"AAA001first", "AAA002second", "BBB001third"});
    BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", kCh, status);
    ASSERT_EQ(status, 0);
    dialogs::Clear();
  }
  void TearDown() override {
    BTRWRARD_CloseAll();
    FrameTest::TearDown();
  }

  // One keyed call; returns the status, the key comes back in key.
  short Keyed(QString& key, short op, short messageFlag = 0, short channel = kCh) {
    BTRWRARD_KeyedCall(key, op, channel, messageFlag);
    return op;
  }
  short Keyed(const char* key, short op, short messageFlag = 0) {
    QString k = key;
    return Keyed(k, op, messageFlag);
  }
  // What a record module's unpack does after a read.
  static void Unpack() { BTRWRARD_KeepLastReadKey(); }
  QList<QString> Records() const {
    QList<QByteArray> bytes;
    QString error;
    EXPECT_TRUE(rm::DumpRecords(kPath, &bytes, &error)) << error.toStdString();
    QList<QString> out;
    for (const QByteArray& b : bytes) out << TrimRightBlanks(FromCp1252(b));
    return out;
  }
};

TEST_F(KeyedCallTest, GetsReturnTheRecordAndTheKeyTheEngineFound) {
  struct Case {
    const char* key;
    short op;
    short status;
    QString keyBack;
    QString record;
  };
  const Case cases[] = {
      {"AAA001", 5, 0, "AAA001", "AAA001first"},
      {"AAA001", 8, 0, "AAA002", "AAA002second"},
      {"AAA", 8, 0, "AAA001", "AAA001first"},  // a short key is padded with blanks
      {"BBB001", 10, 0, "AAA002", "AAA002second"},
      {"BBB001", 8, 9, "BBB001", ""},  // past the last key: no message
      {"AAA001", 10, 9, "AAA001", ""},
      {"AAA009", 5, 4, "AAA009", ""},  // message flag 0: silent
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.key) + " op " + std::to_string(k.op));
    QString key = k.key;
    EXPECT_EQ(Keyed(key, k.op), k.status);
    EXPECT_EQ(TrimRightBlanks(key), k.keyBack);
    EXPECT_EQ(RecordBuffer().size(), kRecordBufferSize);
    EXPECT_EQ(TrimRightBlanks(RecordBuffer()), k.record);
  }
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Channels()[kCh].lockHeld, 0);
}

// The buffer a call leaves is the answer's text, whatever the call before it left and
// whatever the caller did with the buffer in between: records of one file that differ in a
// few characters (Swedish letters and the code page's own € and Š among them, on both sides of
// where the conversion looks at the bytes in pieces), a buffer the caller changed or keeps a
// copy of, a failed read, and a read after a write.
TEST_F(KeyedCallTest, TheBufferHoldsTheTextOfEachAnswerExactly) {
  const QString path = "D:\\VEKDATA\\SYS\\SYS-TEXT.BTR";
  constexpr short kText = 2;
  const QString tail = QString::fromUtf8("Åsa Öberg · Växjö ") + QString(30, QChar('x')) + QString::fromUtf8("€ Š ä");
  const QStringList records = {"AAA001" + tail, "AAA002" + QString(tail).replace(QChar(0x20AC), QChar(0x0160)),
                               "AAA003" + QString(tail).replace(QString::fromUtf8("Öberg"), QString::fromUtf8("Åberg")),
                               "AAA004" + QString(60, QChar(' '))};
  ws->CreateDataFile(path, 70, 6, records);
  short status = 0;
  BTROPASS_OpenRecordFile("\\SYS\\SYS-TEXT.BTR", kText, status);
  ASSERT_EQ(status, 0);
  const auto call = [&](const char* key, short op) {
    QString k = key;
    BTRWRARD_KeyedCall(k, op, kText, 0);
    return op;
  };
  const auto answer = [&](int i) { return Fit(records[i], kRecordBufferSize); };

  ASSERT_EQ(call("AAA001", 5), 0);
  EXPECT_EQ(RecordBuffer(), answer(0));
  ASSERT_EQ(call("AAA001", 8), 0);
  EXPECT_EQ(RecordBuffer(), answer(1));
  // Changed by the caller and not written: the next answer is still whole.
  Put(RecordBuffer(), 7, 3, QString::fromUtf8("ÄÄÄ"));
  Put(RecordBuffer(), 900, 2, "zz");
  ASSERT_EQ(call("AAA002", 8), 0);
  EXPECT_EQ(RecordBuffer(), answer(2));
  // A copy the caller keeps stays what it was.
  const QString kept = RecordBuffer();
  ASSERT_EQ(call("AAA003", 10), 0);
  EXPECT_EQ(RecordBuffer(), answer(1));
  EXPECT_EQ(kept, answer(2));
  ASSERT_EQ(call("AAA003", 8), 0);
  EXPECT_EQ(RecordBuffer(), answer(3));
  // Nothing past the last record: the blank buffer the get started from.
  EXPECT_EQ(call("AAA004", 8), 9);
  EXPECT_EQ(RecordBuffer(), QString(kRecordBufferSize, QChar(' ')));
  ASSERT_EQ(call("AAA003", 5), 0);
  EXPECT_EQ(RecordBuffer(), answer(2));
  EXPECT_EQ(call("AAA009", 5), 4);
  EXPECT_EQ(RecordBuffer(), QString(kRecordBufferSize, QChar(' ')));

  // Written, then read again and walked on from.
  ASSERT_EQ(call("AAA002", -5), 0);
  BTRWRARD_KeepLastReadKey();
  Put(RecordBuffer(), 7, 5, QString::fromUtf8("Ödlan"));
  const QString written = RecordBuffer();
  QString key = "AAA002";
  BTRWRARD_KeyedCall(key, status = 3, kText, 0);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(RecordBuffer(), written);
  ASSERT_EQ(call("AAA002", 5), 0);
  EXPECT_EQ(RecordBuffer(), written);
  ASSERT_EQ(call("AAA001", 8), 0);
  EXPECT_EQ(RecordBuffer(), written);
  ASSERT_EQ(call("AAA002", 8), 0);
  EXPECT_EQ(RecordBuffer(), answer(2));
  BTRWRARD_CloseChannel(kText);
}

TEST_F(KeyedCallTest, MissingAndExistingKeysAreWarnedOnlyWithTheMessageFlag) {
  QString key = "AB";
  EXPECT_EQ(Keyed(key, 5, 1), 4);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, "Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!" + kPb + QString::fromUtf8("Nyckel: AB····") +
                                 kPb + kDb);
  EXPECT_EQ(key, "AB    ");  // a get equal that finds nothing still completes
  EXPECT_EQ(Channels()[kCh].lastUsedKey, "AB    ");

  // Insert of a key that exists: 5, reported with the flag, silent without.
  Put(RecordBuffer(), 1, 20, "AAA001other");
  EXPECT_EQ(Keyed("AAA001", 2, 1), 5);
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[1].level, 2);
  EXPECT_EQ(Shown()[1].text,
            "Angiven DATA-nyckel FINNS redan SKAPAD som DATABAS-nyckel!" + kPb + "Nyckel: AAA001" + kPb + kDb);
  EXPECT_EQ(Keyed("AAA001", 2, 0), 5);
  EXPECT_EQ(Shown().size(), 2);
  EXPECT_EQ(CallBlock().keyMessageFlag, "N");

  // Called by a program with a word of its own: no database line.
  BTRWRARD_ReportKeyMissing("KOD");
  EXPECT_EQ(Shown().last().text, "Angiven KOD-nyckel SAKNAS som DATABAS-nyckel!" + kPb + "Nyckel: AAA001");
}

TEST_F(KeyedCallTest, InsertTakesTheKeyAndTheRestOfTheBufferAndDeleteRemovesTheRecord) {
  Put(RecordBuffer(), 1, 20, "XXXXXXnew record");
  QString key = "CCC";
  EXPECT_EQ(Keyed(key, 2), 0);
  EXPECT_EQ(key, "CCC   ");
  EXPECT_EQ(Records(), (QList<QString>{"AAA001first", "AAA002second", "BBB001third", "CCC   new record"}));

  EXPECT_EQ(Keyed("AAA002", 4), 0);
  EXPECT_EQ(Channels()[kCh].lockHeld, 0);
  EXPECT_EQ(Records(), (QList<QString>{"AAA001first", "BBB001third", "CCC   new record"}));

  // A delete whose re-read finds nothing: 4, and the key message names the file.
  EXPECT_EQ(Keyed("AAA002", 4, 1), 4);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, "Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!" + kPb + "Nyckel: AAA002" + kPb + kDb);
  EXPECT_EQ(Keyed("AAA002", 4, 0), 4);
  EXPECT_EQ(Shown().size(), 1);
}

TEST_F(KeyedCallTest, UpdateWritesBackTheRecordReadOnTheChannel) {
  ASSERT_EQ(Keyed("AAA001", -5), 0);
  EXPECT_EQ(Channels()[kCh].lockHeld, 1);
  Unpack();
  EXPECT_EQ(Channels()[kCh].lastReadKey, "AAA001");
  Put(RecordBuffer(), 7, 14, "changed");
  QString key = "AAA001";
  EXPECT_EQ(Keyed(key, 3), 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Channels()[kCh].lockHeld, 0);
  EXPECT_EQ(Records()[0], "AAA001changed");

  // Read without a lock: the level-2 warning, then the update is done all the same.
  ASSERT_EQ(Keyed("AAA002", 5), 0);
  Unpack();
  Put(RecordBuffer(), 7, 14, "unlocked");
  EXPECT_EQ(Keyed("AAA002", 3), 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Nyckel 'AAA002' har EJ en LÅSNING utförts!") + kPb + kDb);
  EXPECT_EQ(Records()[1], "AAA002unlocked");
}

TEST_F(KeyedCallTest, UpdateIsRefusedUnlessTheSameRecordWasReadLastOnTheChannel) {
  const QList<QString> before = Records();
  // Nothing unpacked since the open.
  ASSERT_EQ(Keyed("AAA001", -5), 0);
  EXPECT_EQ(Keyed("AAA001", 3), -1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(ReportBody(Shown()[0]), QString::fromUtf8("För ÅTERSKRIV är LÄSNING av DATABAS-posten EJ utförd!") + kPb + kDb);

  // A read, then B read and unpacked, with A packed back into the buffer.
  Unpack();
  const QString imageA = RecordBuffer().left(20);
  ASSERT_EQ(Keyed("AAA002", -5), 0);
  Unpack();
  Put(RecordBuffer(), 1, 20, imageA);
  EXPECT_EQ(Keyed("AAA001", 3), -1);
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(ReportBody(Shown()[1]), "Nyckel 'AAA001' ger BUFFERT-fel!" + kPb + "Buffert: AAA002" + kPb + "Record: AAA002" +
                                  kPb + "Nyckel: AAA001" + kPb + kDb);
  EXPECT_EQ(Records(), before);
}

TEST_F(KeyedCallTest, RefusalsReportAndCallNoEngine) {
  Put(RecordBuffer(), 1, 20, "AAA001untouched");
  const QString buffer = RecordBuffer();
  const QString ch = "Kanal: 1";
  struct Case {
    QString key;
    short op;
    short channel;
    QString body;
    bool bufferKept;
  };
  const Case cases[] = {
      {"AAA001", 5, 0, QString::fromUtf8("Kanal: 0 är FEL för DATABAS-registret!"), true},
      {"AAA001", 5, 56, QString::fromUtf8("Kanal: 56 är FEL för DATABAS-registret!"), true},
      {"AAA001", 5, 9, QString::fromUtf8("För KANALEN har EJ någon ÖPPNING utförts!") + kPb + "Kanal: 9", true},
      {"AA 0011", 5, kCh,
       QString::fromUtf8("Nyckel 'AA·0011' har FEL längd!") + kPb + kDb + kPb +
           QString::fromUtf8("Längd: 6 · Läser: 7 · Kanal: 1"),
       true},
      {"AAA001", 1, kCh, QString::fromUtf8("Koden 1 är EJ tillåtet BTRWRARD-anrop!"), true},
      {"AAA001", 7, kCh, QString::fromUtf8("Koden 7 är EJ tillåtet BTRWRARD-anrop!"), false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.body.toStdString());
    dialogs::Clear();
    RecordBuffer() = buffer;
    QString key = k.key;
    EXPECT_EQ(Keyed(key, k.op, 1, k.channel), -1);
    EXPECT_EQ(key, k.key);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(ReportBody(Shown()[0]), k.body);
    // Refusals before the pass leave the buffer; an unknown code has it prepared.
    EXPECT_EQ(RecordBuffer() == buffer, k.bufferKept);
  }
  EXPECT_EQ(Channels()[kCh].lastUsedKey, "");
  // A key exactly as long as the key length goes through as it is.
  dialogs::Clear();
  EXPECT_EQ(Keyed("AAA001", 5, 1), 0);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(KeyedCallTest, ReleaseCallsTheEngineOnlyWhenTheChannelHoldsALock) {
  // No lock held: 0 at once, even on a channel whose block the engine would not know.
  const QByteArray block = Channels()[kCh].positionBlock;
  Channels()[kCh].positionBlock = QByteArray(kPositionBlockSize, ' ');
  EXPECT_EQ(Keyed("AAA001", 0), 0);
  Channels()[kCh].positionBlock = block;

  ASSERT_EQ(Keyed("AAA001", -5), 0);
  {
    LockPeer peer(kPath, "AAA001");
    EXPECT_EQ(peer.LockStatus(), 84);
  }
  EXPECT_EQ(Keyed("AAA001", 0), 0);
  EXPECT_EQ(Channels()[kCh].lockHeld, 0);
  LockPeer peer(kPath, "AAA001");
  EXPECT_EQ(peer.LockStatus(), 0);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(KeyedCallTest, EngineStatusesOutsideTheTableAreReportedWithTheEngineOperation) {
  // A position block the engine does not know: status 3 on a locked get.
  Channels()[kCh].positionBlock = QByteArray(kPositionBlockSize, ' ');
  QString key = "AAA 1";
  EXPECT_EQ(Keyed(key, -5), 3);
  EXPECT_EQ(key, "AAA 1");  // not completed: the key stays
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(ReportBody(Shown()[0]), QString::fromUtf8("Nyckel 'AAA 1' gav STATUS-fel: 3") + kPb + kDb +
                                  QString::fromUtf8(" · Kanal: 1") + kPb + QString::fromUtf8("Funktion: LIKA · Kod: 205"));
}

TEST_F(KeyedCallTest, RecordConflictIsReportedAsCannotPerform) {
  // The same file on a second channel (another spelling of the path): its update changes
  // the record under the first channel's read.
  short status = 1;
  BTROPASS_OpenRecordFile("\\SYS\\.\\SYS-DATA.BTR", 2, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(Keyed("AAA001", 5), 0);
  Unpack();
  const QString stale = RecordBuffer();
  QString key = "AAA001";
  short op = -5;
  BTRWRARD_KeyedCall(key, op, 2, 0);
  ASSERT_EQ(op, 0);
  Unpack();
  Put(RecordBuffer(), 7, 14, "second");
  op = 3;
  BTRWRARD_KeyedCall(key, op, 2, 0);
  ASSERT_EQ(op, 0);

  dialogs::Clear();
  RecordBuffer() = stale;
  CallBlock().channel = kCh;
  Put(RecordBuffer(), 7, 14, "first wins?");
  EXPECT_EQ(Keyed("AAA001", 3), 80);
  ASSERT_EQ(Shown().size(), 2);  // the no-lock warning, then the conflict
  EXPECT_EQ(ReportBody(Shown()[1]), QString::fromUtf8("Nyckel 'AAA001' kan EJ utföra ÅTERSKRIV p.g.a RECORD-konflikt!") + kPb + kDb);
  EXPECT_EQ(Records()[0], "AAA001second");
}

TEST_F(KeyedCallTest, ReadersCheckTheirChannelAndAWrongOneStopsTheProgram) {
  Frame().abortFlag = 1;
  EXPECT_TRUE(BTRWRARD_CheckChannelFile(kCh, "SYS-DATA.BTR"));
  EXPECT_EQ(Frame().abortFlag, 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(ended, 0);

  EXPECT_FALSE(BTRWRARD_CheckChannelFile(kCh, "SYS-FRTG.BTR"));
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_EQ(ReportBody(Shown()[0]), QString::fromUtf8("Kanal: 1 är FEL för SYS-FRTG.BTR-registret!"));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Channels()[kCh].open, 0);  // the stop closed the channels

  EXPECT_FALSE(BTRWRARD_CheckChannelFile(0, "SYS-DATA.BTR"));
  EXPECT_EQ(ended, 2);
}

// Locks held by another program.

TEST_F(KeyedCallTest, LockedRecordWaitsUntilTheOtherProgramReleasesIt) {
  LockPeer peer(kPath, "AAA001");
  ASSERT_EQ(peer.LockStatus(), 0);
  int messages = 0;
  dialogs::SetHandler([&](const ShownDialog& d) {
    ++messages;
    EXPECT_EQ(d.level, 3);
    EXPECT_FALSE(d.abortShown);
    // [STÄNG] once while it is still locked, then the other program lets go.
    if (messages == 2) {
      EXPECT_EQ(peer.Release(), 0);
    }
    return dialogs::kClose;
  });
  EXPECT_EQ(Keyed("AAA001", -5), 0);
  EXPECT_EQ(messages, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Nyckel 'AAA001' är LÅST av ANNAT program!") + kPb + kDb);
  EXPECT_EQ(Channels()[kCh].lockHeld, 1);
  EXPECT_EQ(RecordBuffer().left(11), "AAA001first");
}

TEST_F(KeyedCallTest, AbortableWaitOffersAvBrytAndGivesTheLockStatus) {
  LockPeer peer(kPath, "AAA002");
  ASSERT_EQ(peer.LockStatus(), 0);
  CallBlock().abortable = 1;
  dialogs::PushAnswer(dialogs::kAbort);
  QString key = "AAA002";
  EXPECT_EQ(Keyed(key, -5), 84);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 4);
  EXPECT_TRUE(Shown()[0].abortShown);
  EXPECT_EQ(Frame().messageAnswer, 1);
  EXPECT_EQ(Channels()[kCh].lockHeld, 0);
  EXPECT_EQ(Channels()[kCh].lastUsedKey, "AAA002");  // the abort completes the call
}

TEST_F(KeyedCallTest, DeleteOfALockedRecordFollowsOnceItIsReleased) {
  LockPeer peer(kPath, "BBB001");
  ASSERT_EQ(peer.LockStatus(), 0);
  dialogs::SetHandler([&](const ShownDialog&) {
    EXPECT_EQ(peer.Release(), 0);
    return dialogs::kClose;
  });
  EXPECT_EQ(Keyed("BBB001", 4), 0);
  EXPECT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Nyckel 'BBB001' är LÅST av ANNAT program!") + kPb + kDb);
  EXPECT_EQ(Records(), (QList<QString>{"AAA001first", "AAA002second"}));
}

// The engine's own failures, from an engine that fails on purpose. Putting it in place
// resets the engine: each test closes its channel first and opens it again under the new
// engine, and closes it before the engine goes.
short Reopen() {
  short status = 1;
  BTROPASS_OpenRecordFile("\\SYS\\SYS-DATA.BTR", kCh, status);
  return status;
}

TEST_F(KeyedCallTest, AFailedEngineCallIsReportedTwiceAndGivesMinusThree) {
  BTRWRARD_CloseChannel(kCh);
  std::string failing;
  FaultyEngine engine([&](const std::string& call) -> short {
    if (call == failing) throw std::runtime_error("the engine cannot be called");
    return 0;
  });
  ASSERT_EQ(Reopen(), 0);
  ASSERT_EQ(Keyed("AAA001", -5), 0);  // a lock held on the channel
  const QByteArray block = Channels()[kCh].positionBlock;

  failing = "Get";
  QString key = "AAA 1";
  EXPECT_EQ(Keyed(key, -5, 1), -3);
  EXPECT_EQ(key, "AAA 1");  // not completed
  ASSERT_EQ(Shown().size(), 2);
  // First the runtime report of the engine call, naming the program as its project ...
  EXPECT_TRUE(ReportBody(Shown()[0]).startsWith(
      "Funktionen BTRCALL kan EJ utföras!" + kPb + kDb + QString::fromUtf8(" · Kanal: 1") + kPb +
      QString::fromUtf8("Funktion: LIKA · Kod: 205") + kPb + "Projekt: VEKTEST" + kPb + QString(34, '-') + kPb))
      << ReportBody(Shown()[0]).toStdString();
  // ... then the status report of the keyed call.
  EXPECT_EQ(ReportBody(Shown()[1]), QString::fromUtf8("Nyckel 'AAA 1' gav STATUS-fel:-3") + kPb + kDb +
                                        QString::fromUtf8(" · Kanal: 1") + kPb +
                                        QString::fromUtf8("Funktion: LIKA · Kod: 205"));
  EXPECT_EQ(Channels()[kCh].positionBlock, block);
  EXPECT_EQ(Channels()[kCh].lockHeld, 1);
  EXPECT_EQ(Channels()[kCh].lastUsedKey, "AAA001");

  // The release reports it once only.
  failing = "Unlock";
  dialogs::Clear();
  EXPECT_EQ(Keyed("AAA001", 0), -3);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(ReportBody(Shown()[0]).startsWith("Funktionen BTRCALL kan EJ utföras!" + kPb + kDb));
  EXPECT_TRUE(ReportBody(Shown()[0]).contains(QString::fromUtf8("Funktion: LÅSUPP · Kod: 27")));
  EXPECT_EQ(Channels()[kCh].lockHeld, 1);
  failing.clear();
  EXPECT_EQ(Keyed("AAA001", 0), 0);
  EXPECT_EQ(Channels()[kCh].lockHeld, 0);
  BTRWRARD_CloseChannel(kCh);
}

TEST_F(KeyedCallTest, AnEngineCallThatFailsWithoutAStandardExceptionIsMinusThreeToo) {
  BTRWRARD_CloseChannel(kCh);
  bool failing = false;
  FaultyEngine engine([&](const std::string& call) -> short {
    if (failing && call == "Insert") throw 42;
    return 0;
  });
  ASSERT_EQ(Reopen(), 0);
  failing = true;
  Put(RecordBuffer(), 1, 20, "CCC001new");
  EXPECT_EQ(Keyed("CCC001", 2), -3);
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_TRUE(ReportBody(Shown()[0]).startsWith("Funktionen BTRCALL kan EJ utföras!"));
  EXPECT_TRUE(ReportBody(Shown()[1]).startsWith(QString::fromUtf8("Nyckel 'CCC001' gav STATUS-fel:-3")));
  BTRWRARD_CloseChannel(kCh);
}

TEST_F(KeyedCallTest, SpaceTotalLockAndConflictAreCannotPerformReports) {
  BTRWRARD_CloseChannel(kCh);
  std::string failing;
  short answer = 0;
  FaultyEngine engine([&](const std::string& call) -> short { return call == failing ? answer : short(0); });
  ASSERT_EQ(Reopen(), 0);
  struct Case {
    std::string call;
    short status;
    QString key;
    short op;
    QString body;
  };
  const Case cases[] = {
      {"Insert", 18, "CC", 2, QString::fromUtf8("Nyckel 'CC····' kan EJ utföra NYSKRIV p.g.a UTRYMME saknas!")},
      {"Get", 78, "A A", 8, QString::fromUtf8("Nyckel 'A·A···' kan EJ utföra STÖRRE p.g.a TOTAL låsning!")},
      {"Get", 78, "AAA002", 4, QString::fromUtf8("Nyckel 'AAA002' kan EJ utföra ÅTERLÄS p.g.a TOTAL låsning!")},
      {"Delete", 80, "AAA002", 4, QString::fromUtf8("Nyckel 'AAA002' kan EJ utföra TABORT p.g.a RECORD-konflikt!")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.body.toStdString());
    dialogs::Clear();
    failing = k.call;
    answer = k.status;
    QString key = k.key;
    EXPECT_EQ(Keyed(key, k.op, 1), k.status);
    EXPECT_EQ(key, k.key);  // not completed
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(ReportBody(Shown()[0]), k.body + kPb + kDb);
  }
  // Statuses outside their rows of the table are plain status errors: 4 and 18 of a get
  // greater.
  failing = "Get";
  for (short status : {short(4), short(18)}) {
    dialogs::Clear();
    answer = status;
    EXPECT_EQ(Keyed("AAA001", 8, 1), status);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(ReportBody(Shown()[0]), "Nyckel 'AAA001' gav STATUS-fel:" + Str(status) + kPb + kDb +
                                          QString::fromUtf8(" · Kanal: 1") + kPb +
                                          QString::fromUtf8("Funktion: STÖRRE · Kod: 8"));
  }
  EXPECT_EQ(Records(), (QList<QString>{"AAA001first", "AAA002second", "BBB001third"}));
  BTRWRARD_CloseChannel(kCh);
}

TEST_F(KeyedCallTest, AFileKeptBusyIsWaitedForLikeALockedRecord) {
  BTRWRARD_CloseChannel(kCh);
  int busy = 2;
  short unlockStatus = 0;
  FaultyEngine engine([&](const std::string& call) -> short {
    if (call == "Unlock") return unlockStatus;
    return call == "Get" && busy-- > 0 ? short(85) : short(0);
  });
  ASSERT_EQ(Reopen(), 0);
  int messages = 0;
  dialogs::SetHandler([&](const ShownDialog& d) {
    ++messages;
    EXPECT_EQ(d.level, 3);
    EXPECT_EQ(d.text, QString::fromUtf8("Nyckel 'AA1' är LÅST av ANNAT program!") + kPb + kDb);
    return dialogs::kClose;
  });
  QString key = "AA 1";
  EXPECT_EQ(Keyed(key, -8), 0);
  EXPECT_EQ(messages, 2);
  EXPECT_EQ(key, "AAA001");
  EXPECT_EQ(Channels()[kCh].lockHeld, 1);  // the repeat asked for the lock again

  // A release the engine refuses gives its status, with no message and no wait.
  unlockStatus = 84;
  EXPECT_EQ(Keyed("AAA001", 0), 84);
  EXPECT_EQ(messages, 2);
  EXPECT_EQ(Channels()[kCh].lockHeld, 1);
  unlockStatus = 0;
  BTRWRARD_CloseChannel(kCh);
}

}  // namespace
