// The invoice selection driven headless through its named controls, on both sides (VEK00600
// customer sales, its second build VEK00700 contract deliveries): the list, the invoice link
// check while it is built, the number entry, the checks and refusals, the hand-overs and the
// idle return to the menu.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "programs/VEK00600/MASTER.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/programs/VEK00600/MenuHandOver.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using vek::VEK00600::MASTER;
using vek::VEK00600::SideOf;
using vek::test::FaultyEngine;
using vek::test::FrameTest;
using vek::test::Workstation;
using vek::test::WaitFor;

namespace {

// Runs the selection form inside the test process against data files made for each test, with
// small scripts standing in for the programs it starts. Files() writes the records, Start() writes
// the menu's hand-over and loads the form, and Type(), Enter() and mouse clicks then act as the
// user. Results are read from the controls, the recorded dialogs, the hand-over file and the
// stored records. Form_Load builds the whole list, so files, dialog handlers and engine faults
// must be in place before Start().
const QString kLinkArea = "C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT";
const QString kCompanyFile = Workstation::DataPath("\\SYS\\SYS-FRTG.BTR");
const QString kSpecFile = Workstation::DataPath("\\QEM\\QEM-LSHD.BTR");
const QString kNoteFile = Workstation::DataPath("\\QEM\\QEM-FSHD.BTR");
const QString kInvoiceFile = Workstation::DataPath("\\QEM\\QEM-FTHD.BTR");
// Ends with a backslash because program names are appended to it directly.
const QString kProgramFolder = "C:\\VEKPROG\\VEK\\";

QString U(const char* text) { return QString::fromUtf8(text); }

// Position 371 decides whether the company may invoice at all; with "N" the form goes back to the
// menu while it loads.
QString Company(const QString& invoicing = "J") {
  QString r(kCompanyRecordLength, QChar(' '));
  Put(r, 1, 3, "001");
  Put(r, 4, 25, U("Norrsågen AB"));
  Put(r, 370, 1, "J");
  Put(r, 371, 1, invoicing);
  Put(r, 472, 1, "J");
  return r;
}

// A specification head open for invoicing on the given side, dated so.
struct Spec {
  // The defaults let a test name only what matters: {"000100", kToday} is an open customer sale,
  // and a trailing true makes it a contract delivery.
  Spec(const QString& n, const QString& d, bool c = false, const QMap<int, QString>& f = {})
      : number(n), date(d), contract(c), fields(f) {}
  QString number;
  QString date;
  bool contract;
  QMap<int, QString> fields;  // position -> value, over the defaults
};

// Builds a head that passes the list's tests for its side, so a test spoils just the field it is
// about. Positions count from 1: the key takes 1-10 as company, kind and number, for example
// 001S000131.
QString SpecRecord(const Spec& s) {
  QString r(kDeliverySpecHeadLength, QChar(' '));
  Put(r, 1, 4, "001S");
  Put(r, 5, 6, s.number);
  // A customer sale leaves these two fields blank, which the form shows as SAKNAS and NEJ.
  if (s.contract) {
    Put(r, 11, 6, "004400");
    Put(r, 17, 3, "002");
  }
  Put(r, 20, 2, "SE");
  Put(r, 22, 3, "10 ");
  Put(r, 25, 15, "KUND 7");
  Put(r, 40, 8, s.date);
  Put(r, 58, 1, "J");
  Put(r, 59, 30, U("Träkunden AB ") + s.number);
  Put(r, 427, 1, "J");
  Put(r, 436, 1, "J");
  Put(r, 445, 1, "N");
  Put(r, 446, 1, "J");
  Put(r, 533, 2, "SE");
  Put(r, 687, 1, "N");
  Put(r, 696, 1, "N");
  // 737 and 749 are set opposite to each other, so by default a head belongs to exactly one side.
  Put(r, 737, 1, s.contract ? "J" : "N");
  Put(r, 738, 1, "N");
  Put(r, 746, 2, " 1");
  Put(r, 749, 1, s.contract ? "N" : "J");
  Put(r, 750, 1, "F");
  // Overrides come last so that they win over the defaults. Each covers as many positions as its
  // text is long, so a field is blanked with a full width of spaces.
  for (auto it = s.fields.begin(); it != s.fields.end(); ++it) Put(r, it.key(), it.value().size(), it.value());
  return r;
}

// Position 46 holds the invoice date, which the link check copies into position 453 of the
// specification; 956 and 965 end up in its 687 and 696.
QString InvoiceRecord(const QString& number, const QString& posted = "N", const QString& booked = "N") {
  QString r(kInvoiceHeadRecordLength, QChar(' '));
  Put(r, 1, 10, "001F" + number);
  Put(r, 46, 8, "20221001");
  Put(r, 956, 1, posted);
  Put(r, 965, 1, booked);
  return r;
}

// A delivery note of the specification with its side flags 361 (contract), 362 (production
// order), 369 (customer sale).
QString NoteRecord(const QString& spec, const QString& note, const QString& f361, const QString& f362,
                   const QString& f369) {
  QString r(kDeliveryNoteHeadLength, QChar(' '));
  // The key is the specification's ten characters followed by a two-digit note number, for example
  // 001S01234501.
  Put(r, 1, 12, "001S" + spec + note);
  Put(r, 361, 1, f361);
  Put(r, 362, 1, f362);
  Put(r, 369, 1, f369);
  return r;
}

class SelectionTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    ws->CreateDataFile(kCompanyFile, kCompanyRecordLength, 3, {Company()});
    for (const char* name : {"VEK00601", "VEK00701", "VEK00604", "VEK00704", "VEK00000"}) InstallStandIn(name);
    // The query appends a line each time it starts.
    InstallStandIn("VEK000PP", "echo ran >> \"$0.log\"");
  }
  void TearDown() override {
    // The frame lets go of the form before the form is destroyed. A test that starts the form more
    // than once repeats these two steps itself.
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }

  // In the script $0 is its own path, so the default body leaves a marker such as VEK00601.EXE.ran
  // beside the program.
  void InstallStandIn(const QString& name, const QByteArray& body = "touch \"$0.ran\"") const {
    ws->InstallStandIn(kProgramFolder + name + ".EXE", body);
  }
  bool Ran(const QString& name) const {
    return WaitFor([&] { return QFileInfo::exists(ws->Host(kProgramFolder + name + ".EXE") + ".ran"); });
  }

  // Creates all three files, empty ones too. Tests that call it again first close the open files
  // and remove the old ones.
  void Files(const QList<Spec>& specs, const QStringList& invoices = {}, const QStringList& notes = {}) {
    QStringList records;
    for (const Spec& s : specs) records << SpecRecord(s);
    ws->CreateDataFile(kSpecFile, kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength, records);
    ws->CreateDataFile(kNoteFile, kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength, notes);
    ws->CreateDataFile(kInvoiceFile, kInvoiceHeadRecordLength, kInvoiceHeadKeyLength, invoices);
  }

  // Started from the menu with its hand-over file, on one side.
  MASTER& Start(bool contract = false) {
    // The program name picks the side through SideOf, and the same name goes into the hand-over
    // file.
    const QString name = contract ? "VEK00700" : "VEK00600";
    AUTOLOAD_SetProgramName(name);
    AUTOLOAD_InitGlobals();
    vek::test::HandOverFromMenu(name);
    form_ = std::make_unique<MASTER>(SideOf(name));
    // The form is registered and kept in form_ before it loads, so a dialog handler called while
    // the list is built can already read its controls.
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }

  QStringList ListLines() const {
    QStringList lines;
    for (int i = 0; i < form_->CboNmmr->count(); ++i) lines << form_->CboNmmr->itemText(i);
    return lines;
  }
  // The hand-over file as the started program reads it.
  // The hand-over file as the started program reads it; the program's own record stays.
  LinkAreaRecord HandedOver() const {
    const LinkAreaRecord own = LinkArea();
    // Emptied first, so that a field the file does not fill cannot pass on what the program's own
    // record held.
    LinkArea() = LinkAreaRecord();
    short status = 0;
    LINKAREA_Read(status);
    EXPECT_EQ(status, 0);
    const LinkAreaRecord read = LinkArea();
    // Put back because the form goes on using this record: a later hand-over takes its return-to
    // program from it.
    LinkArea() = own;
    return read;
  }
  // Reads the specification from the file itself, not from the form, to show what was really
  // written. Only the number is compared, so a test must not use it twice under different
  // companies or kinds.
  QString StoredSpec(const QString& number) const {
    QList<QByteArray> bytes;
    QString error;
    EXPECT_TRUE(rm::DumpRecords(ws->Host(kSpecFile), &bytes, &error));
    for (const QByteArray& b : bytes) {
      // Code page 1252 has one byte per character, so after decoding the field positions still
      // fit, even behind a Swedish letter.
      const QString r = FromCp1252(b);
      if (Cut(r, 5, 6) == number) return r;
    }
    return {};
  }
  void Type(const QString& text) { QTest::keyClicks(form_->TxtNmmr, text); }
  void Enter() { QTest::keyClick(form_->TxtNmmr, Qt::Key_Return); }
  // A number counts as accepted when [Klart] is enabled and has the focus. The form's own
  // focusWidget() is asked, which answers even if the window is not the active one.
  bool Accepted() const { return form_->focusWidget() == form_->CmdKlar && form_->CmdKlar->isEnabled(); }

  std::unique_ptr<MASTER> form_;
};

