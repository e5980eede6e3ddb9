// [TaBort] of a truck-loaded delivery note, both builds: the note's positions, index entries and
// head removed, its packages handed back to their stores, the list refilled; [Nej], a locked
// package, a deletion that stops, and a raised abort flag.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00105/NoteFixture.h"
#include "tests/records/RecordText.h"

using namespace vek;
using vek::VEK00105::MASTER;
using vek::test::LockPeer;
using vek::test::NoteHeadText;
using vek::test::NoteSpec;
using vek::test::RecordText;
using vek::test::StoredRecords;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The colours have red in the lowest byte: 0x8080FF is blue 80, green 80, red FF.
constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kLightRed = 0xC0C0FF;
constexpr quint32 kSalmon = 0x8080FF;

QString Path(const char* tail) { return vek::test::NoteDataFile(tail); }

// Position pos of note of specification 000456 for package number of store.
QString Position(const QString& note, const QString& pos, const QString& store, const QString& number) {
  // The key is 25 characters: company, kind and specification (10), note (2), position (2), store
  // (1), package number (6) and suffix (4). Its first 12, such as "123S00045601", pick out one
  // note, which is how the tests count what is left of it.
  return RecordText(kSpecPositionRecordLength, {{1, "123S000456" + note + pos + store + number + "0001"},
                                                {43, "A01"},
                                                {46, "00022"},
                                                {51, "00100"},
                                                {66, "HYVLA"},
                                                {71, "18"},
                                                {75, "3M3"},
                                                {82, "M3"},
                                                {86, "123"}});
}
QString IndexKey(const QString& note, const QString& store, const QString& number) {
  // The 43 characters repeat what Position() puts at 43 to 72, with the A before the size and the
  // 01 after it. The two must be changed together, or a position no longer matches its index
  // entry.
  return "123S000456" + note + "A" + "00022" + "00100" + "01" + "HYVLA" + "18" + store + number + "0001";
}
QString Package(const QString& number) {
  // The package is already linked: specification 000456 at 425, a date at 431 and the note number
  // at 439. The number is always 01, also for package 100009 of note 02.
  return RecordText(kPackageRecordLength,
                    {{1, "123" + number + "0001"}, {156, Fit("000101", 15)}, {383, " 2.500"}, {425, "000456"},
                     {431, "20221001"}, {439, "01"}});
}

