// The invoice print program's start, its list of unprinted invoices, the check of a chosen
// invoice number and the printer choice, on the demo workstation's data.
#include <QLineEdit>
#include <QTest>

#include "tests/programs/VEK00604/PrintFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

using StartTest = PrintProgramTest;

// A blank parameter leaves the number field open and the program running, with ended at 0.
// Changing two of the demo heads leaves 000601 as the only invoice that can be listed.
TEST_F(StartTest, BlankParameterListsTheUnprintedInvoicesAscending) {
  // 000001 printed; 000002 bound to a customer contract: neither is listed.
  Change(kHeads, "001F000001", {{881, "J"}});
  Change(kHeads, "001F000002", {{983, "J"}});
  VEK00604::MASTER& f = Start("");
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(f.TxtNmmr->isEnabled());
  EXPECT_EQ(f.TxtNmmr->text(), "");
  // The single entry is the number, a blank and the eight characters at position 46 of the head.
  // The count is asserted first because entry 0 is read next.
  ASSERT_EQ(f.CboNmmr->count(), 1);
  EXPECT_EQ(f.CboNmmr->itemText(0), "000601 " + Cut(Head(), 46, 8));
  EXPECT_EQ(f.LblKlara->text(), "1");
  EXPECT_EQ(f.LblAntal->text(), "1");
  EXPECT_EQ(f.LblRtyp->text(), "F");
  EXPECT_EQ(f.TxtUkod->text(), "J");
  EXPECT_EQ(f.CboPrnt->currentText(), "PDF-skrivare");  // slot 5
  EXPECT_FALSE(f.CmdKlar->isEnabled());

  // A printed one is typed all the same: "N" for a reprint.
  QTest::keyClicks(f.TxtNmmr, "1");
  // Return completes a short number with leading zeros, so "1" becomes 000001. The list leaves out
  // printed invoices, but the number field still accepts them.
  QTest::keyClick(f.TxtNmmr, Qt::Key_Return);
  EXPECT_EQ(f.TxtNmmr->text(), "000001");
  EXPECT_EQ(f.LblUkod->text(), "N");
}

// The demo data unchanged gives three listed invoices. With more than one to choose from LblKlara
// stays blank, while the single entry of the test before set it to "1".
TEST_F(StartTest, TwoUnprintedInAscendingOrderAndTheListPicks) {
  VEK00604::MASTER& f = Start("");
  QStringList numbers;
  for (int i = 0; i < f.CboNmmr->count(); ++i) numbers << f.CboNmmr->itemText(i).left(6);
  EXPECT_EQ(numbers, (QStringList{"000001", "000002", "000601"}));
  EXPECT_EQ(f.LblAntal->text(), "3");
  EXPECT_EQ(f.LblKlara->text(), "");
  // No entry is chosen at the start, so the third press lands on the third entry, 000601. Paging
  // only puts the number in the field; CmdSpara_Click then takes it, which fills LblLsnmr and
  // opens CmdKlar.
  f.CmdNer_Click();
  f.CmdNer_Click();
  f.CmdNer_Click();
  EXPECT_EQ(f.TxtNmmr->text(), "000601");
  f.CmdSpara_Click();
  EXPECT_EQ(f.LblLsnmr->text(), "000105");
  EXPECT_TRUE(f.CmdKlar->isEnabled());
}