// The test clock stands on 2022-10-19.
const QString kToday = "20221019";

TEST_F(SelectionTest, CompanyWithoutInvoicingGoesBackToTheMenuAtOnce) {
  // SetUp() has already made a company that may invoice, so its file is replaced before the form
  // starts.
  QFile::remove(ws->Host(kCompanyFile));
  ws->CreateDataFile(kCompanyFile, kCompanyRecordLength, 3, {Company("N")});
  Files({{"000100", kToday}});
  MASTER& m = Start();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Shown().isEmpty());
  // 000100 would have been listed on its own merits, so the empty list shows that the company's
  // flag was judged first.
  EXPECT_EQ(m.CboNmmr->count(), 0);
  EXPECT_EQ(HandedOver().returnCode, "U");
  EXPECT_TRUE(Ran("VEK00000"));
}

TEST_F(SelectionTest, ListsOpenCustomerSpecificationsNewestFirstAfterTheLinkCheck) {
  // Carries an invoice number, flag and date, but no invoice head 000090 exists. Answering yes to
  // the question clears all three, which opens the head again and brings it into the list.
  Spec detached{"000118", "20221001", false, {{445, "J"}, {447, "000090"}, {453, "20221002"}}};
  Files(
      {
          {"000131", "20221024"},                                         // five days ahead
          {"000130", "20220721"},                                         // 90 days old
          {"000129", "20220720"},                                         // 91 days old
          {"000128", "        "},                                         // no date
          {"000127", kToday, false, {{446, "N"}}},                        // not truck-loaded
          {"000126", kToday, false, {{427, "N"}}},                        // not printed
          {"000125", kToday, false, {{749, "N"}}},                        // not a customer sale
          {"000124", kToday, false, {{738, "J"}}},                        // production order
          {"000123", kToday, false, {{737, "J"}}},                        // customer contract
          {"000122", kToday, false, {{445, "J"}}},                        // invoiced
          {"000121", kToday, false, {{447, "000081"}, {445, "N"}}},       // its invoice posted
          {"000120", kToday, false, {{447, "000082"}}},                   // its invoice booked
          {"000119", kToday, false, {{447, "000083"}}},                   // invoiced, not posted
          detached,                                                       // its invoice gone
          {"000117", kToday, true},                                       // the contract side's
      },
      {InvoiceRecord("000081", "J", "N"), InvoiceRecord("000082", "N", "J"), InvoiceRecord("000083")});
  dialogs::SetHandler([](const ShownDialog& d) { return d.kind == DialogKind::Question ? dialogs::kYes : -1; });
  MASTER& m = Start();
  EXPECT_EQ(ended, 0);

  // The age limit runs between 000130 at 90 days and 000129 at 91. A blank date does not leave a
  // head out: 000128 stays, with eight spaces where its date would be.
  EXPECT_EQ(ListLines(), (QStringList{"000131 20221024", "000130 20220721", "000128         ", "000118 20221001"}));
  EXPECT_EQ(m.LblIndex->text(), "4");
  EXPECT_EQ(m.ListCount(), 4);
  EXPECT_EQ(m.RichBox->toPlainText().split('\n').value(0),
            "000131 20221024 " + Fit(U("Träkunden AB 000131"), 30) + " SE J 01");
  EXPECT_TRUE(m.RichBox->isEnabled());
  EXPECT_EQ(BackColor(m.RichBox), color::kWhite);

  // The messages come in list order: first the blank date of 000128, then the question about the
  // missing invoice of 000118.
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(Shown()[0].text, U("Modulen DIFFDATE för DIFFERENS får FELAKTIG parameter!\r\n\r\n"
                               "DatumNr1:         \r\n\r\nDatumNr2: 20221019"));
  EXPECT_EQ(Shown()[1].kind, DialogKind::Question);
  EXPECT_TRUE(Shown()[1].text.startsWith(U("Skall FAKTURA-nummer '000090' kopplas BORT")));

  // The link check wrote what it found.
  EXPECT_EQ(Cut(StoredSpec("000121"), 687, 1), "J");
  // The record was stored with "N" here; the link check set the flag because invoice 000081
  // exists.
  EXPECT_EQ(Cut(StoredSpec("000121"), 445, 1), "J");
  EXPECT_EQ(Cut(StoredSpec("000120"), 696, 1), "J");
  // Neither posted nor booked, yet its existing invoice is enough to mark the head as invoiced, so
  // it is left out of the list.
  EXPECT_EQ(Cut(StoredSpec("000119"), 445, 1), "J");
  EXPECT_EQ(Cut(StoredSpec("000119"), 453, 8), "20221001");
  const QString gone = StoredSpec("000118");
  EXPECT_EQ(Cut(gone, 445, 1), "N");
  EXPECT_EQ(Cut(gone, 447, 6), "      ");
  EXPECT_EQ(Cut(gone, 453, 8), "        ");

  // Waiting for a number: the entry yellow with the focus, the list and paging usable.
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  EXPECT_EQ(BackColor(m.TxtNmmr), color::kYellow);
  EXPECT_TRUE(m.CboNmmr->isEnabled());
  EXPECT_TRUE(m.CmdUpp->isEnabled());
  EXPECT_TRUE(m.CmdNmr[5]->isEnabled());
  EXPECT_TRUE(m.CmdDoit->isEnabled());
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_FALSE(m.CmdSpara->isEnabled());
  EXPECT_EQ(StatusText(), U("Tryck [SIFFRA] för TILLDELNING av SPECIFIKATIONS-nummer!"));
}