class NoteDeletionTest : public vek::test::NoteTest {
 protected:
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // A data file of the fixture made again with the records given.
  void Refill(const char* tail, int recordLength, int keyLength, const QStringList& records) {
    // BuildData() has already made the file, so it is removed before it is written with other
    // records. Call this before the form is started.
    QFile::remove(ws->Host(Path(tail)));
    ws->CreateDataFile(Path(tail), recordLength, keyLength, records);
  }
  // Note 01 with packages in M, F and H; note 02 beside it with one of its own in M.
  void Data(bool contract) {
    // The positions, index entries and package stores must agree: every position has one index
    // entry and one package in the store it names. Note 02 shares the specification and store M
    // with note 01, so a deletion that reaches too far shows up there.
    NoteSpec spec;
    spec.contract = contract;
    BuildData({spec}, {NoteHeadText("000456", "01"), NoteHeadText("000456", "02")});
    Refill("\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength,
                       {Position("01", "01", "M", "100001"), Position("01", "02", "F", "100002"),
                        Position("01", "03", "H", "100003"), Position("02", "01", "M", "100009")});
    QStringList index;
    for (const QString& key : {IndexKey("01", "M", "100001"), IndexKey("01", "F", "100002"),
                               IndexKey("01", "H", "100003"), IndexKey("02", "M", "100009")})
      index << RecordText(kSpecIndexRecordLength, {{1, key}});
    Refill("\\QEM\\QEM-LSPI.BTR", kSpecIndexRecordLength, kSpecIndexKeyLength, index);
    Refill("\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength,
                       {Package("100001"), Package("100009")});
    Refill("\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength, {Package("100002")});
    Refill("\\WUT\\WUT-PSHL.BTR", kPackageRecordLength, kPackageKeyLength, {Package("100003")});
  }
  MASTER& OpenNote(bool contract, const QString& note = "01") {
    // The contract side is started with 01 after the specification number, the other side with the
    // number alone.
    MASTER& m = Start(contract, contract ? "00045601" : "000456");
    QTest::keyClicks(m.TxtNmmr, note);
    // Salmon means that the note was found and can be deleted. EXPECT is used because a function
    // that returns a value cannot hold an ASSERT. The dialogs are then cleared, so a test counts
    // from the deletion's question.
    EXPECT_EQ(BackColor(m.CmdBort), kSalmon);
    dialogs::Clear();
    return m;
  }
  static QStringList Keys(const char* tail, int keyLength) {
    // One entry for each record, duplicates included. With a length of 12 the list shows only
    // which notes still have records, not which positions.
    QStringList keys;
    for (const QString& r : StoredRecords(Path(tail))) keys << r.left(keyLength);
    return keys;
  }
  static const inline QString kDeleted =
      U("Angivet FÖLJESEDELS-nummer '01' är BORTTAGET med ALLA positioner!\r\n\r\n"
        "Alla PAKET som KOPPLATS till FÖLJESEDELN är ÅTER-förda!");
};

TEST_F(NoteDeletionTest, NoteGoesWithItsPositionsAndItsPackagesGoBack) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00203" : "VEK00105");
    Fresh();
    Data(contract);
    const QString before = Package("100002");
    MASTER& m = OpenNote(contract);
    // The focus alone brings the status text; the button is not pressed until the answer is
    // queued.
    m.CmdBort->setFocus();
    EXPECT_EQ(StatusText(), U("Tryck [TABORT] för BORTTAG aktuell FÖLJESEDELS-post!"));
    dialogs::PushAnswer(dialogs::kYes);
    Click(m.CmdBort);
    ASSERT_EQ(Shown().size(), 2) << Shown().last().text.toStdString();
    EXPECT_EQ(Shown()[0].text, U("Skall DATA-posten '01' tas BORT från FÖLJESEDELS-registret?"));
    EXPECT_EQ(Shown()[1].text, kDeleted);
    EXPECT_EQ(Shown()[1].level, 1);
    // Three files must agree that only note 02 is left: the heads, the positions and the index.
    EXPECT_EQ(Keys("\\QEM\\QEM-FSHD.BTR", 12), QStringList{"123S00045602"});
    EXPECT_EQ(Keys("\\QEM\\QEM-LSPD.BTR", 12), QStringList{"123S00045602"});
    EXPECT_EQ(Keys("\\QEM\\QEM-LSPI.BTR", 12), QStringList{"123S00045602"});
    // Only the link goes: 425:6 and 431:8 blank, every other character as it was.
    QString expected = before;
    // Fourteen characters from 425 are the specification number (6) and the date (8). They end at
    // 438, so the note number at 439 stays in the package.
    Put(expected, 425, 14, QString(14, ' '));
    EXPECT_EQ(StoredRecords(Path("\\WUT\\WUT-PSFL.BTR")).first(), expected);
    EXPECT_EQ(Cut(StoredRecords(Path("\\WUT\\WUT-PSML.BTR")).first(), 425, 14), QString(14, ' '));
    EXPECT_EQ(Cut(StoredRecords(Path("\\WUT\\WUT-PSHL.BTR")).first(), 425, 14), QString(14, ' '));
    EXPECT_EQ(Cut(StoredRecords(Path("\\WUT\\WUT-PSML.BTR")).last(), 425, 6), "000456");  // note 02's
    // The list without the note, the number entry again.
    ASSERT_EQ(m.CboNmmr->count(), 1);
    EXPECT_TRUE(m.CboNmmr->itemText(0).startsWith("02"));
    EXPECT_EQ(m.LblIndex->text(), "1");
    EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  }
}

TEST_F(NoteDeletionTest, NoChangesNothingAndAMissingPackageOrOtherStoreStillLetsThePositionGo) {
  Data(false);
  const QStringList positions = StoredRecords(Path("\\QEM\\QEM-LSPD.BTR"));
  MASTER& m = OpenNote(false);
  // After [Nej] the note must still be on display as before: records untouched, buttons in their
  // colours and the details locked.
  dialogs::PushAnswer(dialogs::kNo);
  Click(m.CmdBort);
  EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-LSPD.BTR")), positions);
  EXPECT_EQ(Keys("\\QEM\\QEM-FSHD.BTR", 12), (QStringList{"123S00045601", "123S00045602"}));
  EXPECT_EQ(BackColor(m.CmdBort), kSalmon);
  EXPECT_EQ(BackColor(m.CmdBryt), kLightRed);
  EXPECT_EQ(BackColor(m.CmdKlar), kLightGreen);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_FALSE(m.CboVill->isEnabled());  // the details stay locked

  // The F package gone from its store, the H position of a store "X".
  Fresh();
  Data(false);
  Refill("\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength, {});
  // The key says store X, while the index entry and the package from Data() still belong to H.
  QString other = Position("01", "03", "X", "100003");
  Refill("\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength,
                     {Position("01", "01", "M", "100001"), Position("01", "02", "F", "100002"), other});
  MASTER& n = OpenNote(false);
  dialogs::PushAnswer(dialogs::kYes);
  Click(n.CmdBort);
  // The question, one message for the package that is not in store F, and the final text. The
  // unknown store adds no message of its own.
  ASSERT_EQ(Shown().size(), 3);
  EXPECT_TRUE(Shown()[1].text.contains("SAKNAS")) << Shown()[1].text.toStdString();
  EXPECT_EQ(Shown()[1].level, 2);
  EXPECT_EQ(Shown()[2].text, kDeleted);
  // Empty because this round's position file was written without note 02's position.
  EXPECT_TRUE(StoredRecords(Path("\\QEM\\QEM-LSPD.BTR")).isEmpty());
  // The X position's index key names its own store: the H entry is no index of it.
  EXPECT_EQ(Keys("\\QEM\\QEM-LSPI.BTR", 43), (QStringList{IndexKey("01", "H", "100003"), IndexKey("02", "M", "100009")}));
  EXPECT_EQ(Cut(StoredRecords(Path("\\WUT\\WUT-PSHL.BTR")).first(), 425, 6), "000456");  // store X: untouched
}

TEST_F(NoteDeletionTest, NoteWithoutPositionsAndTheLastNoteLeaveAnEmptyList) {
  NoteSpec spec;
  // BuildData() alone leaves the position and index files empty, so the head is all there is to
  // delete.
  BuildData({spec}, {NoteHeadText("000456", "01")});
  MASTER& m = OpenNote(false);
  dialogs::PushAnswer(dialogs::kYes);
  Click(m.CmdBort);
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[1].text, kDeleted);
  EXPECT_TRUE(StoredRecords(kNotes).isEmpty());
  EXPECT_EQ(m.CboNmmr->count(), 0);
  EXPECT_EQ(m.LblIndex->text(), "0");
}

