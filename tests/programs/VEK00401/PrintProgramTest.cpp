// The customer-delivery print driven headless through its named controls: the start with a
// handed-over delivery note or without one, the specification entry and its refusals, the
// copies, the print memo's orientation, [Lastorder] and [ÅTER].
#include <QDir>
#include <QFile>
#include <QTimer>

#include "frame/Dialogs.h"
#include "tests/programs/VEK00401/PrintFixture.h"
#include "tests/support/Tap.h"
#include "tests/support/TestDatabase.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00401::MASTER;

namespace {

class PrintProgramTest : public PrintTest {
 protected:
  void Pad(MASTER& m, const QString& digits) {
    for (QChar d : digits) QTest::mouseClick(m.CmdNmr[d.digitValue()], Qt::LeftButton);
  }
};

TEST_F(PrintProgramTest, HandedOverNoteOpensReadyToPrint) {
  MASTER& m = Start(kSpec + "01");
  EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
  EXPECT_EQ(m.documentType, "F");
  EXPECT_EQ(m.printName, U8("FÖLJESEDEL"));
  EXPECT_EQ(m.RubNamn->text(), U8("FÖLJESEDEL"));
  EXPECT_EQ(m.TxtKant->text(), "1");  // copies of print code FS
  EXPECT_EQ(Printing().chosenSlot, 5);
  EXPECT_EQ(m.CboPrnt->currentText(), PdfPrinterName());
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_TRUE(m.CmdKlar->isEnabled());
  EXPECT_EQ(m.orientation, "S");
  EXPECT_TRUE(m.OptionS->isChecked());
  EXPECT_FALSE(m.CmdLval->isEnabled());  // a note prints portrait only
  EXPECT_TRUE(PdfFiles().isEmpty());
}

TEST_F(PrintProgramTest, BlankOrBadParameterOpensTheEntryWithoutMessage) {
  for (const QString& parameter : {QString(), QString("0005a001")}) {
    SCOPED_TRACE(parameter.toStdString());
    dialogs::Clear();
    MASTER& m = Start(parameter);
    EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
    EXPECT_EQ(m.focusWidget(), m.TxtSnmr);
    EXPECT_EQ(m.TxtSnmr->text(), "");
    EXPECT_EQ(m.inputMode, 1);
    EXPECT_FALSE(m.CmdKlar->isEnabled());
    Stop();
  }
}

TEST_F(PrintProgramTest, SpecificationEntryRefusesWhatCannotBePrinted) {
  records["\\QEM\\QEM-LSHD.BTR"] << SpecHead({{5, "000600"}, {11, "004500"}, {737, "J"}})
                                 << SpecHead({{5, "000700"}, {687, "J"}, {688, "20221001"}});
  MASTER& m = Start(QString());
  struct Case {
    const char* number;
    const char* text;
  } cases[] = {
      {"000999", "Angivet SPECIFIKATION-nummer '000999' saknas!"},
      {"000600", "Angivet SPECIFIKATIONS-nummer '000600' är KOPPLAD till KUND-kontrakt!\r\n\r\nKONTRAKT-nummer: 004500"},
      {"000700",
       "Angivet SPECIFIKATIONS-nummer '000700' är AJOURFÖRD och UTSKRIFT kan EJ utföras!\r\n\r\nTillhörande PAKET är "
       "ÖVERFÖRDA till ANNAT gällande HISTORIK-register!\r\n\r\nAJOURFÖRINGS-datum: 20221001"},
  };
  for (const Case& c : cases) {
    dialogs::Clear();
    Pad(m, c.number);
    ASSERT_EQ(Shown().size(), 1) << c.number;
    EXPECT_EQ(Shown()[0].text, U8(c.text));
    EXPECT_EQ(Shown()[0].level, 2);
    EXPECT_EQ(m.focusWidget(), m.TxtSnmr);
    EXPECT_TRUE(m.TxtSnmr->isEnabled());
    EXPECT_FALSE(m.TxtFnmr->isEnabled());
  }

  // A letter keyed is refused and cut again; the number goes on with its digits.
  dialogs::Clear();
  QTest::keyClicks(m.TxtSnmr, "12a");
  EXPECT_EQ(m.TxtSnmr->text(), "12");
  ASSERT_FALSE(Shown().isEmpty());
  QTest::keyClicks(m.TxtSnmr, "3");
  EXPECT_EQ(m.TxtSnmr->text(), "123");

  // Enter on a short number pads it; an empty entry takes the last number again.
  m.TxtSnmr->clear();
  QTest::keyClicks(m.TxtSnmr, "500");
  QTest::keyClick(m.TxtSnmr, Qt::Key_Return);
  EXPECT_EQ(m.specNumber, kSpec);
  EXPECT_EQ(m.focusWidget(), m.TxtFnmr);
  EXPECT_EQ(m.inputMode, 2);
  Pad(m, "0");  // [Rensa] in the note field goes back to the specification
  QTest::mouseClick(m.CmdSudda, Qt::LeftButton);
  EXPECT_EQ(m.focusWidget(), m.TxtSnmr);
  QTest::keyClick(m.TxtSnmr, Qt::Key_Return);
  EXPECT_EQ(m.TxtSnmr->text(), kSpec);
  EXPECT_EQ(m.focusWidget(), m.TxtFnmr);

  // A letter in the note number is refused: it becomes part of a file name.
  QTest::keyClicks(m.TxtFnmr, "x");
  EXPECT_EQ(m.TxtFnmr->text(), "");
  Pad(m, "01");
  EXPECT_EQ(m.noteNumber, "01");
  EXPECT_TRUE(m.CmdFtyp->isEnabled());
  EXPECT_TRUE(m.CmdStyp->isEnabled());  // company switch J
}

// A tap on [Rensa] takes no focus: the specification field kept it and is entered again,
// yellow, with the abort of a selection before forgotten.
TEST_F(PrintProgramTest, RensaEntersTheSpecificationFieldAgain) {
  MASTER& m = Start(QString());
  ASSERT_EQ(m.focusWidget(), m.TxtSnmr);
  Pad(m, "12");
  ASSERT_TRUE(m.CmdSudda->isEnabled());
  Frame().abortFlag = 1;
  Tap(m.CmdSudda);
  EXPECT_EQ(m.TxtSnmr->text(), "");
  EXPECT_EQ(m.focusWidget(), m.TxtSnmr);
  EXPECT_EQ(m.inputMode, 1);
  EXPECT_EQ(BackColor(m.TxtSnmr), color::kYellow);
  EXPECT_EQ(Frame().abortFlag, 0);
  EXPECT_TRUE(m.CmdNmr[1]->isEnabled());
  EXPECT_FALSE(m.CmdSudda->isEnabled());
}

TEST_F(PrintProgramTest, CopiesAboveThreeAreNotTaken) {
  MASTER& m = Start(kSpec + "01");
  // [4] on the pad while [OK] has the focus: [OK] goes off, the copies field takes over.
  ASSERT_EQ(m.focusWidget(), m.CmdKlar);
  QTest::mouseClick(m.CmdNmr[4], Qt::LeftButton);
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.TxtKant);
  QTest::mouseClick(m.CmdNmr[3], Qt::LeftButton);
  EXPECT_EQ(m.TxtKant->text(), "3");
  EXPECT_TRUE(m.CmdKlar->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);

