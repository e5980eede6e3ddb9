// The contract-delivery print driven headless through its named controls: the start with a
// handed-over delivery note or without one, the checks of a keyed specification, the document,
// copies, orientation and printer, [OK], [Lastorder], [ÅTER] and the idle timer.
#include <QDir>

#include "frame/Dialogs.h"
#include "frame/PRINTSET.h"
#include "platform/Clock.h"
#include "tests/programs/VEK00402/ContractPrintFixture.h"
#include "tests/support/Tap.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00402::MASTER;

namespace {

class ContractPrintProgramTest : public ContractPrintTest {
 protected:
  void Pad(MASTER& m, const QString& digits) {
    for (QChar d : digits) QTest::mouseClick(m.CmdNmr[d.digitValue()], Qt::LeftButton);
  }
  QString Memo() const {
    QFile f(ws->Host("C:\\WINNOLT\\SYSTEM\\PRINTER\\VEK00402.DAT"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).trimmed();
  }
};

TEST_F(ContractPrintProgramTest, HandedOverNoteOpensReadyToPrint) {
  // Neither the contract head nor the flags are looked at for a handed-over note.
  records["\\QEM\\QEM-KTHD.BTR"].clear();
  specExtra = {{737, "N"}, {687, "J"}};
  MASTER& m = Start(kSpec + "01");
  EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
  EXPECT_EQ(m.windowTitle().left(8), "VEK00402");
  EXPECT_EQ(m.RubText->text(), U8(" UtSkrift KontraktLeverans!"));
  EXPECT_EQ(m.documentType, "F");
  EXPECT_EQ(m.RubNamn->text(), U8("FÖLJESEDEL"));  // shipping code KTK Z
  EXPECT_EQ(m.TxtKant->text(), "1");               // copies of print code FS
  EXPECT_EQ(Printing().chosenSlot, 5);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_TRUE(m.CmdKlar->isEnabled());
  EXPECT_FALSE(m.CmdSval->isEnabled());  // orientation only for a specification
  EXPECT_FALSE(m.CmdLval->isEnabled());
}

TEST_F(ContractPrintProgramTest, BlankOrUnreadableHandOverOpensTheEntry) {
  struct Case {
    const char* parameter;
    bool message;
  } cases[] = {{"", false}, {"0005a001", false}, {"000500a1", false}, {"00050007", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameter);
    MASTER& m = Start(c.parameter);
    EXPECT_EQ(Shown().isEmpty(), !c.message) << LastText().toStdString();
    EXPECT_EQ(m.focusWidget(), m.TxtSnmr);
    EXPECT_EQ(m.inputMode, 1);
    EXPECT_FALSE(m.CmdKlar->isEnabled());
    // After the program's own [AvBryt] a keyed specification is read and checked.
    dialogs::Clear();
    QTest::keyClicks(m.TxtSnmr, "500");
    QTest::keyClick(m.TxtSnmr, Qt::Key_Return);
    EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
    EXPECT_EQ(m.focusWidget(), m.TxtFnmr);
    Stop();
  }
}

TEST_F(ContractPrintProgramTest, SpecificationCheck) {
  auto head = [&](const char* number, Puts puts) {
    puts.insert(puts.begin(), {{5, number}, {11, kContract}, {737, "J"}});
    return SpecHead(puts);
  };
  records["\\QEM\\QEM-LSHD.BTR"] << head("000124", {{20, "SE001"}, {25, Fit("A B C", 15)}, {737, "N"}})
                                 << head("000125", {{737, " "}})
                                 << head("000126", {{687, "J"}, {688, "20221001"}})
                                 << head("000127", {{737, "N"}, {687, "J"}})
                                 << head("000128", {{11, "009999"}})
                                 << head("000129", {{20, "SE200"}});
  records["\\YAF\\YAF-KUND.BTR"] << RecordText(kCustomerRecordLength,
                                               {{1, "001SE200" + Fit("4711", 15)}, {188, "N"}, {408, "X"}});
  MASTER& m = Start(QString());
  const QString posted = U8(
      "Angivet SPECIFIKATIONS-nummer '000126' är AJOURFÖRT och UTSKRIFT kan EJ utföras!\r\n\r\nTillhörande PAKET är "
      "ÖVERFÖRDA till ANNAT gällande HISTORIK-register!\r\n\r\nAJOURFÖRINGS-datum: 20221001");
  struct Case {
    const char* number;
    QString text;  // empty: accepted; "?": refused with the reader's own message
  } cases[] = {
      {"000012", "Angivet SPECIFIKATION-nummer '000012' saknas!"},
      {"000124", U8("Angivet SPECIFIKATIONS-nummer '000124' är EJ till KUND-kontrakt!\r\n\r\nKUND-id: SE001ABC")},
      {"000125", ""},
      {"000126", posted},
      {"000127", U8("Angivet SPECIFIKATIONS-nummer '000127' är EJ till KUND-kontrakt!\r\n\r\nKUND-id: SE1004711")},
      {"000128", "?"},
      {"000129", "?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    dialogs::Clear();
    m.TxtSnmr->setFocus();
    Pad(m, c.number);
    if (c.text.isEmpty()) {
      EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
      EXPECT_EQ(m.focusWidget(), m.TxtFnmr);
      EXPECT_TRUE(m.TxtFnmr->isEnabled());
      QTest::mouseClick(m.CmdBryt, Qt::LeftButton);  // back to the specification field
      continue;
    }
    ASSERT_FALSE(Shown().isEmpty());
    if (c.text != "?") {
      EXPECT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text, c.text);
      EXPECT_EQ(Shown()[0].level, 2);
    }
    EXPECT_EQ(m.focusWidget(), m.TxtSnmr);
    EXPECT_TRUE(m.TxtSnmr->isEnabled());
    EXPECT_FALSE(m.TxtFnmr->isEnabled());
  }

  // "12" and [Klart] check 000012; Enter on an empty field the previous number again.
  dialogs::Clear();
  m.TxtSnmr->setFocus();
  Pad(m, "12");
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, "Angivet SPECIFIKATION-nummer '000012' saknas!");
  dialogs::Clear();
  EXPECT_EQ(m.TxtSnmr->text(), "");
  QTest::keyClick(m.TxtSnmr, Qt::Key_Return);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, "Angivet SPECIFIKATION-nummer '000012' saknas!");