// Each case spoils one thing the start needs and then hands over a number that is otherwise valid.
// The program must show a dialog, end, and pass control to VEK00600 with a blank parameter instead
// of 000601.
TEST_F(StartTest, RefusedStartsGoBackToTheSelection) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    QString message;
  };
  // A null message means only that some dialog must appear; the last case also fixes its text. The
  // lambdas reach ws when they are called, so they work on the workstation that the latest SetUp
  // made.
  const QList<Case> cases = {
      {"no OTK F", [&] { Remove(kShippingCodes, "OTKF"); }, QString()},
      {"no length table", [&] { Remove(kLengthTables, "0010"); }, QString()},
      {"no printer table", [&] { QFile::remove(ws->Host("C:\\WINNOLT\\SYSTEM\\SKRIVARE.DAT")); }, QString()},
      {"no print code FT", [&] { Remove(kPrintCodes, "001FT"); }, QString()},
      {"only contract-bound invoices",
       [&] {
         // These are the three invoices the unchanged data lists. Binding them all empties the
         // list, and that alone refuses the start even though a number was handed over.
         for (const char* n : {"000001", "000002", "000601"}) Change(kHeads, QString("001F") + n, {{983, "J"}});
       },
       U("För UTSKRIFT finns EJ några POSTER att SKRIVA ut!")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    Start("000601");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Shown().isEmpty());
    if (!c.message.isEmpty()) {
      EXPECT_TRUE(WasShown(c.message));
    }
    const LinkAreaRecord r = HandedOver();
    EXPECT_EQ(r.programToStart, "VEK00600");
    EXPECT_EQ(r.parameter.trimmed(), "");
    // A fresh workstation for the next case. Without it the removed OTKF record would still be
    // gone, and the later cases could be refused for that reason instead of their own.
    TearDown();
    SetUp();
  }
}

// Level 2 refuses the number, clears the field and keeps it open for another try. Level 1 is only
// a notice: a posted invoice is still accepted, as are the cases without any message.
TEST_F(StartTest, TheCheckOfAChosenNumber) {
  const QString kContract = U("Angivet FAKTURA-nummer '000601' är KOPPLAD till KUND-kontrakt!");
  const QString kOrder = U("Angivet FAKTURA-nummer '000601' är KOPPLAD till PRODUKTIONS-order!");
  struct Case {
    const char* what;
    QString typed;
    QList<std::pair<int, QString>> head;
    QString message;  // the first message, "" none
    int level;
    bool accepted;
    // The fresh flag is checked in refused cases too: a contract-bound invoice shows "J" because
    // its head was found, a missing one shows nothing. The other two are compared only when the
    // number is accepted.
    QString fresh, certification, claim;
  };
  // With both 983 and 984 set the contract message comes first. An unknown certification "X" gives
  // "N" and also turns the claim to "N", although 987 holds "J". A blank at 881 counts as printed,
  // just like "J".
  const QList<Case> cases = {
      {"three digits", "601", {}, "", 0, true, "J", "F", "J"},
      {"missing", "999", {}, "Angivet FAKTURA-nummer '000999' saknas!", 2, false, "", "", ""},
      {"customer contract", "000601", {{983, "J"}}, kContract, 2, false, "J", "", ""},
      {"contract and order", "000601", {{983, "J"}, {984, "J"}}, kContract, 2, false, "J", "", ""},
      {"production order", "000601", {{984, "J"}}, kOrder, 2, false, "J", "", ""},
      {"posted", "000601", {{956, "J"}, {957, "20221101"}},
       U("Angivet FAKTURA-nummer '000601' är AJOURFÖRT men UTSKRIFT kan ÄNDÅ utföras!"), 1, true, "J", "F", "J"},
      {"unknown certification", "000601", {{986, "X"}, {987, "J"}}, "", 0, true, "J", "N", "N"},
      {"printed before", "000601", {{881, "J"}}, "", 0, true, "N", "F", "J"},
      {"blank printed flag", "000601", {{881, " "}}, "", 0, true, "N", "F", "J"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.head.size() > 0) Change(kHeads, "001F000601", c.head);
    // Starting blank works even when 000601 is bound, since 000001 and 000002 remain in the list.
    VEK00604::MASTER& f = Start("");
    // Drops whatever the start showed, so that the first dialog below comes from the typed number.
    dialogs::Clear();
    QTest::keyClicks(f.TxtNmmr, c.typed);
    // Six digits set off the check by themselves; a shorter number needs Return.
    if (c.typed.size() < 6) QTest::keyClick(f.TxtNmmr, Qt::Key_Return);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
    } else {
      ASSERT_FALSE(Shown().isEmpty()) << f.TxtNmmr->text().toStdString() << " " << Frame().focusTextLock;
      // Only the beginning is compared, because the contract and order messages go on with the
      // invoice date, which is checked separately below.
      EXPECT_TRUE(Shown()[0].text.startsWith(c.message)) << Shown()[0].text.toStdString();
      EXPECT_EQ(Shown()[0].level, c.level);
      if (c.message == kContract || c.message == kOrder) {
        EXPECT_TRUE(Shown()[0].text.endsWith("FAKTURA-datum: " + Cut(Head(), 46, 8)));
      }
    }
    EXPECT_EQ(f.LblUkod->text(), c.fresh);
    EXPECT_EQ(f.CmdKlar->isEnabled(), c.accepted);
    EXPECT_EQ(f.TxtNmmr->isEnabled(), !c.accepted);
    if (c.accepted) {
      EXPECT_EQ(f.TxtNmmr->text(), "000601");
      EXPECT_EQ(f.LblPfkod->text(), c.certification);
      EXPECT_EQ(f.LblCfkod->text(), c.claim);
      EXPECT_EQ(f.LblLsnmr->text(), "000105");
      EXPECT_EQ(f.LblVkod->text(), "SEK");
      EXPECT_EQ(f.focusWidget(), f.CmdKlar);
    } else {
      EXPECT_EQ(f.TxtNmmr->text(), "");
    }
    TearDown();
    SetUp();
  }
}