TEST_F(SelectionTest, ContractSideListsContractDeliveriesOnly) {
  // The contract side wants 737 set and 749 not set: 000201 has both, 000200 has neither and
  // 000202 has only the customer's.
  Files({{"000203", kToday, true},
         {"000202", kToday, false},
         {"000201", kToday, true, {{749, "J"}}},
         {"000200", kToday, true, {{737, "N"}}}});
  MASTER& m = Start(true);
  EXPECT_EQ(ListLines(), QStringList{"000203 20221019"});
  EXPECT_EQ(m.RubText->text(), U(" Registrera KontraktFaktura!"));
  EXPECT_EQ(m.windowTitle().left(8), "VEK00700");
}

// The age of a head is judged only after its flags, and before its noted invoice is checked;
// a date the day difference reads otherwise than plainly keeps its message.
TEST_F(SelectionTest, AgeComesAfterTheFlagsBeforeTheLinkCheckAndOddDatesKeepTheirMessages) {
  // Each head has one reason to stay or go, and the messages tell at which test it was decided.
  // The list runs from the highest number down, so 000146 is judged first.
  Files({
      {"000146", "19950604"},                                     // 9,999 days old: out
      {"000145", "19950603"},                                     // 10,000 days: rounded, out
      {"000144", "20211340"},                                     // no such month: stays in
      {"000143", "2021101A"},                                     // not a date: stays in
      {"000142", "        ", false, {{427, "N"}}},                // not printed, no date: out
      {"000141", "20220720", false, {{447, "000099"}}},           // 91 days, its invoice gone
  });
  dialogs::SetHandler([](const ShownDialog& d) { return d.kind == DialogKind::Question ? dialogs::kYes : -1; });
  Start();
  EXPECT_EQ(ListLines(), (QStringList{"000144 20211340", "000143 2021101A"}));
  QStringList shown;
  for (const ShownDialog& d : Shown()) shown << QString::number(d.level) + " " + d.text.section("\r\n", 0, 0);
  // The first message is from 000145, rounded at 10,000 days, and the other two from 000144 and
  // 000143. 000146 is dropped silently, and 000142 never gets to the day difference because its
  // print flag has already ruled it out.
  EXPECT_EQ(shown, (QStringList{U("3 Utförd DATUM-differens '1995-06-03' och '2022-10-19' avrundas!"),
                                U("3 Modulen DIFFDATE med PARAMETER-kod [D] via DATEDIFF kan EJ utföras!"),
                                U("3 Modulen DIFFDATE med PARAMETER-kod [D] via DATEDIFF kan EJ utföras!")}));
  // The handler says yes to any question, so a link check on this head would have blanked the
  // number. That it remains shows the age test came first.
  EXPECT_EQ(Cut(StoredSpec("000141"), 447, 6), "000099");
}