  // A one-digit note number gets its leading zero; a letter is refused (the number becomes
  // part of a file name), and [Rensa] empties the note field and leaves it the focus: entered
  // again, yellow.
  QTest::keyClicks(m.TxtSnmr, "500");
  QTest::keyClick(m.TxtSnmr, Qt::Key_Return);
  ASSERT_EQ(m.focusWidget(), m.TxtFnmr);
  QTest::keyClicks(m.TxtFnmr, "x");
  EXPECT_EQ(m.TxtFnmr->text(), "");
  Pad(m, "0");
  Tap(m.CmdSudda);
  EXPECT_EQ(m.focusWidget(), m.TxtFnmr);
  EXPECT_EQ(m.TxtFnmr->text(), "");
  EXPECT_EQ(BackColor(m.TxtFnmr), color::kYellow);
  EXPECT_EQ(m.specNumber, kSpec);
  QTest::keyClicks(m.TxtFnmr, "1");
  QTest::keyClick(m.TxtFnmr, Qt::Key_Return);
  EXPECT_EQ(m.noteNumber, "01");
  EXPECT_EQ(m.TxtFnmr->text(), "01");
  EXPECT_TRUE(m.CmdFtyp->isEnabled());
  EXPECT_TRUE(m.CmdStyp->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
}

TEST_F(ContractPrintProgramTest, SpecificationOnlyWhenTheCompanyPrintsIt) {
  companySwitch = "N";
  MASTER& m = Start(QString());
  QTest::keyClicks(m.TxtSnmr, "500");
  QTest::keyClick(m.TxtSnmr, Qt::Key_Return);
  Pad(m, "01");
  EXPECT_TRUE(m.CmdFtyp->isEnabled());
  EXPECT_FALSE(m.CmdStyp->isEnabled());
}

TEST_F(ContractPrintProgramTest, SpecificationTakesItsPrintCodeAndTheMemo) {
  MASTER& m = Start(kSpec + "01");
  QTest::mouseClick(m.CmdStyp, Qt::LeftButton);
  EXPECT_EQ(m.documentType, "S");
  EXPECT_EQ(m.TxtFnmr->text(), "00");
  EXPECT_EQ(m.RubNamn->text(), "SPECIFIKATION");
  EXPECT_EQ(m.TxtKant->text(), "0");  // copies of print code SS
  EXPECT_EQ(m.orientation, "S");     // no memo: portrait, slot 1
  EXPECT_EQ(Printing().chosenSlot, 1);
  EXPECT_TRUE(m.CmdSval->isEnabled());
  EXPECT_TRUE(m.CmdLval->isEnabled());

  ws->WriteLines("C:\\WINNOLT\\SYSTEM\\PRINTER\\VEK00402.DAT", {"L:20221001-0930"});
  QTest::mouseClick(m.CmdFtyp, Qt::LeftButton);
  EXPECT_FALSE(m.CmdLval->isEnabled());
  QTest::mouseClick(m.CmdStyp, Qt::LeftButton);
  EXPECT_EQ(m.orientation, "L");
  EXPECT_TRUE(m.OptionL->isChecked());
  EXPECT_EQ(Printing().chosenSlot, 3);
  EXPECT_EQ(m.LblDatum->text(), "20221001");

  // [OK] on a specification leaves the memo with the orientation and the time.
  SetFixedNow(QDateTime(QDate(2022, 10, 19), QTime(14, 5)));
  QTest::mouseClick(m.CmdSval, Qt::LeftButton);
  EXPECT_EQ(m.orientation, "S");
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(Memo(), "S:20221019-1405");
}

TEST_F(ContractPrintProgramTest, CopiesAndPrinterEntry) {
  MASTER& m = Start(kSpec + "01");
  // A digit above 3, keyed or from the pad, does not reach the printer step.
  m.TxtKant->setFocus();
  QTest::keyClicks(m.TxtKant, "4");
  EXPECT_EQ(m.TxtKant->text(), "4");
  EXPECT_EQ(m.focusWidget(), m.TxtKant);
  QTest::mouseClick(m.CmdNmr[7], Qt::LeftButton);
  EXPECT_EQ(m.TxtKant->text(), "7");
  EXPECT_EQ(m.focusWidget(), m.TxtKant);
  QTest::mouseClick(m.CmdNmr[2], Qt::LeftButton);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);

