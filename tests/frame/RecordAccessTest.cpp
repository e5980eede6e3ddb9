// The record access front end on a real data file, through a small record module made
// the way every record module is made (open helper, field table, unpack keeps the key).
#include <QList>
#include <functional>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/RecordLayout.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::ReportBody;
using vek::test::LockPeer;

namespace {

// Runs the BTRSUBIO calls against a real data file on one channel and checks the result, the
// dialogs, the key left in the call block and the records on disk. A read fills the shared
// RecordBuffer(), TEST_Unpack moves it into rec, and TEST_Pack puts rec back before a write. SetUp
// makes three records and opens the file, so each test starts from the same content. A LockPeer
// stands for another program that wants or holds a record. Result 0 means done, 1 not done, and 2
// that the user gave up waiting for a lock.
const QString kPb = "\r\n\r\n";
const QString kPath = "D:\\VEKDATA\\SYS\\SYS-TEST.BTR";
constexpr short kCh = 4;

// The test's record module.
struct TestRecord {
  QString image;
  QString key;
  QString name;
  QString amount;
};
// Each field is a start counted from 1, a length and a member; 6, 10 and 4 characters fill the 20
// without a gap. "AAA002Bertil      34" gives the key "AAA002", the name "Bertil" with four
// blanks, and the amount "  34".
const RecordLayout<TestRecord> kLayout(20, {{1, 6, &TestRecord::key},
                                            {7, 10, &TestRecord::name},
                                            {17, 4, &TestRecord::amount}});
// One record shared by all the tests, so SetUp clears it to keep values from leaking from one test
// to the next.
TestRecord rec;
// The path is given without its data folder; the opened file is the one kPath names in full.
void TEST_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\SYS\\SYS-TEST.BTR", channel, status); }
// Keeps the key of the record just read for the channel before the fields are taken out, so call
// it straight after a successful read.
void TEST_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), rec);
}
void TEST_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(rec)); }

class RecordAccessTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    short status = 0;
    // Record length 20 and key length 6, matching kLayout. The file has to exist before it is
    // opened.
    ws->CreateDataFile(kPath, 20, 6, {"AAA001Anna        12", "AAA002Bertil      34", "BBB001Cecilia     56"});
    TEST_Open(kCh, status);
    ASSERT_EQ(status, 0);
    kLayout.Clear(rec);
    // Drops whatever the start-up showed, so that the tests can count their own messages from
    // zero.
    dialogs::Clear();
  }
  void TearDown() override {
    // The channels are closed before the fixture takes down what they work on.
    BTRWRARD_CloseAll();
    FrameTest::TearDown();
  }
  // Reads the file past BTRSUBIO, so that checking does not go through the calls under test. It
  // uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
  QList<QString> Records() const {
    QList<QByteArray> bytes;
    QString error;
    EXPECT_TRUE(rm::DumpRecords(kPath, &bytes, &error)) << error.toStdString();
    QList<QString> out;
    for (const QByteArray& b : bytes) out << FromCp1252(b);
    return out;
  }
};

TEST_F(RecordAccessTest, ReadChangeAndWriteBackThroughTheRecordModule) {
  short result = 9;
  // The third argument is the kind of read: 0 plain, 1 with a lock, 2 with a lock the user may
  // give up waiting for. The fourth is 1 to report a missing key and 0 to stay silent.
  BTRSUBIO_Read("AAA002", kCh, 1, 1, result);
  ASSERT_EQ(result, 0);
  TEST_Unpack();
  EXPECT_EQ(rec.name, "Bertil    ");
  EXPECT_EQ(Channels()[kCh].lastReadKey, "AAA002");
  rec.name = "Bo";
  rec.amount = "  99";
  TEST_Pack();
  // Type 2 changes an existing record and type 1 adds a new one. Packing pads "Bo" to ten
  // characters, so the amount stays in columns 17 to 20.
  BTRSUBIO_Write("AAA002", kCh, 2, 1, result);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Records()[1], "AAA002Bo          99");

  kLayout.Clear(rec);
  // The key field is left empty on purpose: the key comes from the argument of the write, padded
  // from "CCC" to six characters, and ends up in the stored record.
  rec.name = "Doris";
  TEST_Pack();
  BTRSUBIO_Write("CCC", kCh, 1, 1, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(CallBlock().key, "CCC   ");
  EXPECT_EQ(Records().last(), "CCC   Doris         ");

  BTRSUBIO_Write("CCC", kCh, 1, 1, result);  // exists: the key message, not done
  EXPECT_EQ(result, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);

  BTRSUBIO_Delete("AAA001", kCh, 1, result);
  EXPECT_EQ(result, 0);
  // Three at the start, one added, one deleted.
  EXPECT_EQ(Records().size(), 3);
  BTRSUBIO_Read("AAA001", kCh, 0, 1, result);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_TRUE(Shown()[1].text.startsWith("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!"));
  // The same missing key with code 0: the result is still 1, but the number of messages stays at
  // two.
  BTRSUBIO_Read("AAA001", kCh, 0, 0, result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Shown().size(), 2);
}