// A message or question while the list is built shows the overview, the list and the count
// of the heads listed before it.
TEST_F(SelectionTest, AMessageDuringTheListShowsTheOverviewSoFar) {
  Files({
      {"000152", kToday},
      {"000151", "        "},                              // the day difference's message
      {"000150", kToday, false, {{447, "000099"}}},        // the detach question
  });
  QStringList shown;  // overview lines, list lines, count
  // Counts the overview's lines by the customer name that each of them holds once, so the three
  // figures can be compared directly.
  const auto listed = [&] {
    return QString("%1 %2 %3").arg(form_->RichBox->toPlainText().count(U("Träkunden AB"))).arg(form_->CboNmmr->count())
        .arg(form_->LblIndex->text());
  };
  dialogs::SetHandler([&](const ShownDialog& d) {
    shown << listed();
    return d.kind == DialogKind::Question ? dialogs::kYes : -1;
  });
  Start();
  // At the message for 000151 only 000152 is in; at the question for 000150 both earlier heads
  // are. The head being judged is not counted until its dialog has been answered.
  EXPECT_EQ(shown, (QStringList{"1 1 1", "2 2 2"}));
  EXPECT_EQ(listed(), "3 3 3");
}

TEST_F(SelectionTest, NothingToListSaysSoAndLeavesPagingOff) {
  // The only head is invoiced already, which keeps it out of the list but does not stop it from
  // being typed below.
  Files({{"000100", kToday, false, {{445, "J"}}}});
  MASTER& m = Start();
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, U("För SELEKTERING av SPECIFIKATION finns INGA registrerade!\r\n\r\n"
                               "Skall REGISTRERAS via VEK-001/002 programmen!"));
  EXPECT_EQ(m.ListCount(), 0);
  EXPECT_FALSE(m.CboNmmr->isEnabled());
  EXPECT_FALSE(m.CmdUpp->isEnabled());
  EXPECT_FALSE(m.CmdNer->isEnabled());
  // A number can still be typed.
  Type("100");
  Enter();
  EXPECT_TRUE(Accepted());
}

