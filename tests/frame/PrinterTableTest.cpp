// The printer table SKRIVARE.DAT, the printer list in CboPrnt and the printer choice.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/PRINTSET.h"
#include "platform/printer/Printer.h"
#include "tests/support/FrameFixture.h"

using namespace vek;

namespace {

// Drives the PRINTSET functions that read the printer table, list the printers, choose a slot and
// assign a printer, judging them by status, dialogs and the state they leave. Tests that only read
// the table write its lines to disk, call PRINTSET_ReadPrinterTable and look at PrinterSlots(),
// with no form. Tests of the choice call Start first, so that Frame().master has the controls, and
// give the printer a made-up list of installed names. Slots come from the table and combo items
// from that list, so the two meet only when a slot is selected or a shown name is assigned.
const QString kTable = "C:\\WINNOLT\\SYSTEM\\SKRIVARE.DAT";

// A print program's main form as far as the printer choice goes, with the handlers the
// print programs give CboPrnt: typing is refused, Enter assigns the shown printer.
class ChoiceForm : public test::TestForm {
 public:
  ChoiceForm() {
    CboPrnt = new QComboBox(this);
    CboPrnt->setObjectName("CboPrnt");
    CboPrnt->setEditable(true);
    // Without this, Return in an editable combo would add the edited text to the list as a new
    // item.
    CboPrnt->setInsertPolicy(QComboBox::NoInsert);
    LblLine = new QLabel(this);
    LblLine->setObjectName("LblLine");
    LblPage = new QLabel(this);
    LblPage->setObjectName("LblPage");
    CmdKlar = new QPushButton("OK", this);
    CmdKlar->setObjectName("CmdKlar");
    CmdBryt = new QPushButton("AvBryt", this);
    CmdBryt->setObjectName("CmdBryt");
    // Qt sends textEdited for the user's edits only. Text set by the program, as when a slot is
    // selected or a test calls setEditText, does not come here and is not refused.
    connect(CboPrnt->lineEdit(), &QLineEdit::textEdited, this, [] {
      if (Frame().focusTextLock == 0) PRINTSET_RejectTypedPrinter();
    });
    // Only Return is claimed. False for the other keys leaves them to the combo, which is how Down
    // still steps through the printers.
    OnKeyPress(CboPrnt, [this](QKeyEvent& key) {
      if (key.key() != Qt::Key_Return) return false;
      CboPrnt_KeyPress();
      return true;
    });
  }

  void CboPrnt_KeyPress() {
    // With nothing shown there is nothing to assign: no call, no message, and the OK button stays
    // as it is.
    if (CboPrnt->currentText().isEmpty()) return;
    short status = 0;
    PRINTSET_AssignPrinter(status);
    // The OK button opens only after an assignment that succeeded; a failed one leaves it as it
    // was.
    if (status == 0) {
      CmdKlar->setEnabled(true);
      SetBackColor(CmdKlar, 0xC0FFC0);
    }
  }

  // Plain pointers that are never deleted here: the form is the Qt parent of each control and
  // deletes them with itself.
  QComboBox* CboPrnt;
  QLabel* LblLine;
  QLabel* LblPage;
  QPushButton* CmdKlar;
  QPushButton* CmdBryt;
};

class PrinterTableTest : public test::FrameTest {
 protected:
  // The fixture's form member owns the form, while Frame().master and the returned reference only
  // point to it. Call this before anything that lists, selects or prompts, since those work on the
  // form's controls.
  ChoiceForm& Start() {
    auto* f = new ChoiceForm;
    form.reset(f);
    Frame().master = f;
    return *f;
  }
  // sendEvent delivers the key before it returns, so a test can check the effect on its next line.
  // The text matters only for typing: a line edit inserts that text, not the key code.
  void Key(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
  }
};

TEST_F(PrinterTableTest, TableFillsSlotsSkipsShortLinesAndKeepsTheLaterLine) {
  // The first two digits name the slot and the rest is the printer, so "15Sista" puts "Sista" in
  // slot 15. Slot 5 is given twice to show that the order of lines decides. "03" and "1234" are
  // too short to count, yet raise neither a message nor an error status.
  ws->WriteLines(kTable, {"05Lager Laser", "03", "1234", "01Kontor HP  ", "05 Utlastning", "15Sista"});
  short status = 9;
  PRINTSET_ReadPrinterTable(status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
  const PrinterTable& t = PrinterSlots();
  EXPECT_EQ(t.Slot(1), "Kontor HP  ");     // not trimmed
  EXPECT_EQ(t.Slot(5), " Utlastning");     // the later line for slot 5
  EXPECT_EQ(t.Slot(3), "");
  EXPECT_EQ(t.Slot(15), "Sista");
}

// The valid prefixes are 01 to 15, so 00 and 16 try the values just outside each end.
TEST_F(PrinterTableTest, WrongPrefixStopsReadingWithTheUpdateMessage) {
  // "0A" passes the text comparison but names no slot.
  for (const QString bad : {"16Laser", "00Laser", "0ALaser"}) {
    SCOPED_TRACE(bad.toStdString());
    // Messages pile up over the rounds; clearing them keeps the count of one below true for each
    // bad line.
    dialogs::Clear();
    ws->WriteLines(kTable, {"01Forsta", bad, "05Efter"});
    short status = 0;
    PRINTSET_ReadPrinterTable(status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 2);
    EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Filen 'C:\\WINNOLT\\SYSTEM\\SKRIVARE.DAT' måste UPPDATERAS via "
                                                 "TAV-menyns SKRIVARE-program!\r\n\r\nData: ") +
                                   bad);
    // Slots filled before the wrong line keep their names although the status is 1; nothing is
    // rolled back.
    EXPECT_EQ(PrinterSlots().Slot(1), "Forsta");
    EXPECT_EQ(PrinterSlots().Slot(5), "");  // reading stopped at the wrong line
  }
}

