// [TaBort] of an open specification: every record hanging on it removed, its packages handed
// back to their stores, on the contract side the quantities taken off the positions; and the
// ways a deletion stops short.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00103/SpecFixture.h"
#include "tests/records/RecordText.h"

using namespace vek;
using vek::VEK00103::MASTER;
using vek::test::FaultyEngine;
using vek::test::LockPeer;
using vek::test::NoteText;
using vek::test::RecordText;
using vek::test::SpecHead;
using vek::test::StoredRecords;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// Red sits in the lowest byte of these values and blue in the highest: 0xC0C0FF is a light red,
// not a light blue.
constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kLightRed = 0xC0C0FF;
constexpr quint32 kSalmon = 0x8080FF;

QString Path(const char* tail) { return vek::test::DataFile(tail); }

// A position of specification spec, note 01, for a package of store with its contract position.
QString Position(const QString& spec, const QString& pos, const QString& store, const QString& package,
                 const QString& contract = "      ", const QString& callOff = "   ") {
  // Pairs of start position, counted from 1, and text. The key fills 1 to 25: company and type,
  // specification, note 01, position, store letter, package number and 0001. The contract
  // reference follows: contract at 27, its position at 33, call-off at 36 and its position at 39.
  // By default contract and call-off are blank, as for a customer specification.
  return RecordText(kSpecPositionRecordLength, {{1, "001S" + spec + "01" + pos + store + package + "0001"},
                                                {27, contract},
                                                {33, "001"},
                                                {36, callOff},
                                                {39, "001"},
                                                {82, "M3"},
                                                {86, "001"}});
}
// A package linked to spec, with fields beside the link that must stay.
QString Package(const QString& number, const QString& spec) {
  // The key is company 001, the package number and 0001. The link to the specification is the 14
  // characters from 425: six for the number and eight for the date. The 01 at 439 comes directly
  // after it, so a release that blanks too much is caught there.
  return RecordText(kPackageRecordLength, {{1, "001" + number + "0001"},
                                           {156, Fit("000101", 15)},
                                           {383, " 2.500"},
                                           {425, spec},
                                           {431, "20221001"},
                                           {439, "01"}});
}
// For record kinds where the key is all that matters to the deletion.
QString Keyed(int length, const QString& key) { return RecordText(length, {{1, key}}); }

class DeletionTest : public vek::test::SpecTest {
 protected:
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Customer specification 000040 with three packages, one in each store, and every record
  // kind that hangs on it; specification 000050 beside it keeps its records.
  void CustomerSpecification() {
    // The store letter decides where a package is found: M in WUT-PSML, F in WUT-PSFL, H in
    // WUT-PSHL. Letter and file must agree, or the deletion would look for the package in the
    // wrong store.
    moreRecords["QEM-LSPD.BTR"] = {Position("000040", "01", "M", "100001"), Position("000040", "02", "F", "100002"),
                                   Position("000040", "03", "H", "100003"), Position("000050", "01", "M", "100009")};
    moreRecords["WUT-PSML.BTR"] = {Package("100001", "000040"), Package("100009", "000050")};
    moreRecords["WUT-PSFL.BTR"] = {Package("100002", "000040")};
    moreRecords["WUT-PSHL.BTR"] = {Package("100003", "000040")};
    moreRecords["QEM-LSPI.BTR"] = {Keyed(kSpecIndexRecordLength, "001S000040A"),
                                   Keyed(kSpecIndexRecordLength, "001S000040B"),
                                   Keyed(kSpecIndexRecordLength, "001S000050A")};
    moreRecords["QEM-LSSP.BTR"] = {Keyed(kSpecSumRecordLength, "001S000040X"),
                                   Keyed(kSpecSumRecordLength, "001S000050X")};
    moreRecords["QEM-LSKA.BTR"] = {Keyed(kSpecContractLinkLength, "001S      000040"),
                                   Keyed(kSpecContractLinkLength, "001S      000050")};
    moreRecords["QEM-LSKI.BTR"] = {Keyed(kSpecCustomerIndexLength, "001     000101         S000040"),
                                   Keyed(kSpecCustomerIndexLength, "001     000101         S000050")};
    // Specification 000040 gets two note heads, so removing just the first would show up. The
    // extra records are put in moreRecords before BuildData, as in the other tests.
    BuildData({{"000040", "      ", "   ", "20221001", "T"}, {"000050", "      ", "   ", "20221001", "T"}},
              {NoteText("000040", "01"), NoteText("000040", "02"), NoteText("000050", "01")});
  }
  // Typing the six digits opens the specification without Enter. WriteType() is then 2 for an
  // existing one, and 0 once the form is back in the number entry.
  MASTER& Open(bool contract, const QString& number) {
    MASTER& m = Start(contract);
    QTest::keyClicks(m.TxtNmmr, number);
    return m;
  }
  // Cuts each stored record to its leading key. The callers use 10 for company, type and number,
  // 16 where six characters of contract stand between type and number, and 30 where the number
  // comes after the customer field.
  static QStringList Keys(const char* tail, int keyLength) {
    QStringList keys;
    for (const QString& r : StoredRecords(Path(tail))) keys << r.left(keyLength);
    return keys;
  }
};