TEST_F(RecordAccessTest, ReadNextLeavesTheFoundKeyInTheCallBlock) {
  const QString key = "AAA001";
  short result = 9;
  // Direction 1 walks forward and 2 walks back. The key found is left in CallBlock().key and not
  // in the argument, so a loop must take its next key from there.
  BTRSUBIO_ReadNext(key, kCh, 1, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(key, "AAA001");
  EXPECT_EQ(CallBlock().key, "AAA002");
  BTRSUBIO_ReadNext("BBB001", kCh, 2, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(CallBlock().key, "AAA002");
  BTRSUBIO_ReadNext("BBB001", kCh, 1, result);  // the end of the file
  EXPECT_EQ(result, 1);
  // Nothing lies before the first key. Either end of the file is an ordinary result of 1 without a
  // message.
  BTRSUBIO_ReadNext("AAA001", kCh, 2, result);
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(RecordAccessTest, AFilteredReadNextStepsPastWhatFailsUnlessATextIsNotTheCodePages) {
  ReadFilter bertil("AAA");
  // Keeps records whose four characters from column 17 are "  34". AAA001 holds "  12" and is
  // stepped over inside the one call.
  bertil.Test(17, 4, rm::FieldTest::kEqual, "  34");
  short result = 9;
  BTRSUBIO_ReadNextFiltered("AAA000", kCh, 1, bertil, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(CallBlock().key, "AAA002");
  EXPECT_EQ(RecordBuffer().left(20), "AAA002Bertil      34");
  BTRSUBIO_ReadNextFiltered("AAA002", kCh, 1, bertil, result);
  EXPECT_EQ(result, 0);
  // BBB001 is returned although its amount is "  56". A caller has to compare the prefix itself to
  // know that its range has ended.
  EXPECT_EQ(CallBlock().key, "BBB001") << "past the prefix the next record, as it is";
  BTRSUBIO_ReadNextFiltered("BBB001", kCh, 1, bertil, result);
  EXPECT_EQ(result, 1);
  // The filter belongs to the caller, so no pointer to it may stay behind once the call is over.
  EXPECT_EQ(KeyedWork().filter, nullptr) << "the next call walks plainly";
  BTRSUBIO_ReadNext("AAA000", kCh, 1, result);
  EXPECT_EQ(CallBlock().key, "AAA001");
  // "  1\u03A9" would be "  1?" in the code page, which no record holds: not exact, every record comes.
  ReadFilter omega("AAA");
  omega.Test(17, 4, rm::FieldTest::kEqual, QString("  1") + QChar(0x3A9));
  EXPECT_FALSE(omega.exact());
  BTRSUBIO_ReadNextFiltered("AAA000", kCh, 1, omega, result);
  EXPECT_EQ(result, 0);
  // AAA001 comes back with the amount "  12". When exact() is false, the caller must test each
  // record itself.
  EXPECT_EQ(CallBlock().key, "AAA001");
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(RecordAccessTest, BadParametersAreReportedWithoutACall) {
  const QString head = QString::fromUtf8("Modulen BTRSUBIO för DATABASANROP får FELAKTIG parameter!") + kPb + "Funktion: ";
  struct Case {
    std::function<void(short&)> call;
    QString tail;
  };
  // Each call has one value out of range. The number is printed with a place for its sign, hence
  // "Typen: 3" but "Typen:-1". ReadNext refuses 0, which is a valid type for Read, and Delete
  // takes no type and reports it as 0.
  const Case cases[] = {
      {[](short& r) { BTRSUBIO_Read("AAA001", kCh, 3, 0, r); }, QString::fromUtf8("LÄSER · Kanal: 4 · Typen: 3 · Koden: 0")},
      {[](short& r) { BTRSUBIO_Read("AAA001", kCh, -1, 1, r); }, QString::fromUtf8("LÄSER · Kanal: 4 · Typen:-1 · Koden: 1")},
      {[](short& r) { BTRSUBIO_Read("AAA001", kCh, 0, 2, r); }, QString::fromUtf8("LÄSER · Kanal: 4 · Typen: 0 · Koden: 2")},
      {[](short& r) { BTRSUBIO_ReadNext("AAA001", kCh, 0, r); }, QString::fromUtf8("NÄSTA · Kanal: 4 · Typen: 0 · Koden: 0")},
      {[](short& r) { BTRSUBIO_Write("AAA001", kCh, 3, 1, r); }, QString::fromUtf8("SKRIVER · Kanal: 4 · Typen: 3 · Koden: 1")},
      {[](short& r) { BTRSUBIO_Write("AAA001", kCh, 1, 2, r); }, QString::fromUtf8("SKRIVER · Kanal: 4 · Typen: 1 · Koden: 2")},
      {[](short& r) { BTRSUBIO_Delete("AAA001", kCh, -1, r); }, QString::fromUtf8("TABORT · Kanal: 4 · Typen: 0 · Koden:-1")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.tail.toStdString());
    dialogs::Clear();
    // A marker: if it is still there afterwards, the parameters were refused before the call block
    // was filled.
    CallBlock().key = "untouched";
    short result = 0;
    k.call(result);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(ReportBody(Shown()[0]), head + k.tail);
    EXPECT_EQ(CallBlock().key, "untouched");
  }
  EXPECT_EQ(Records().size(), 3);
}

TEST_F(RecordAccessTest, WhileAbortedNothingIsDoneAndEveryResultSaysSo) {
  const QList<QString> before = Records();
  AUTOMORE_AbortFunction();
  ASSERT_EQ(Frame().abortFlag, 1);
  CallBlock().key = "untouched";

  short result = 0;  // a skipped read must not look done
  BTRSUBIO_Read("AAA001", kCh, 0, 1, result);
  EXPECT_EQ(result, 1);
  result = 0;
  // Gives the write a whole record to add, so that only the abort can be what stops it.
  kLayout.Clear(rec);
  TEST_Pack();
  BTRSUBIO_Write("CCC001", kCh, 1, 1, result);
  EXPECT_EQ(result, 1);
  result = 0;
  BTRSUBIO_Delete("AAA001", kCh, 1, result);
  EXPECT_EQ(result, 1);
  result = 0;
  BTRSUBIO_ReadNext("AAA001", kCh, 1, result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(CallBlock().key, "untouched");
  EXPECT_EQ(Records(), before);
  EXPECT_TRUE(Shown().isEmpty());

  // Release still works, and ends the abort.
  BTRSUBIO_Unlock("AAA001", kCh, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Frame().abortFlag, 0);
  BTRSUBIO_Read("AAA001", kCh, 0, 1, result);
  EXPECT_EQ(result, 0);
}

TEST_F(RecordAccessTest, UnlockLetsAnotherProgramHaveTheRecord) {
  short result = 9;
  BTRSUBIO_Unlock("AAA001", kCh, result);  // nothing held
  EXPECT_EQ(result, 0);
  BTRSUBIO_Read("AAA001", kCh, 1, 0, result);
  ASSERT_EQ(result, 0);
  {
    // The peer goes out of scope before the unlock, so the later one makes a fresh attempt. Status
    // 84 is Btrieve's answer for a record that is locked.
    LockPeer peer(kPath, "AAA001");
    EXPECT_EQ(peer.LockStatus(), 84);
  }
  BTRSUBIO_Unlock("AAA001", kCh, result);
  EXPECT_EQ(result, 0);
  LockPeer peer(kPath, "AAA001");
  EXPECT_EQ(peer.LockStatus(), 0);
}

TEST_F(RecordAccessTest, AbortableReadOfALockedRecordGivesUpWithAvBryt) {
  LockPeer peer(kPath, "AAA002");
  ASSERT_EQ(peer.LockStatus(), 0);
  // The answer has to be waiting before the read, because the dialog comes up inside the call.
  dialogs::PushAnswer(dialogs::kAbort);
  short result = 0;
  BTRSUBIO_Read("AAA002", kCh, 2, 1, result);
  EXPECT_EQ(result, 2);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 4);
  EXPECT_TRUE(Shown()[0].abortShown);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Nyckel 'AAA002' är LÅST av ANNAT program!") + kPb + "Databas " + kPath);
  // The call must take back its own setting, or the next locked read would offer the abort as
  // well.
  EXPECT_EQ(CallBlock().abortable, 0);

  // [STÄNG] instead: the read repeats until the other program lets go.
  dialogs::Clear();
  int messages = 0;
  dialogs::SetHandler([&](const ShownDialog& d) {
    EXPECT_EQ(d.level, 4);
    // The lock is let go while the second message is up, so the third attempt gets the record. Two
    // messages therefore mean two failed attempts.
    if (++messages == 2) {
      EXPECT_EQ(peer.Release(), 0);
    }
    return dialogs::kClose;
  });
  BTRSUBIO_Read("AAA002", kCh, 2, 1, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(messages, 2);
  TEST_Unpack();
  EXPECT_EQ(rec.name, "Bertil    ");
}

TEST_F(RecordAccessTest, LockedReadWithoutAvBrytCanOnlyBeRepeated) {
  LockPeer peer(kPath, "BBB001");
  ASSERT_EQ(peer.LockStatus(), 0);
  int messages = 0;
  dialogs::SetHandler([&](const ShownDialog& d) {
    // Type 1 shows level 3 without the abort button, where type 2 shows level 4 with it.
    EXPECT_EQ(d.level, 3);
    EXPECT_FALSE(d.abortShown);
    // The release is what ends the repeating; if the peer kept its lock, the read would go on
    // asking.
    if (++messages == 2) {
      EXPECT_EQ(peer.Release(), 0);
    }
    return dialogs::kAbort;  // not offered: it counts as [STÄNG]
  });
  short result = 9;
  BTRSUBIO_Read("BBB001", kCh, 1, 1, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(messages, 2);
}

}  // namespace