  m.TxtKant->setFocus();
  EXPECT_EQ(m.focusWidget(), m.TxtKant);
  EXPECT_EQ(m.TxtKant->text(), "");
  QTest::keyClicks(m.TxtKant, "4");
  EXPECT_EQ(m.focusWidget(), m.TxtKant);
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  m.TxtKant->clear();
  QTest::mouseClick(m.CmdNmr[2], Qt::LeftButton);
  EXPECT_EQ(m.TxtKant->text(), "2");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_TRUE(m.CmdKlar->isEnabled());

  // Left empty, the field gets its value back.
  m.TxtKant->setFocus();
  m.CmdInfo->setFocus();
  EXPECT_EQ(m.TxtKant->text(), "2");
}

TEST_F(PrintProgramTest, SpecificationOrientationFollowsThePrintMemo) {
  // No memo: portrait, slot 1.
  MASTER& m = Start(kSpec + "01");
  QTest::mouseClick(m.CmdStyp, Qt::LeftButton);
  EXPECT_EQ(m.documentType, "S");
  EXPECT_EQ(m.noteNumber, "00");
  EXPECT_EQ(m.orientation, "S");
  EXPECT_TRUE(m.OptionS->isChecked());
  EXPECT_EQ(Printing().chosenSlot, 1);
  EXPECT_EQ(m.TxtKant->text(), "0");

  // A memo "L:": landscape, slot 3, its date and time shown.
  ws->WriteLines("C:\\WINNOLT\\SYSTEM\\PRINTER\\VEK00401.DAT", {"L:20221001-0930"});
  QTest::mouseClick(m.CmdFtyp, Qt::LeftButton);
  QTest::mouseClick(m.CmdStyp, Qt::LeftButton);
  EXPECT_EQ(m.orientation, "L");
  EXPECT_TRUE(m.OptionL->isChecked());
  EXPECT_EQ(Printing().chosenSlot, 3);
  EXPECT_EQ(m.LblDatum->text(), "20221001");
  EXPECT_EQ(m.LblTiden->text(), "0930");
  EXPECT_TRUE(m.CmdLval->isEnabled());
}