TEST_F(DeletionTest, CustomerSpecificationGoesWithEverythingAndItsPackagesGoBack) {
  CustomerSpecification();
  // Taken before the form opens, so the comparison below covers what opening and deleting do to
  // the record together.
  const QString packagesBefore = StoredRecords(Path("\\WUT\\WUT-PSFL.BTR")).first();
  MASTER& m = Open(false, "000040");
  ASSERT_EQ(m.WriteType(), 2);
  ASSERT_EQ(BackColor(m.CmdBort), kSalmon);
  m.CmdBort->setFocus();
  EXPECT_EQ(StatusText(), U("Tryck [TABORT] för BORTTAG aktuell SPECIFIKATIONS-post!"));
  dialogs::Clear();
  // Answers the question about deleting; the answer must be queued before the click, since the
  // dialogs run inside it.
  dialogs::PushAnswer(dialogs::kYes);
  Click(m.CmdBort);

  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[0].text, U("Skall DATA-posten '000040' tas BORT från SPECIFIKATIONS-registret?"));
  EXPECT_EQ(Shown()[1].text, U("Angivet SPECIFIKATIONS-nummer '000040' är BORTTAGET med ALLA positioner!\r\n\r\n"
                               "Alla PAKET som KOPPLATS till SPECIFIKATIONEN är ÅTER-förda!"));
  EXPECT_EQ(Shown()[1].level, 1);
  // In each file the record of 000050 must be what remains, so both a forgotten record and one
  // deleted too many fail here.
  EXPECT_EQ(Keys("\\QEM\\QEM-LSHD.BTR", 10), QStringList{"001S000050"});
  EXPECT_EQ(Keys("\\QEM\\QEM-LSPD.BTR", 10), QStringList{"001S000050"});
  EXPECT_EQ(Keys("\\QEM\\QEM-FSHD.BTR", 10), QStringList{"001S000050"});
  EXPECT_EQ(Keys("\\QEM\\QEM-LSPI.BTR", 10), QStringList{"001S000050"});
  EXPECT_EQ(Keys("\\QEM\\QEM-LSSP.BTR", 10), QStringList{"001S000050"});
  EXPECT_EQ(Keys("\\QEM\\QEM-LSKA.BTR", 16), QStringList{"001S      000050"});
  EXPECT_EQ(Keys("\\QEM\\QEM-LSKI.BTR", 30), QStringList{"001     000101         S000050"});
  for (const char* store : {"\\WUT\\WUT-PSML.BTR", "\\WUT\\WUT-PSFL.BTR", "\\WUT\\WUT-PSHL.BTR"}) {
    // The first record in each store is the package that belonged to 000040.
    const QString released = StoredRecords(Path(store)).first();
    EXPECT_EQ(Cut(released, 425, 14), QString(14, ' ')) << store;
    EXPECT_EQ(Cut(released, 439, 2), "01") << store;  // the rest of the package stays
    EXPECT_EQ(Cut(released, 156, 15), Fit("000101", 15)) << store;
  }
  // Comparing the whole record catches a change in places the field checks above do not look at:
  // the old text with 14 blanks from 425 must equal the new one exactly.
  QString expected = packagesBefore;
  Put(expected, 425, 14, QString(14, ' '));
  EXPECT_EQ(StoredRecords(Path("\\WUT\\WUT-PSFL.BTR")).first(), expected);
  // Package 100009 shares the store with a released package and must still be linked to 000050.
  EXPECT_EQ(Cut(StoredRecords(Path("\\WUT\\WUT-PSML.BTR")).last(), 425, 6), "000050");
  // Back in the number entry.
  EXPECT_EQ(m.WriteType(), 0);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  EXPECT_EQ(BackColor(m.TxtNmmr), 0x0000FFu);
}