// A failed invoice-head read during the list is reported and stops the list there; it never
// asks to detach the invoice.
TEST_F(SelectionTest, FailedInvoiceReadStopsTheListWithoutAskingToDetach) {
  Files({{"000102", kToday}, {"000101", kToday, false, {{447, "000050"}}}, {"000100", kToday}},
        {InvoiceRecord("000050")});
  // Gets in order: the company, 000102, 000101, its invoice head.
  int gets = 0;
  // Status 2 on the fourth Get, while 0 lets the other calls through. Invoice 000050 does exist,
  // so the failure comes from the engine alone and must not be taken for a missing invoice.
  FaultyEngine engine([&gets](const std::string& call) { return short(call == "Get" && ++gets == 4 ? 2 : 0); });
  MASTER& m = Start();
  // 000100 is open as well but comes after the failed read, so it is never reached.
  EXPECT_EQ(ListLines(), QStringList{"000102 20221019"});
  EXPECT_EQ(m.ListCount(), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_NE(Shown()[0].kind, DialogKind::Question);
  EXPECT_TRUE(Shown()[0].text.contains("gav STATUS-fel: 2")) << Shown()[0].text.toStdString();
  EXPECT_EQ(Cut(StoredSpec("000101"), 447, 6), "000050");
  EXPECT_EQ(ended, 0);
}

TEST_F(SelectionTest, TypedKeyedPagedAndPickedNumbersAllEndInTheCheck) {
  // 000100 is old, invoiced and booked, so the list holds just two lines: 012345 at index 0 and
  // 000099 at index 1.
  Files({{"012345", kToday}, {"000100", "20200101", false, {{445, "J"}, {696, "J"}}}, {"000099", kToday}});
  MASTER& m = Start();

  // Five digits and Enter: checked with a leading zero.
  Type("12345");
  EXPECT_FALSE(Accepted());
  Enter();
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(m.TxtNmmr->text(), "012345");
  EXPECT_EQ(m.AcceptedSpecification(), "012345");
  // The entry is locked while a number stands accepted; [CmdBryt] opens it again, empty.
  EXPECT_FALSE(m.TxtNmmr->isEnabled());

  // Back to the entry; the sixth typed digit checks at once.
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  EXPECT_EQ(m.TxtNmmr->text(), "");
  Type("000099");
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(m.AcceptedSpecification(), "000099");

  // A non-digit: its message, only it removed.
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  dialogs::Clear();
  Type("12x");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Angivet TECKEN-värde [ x ] är EJ tillåtet!\r\n\r\nEndast NUMERISK tillåts!"));
  EXPECT_EQ(m.TxtNmmr->text(), "12");

  // The pad: five presses wait, [Klart] and [Rensa] usable; the sixth checks. [Rensa] empties.
  QTest::mouseClick(m.CmdNmr[7], Qt::LeftButton);
  // The pad adds to what was typed: 12 and the key 7 give 127.
  EXPECT_EQ(m.TxtNmmr->text(), "127");
  QTest::mouseClick(m.CmdSudda, Qt::LeftButton);
  EXPECT_EQ(m.TxtNmmr->text(), "");
  EXPECT_FALSE(m.CmdSudda->isEnabled());
  for (int d : {0, 1, 2, 3, 4}) QTest::mouseClick(m.CmdNmr[d], Qt::LeftButton);
  EXPECT_EQ(m.TxtNmmr->text(), "01234");
  EXPECT_TRUE(m.CmdSpara->isEnabled());
  EXPECT_EQ(BackColor(m.CmdSudda), entrycolor::kLightRed);
  EXPECT_FALSE(Accepted());
  QTest::mouseClick(m.CmdNmr[5], Qt::LeftButton);
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(m.AcceptedSpecification(), "012345");

  // Paging: the first press shows line 0 without moving, [UPP] stays on it, [NER] stops at the last.
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  QTest::mouseClick(m.CmdNer, Qt::LeftButton);
  EXPECT_EQ(m.TxtNmmr->text(), "012345");
  EXPECT_EQ(m.CboNmmr->currentText(), "012345 20221019");
  // Paging only fills in the number and moves the focus to the button that confirms it; nothing is
  // checked until that is pressed.
  EXPECT_EQ(m.focusWidget(), m.CmdSpara);
  EXPECT_FALSE(Accepted());
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(m.TxtNmmr->text(), "012345");
  for (int i = 0; i < 3; ++i) QTest::mouseClick(m.CmdNer, Qt::LeftButton);
  EXPECT_EQ(m.TxtNmmr->text(), "000099");
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(m.AcceptedSpecification(), "000099");

  // A whole line picked into the list's edit line counts by its first six characters.
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  m.CboNmmr->setFocus();
  EXPECT_EQ(StatusText(), U("Välj SPECIFIKATION med [UPP]/[NER] och [ENTER] accepterar!"));
  // Puts "000099 20221019" in the edit line, of which Enter uses only 000099.
  m.CboNmmr->setCurrentIndex(1);
  QTest::keyClick(m.CboNmmr->lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(m.AcceptedSpecification(), "000099");

  // Six characters in the edit line are taken at once; an empty one is a mandatory field.
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  m.CboNmmr->setFocus();
  dialogs::Clear();
  QTest::keyClick(m.CboNmmr->lineEdit(), Qt::Key_Return);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Tryck ENDAST med ENTER tillåts EJ för GODKÄNT indata!\r\n\r\nObligatoriskt fält!"));
  QTest::keyClicks(m.CboNmmr->lineEdit(), "100");
  QTest::keyClick(m.CboNmmr->lineEdit(), Qt::Key_Return);
  // An old, invoiced and booked specification typed by number is accepted.
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(m.AcceptedSpecification(), "000100");
}

// One head that must be refused: the fields to override, and the message expected after the common
// opening with the number. The name only labels a failure.
struct Refusal {
  const char* name;
  bool contract;
  QMap<int, QString> fields;
  const char* message;
};

TEST_F(SelectionTest, RefusalsComeInOrderAndGiveTheEntryBack) {
  const QString head = "Angivet SPECIFIKATIONS-nummer '012345' ";
  // Nearly every case also carries faults that are tested later, so the one message shows which
  // test comes first: production order, the other side's flag, not printed, posted. The customer
  // identity is shown without its blanks: SE, 10 and KUND 7 become SE10KUND7.
  const Refusal cases[] = {
      {"production order first", false, {{738, "J"}, {739, "004711"}, {737, "J"}, {427, "N"}, {687, "J"}},
       "tillhör PRODUKTIONS-order!\r\n\r\nPRODUKTIONS-order: 004711"},
      {"customer contract", false, {{737, "J"}, {11, "004400"}, {427, "N"}, {687, "J"}},
       "tillhör KUND-kontrakt!\r\n\r\nKONTRAKT-nummer: 004400"},
      {"customer sale on the contract side", true, {{749, "J"}, {25, "KUND 7         "}, {427, "N"}},
       "tillhör KUND-försäljning!\r\n\r\nKUND-identitet: SE10KUND7"},
      {"not printed", false, {{427, "N"}, {687, "J"}},
       "har EJ avsedd UTSKRIFT utförd!\r\n\r\nSkall UTSKRIVAS via VEK-004 programmet!"},
      {"posted", true, {{687, "J"}}, "tillåter EJ någon KONTRAKT-faktura!\r\n\r\nAvsedd FAKTURA är AJOURFÖRD redan!"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    // The files are closed before they are removed and made anew for the next case.
    BTRWRARD_CloseAll();
    for (const QString& f : {kSpecFile, kNoteFile, kInvoiceFile}) QFile::remove(ws->Host(f));
    // 000100 keeps the list from being empty, which would bring a message of its own before
    // anything is typed.
    Files({{"012345", kToday, c.contract, c.fields}, {"000100", kToday, c.contract}});
    ResetFrameState();
    dialogs::Clear();
    MASTER& m = Start(c.contract);
    ASSERT_EQ(Shown().size(), 0);
    Type("12345");
    Enter();
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 2);
    EXPECT_EQ(Shown()[0].text, head + U(c.message));
    EXPECT_FALSE(Accepted());
    // The entry is back, emptied, with the focus.
    EXPECT_TRUE(m.TxtNmmr->isEnabled());
    EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
    EXPECT_EQ(m.TxtNmmr->text(), "");
    EXPECT_EQ(m.LblKnamn->text(), "");
    Frame().master = nullptr;
    form_.reset();
  }
}

TEST_F(SelectionTest, NotTruckLoadedOnlyWarnsAndAMissingNotedInvoiceIsRefused) {
  // The first head is left out of the list for not being truck-loaded, the second for its missing
  // invoice. Typed by number, the first only gets a warning while the second is refused.
  Files({{"012345", kToday, false, {{446, "N"}}}, {"012346", kToday, false, {{447, "000066"}}}});
  MASTER& m = Start();
  dialogs::Clear();  // the list's detach question, answered [Nej]
  Type("012345");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Angivet SPECIFIKATIONS-nummer '012345' är EJ typ TRUCK-lastad!"));
  EXPECT_TRUE(Accepted());

  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  dialogs::Clear();
  Type("012346");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(U("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!")));
  EXPECT_FALSE(Accepted());
  dialogs::Clear();
  // No such specification exists, and the message begins as it does for the missing invoice.
  Type("999999");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(U("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!")));
}