TEST_F(StartTest, AHandedOverNumberIsCheckedAtOnce) {
  // Only the first six characters of the parameter count as the number, so "XYZ" is ignored and
  // 000601 is checked without any key being pressed.
  VEK00604::MASTER& f = Start("000601XYZ");
  EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
  EXPECT_EQ(f.TxtNmmr->text(), "000601");
  EXPECT_EQ(f.LblIdent->text().trimmed(), "000101");
  EXPECT_TRUE(f.CmdKlar->isEnabled());
  EXPECT_EQ(BackColor(f.CmdKlar), 0xC0FFC0u);
}

// The printer box has an editor but takes no free text: a typed "X" brings the message, and the
// earlier printer name is back in the box.
TEST_F(StartTest, ATypedPrinterNameIsRefusedAndPagingChoosesOne) {
  VEK00604::MASTER& f = Start("000601");
  f.CboPrnt->setFocus();
  QTest::keyClicks(f.CboPrnt->lineEdit(), "X");
  EXPECT_TRUE(WasShown(U("Tillåter ENDAST att VÄLJA visade SKRIVAR-val!")));
  EXPECT_EQ(f.CboPrnt->currentText(), "PDF-skrivare");
  // With the focus in the printer box paging is aimed at the printers, so the next CmdNer_Click
  // moves among them and not among the invoices.
  EXPECT_EQ(f.PagingTarget(), 2);
  f.CmdNer_Click();
  EXPECT_TRUE(f.CmdSpara->isEnabled());
  // Paging opens CmdSpara, and saving the choice leaves CmdKlar open for printing.
  f.CmdSpara_Click();
  EXPECT_TRUE(f.CmdKlar->isEnabled());
}

TEST_F(StartTest, AvbrytThenAterGoesBackToTheSelectionWithABlankParameter) {
  VEK00604::MASTER& f = Start("000601");
  ASSERT_TRUE(f.CmdBryt->isEnabled());
  // Cancelling gives up the accepted number and reopens the field. It doesn't end the program;
  // that takes CmdExit.
  QTest::mouseClick(f.CmdBryt, Qt::LeftButton);
  EXPECT_TRUE(f.TxtNmmr->isEnabled());
  ASSERT_TRUE(f.CmdExit->isEnabled());
  QTest::mouseClick(f.CmdExit, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  const LinkAreaRecord r = HandedOver();
  EXPECT_EQ(r.programToStart, "VEK00600");
  // Compared untrimmed: the parameter must be exactly 60 blanks, with nothing left of the 000601
  // that came in.
  EXPECT_EQ(r.parameter, QString(60, QChar(' ')));
}

}  // namespace