TEST_F(PrintProgramTest, LoadOrderGetsSpecificationAndNoteTwice) {
  MASTER& m = Start(kSpec + "01", "VEK00106");
  QTest::mouseClick(m.CmdProg, Qt::LeftButton);
  EXPECT_EQ(WrittenProgram(), "VEK00403");
  EXPECT_EQ(WrittenParameter(), Fit(kSpec + "0101", 60));
  EXPECT_TRUE(Ran("VEK00403"));
}

// [ÅTER] tapped while the start still waits (the queue list and its second) acts once the start
// is done: the selection is started once and nothing is reported.
class StartTapTest : public PrintProgramTest, public ::testing::WithParamInterface<BackendKind> {};

TEST_P(StartTapTest, ReturnTappedDuringTheStartLeavesOnceWhenTheStartIsDone) {
  BackendUnderTest backend;
  if (!backend.Start(GetParam())) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  ws->InstallStandIn("C:\\VEKPROG\\VEK\\VEK00400.EXE", "echo started >> \"$0.ran\"");
  bool tapped = false;
  QTimer tapper;
  QObject::connect(&tapper, &QTimer::timeout, [&] {
    MainForm* m = Frame().master;
    if (tapped || !m || !m->isVisible() || !m->CmdExit->isEnabled() || !m->windowHandle()) return;
    tapped = true;
    QueueTap(m->CmdExit);
  });
  tapper.start(5);
  Start(kSpec + "01");
  tapper.stop();
  ASSERT_TRUE(tapped);
  // Not inside the start: the tap waits for it.
  EXPECT_EQ(ended, 0);
  for (int i = 0; i < 20 && ended == 0; ++i) TurnEventLoop();
  EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(WrittenProgram(), "VEK00400");
  ASSERT_TRUE(Ran("VEK00400"));
  QTest::qWait(300);
  QFile runs(ws->Host("C:\\VEKPROG\\VEK\\VEK00400.EXE") + ".ran");
  ASSERT_TRUE(runs.open(QIODevice::ReadOnly));
  EXPECT_EQ(runs.readAll().count("started"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, StartTapTest, ::testing::Values(BackendKind::kSqlite, BackendKind::kPostgres),
                         [](const ::testing::TestParamInfo<BackendKind>& info) { return BackendName(info.param); });

TEST_F(PrintProgramTest, ReturnGoesToTheReturnProgramElseTheSelection) {
  {
    MASTER& m = Start(kSpec + "01", "VEK00106");
    QTest::mouseClick(m.CmdExit, Qt::LeftButton);
    EXPECT_EQ(WrittenProgram(), "VEK00106");
    EXPECT_EQ(WrittenParameter(), Fit(kSpec + "01", 60));
  }
  Stop();
  MASTER& m = Start(kSpec + "01");
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  EXPECT_EQ(WrittenProgram(), "VEK00400");
}

}  // namespace