TEST_F(PrinterTableTest, PrinterTableProgramReadsOnPastAWrongPrefix) {
  // The program name decides how a wrong line is treated. Under SKRIVARE the message still comes,
  // but reading goes on to the next line and the status ends as 0.
  AUTOLOAD_SetProgramName("SKRIVARE");
  AUTOLOAD_InitGlobals();
  ws->WriteLines(kTable, {"0ALaser", "05Efter"});
  short status = 1;
  PRINTSET_ReadPrinterTable(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Shown().size(), 1);
  EXPECT_EQ(PrinterSlots().Slot(5), "Efter");
}

TEST_F(PrinterTableTest, AWrongLineIsShownCutTo100Characters) {
  AUTOLOAD_SetProgramName("SKRIVARE");
  AUTOLOAD_InitGlobals();
  // This line has 202 characters, so the message shows "99" with 98 of the L's and then three
  // dots. The second line is "00" with 98 K's, exactly 100, and must come without dots. Both
  // prefixes are out of range, which is what makes the lines appear in a message at all.
  const QString longLine = "99" + QString(200, 'L');
  ws->WriteLines(kTable, {longLine, "00" + QString(98, 'K'), "05Efter"});
  short status = 1;
  PRINTSET_ReadPrinterTable(status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(Shown().size(), 2);  // the table program reads on: one message a wrong line
  EXPECT_TRUE(Shown()[0].text.endsWith("\r\n\r\nData: " + longLine.left(100) + "...")) << Shown()[0].text.toStdString();
  EXPECT_TRUE(Shown()[1].text.endsWith("\r\n\r\nData: 00" + QString(98, 'K'))) << "100 characters stay whole";
  EXPECT_EQ(PrinterSlots().Slot(5), "Efter");
}

TEST_F(PrinterTableTest, ATableOfMoreLinesThanItCanHoldIsUnreadable) {
  AUTOLOAD_SetProgramName("SKRIVARE");
  AUTOLOAD_InitGlobals();
  QStringList lines;
  // Fifty blank lines and fifty for slot 5. The blank ones fill no slot but still count towards
  // the limit of 100.
  for (int i = 0; i < 100; ++i) lines << (i % 2 ? "05Laser" : "");
  ws->WriteLines(kTable, lines);
  short status = 1;
  PRINTSET_ReadPrinterTable(status);
  EXPECT_EQ(status, 0) << "100 lines is a table";

  lines << "16Fel";  // one more: never looked at, not one message a line
  // The table now has 5101 lines. The table program gives one message for each wrong line it
  // reads, so a single message proves that reading ended at the limit.
  ws->WriteLines(kTable, lines + QStringList(5000, "99Fel"));
  PRINTSET_ReadPrinterTable(status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  // Error 9 is Visual Basic's number for an index outside an array, reported here as a file that
  // cannot be read.
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Filen 'C:\\WINNOLT\\SYSTEM\\SKRIVARE.DAT' kan EJ läsas!\r\n\r\n"
                                               "Fel: 9 · Anropat: PRINTSET\r\n\r\nSubscript out of range"));
}