TEST_F(SelectionTest, AcceptedSpecificationIsShownWithItsNotesCountedBySide) {
  // Note 01 counts for the customer side and 02 for the contract side. 03 has every flag set and
  // counts for neither, while the blank flags of 04 exclude it from neither. The last note belongs
  // to another specification, so each side arrives at 2.
  const QStringList noteRecords = {
      NoteRecord("012345", "01", "N", "N", "J"), NoteRecord("012345", "02", "J", "N", "N"),
      NoteRecord("012345", "03", "J", "J", "J"), NoteRecord("012345", "04", " ", " ", " "),
      NoteRecord("012346", "01", "J", "N", "J"),
  };
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00700" : "VEK00600");
    BTRWRARD_CloseAll();
    for (const QString& f : {kSpecFile, kNoteFile, kInvoiceFile}) QFile::remove(ws->Host(f));
    // The stored invoice date, 5 October, differs on purpose from the invoice head's 1 October, so
    // the date shown later tells which of the two was used.
    Files({{"012345", kToday, contract, {{447, "000077"}, {453, "20221005"}}}, {"000100", kToday, contract}},
          {InvoiceRecord("000077")}, noteRecords);
    ResetFrameState();
    MASTER& m = Start(contract);
    // The list has refreshed the link (000077 invoiced): typed by number it is accepted.
    Type("012345");
    ASSERT_TRUE(Accepted());
    EXPECT_EQ(m.LblAntal->text(), "2");  // 01 and 04 / 02 and 04
    EXPECT_EQ(m.LblKnamn->text(), Fit(U("Träkunden AB 012345"), 30));
    EXPECT_EQ(m.LblFtnmr->text(), "000077");
    EXPECT_EQ(m.LblDatum[0]->text(), "20221001");  // the invoice date the link check copied
    EXPECT_EQ(m.LblDatum[1]->text(), kToday);
    EXPECT_EQ(m.LblKtnmr->text(), contract ? "004400" : "SAKNAS");
    EXPECT_EQ(m.LblArnmr->text(), contract ? "002" : "NEJ");
    EXPECT_EQ(m.LblIdent->text(), Fit("KUND 7", 15));
    EXPECT_EQ(m.LblPfkod->text(), "F");
    EXPECT_EQ(m.LblCfkod->text(), "J");
    EXPECT_EQ(m.LblFtkod->text(), "");  // blanked on entering the field, never filled again
    EXPECT_EQ(BackColor(m.LblFskod), color::kGreen);
    EXPECT_EQ(StatusText(), U("Tryck [NÄSTA] för ANROPA av REGISTRERA tillhörande FAKTURA-nummer!"));
    EXPECT_TRUE(m.CmdProg->isEnabled());
    EXPECT_TRUE(m.CmdKoll->isEnabled());
    EXPECT_TRUE(m.CmdBryt->isEnabled());

    // Another specification without a noted invoice: no [Utskrift], no count left over.
    QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
    EXPECT_EQ(m.LblAntal->text(), "");
    Type("000100");
    ASSERT_TRUE(Accepted());
    EXPECT_FALSE(m.CmdProg->isEnabled());
    // A specification without notes shows an empty count, not a zero.
    EXPECT_EQ(m.LblAntal->text(), "");
    Frame().master = nullptr;
    form_.reset();
  }
}