TEST_F(DeletionTest, ContractSpecificationTakesItsPackagesOffThePositions) {
  // Both packages were delivered on the same contract position and the same call-off position, so
  // the two subtractions meet in one record on each side.
  moreRecords["QEM-LSPD.BTR"] = {Position("000041", "01", "M", "100001", "004500", "001"),
                                 Position("000041", "02", "M", "100002", "004500", "001")};
  moreRecords["WUT-PSML.BTR"] = {Package("100001", "000041"), Package("100002", "000041")};
  // The contract position holds quantity 5.000 at 395, package count 2 at 473 and flag J at 350.
  // The call-off position holds the same three at 401, 480 and 479. The figures fit the packages,
  // which carry 2.500 each.
  moreRecords["QEM-KTPD.BTR"] = {
      RecordText(kContractPositionRecordLength, {{1, "001K004500001"}, {350, "J"}, {395, "    5.000"}, {473, "    2"}})};
  moreRecords["QEM-ARPD.BTR"] = {RecordText(kCallOffPositionRecordLength,
                                            {{1, "001A004500001001001"}, {401, "    5.000"}, {479, "J"}, {480, "  2"}})};
  // The two literals join into one key: the call-off position, then specification 000041 and note
  // 01.
  moreRecords["QEM-LSLF.BTR"] = {Keyed(kSpecLengthRecordLength, "001S004500001001001" "00004101")};
  BuildData({{"000041", "004500", "001", "20221001", "KT"}}, {NoteText("000041", "01")});
  MASTER& m = Open(true, "000041");
  ASSERT_EQ(m.WriteType(), 2);
  dialogs::Clear();
  dialogs::PushAnswer(dialogs::kYes);
  Click(m.CmdBort);
  ASSERT_EQ(Shown().size(), 2) << Shown().last().text.toStdString();
  EXPECT_TRUE(StoredRecords(Path("\\QEM\\QEM-LSPD.BTR")).isEmpty());
  EXPECT_TRUE(StoredRecords(Path("\\QEM\\QEM-LSHD.BTR")).isEmpty());
  EXPECT_TRUE(StoredRecords(Path("\\QEM\\QEM-LSLF.BTR")).isEmpty());
  const QString contract = StoredRecords(Path("\\QEM\\QEM-KTPD.BTR")).first();
  // Two packages of 2.500 taken from 5.000 leave 0.000, and the count goes from 2 to none. A zero
  // quantity is written out with decimals, a zero count is left blank, and the flag turns from J
  // to N.
  EXPECT_EQ(Cut(contract, 395, 9) + "|" + Cut(contract, 473, 5) + "|" + Cut(contract, 350, 1), "    0.000|     |N");
  const QString callOff = StoredRecords(Path("\\QEM\\QEM-ARPD.BTR")).first();
  EXPECT_EQ(Cut(callOff, 401, 9) + "|" + Cut(callOff, 480, 3) + "|" + Cut(callOff, 479, 1), "    0.000|   |N");
  for (const QString& p : StoredRecords(Path("\\WUT\\WUT-PSML.BTR"))) EXPECT_EQ(Cut(p, 425, 6), "      ");
  // The contract side lists what is left.
  EXPECT_EQ(m.CboNmmr->count(), 0);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
}

TEST_F(DeletionTest, MissingContractPositionIsReportedPerPackageAndThePackagesStillGoBack) {
  moreRecords["QEM-LSPD.BTR"] = {Position("000041", "01", "M", "100001", "004500", "001"),
                                 Position("000041", "02", "M", "100002", "004500", "001")};
  moreRecords["WUT-PSML.BTR"] = {Package("100001", "000041"), Package("100002", "000041")};
  // No contract position is stored here, although both positions refer to 004500, position 001.
  BuildData({{"000041", "004500", "001", "20221001", "KT"}});
  MASTER& m = Open(true, "000041");
  dialogs::Clear();
  dialogs::PushAnswer(dialogs::kYes);
  Click(m.CmdBort);
  QStringList missing;
  // Other dialogs appear in between, the question and the closing message among them, so the
  // reports are picked out by their opening words. Two are expected, one for each package.
  for (const ShownDialog& d : Shown())
    if (d.text.startsWith(U("Avsedd KONTRAKT-position '001' finns EJ"))) missing << d.text;
  EXPECT_EQ(missing.size(), 2);
  // The missing contract position does not stop the deletion: it still ends with the success
  // message.
  EXPECT_TRUE(Shown().last().text.contains("BORTTAGET"));
  for (const QString& p : StoredRecords(Path("\\WUT\\WUT-PSML.BTR"))) EXPECT_EQ(Cut(p, 425, 6), "      ");
}

TEST_F(DeletionTest, NoChangesNothingAndOffersTheButtonsAgain) {
  CustomerSpecification();
  // The positions are compared in full, the heads by key.
  const QStringList before = StoredRecords(Path("\\QEM\\QEM-LSPD.BTR"));
  MASTER& m = Open(false, "000040");
  dialogs::PushAnswer(dialogs::kNo);
  Click(m.CmdBort);
  EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-LSPD.BTR")), before);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Keys("\\QEM\\QEM-LSHD.BTR", 10), (QStringList{"001S000040", "001S000050"}));
  EXPECT_EQ(BackColor(m.CmdBort), kSalmon);
  EXPECT_EQ(BackColor(m.CmdBryt), kLightRed);
  EXPECT_EQ(BackColor(m.CmdKlar), kLightGreen);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  // The specification is still open, so the user can go on or press the delete button again.
  EXPECT_EQ(m.WriteType(), 2);
}

