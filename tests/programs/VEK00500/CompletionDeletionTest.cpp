// [TaBort] of the completion program: a truck-loaded customer specification goes with its
// positions (each taking its own index record), notes and sums, its packages handed back; a
// contract specification is sent to the contract program; a head that changed since it was shown
// is not deleted.
#include <QTest>
#include <utility>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/BTRCALL.h"
#include "platform/recordmanager/RecordManager.h"
#include <cstring>
#include "tests/programs/VEK00103/SpecFixture.h"
#include "tests/records/RecordText.h"

using namespace vek;
using vek::VEK00103::MASTER;
using vek::test::NoteText;
using vek::test::RecordText;
using vek::test::SpecHead;
using vek::test::StoredRecords;

namespace {

// The expected Swedish texts stand as UTF-8 in the source; decoding them makes Å, Ä and Ö single
// characters, as in the form's own strings.
QString U(const char* text) { return QString::fromUtf8(text); }

// Back colour of [TaBort] while a shown specification can be chosen for deletion. The contract
// side gets it too, since that refusal comes only at the click.
constexpr quint32 kSalmon = 0x8080FF;

QString Path(const char* tail) { return vek::test::DataFile(tail); }

// Offsets count from 1. The key is company and type "001S", specification, note "01", position,
// store letter, package and "0001": for 000040, 01, M, 100001 it reads
// "001S0000400101M1000010001". The fields from 43 on carry the values that IndexKey repeats, so a
// change here must be made there too, or the deletion no longer finds the index records.
QString Position(const QString& spec, const QString& pos, const QString& store, const QString& package) {
  return RecordText(kSpecPositionRecordLength, {{1, "001S" + spec + "01" + pos + store + package + "0001"},
                                                {43, "A01"},
                                                {46, "00022"},
                                                {51, "00100"},
                                                {66, "HYVLA"},
                                                {71, "18"},
                                                {82, "M3"},
                                                {86, "001"}});
}
// The index key holds the position's values in another order: the A of "A01" comes before 00022
// and 00100, its 01 after them, then HYVLA, 18, store and package. The position number is not part
// of it. The records must match this to the character to be taken with their position.
QString IndexKey(const QString& spec, const QString& store, const QString& package) {
  return "001S" + spec + "01A0002200100" "01HYVLA18" + store + package + "0001";
}
// A package tied to a specification has the number at 425-430 and the date at 431-438, which are
// the 14 characters the tests expect blank after a hand-back. The "01" at 439 lies just past them
// and must survive.
QString Package(const QString& number, const QString& spec) {
  return RecordText(kPackageRecordLength,
                    {{1, "001" + number + "0001"}, {383, " 2.500"}, {425, spec}, {431, "20221001"}, {439, "01"}});
}
// Enough for files where the tests only ask which keys are left.
QString Keyed(int length, const QString& key) { return RecordText(length, {{1, key}}); }

// Another workstation marks the head invoiced through its own open of the file.
void OtherWorkstationInvoices(const QString& headKey) {
  using namespace vek::rm;
  // The block holds the position of this open alone, so the form's own open of the same file keeps
  // its place.
  char block[128] = {};
  char data[1024] = {};
  short length = 0;
  QByteArray path = ToCp1252(vek::test::DataFile("\\QEM\\QEM-LSHD.BTR"));
  // Filled with zeros to a fixed length, so that the 255 passed as key length stays inside the
  // buffer.
  path.resize(256, '\0');
  ASSERT_EQ(BTRCALL(kOpen, block, data, length, path.data(), 255, -32), 0);
  QByteArray key = headKey.toLatin1();
  // The length goes in as the buffer size and may come back changed, so it is set again before
  // each call that uses the data.
  length = kDeliverySpecHeadLength;
  // The read with lock also makes the head the current record, which is what the update below
  // rewrites.
  ASSERT_EQ(BTRCALL(kGetEqual + kLockBias, block, data, length, key.data(), key.size(), 0), 0);
  // Offset 444 from zero is position 445 in the 1-based counting of the record texts.
  data[444] = 'J';
  length = kDeliverySpecHeadLength;
  EXPECT_EQ(BTRCALL(kUpdate, block, data, length, key.data(), key.size(), 0), 0);
  length = 0;
  BTRCALL(kClose, block, data, length, key.data(), 0, 0);
}

// Runs the VEK00103 form in its VEK00500 role against real data files, then compares what is
// stored with what was there before. Each test fills moreRecords, calls BuildData, and only then
// starts the form.
class CompletionDeletionTest : public vek::test::SpecTest {
 protected:
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // The program name, globals and hand-over are in place before the form is made, and
  // Frame().master points to it before Form_Load runs. Loading can end the program, so the window
  // is activated only while ended is 0; without an active window the hasFocus checks would fail.
  MASTER& StartCompletion() {
    AUTOLOAD_SetProgramName("VEK00500");
    AUTOLOAD_InitGlobals();
    WriteHandOver(false, QString());
    form_ = std::make_unique<MASTER>(VEK00103::SideOf("VEK00500"));
    Frame().master = form_.get();
    form_->Form_Load();
    if (ended == 0 && !form_->isActiveWindow()) {
      form_->activateWindow();
      (void)QTest::qWaitForWindowActive(form_.get(), 2000);
    }
    return *form_;
  }
  // Cuts each stored record to its leading characters, one entry per record with duplicates kept.
  // Ten characters are "001S" and the specification number, twelve add the note, so three
  // positions of 000040 would give the same ten-character key three times.
  static QStringList Keys(const char* tail, int keyLength) {
    QStringList keys;
    for (const QString& r : StoredRecords(Path(tail))) keys << r.left(keyLength);
    return keys;
  }
  // Customer specification 000040 (three packages, M, F, H) and contract specification 000041,
  // each with a note, sums, a link and a customer index; 000050 beside them keeps everything.
  void Data(const QString& flags40 = "TC") {
    // Three specifications share the files so that a deletion reaching too far shows up: 000041
    // follows 000040 directly in key order, and 000050 has the same kinds of records under its own
    // number.
    moreRecords["QEM-LSPD.BTR"] = {Position("000040", "01", "M", "100001"), Position("000040", "02", "F", "100002"),
                                   Position("000040", "03", "H", "100003"), Position("000041", "01", "M", "100004"),
                                   Position("000050", "01", "M", "100009")};
    moreRecords["WUT-PSML.BTR"] = {Package("100001", "000040"), Package("100004", "000041"),
                                   Package("100009", "000050")};
    moreRecords["WUT-PSFL.BTR"] = {Package("100002", "000040")};
    moreRecords["WUT-PSHL.BTR"] = {Package("100003", "000040")};
    // Three records belong to the positions of 000040. The ZZ record shares their prefix but
    // matches no position, which tells deletion by exact key from deletion by prefix.
    moreRecords["QEM-LSPI.BTR"] = {Keyed(kSpecIndexRecordLength, IndexKey("000040", "M", "100001")),
                                   Keyed(kSpecIndexRecordLength, IndexKey("000040", "F", "100002")),
                                   Keyed(kSpecIndexRecordLength, IndexKey("000040", "H", "100003")),
                                   Keyed(kSpecIndexRecordLength, "001S000040ZZ"),  // no position of its own
                                   Keyed(kSpecIndexRecordLength, IndexKey("000050", "M", "100009"))};
    moreRecords["QEM-LSSP.BTR"] = {Keyed(kSpecSumRecordLength, "001S000040X"),
                                   Keyed(kSpecSumRecordLength, "001S000050X")};
    moreRecords["QEM-LSKA.BTR"] = {Keyed(kSpecContractLinkLength, "001S      000040")};
    moreRecords["QEM-LSKI.BTR"] = {Keyed(kSpecCustomerIndexLength, "001     000101         S000040")};
    BuildData({{"000040", "      ", "   ", "20221001", flags40},
               {"000041", "004500", "001", "20221001", "TK"},
               {"000050", "      ", "   ", "20221001", "TC"}},
              {NoteText("000040", "01"), NoteText("000040", "02"), NoteText("000041", "01"),
               NoteText("000050", "01")});
  }
};

TEST_F(CompletionDeletionTest, CustomerSpecificationGoesAndItsPackagesGoBack) {
  Data();
  MASTER& m = StartCompletion();
  // The sixth digit completes the number, so no Return is needed before the specification is
  // shown.
  QTest::keyClicks(m.TxtNmmr, "000040");
  ASSERT_EQ(BackColor(m.CmdBort), kSalmon);
  m.CmdBort->setFocus();
  EXPECT_EQ(StatusText(), U("Tryck [TABORT] för BORTTAG aktuell SPECIFIKATIONS-post!"));
  dialogs::Clear();
  // The answer is queued before the click, because the question is asked and answered inside it.
  dialogs::PushAnswer(dialogs::kYes);
  Click(m.CmdBort);
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[0].text, U("Skall DATA-posten '000040' tas BORT från SPECIFIKATIONS-registret?"));
  EXPECT_EQ(Shown()[1].text, U("Angivet SPECIFIKATIONS-nummer '000040' är BORTTAGET med ALLA positioner!\r\n\r\n"
                               "Alla PAKET som KOPPLATS till SPECIFIKATIONEN är ÅTER-förda!"));
  // Heads, positions, notes and sums are each checked for both sides of the rule: nothing of
  // 000040 is left, and what the other specifications had there is still stored.
  EXPECT_EQ(Keys("\\QEM\\QEM-LSHD.BTR", 10), (QStringList{"001S000041", "001S000050"}));
  EXPECT_EQ(Keys("\\QEM\\QEM-LSPD.BTR", 10), (QStringList{"001S000041", "001S000050"}));
  EXPECT_EQ(Keys("\\QEM\\QEM-FSHD.BTR", 10), (QStringList{"001S000041", "001S000050"}));
  EXPECT_EQ(Keys("\\QEM\\QEM-LSSP.BTR", 10), QStringList{"001S000050"});
  // One index record per position; the link and customer index are not this program's.
  EXPECT_EQ(Keys("\\QEM\\QEM-LSPI.BTR", 12), (QStringList{"001S000040ZZ", "001S00005001"}));
  EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-LSKA.BTR")).size(), 1);
  EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-LSKI.BTR")).size(), 1);
  for (const char* store : {"\\WUT\\WUT-PSFL.BTR", "\\WUT\\WUT-PSHL.BTR"})
    EXPECT_EQ(Cut(StoredRecords(Path(store)).first(), 425, 14), QString(14, ' ')) << store;
  // The M file holds packages of all three specifications: 100001 comes first and is freed, while
  // 100004 after it must still name 000041.
  const QStringList m3 = StoredRecords(Path("\\WUT\\WUT-PSML.BTR"));
  EXPECT_EQ(Cut(m3[0], 425, 14), QString(14, ' '));
  EXPECT_EQ(Cut(m3[0], 439, 2), "01");
  EXPECT_EQ(Cut(m3[1], 425, 6), "000041");
  // Back in the number entry; the list keeps the number until the next start.
  EXPECT_TRUE(m.TxtNmmr->hasFocus());
  EXPECT_EQ(m.CboNmmr->count(), 3);
  dialogs::Clear();
  QTest::keyClicks(m.TxtNmmr, "000040");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.contains("SAKNAS"));
}