TEST_F(SelectionTest, StatisticsFlagOnlyWithACertification) {
  Files({{"012345", kToday, false, {{750, "X"}, {58, "J"}}}, {"012346", kToday, false, {{750, "N"}, {58, "J"}}},
         {"012347", kToday, false, {{750, "B"}, {58, "Q"}}}});
  MASTER& m = Start();
  // 58 is "J" in the first two heads but shows as "N", since "X" and "N" in 750 give no
  // certification. The third has one, "B", but its "Q" is no valid flag and also shows as "N".
  const struct { const char* number; const char* pf; const char* cf; } cases[] = {
      {"012345", "N", "N"}, {"012346", "N", "N"}, {"012347", "B", "N"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    Type(c.number);
    ASSERT_TRUE(Accepted());
    EXPECT_EQ(m.LblPfkod->text(), c.pf);
    EXPECT_EQ(m.LblCfkod->text(), c.cf);
    QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  }
  // Nothing written back.
  EXPECT_EQ(Cut(StoredSpec("012345"), 750, 1), "X");
}

TEST_F(SelectionTest, HandOversOfEachButton) {
  struct Case { bool contract; const char* button; const char* program; const char* parameter; const char* line4;
                const char* returnTo; };
  // The next program gets the specification from [CmdKlar] but the noted invoice from [CmdProg],
  // which sends the specification in the extra parameter and names the selection itself as the
  // program to return to. [CmdDoit] sends neither number.
  const Case cases[] = {
      {false, "CmdKlar", "VEK00601", "012345", "", "VEK00000"},
      {true, "CmdKlar", "VEK00701", "012345", "", "VEK00000"},
      {false, "CmdProg", "VEK00604", "000077", "012345", "VEK00600"},
      {true, "CmdProg", "VEK00704", "000077", "012345", "VEK00700"},
      {false, "CmdDoit", "VEK00604", "", "", "VEK00000"},
      {true, "CmdDoit", "VEK00704", "", "", "VEK00000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.program);
    BTRWRARD_CloseAll();
    for (const QString& f : {kSpecFile, kNoteFile, kInvoiceFile}) QFile::remove(ws->Host(f));
    // Two cases start the same program, so a marker left by the first would let the second pass
    // without a start.
    QFile::remove(ws->Host(kProgramFolder + c.program + ".EXE.ran"));
    Files({{"012345", kToday, c.contract, {{447, "000077"}}}}, {InvoiceRecord("000077")});
    ResetFrameState();
    // The counter belongs to the fixture and would otherwise add up over the cases.
    ended = 0;
    MASTER& m = Start(c.contract);
    // [CmdDoit] is pressed with nothing typed, as it can be used while the form still waits for a
    // number.
    if (QString(c.button) != "CmdDoit") {
      Type("012345");
      ASSERT_TRUE(Accepted());
    }
    QTest::mouseClick(m.findChild<QPushButton*>(c.button), Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Ran(c.program));
    const LinkAreaRecord r = HandedOver();
    EXPECT_EQ(r.programToStart, c.program);
    EXPECT_EQ(r.callingProgram, c.contract ? "VEK00700" : "VEK00600");
    EXPECT_EQ(r.systemCode, "VEK");
    EXPECT_EQ(r.parameter, Fit(c.parameter, 60));
    EXPECT_EQ(r.extraParameter, c.line4);
    EXPECT_EQ(r.returnToProgram, c.returnTo);
    EXPECT_EQ(r.companyCode, "001");
    Frame().master = nullptr;
    form_.reset();
  }
}

TEST_F(SelectionTest, KontrollStartsTheQueryBesideAndStaysAsItWas) {
  Files({{"012345", kToday}});
  MASTER& m = Start();
  Type("012345");
  ASSERT_TRUE(Accepted());
  const QString log = ws->Host(kProgramFolder + "VEK000PP.EXE.log");
  // Pressed twice to show that the first start leaves the button and the accepted number usable.
  for (int n = 1; n <= 2; ++n) {
    QTest::mouseClick(m.CmdKoll, Qt::LeftButton);
    const LinkAreaRecord r = HandedOver();
    EXPECT_EQ(r.programToStart, "VEK000PP");
    EXPECT_EQ(r.parameter, Fit("012345", 60));
    EXPECT_EQ(r.returnToProgram, QString(8, QChar(' ')));
    ASSERT_TRUE(WaitFor([&] {
      QFile f(log);
      return f.open(QIODevice::ReadOnly) && f.readAll().count("ran") == n;
    }));
  }
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(m.AcceptedSpecification(), "012345");
  EXPECT_TRUE(Shown().isEmpty());
  // Its own return-to program is kept for the next hand-over.
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  // The query was handed a blank return-to program, and this shows that the blank did not stay in
  // the form's own record.
  EXPECT_EQ(HandedOver().returnToProgram, "VEK00000");
}

TEST_F(SelectionTest, CustomerSideGoesBackToTheMenuAfterTheIdleLimitContractSideNever) {
  Files({{"012345", kToday}});
  MASTER& m = Start();
  ASSERT_NE(m.TidVisa, nullptr);
  EXPECT_EQ(m.TidVisa->interval(), 1000);
  EXPECT_TRUE(m.TidVisa->isActive());
  // The timer's method is called directly instead of waiting some four minutes. These 241 calls
  // bring the counter to 0 without ending the program; the next one ends it.
  for (int i = 0; i <= 240; ++i) m.TidVisa_Timer();
  EXPECT_EQ(m.LblWaits->text(), "0");
  EXPECT_EQ(ended, 0);
  m.TidVisa_Timer();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(HandedOver().returnCode, "U");

  // The first form and its open files are dropped and the frame reset before the other side starts
  // in the same process.
  Frame().master = nullptr;
  form_.reset();
  BTRWRARD_CloseAll();
  ResetFrameState();
  MASTER& c = Start(true);
  // The contract side has neither the timer nor its counter label, so code shared by both sides
  // must allow for null here.
  EXPECT_EQ(c.TidVisa, nullptr);
  EXPECT_EQ(c.LblWaits, nullptr);
  EXPECT_EQ(c.findChild<QTimer*>("TidVisa"), nullptr);
}

}  // namespace