TEST_F(DeletionTest, StoppedDeletionsReportNoSuccessAndKeepWhatIsLeft) {
  // A head that cannot be deleted keeps its link and index; a position or note head that cannot
  // be deleted ends the deletion at once; an [AvBryt] in a lock wait likewise.
  enum class Stop { HeadDelete, PositionDelete, NoteDelete, LockAbort };
  for (Stop stop : {Stop::HeadDelete, Stop::PositionDelete, Stop::NoteDelete, Stop::LockAbort}) {
    SCOPED_TRACE(int(stop));
    // Fixture set-up otherwise runs once for the whole test; calling it by hand gives each way of
    // stopping its own data.
    TearDown();
    SetUp();
    ended = 0;
    // The engine's function reads this flag by reference, so deletes work while the data is built
    // and the form opened, and fail from the moment it is set.
    bool failDeletes = false;
    // Status 2 is returned for Delete while the flag is on, and 0 in all other cases.
    FaultyEngine engine([&](const std::string& call) -> short { return failDeletes && call == "Delete" ? 2 : 0; });
    if (stop != Stop::HeadDelete && stop != Stop::NoteDelete) {
      // Letter M leads to package 100001 in WUT-PSML, where the lock waits. X is none of the three
      // store letters, so in that round the failing position is tested without a package to
      // release.
      moreRecords["QEM-LSPD.BTR"] = {Position("000040", "01", stop == Stop::LockAbort ? "M" : "X", "100001")};
      moreRecords["WUT-PSML.BTR"] = {Package("100001", "000040")};
    } else {
      // The map belongs to the fixture object, which lives through all rounds. With no position
      // stored, the first delete to fail is the head's, or the note head's when there is one.
      moreRecords.remove("QEM-LSPD.BTR");
      moreRecords.remove("WUT-PSML.BTR");
    }
    moreRecords["QEM-LSKA.BTR"] = {Keyed(kSpecContractLinkLength, "001S      000040")};
    moreRecords["QEM-LSKI.BTR"] = {Keyed(kSpecCustomerIndexLength, "001     000101         S000040")};
    QStringList notes;
    if (stop == Stop::NoteDelete) notes << NoteText("000040", "01");
    BuildData({{"000040", "      ", "   ", "20221001", "T"}}, notes);
    MASTER& m = Open(false, "000040");
    ASSERT_EQ(m.WriteType(), 2);
    std::unique_ptr<LockPeer> peer;
    // The key is company 001, package 100001 and 0001. The peer takes the record after the form
    // has opened, so the deletion is what runs into the lock. It goes out of scope with the round.
    if (stop == Stop::LockAbort) peer = std::make_unique<LockPeer>(Path("\\WUT\\WUT-PSML.BTR"), "0011000010001");
    failDeletes = stop != Stop::LockAbort;
    dialogs::Clear();
    dialogs::PushAnswer(dialogs::kYes);
    // Queued in the order the dialogs come: Yes to the question, then Abort in the lock wait.
    if (stop == Stop::LockAbort) dialogs::PushAnswer(dialogs::kAbort);
    Click(m.CmdBort);
    failDeletes = false;
    for (const ShownDialog& d : Shown()) EXPECT_FALSE(d.text.contains("BORTTAGET")) << d.text.toStdString();
    // Head, contract link and customer index must survive in all four rounds, whichever step
    // failed.
    EXPECT_EQ(Keys("\\QEM\\QEM-LSHD.BTR", 10), QStringList{"001S000040"});
    EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-LSKA.BTR")).size(), 1);
    EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-LSKI.BTR")).size(), 1);
    if (stop == Stop::PositionDelete || stop == Stop::LockAbort) {
      EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-LSPD.BTR")).size(), 1);
    }
    if (stop == Stop::NoteDelete) {
      EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-FSHD.BTR")).size(), 1);
    }
    if (stop == Stop::LockAbort) {
      // The package was locked when the user gave up, so it must still point to 000040.
      EXPECT_EQ(Cut(StoredRecords(Path("\\WUT\\WUT-PSML.BTR")).first(), 425, 6), "000040");
    }
    // A stopped deletion leaves the form as a No does: specification open and focus on CmdKlar.
    EXPECT_EQ(m.focusWidget(), m.CmdKlar);
    EXPECT_EQ(m.WriteType(), 2);
  }
}

}  // namespace