  // An emptied field that is left takes its value back.
  m.TxtKant->setFocus();
  EXPECT_EQ(m.TxtKant->text(), "");
  m.CmdInfo->setFocus();
  EXPECT_EQ(m.TxtKant->text(), "2");

  // A typed printer text is refused and the chosen printer shown again.
  dialogs::Clear();
  m.CboPrnt->setFocus();
  QTest::keyClicks(m.CboPrnt->lineEdit(), "x");
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_EQ(Shown().back().text, U8("Tillåter ENDAST att VÄLJA visade SKRIVAR-val!"));
  EXPECT_EQ(m.CboPrnt->currentText(), PdfPrinterName());
}

TEST_F(ContractPrintProgramTest, OkTakesOnlyZeroToThreeCopies) {
  // A digit above 3 left in the field, then [OK] readied by the orientation: nothing runs,
  // the copies field gets the focus.
  MASTER& m = Start(kSpec + "01");
  QTest::mouseClick(m.CmdStyp, Qt::LeftButton);
  m.TxtKant->setFocus();
  QTest::keyClicks(m.TxtKant, "9");
  QTest::mouseClick(m.CmdLval, Qt::LeftButton);
  ASSERT_TRUE(m.CmdKlar->isEnabled());
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(m.focusWidget(), m.TxtKant);
  EXPECT_EQ(Memo(), "");  // no run, so no memo
  EXPECT_TRUE(PdfFiles().isEmpty());
}

TEST_F(ContractPrintProgramTest, LoadOrderAndReturnHandOver) {
  records["\\QEM\\QEM-FSHD.BTR"] << NoteHead("02");
  {
    MASTER& m = Start(kSpec + "02");
    QTest::mouseClick(m.CmdProg, Qt::LeftButton);
    EXPECT_EQ(WrittenProgram(), "VEK00404");
    EXPECT_EQ(WrittenParameter(), Fit(kSpec + "0202", 60));
    EXPECT_EQ(Cut(HandOverLines().value(1), 2, 3), "VEK");
    EXPECT_TRUE(Ran("VEK00404"));
  }
  Stop();
  {
    MASTER& m = Start(kSpec + "01", "VEK00204");
    QTest::mouseClick(m.CmdExit, Qt::LeftButton);
    EXPECT_EQ(WrittenProgram(), "VEK00204");
    EXPECT_EQ(WrittenParameter(), Fit(kSpec + "01", 60));
  }
  Stop();
  MASTER& m = Start(kSpec + "01");
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  EXPECT_EQ(WrittenProgram(), "VEK00400");
  EXPECT_EQ(WrittenParameter(), Fit(kSpec + "01", 60));
}

TEST_F(ContractPrintProgramTest, IdleTimerGoesBackAfter241Ticks) {
  MASTER& m = Start(kSpec + "01");
  m.TidVisa->stop();
  Frame().idleCounter = 0;
  m.TidVisa_Timer();
  EXPECT_EQ(m.LblWaits->text(), "240");
  for (int tick = 2; tick <= 241; ++tick) m.TidVisa_Timer();
  EXPECT_EQ(m.LblWaits->text(), "0");
  m.TidVisa_Timer();
  EXPECT_EQ(WrittenProgram(), "VEK00400");
}

}  // namespace