// A customer-bound package (463 "K" or "R") handed back loses its registration to the customer
// (QEM-KIPR) as the linking's removal takes it; every other registration stays.
TEST_F(CompletionDeletionTest, CustomerBoundPackagesHandedBackLeaveTheirCustomer) {
  // Takes the package by value, since Put writes into the string it is given.
  const auto bound = [](QString package, const char* code) {
    Put(package, 463, 1, code);
    return package;
  };
  // 3 + 20 + 3 + 1 + 6 + 4 = 37 characters, the length by which the keys are compared at the end.
  const auto registration = [](const QString& store, const QString& number) {
    return "001" + QString(20, ' ') + "001" + store + number + "0001";
  };
  moreRecords["QEM-LSPD.BTR"] = {Position("000040", "01", "M", "100001"), Position("000040", "02", "F", "100002"),
                                 Position("000040", "03", "H", "100003"), Position("000050", "01", "M", "100009")};
  moreRecords["WUT-PSML.BTR"] = {bound(Package("100001", "000040"), "K"), bound(Package("100009", "000050"), "K")};
  // Registered below like the others but without a code at 463, so its registration must stay: the
  // package's own code decides, not the mere presence of a registration.
  moreRecords["WUT-PSFL.BTR"] = {Package("100002", "000040")};
  moreRecords["WUT-PSHL.BTR"] = {bound(Package("100003", "000040"), "R")};
  using Registered = std::pair<const char*, const char*>;
  // Naming the type on the first pair lets the element type of the list be deduced; the bare
  // braces after it could not give it.
  for (const Registered& r : {Registered{"F", "100002"}, {"H", "100003"}, {"M", "100001"}, {"M", "100009"}})
    moreRecords["QEM-KIPR.BTR"] << Keyed(kCustomerBoundRecordLength, registration(r.first, r.second));
  BuildData({{"000040", "      ", "   ", "20221001", "TC"}, {"000050", "      ", "   ", "20221001", "TC"}},
            {NoteText("000040", "01"), NoteText("000050", "01")});
  MASTER& m = StartCompletion();
  QTest::keyClicks(m.TxtNmmr, "000040");
  dialogs::Clear();
  dialogs::PushAnswer(dialogs::kYes);
  Click(m.CmdBort);
  ASSERT_EQ(Shown().size(), 2) << Shown().last().text.toStdString();
  EXPECT_TRUE(Shown()[1].text.contains("BORTTAGET")) << Shown()[1].text.toStdString();
  // Of four registrations two go: H 100003 with code R and M 100001 with code K. F 100002 has no
  // code, and M 100009 is bound but belongs to 000050.
  EXPECT_EQ(Keys("\\QEM\\QEM-KIPR.BTR", 37), (QStringList{registration("F", "100002"), registration("M", "100009")}));
  EXPECT_EQ(Cut(StoredRecords(Path("\\WUT\\WUT-PSHL.BTR")).first(), 425, 6), "      ");
  EXPECT_EQ(Cut(StoredRecords(Path("\\WUT\\WUT-PSHL.BTR")).first(), 463, 1), "R");  // still its kind
}