TEST_F(NoteDeletionTest, LockedPackageIsWaitedForThenTheDeletionCompletes) {
  Data(false);
  MASTER& m = OpenNote(false);
  // The key is company 123, package 100002 and suffix 0001, the F package of note 01. Status 0
  // confirms that the peer holds the lock before the deletion is started.
  auto peer = std::make_unique<LockPeer>(Path("\\WUT\\WUT-PSFL.BTR"), "1231000020001");
  ASSERT_EQ(peer->LockStatus(), 0);
  int waits = 0;
  // Only the lock message is handled here; -1 leaves the others to the queued answers, so the
  // question still gets its [Ja]. The lock must be released inside the handler, because the click
  // does not return while the deletion waits. Released at the second message, it lets the next
  // attempt through, which gives exactly two waits.
  dialogs::SetHandler([&](const ShownDialog& d) {
    if (d.kind != DialogKind::Message || !d.text.contains(U("LÅST"))) return -1;
    ++waits;
    EXPECT_TRUE(d.text.startsWith(U("Nyckel '1231000020001' är LÅST av ANNAT program!"))) << d.text.toStdString();
    EXPECT_FALSE(d.abortShown);
    if (waits == 2) peer.reset();
    return dialogs::kClose;
  });
  dialogs::PushAnswer(dialogs::kYes);
  Click(m.CmdBort);
  EXPECT_EQ(waits, 2);
  EXPECT_EQ(LastText(), kDeleted);
  EXPECT_EQ(Cut(StoredRecords(Path("\\WUT\\WUT-PSFL.BTR")).first(), 425, 6), "      ");
  EXPECT_EQ(Keys("\\QEM\\QEM-FSHD.BTR", 12), QStringList{"123S00045602"});
}

TEST_F(NoteDeletionTest, AStoppedDeletionReportsNothingDeletedAndARaisedAbortIsCleared) {
  // Deletes refused by the engine: a note without positions keeps its head, a note with
  // positions stops at its first position instead of meeting it again and again.
  for (bool positions : {false, true}) {
    SCOPED_TRACE(positions ? "position" : "note head");
    Fresh();
    // The engine's function refers to this flag, so the flag is declared first and outlives the
    // engine. It stays false while the data is built and the note is opened.
    bool failDeletes = false;
    vek::test::FaultyEngine engine([&](const std::string& call) -> short {
      // Status 2 for each Delete while the flag is up; 0 leaves a call alone.
      return failDeletes && call == "Delete" ? 2 : 0;
    });
    if (positions) {
      Data(false);
    } else {
      BuildData({NoteSpec{}}, {NoteHeadText("000456", "01"), NoteHeadText("000456", "02")});
    }
    MASTER& m = OpenNote(false);
    failDeletes = true;
    dialogs::PushAnswer(dialogs::kYes);
    Click(m.CmdBort);
    failDeletes = false;
    // Whatever else is reported, the text that confirms the deletion must not be among the
    // dialogs.
    for (const ShownDialog& d : Shown()) EXPECT_NE(d.text, kDeleted);
    EXPECT_EQ(Keys("\\QEM\\QEM-FSHD.BTR", 12), (QStringList{"123S00045601", "123S00045602"}));
    if (positions) {
      // All four: the three of note 01 and the one of note 02.
      EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-LSPD.BTR")).size(), 4);
    }
    EXPECT_EQ(m.focusWidget(), m.CmdKlar);
    EXPECT_EQ(BackColor(m.CmdBort), kSalmon);
    EXPECT_EQ(m.CboNmmr->count(), 2);  // not refilled
  }

  // A raised abort flag is cleared first: the note really goes.
  Fresh();
  Data(false);
  MASTER& o = OpenNote(false);
  // Raised after the note is open, so it is standing when the deletion begins.
  Frame().abortFlag = 1;
  dialogs::PushAnswer(dialogs::kYes);
  Click(o.CmdBort);
  EXPECT_EQ(LastText(), kDeleted);
  EXPECT_EQ(Keys("\\QEM\\QEM-FSHD.BTR", 12), QStringList{"123S00045602"});
  EXPECT_EQ(Keys("\\QEM\\QEM-LSPD.BTR", 12), QStringList{"123S00045602"});
}

}  // namespace