TEST_F(PrinterTableTest, MissingTableIsReported) {
  short status = 0;
  PRINTSET_ReadPrinterTable(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(LastText(), "Filen 'C:\\WINNOLT\\SYSTEM\\SKRIVARE.DAT' finns EJ skapad!");
}

TEST_F(PrinterTableTest, ListFillsComboAndSlotIsPreselected) {
  auto& f = Start();
  ThePrinter().SetInstalledForTest({"Kontor HP", "Lager Laser", "PDF-skrivare"});
  // Case and blanks differ on purpose from the installed "Lager Laser": the slot must still find
  // that printer, at index 1.
  ws->WriteLines(kTable, {"05lager  laser"});
  short status = 1;
  PRINTSET_ReadPrinterTable(status);
  ASSERT_EQ(status, 0);
  // Set beforehand so that the 0 checked below shows that the listing itself ends an abort.
  Frame().abortFlag = 1;
  PRINTSET_ListPrinters(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Printing().printerCount, 3);
  EXPECT_EQ(Frame().abortFlag, 0);
  ASSERT_EQ(f.CboPrnt->count(), 3);
  EXPECT_EQ(f.CboPrnt->itemText(1), "Lager Laser");
  EXPECT_EQ(f.LblLine->text(), "");  // the count was shown for a second only

  PRINTSET_SelectSlot(5);
  EXPECT_EQ(f.CboPrnt->currentText(), "lager  laser");  // the slot's name as the table has it
  EXPECT_EQ(f.CboPrnt->currentIndex(), 1);              // stepping goes on from that printer
  EXPECT_EQ(Printing().chosenSlot, 5);
  EXPECT_FALSE(f.CboPrnt->isEnabled());
  EXPECT_EQ(BackColor(f.CboPrnt), color::kLightYellow);
  EXPECT_TRUE(Shown().isEmpty());

  // One above the last slot. The message comes and the combo keeps its printer, while chosenSlot
  // holds the number that was asked for.
  PRINTSET_SelectSlot(16);
  EXPECT_EQ(Printing().chosenSlot, 16);
  EXPECT_TRUE(LastText().startsWith(QString::fromUtf8(
      "Angiven KOD för VAL av SKRIVARE får FELAKTIG parameter!\r\n\r\nSKRIVAR-valet: 16 · Modulen: PRINTSET\r\n\r\n")));
  EXPECT_EQ(f.CboPrnt->currentText(), "lager  laser");
}

TEST_F(PrinterTableTest, NoPrintersOrAFailingListIsReported) {
  auto& f = Start();
  // An empty list and a list call that fails both give status 1; only the message tells the user
  // which it was.
  ThePrinter().SetInstalledForTest({});
  short status = 0;
  PRINTSET_ListPrinters(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Printing().printerCount, 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Inga SKRIVARE finns INSTALLERADE för ARBETS-stationen!\r\n\r\n"
                                               "Utför INSTALLATION av SKRIVARE via WINDOWS-funktion!"));
  // Without printers the combo stays usable but shows that nothing can be chosen.
  PRINTSET_LockControls();
  EXPECT_TRUE(f.CboPrnt->isEnabled());
  EXPECT_EQ(BackColor(f.CboPrnt), 0xEBEBEBu);
  PRINTSET_UnlockControls();
  EXPECT_EQ(BackColor(f.CboPrnt), color::kDarkRed);

  // Makes the next list step fail. The report then carries error 482, Visual Basic's printer
  // error, and a printer count of 0.
  ThePrinter().FailNext(PrinterStep::List);
  PRINTSET_ListPrinters(status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(LastText().startsWith(QString::fromUtf8(
      "Tilldela VAL av SKRIVARE kan EJ utföras!\r\n\r\nSKRIVAR-antal: 0 · Modulen: PRINTSET\r\n\r\nProjekt: ")));
  EXPECT_TRUE(LastText().contains("Fel:  482"));
}

TEST_F(PrinterTableTest, ChoiceIsMadeBySteppingOnlyAndEnterAssigns) {
  auto& f = Start();
  ThePrinter().SetInstalledForTest({"Alfa", "Beta", "Gamma"});
  ws->WriteLines(kTable, {"05Alfa"});
  short status = 1;
  PRINTSET_ReadPrinterTable(status);
  PRINTSET_ListPrinters(status);
  PRINTSET_SelectSlot(5);
  // Selecting the slot disabled the combo, and a disabled widget ignores keys. It must be unlocked
  // before stepping, and focusTextLock must be 0 or the typed letter below would not be refused.
  PRINTSET_UnlockControls();
  Frame().focusTextLock = 0;

  PRINTSET_PromptPrinterChoice("AVROP");
  EXPECT_EQ(f.Mf->text(), QString::fromUtf8("Välj SKRIVARE med [UPP]/[NER] för AVROP-utskrift!"));
  EXPECT_EQ(BackColor(f.CboPrnt), color::kYellow);
  // The prompt closes the OK button, so the user has to confirm a printer with Enter before
  // printing.
  EXPECT_FALSE(f.CmdKlar->isEnabled());
  EXPECT_EQ(BackColor(f.CmdKlar), color::kGrey);

  Key(f.CboPrnt, Qt::Key_Down);
  EXPECT_EQ(f.CboPrnt->currentText(), "Beta");
  EXPECT_TRUE(Shown().isEmpty());

  // Typed text is refused and the chosen slot's printer comes back.
  Key(f.CboPrnt->lineEdit(), Qt::Key_X, "x");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Tillåter ENDAST att VÄLJA visade SKRIVAR-val!"));
  EXPECT_EQ(f.CboPrnt->currentText(), "Alfa");
  EXPECT_TRUE(f.CboPrnt->isEnabled());
  EXPECT_EQ(Frame().focusTextLock, 0);

  // The refusal went back to slot 5's printer, Alfa at index 0, and not to Beta, which was shown
  // before the typing. Two steps from there reach Gamma at index 2.
  Key(f.CboPrnt, Qt::Key_Down);
  Key(f.CboPrnt, Qt::Key_Down);
  Key(f.CboPrnt, Qt::Key_Return);
  EXPECT_EQ(ThePrinter().DeviceName(), "Gamma");
  EXPECT_EQ(Printing().chosenPrinterKey, "GAMMA");
  EXPECT_TRUE(f.CmdKlar->isEnabled());
  EXPECT_EQ(Shown().size(), 1);
}

TEST_F(PrinterTableTest, AssignmentIgnoresBlanksAndCaseAndTakesTheFirstMatch) {
  auto& f = Start();
  ThePrinter().SetInstalledForTest({"PDF-skrivare", "Kontor Laser", "KONTORLASER"});
  // PRINTSET_ListPrinters is not called in this test, so its count is set by hand; the last
  // message prints it.
  Printing().printerCount = 3;
  // The rounds share one printer, so their order matters: the unknown name in the last round must
  // leave the PDF-skrivare chosen in the round before. " kontor  laSer " compares as
  // "kontorlaser", which fits both the second and the third installed name, and the second wins.
  struct Case {
    QString shown;
    short status;
    QString device;
  } cases[] = {
      {" kontor  laSer ", 0, "Kontor Laser"},
      {"kontorlaser", 0, "Kontor Laser"},
      {"pdf-SKRIVARE", 0, "PDF-skrivare"},
      {QString::fromUtf8("Okänd"), 1, "PDF-skrivare"},  // no match keeps the printer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    dialogs::Clear();
    f.CboPrnt->setEditText(c.shown);
    // A value other than 0, so that clearing on success and keeping on failure can be told apart.
    Printing().pageCounter = 4;
    short status = 9;
    PRINTSET_AssignPrinter(status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(ThePrinter().DeviceName(), c.device);
    EXPECT_EQ(Printing().pageCounter, c.status == 0 ? 0 : 4);  // an assignment clears the counters
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(Frame().focusTextLock, 0);
    EXPECT_EQ(Shown().size(), c.status == 0 ? 0 : 1);
  }
  EXPECT_EQ(LastText(), QString::fromUtf8("Vald SKRIVARE fick EJ någon TRÄFF på INSTALLERADE skrivare!\r\n\r\n"
                                          "Gör KONTROLL av SKRIVARE via SKRIVAR-programmet!"));

  f.CboPrnt->setEditText("Kontor Laser");
  // The name is found this time but choosing the device fails, which gives another message than a
  // name without a match. The form must be enabled again on this path too.
  ThePrinter().FailNext(PrinterStep::Select);
  short status = 0;
  PRINTSET_AssignPrinter(status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(LastText().startsWith(QString::fromUtf8(
      "Angiven SKRIVARE för PRINTER kan EJ tilldelas!\r\n\r\nSKRIVAR-antal: 3 · Modulen: PRINTSET\r\n\r\n")));
  EXPECT_TRUE(f.isEnabled());
}

}  // namespace

namespace {

TEST_F(PrinterTableTest, NothingToPrintIsAYellowMessageAndChangesNothing) {
  ChoiceForm& f = Start();
  // Gives the status line a known text, so that the check below can see that the message left it
  // alone.
  SetStatusLine("Välj skrivare", 0x800000, 0xC0FFFF);
  const int slot = Printing().chosenSlot;
  PRINTSET_ShowNothingToPrint();
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("För UTSKRIFT finns EJ några POSTER att SKRIVA ut!"));
  EXPECT_EQ(f.Mf->text(), QString::fromUtf8("Välj skrivare"));
  EXPECT_EQ(Printing().chosenSlot, slot);
}

}  // namespace