// The contract side is refused before any question, so no answer is queued and a single message is
// expected. The button stays enabled and the specification stays shown.
TEST_F(CompletionDeletionTest, ContractSpecificationIsSentToTheContractProgram) {
  Data();
  // Whole records are kept, not just keys, so a changed field would be noticed as well as a
  // missing position.
  const QStringList positions = StoredRecords(Path("\\QEM\\QEM-LSPD.BTR"));
  MASTER& m = StartCompletion();
  QTest::keyClicks(m.TxtNmmr, "000041");
  ASSERT_EQ(BackColor(m.CmdBort), kSalmon);
  dialogs::Clear();
  Click(m.CmdBort);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Angivet SPECIFIKATIONS-nummer '000041' tillhör KUND-kontrakt!\r\n\r\n"
                               "Skall TAS BORT via VEK-00201 programmet!"));
  EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-LSPD.BTR")), positions);
  EXPECT_EQ(Keys("\\QEM\\QEM-LSHD.BTR", 10).size(), 3);
  EXPECT_TRUE(m.CmdKlar->hasFocus());
  EXPECT_TRUE(m.CmdBort->isEnabled());
}

// Two ways to leave the data alone in one run: the answer No, which ends after the question, and a
// head that changed after it was shown, where the refusal comes only after Yes.
TEST_F(CompletionDeletionTest, NoAndAHeadInvoicedSinceItWasShownChangeNothing) {
  Data();
  const QStringList positions = StoredRecords(Path("\\QEM\\QEM-LSPD.BTR"));
  MASTER& m = StartCompletion();
  QTest::keyClicks(m.TxtNmmr, "000040");
  dialogs::Clear();
  dialogs::PushAnswer(dialogs::kNo);
  Click(m.CmdBort);
  EXPECT_EQ(Shown().size(), 1);
  EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-LSPD.BTR")), positions);
  EXPECT_TRUE(m.CmdKlar->hasFocus());
  EXPECT_EQ(BackColor(m.CmdBort), kSalmon);

  // Invoiced by another workstation meanwhile: read again under its lock and left alone.
  OtherWorkstationInvoices("001S000040");
  dialogs::Clear();
  dialogs::PushAnswer(dialogs::kYes);
  Click(m.CmdBort);
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[1].text, U("Angivet SPECIFIKATIONS-nummer '000040' tillhör FAKTURA redan!"));
  EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-LSPD.BTR")), positions);
  EXPECT_EQ(Keys("\\QEM\\QEM-LSHD.BTR", 10).size(), 3);
  EXPECT_TRUE(m.CmdKlar->hasFocus());
}

}  // namespace
