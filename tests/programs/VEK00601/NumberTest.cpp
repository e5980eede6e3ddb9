// Taking an invoice number in the customer invoice registration: a new one from the counter
// or typed, an existing invoice of the specification reopened or refused, the lock of a head
// another program holds, and the FAS deduction entered on the accepted invoice.
#include "tests/programs/VEK00601/InvoiceFixture.h"

#include "frame/Colors.h"
#include "platform/recordmanager/Status.h"
#include "tests/platform/BtrChannel.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00601::MASTER;

namespace {

// Reads the last used number from the stored company record 001, so the tests compare with what
// was written and not with what the form shows. Positions given to Cut start at 1; the same field
// is offset 252 in a QByteArray.
QString Counter() { return Cut(InvoiceFixture::Stored("\\SYS\\SYS-FRTG.BTR", "001"), 253, 6); }

class InvoiceNumberEntryTest : public InvoiceFixture {
 protected:
  // Every question answered so, every message closed.
  void AnswerQuestions(int answer) {
    // The answer is captured by value because the handler runs after this call has returned.
    // Messages that are not questions get -1.
    dialogs::SetHandler([answer](const ShownDialog& d) { return d.kind == DialogKind::Question ? answer : -1; });
  }
};

// The counter holds 000123 before the key press, so a bare Return proposes 123 + 1 = 124, filled
// with zeros to 000124.
TEST_F(InvoiceNumberEntryTest, AnEmptyEntryTakesTheNextNumberOfTheCounter) {
  AnswerQuestions(dialogs::kYes);
  MASTER& m = Start();
  QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  EXPECT_EQ(m.TxtNmmr->text(), "000124");
  EXPECT_EQ(m.InvoiceState(), 1);
  EXPECT_EQ(BackColor(m.TxtNmmr), entrycolor::kLightRed);
  EXPECT_EQ(m.LblVisas->text(), "000124");
  // The counter is already stored once the question is answered, before CmdKlar is pressed. That
  // is why breaking off further down does not give the number back.
  EXPECT_EQ(Counter(), "000124");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_TRUE(m.CmdKlar->isEnabled());
  // State 1 is a new invoice without a stored head, so there is nothing to delete yet. A reopened
  // invoice, state 2, has this button enabled.
  EXPECT_FALSE(m.CmdBort->isEnabled());
  EXPECT_EQ(m.TxtEdfas->text(), "  0.00");
  EXPECT_EQ(m.TxtFblpp->text(), "          0.00");
  EXPECT_TRUE(m.CmdBryt->isEnabled());

  // [AvBryt]: back to the entry; the number stays used.
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  EXPECT_EQ(m.InvoiceState(), 0);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  EXPECT_TRUE(m.TxtNmmr->isEnabled());
  EXPECT_EQ(Counter(), "000124");
  EXPECT_FALSE(m.CmdKlar->isEnabled());
}

TEST_F(InvoiceNumberEntryTest, NoToTheProposedNumberGoesBackToTheEntryWithTheCounterUnchanged) {
  AnswerQuestions(dialogs::kNo);
  MASTER& m = Start();
  QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  EXPECT_EQ(m.InvoiceState(), 0);
  // The question comes before the counter is written: after No the stored value is still 000123
  // and no number is used up.
  EXPECT_EQ(Counter(), "000123");
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_TRUE(m.CmdExit->isEnabled());
}

TEST_F(InvoiceNumberEntryTest, ACounterNumberWithAHeadIsRefusedAfterTheCounterMoved) {
  // The counter stands at 000123, so the very next number runs into this head, which belongs to
  // another specification.
  records["\\QEM\\QEM-FTHD.BTR"] << InvoiceHead("000124", "000555");
  AnswerQuestions(dialogs::kYes);
  MASTER& m = Start();
  QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  // The counter is advanced before the head is looked up, so the refusal leaves it at 000124 and
  // the occupied number counts as used.
  EXPECT_EQ(Counter(), "000124");
  EXPECT_EQ(m.InvoiceState(), 0);
  EXPECT_TRUE(Texts().contains(
      U("Angiven FAKTURA-nyckel FINNS redan SKAPAD som DATABAS-nyckel!\r\n\r\nNyckel: 001F000124")));
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
}

TEST_F(InvoiceNumberEntryTest, TypedNumbersAreZeroFilledAndLeaveTheCounter) {
  AnswerQuestions(dialogs::kYes);
  MASTER& m = Start();
  Enter(m, "45");
  EXPECT_EQ(m.TxtNmmr->text(), "000045");
  EXPECT_EQ(m.InvoiceState(), 1);
  EXPECT_TRUE(Texts().contains("Skall DATA-posten '000045' skapas NY till FAKTURA-registret?"));
  // Breaking off brings the form back to state 0, where the number box takes a second entry
  // without a new start.
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);

  // Above counter + 1: a warning, then the question; the counter stays.
  dialogs::Clear();
  // The handler is set again after the clearing, so the answer to the next question does not
  // depend on what Clear keeps.
  AnswerQuestions(dialogs::kYes);
  // With the counter at 000123 the next regular number is 000124, which makes 000125 the lowest
  // number that draws the warning.
  Enter(m, "000125");
  EXPECT_EQ(m.InvoiceState(), 1);
  // Both the warning and the question must have been shown. The assertion also guards the indexing
  // of the list below.
  ASSERT_GE(Shown().size(), 2);
  EXPECT_TRUE(Shown()[0].text.startsWith(U("Angivet FAKTURA-nummer '000125' är STÖRRE än SENASTE tillåtna "
                                           "FAKTURA-nummer!")));
  // The message names the counter's 000123 and not the 000045 accepted just before, so a typed
  // number has no influence on the limit.
  EXPECT_TRUE(Shown()[0].text.endsWith("SENASTE nummer: 000123"));
  EXPECT_EQ(Counter(), "000123");
}

TEST_F(InvoiceNumberEntryTest, PickListHoldsTheSpecificationsUnpostedInvoicesHighestFirst) {
  // Only 000090 and 000093 pass both tests: 000091 carries the posted mark J and 000092 belongs to
  // specification 000101. They are stored in rising order, so the list has to turn them round.
  records["\\QEM\\QEM-FTHD.BTR"] << InvoiceHead("000090", "000100") << InvoiceHead("000091", "000100", "J")
                                 << InvoiceHead("000092", "000101") << InvoiceHead("000093", "000100");
  MASTER& m = Start();
  ASSERT_EQ(m.CboNmmr->count(), 2);
  EXPECT_EQ(m.CboNmmr->itemText(0), "000093 20221001");
  EXPECT_EQ(m.CboNmmr->itemText(1), "000090 20221001");
  EXPECT_EQ(m.LblIndex->text(), "2");
  EXPECT_EQ(m.ListCount(), 2);
  EXPECT_TRUE(m.CboNmmr->isEnabled());
}

// The refusals of an existing head, in the order they are tested.
struct RefusalCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores.
  const char* name;
  // Pairs of a position counted from 1 and the text to lay there. The width is the length of the
  // text, so "J20221105" at 956 fills 956 to 964 and leaves 965 for the next mark.
  std::vector<std::pair<int, QString>> puts;  // on the head of 000090
  bool orderDelivery;                         // the specification against order 000777
  QString text;
};

class InvoiceRefusalTest : public InvoiceNumberEntryTest, public ::testing::WithParamInterface<RefusalCase> {};

// Several cases give the head more than one ground for refusal, yet one message is expected. It
// must be the first in the order of testing, and the lock taken to read the head must be gone
// afterwards.
TEST_P(InvoiceRefusalTest, RefusesAndReleasesTheHead) {
  const RefusalCase& c = GetParam();
  QString head = InvoiceHead("000090", "000100");
  for (const auto& [pos, text] : c.puts) Put(head, pos, int(text.size()), text);
  records["\\QEM\\QEM-FTHD.BTR"] << head;
  if (c.orderDelivery) {
    // One text fills two fields: the mark J at 738 and the order number 000777 at 739 to 744. The
    // order head below must exist too, or the start ends before a number can be entered.
    Put(spec, 738, 7, "J000777");
    records["\\WUT\\WUT-POHD.BTR"] << RecordText(kProductionOrderHeadRecordLength, {{1, "001P000777"}});
    records["\\QEM\\QEM-KIPN.BTR"] << CustomerPackage("100001");
  }
  MASTER& m = Start();
  Enter(m, "000090");
  ASSERT_EQ(Shown().size(), 1) << Texts().join("|").toStdString();
  EXPECT_EQ(Shown()[0].text, c.text);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(m.InvoiceState(), 0);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  // Another workstation may take the head at once.
  BtrChannel other;
  ASSERT_EQ(other.Open(Path("\\QEM\\QEM-FTHD.BTR")), 0);
  // The biased get asks for the record with a lock. Status 0 shows that the refused head is free;
  // a head still held would give kRecordLocked, as in the test of the reopened invoice.
  EXPECT_EQ(other.Get(rm::kGetEqual + rm::kLockBias, "001F000090"), 0);
}

// Most rows also carry a mark that a later test would refuse, which fixes the order: Contract and
// OtherSpecification are posted too, OtherOrder has a foreign specification as well, and Posted is
// also booked. Position 17 is read as the contract number in the first row and as the order number
// in the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvoiceRefusalTest,
    ::testing::Values(
        RefusalCase{"Contract", {{983, "J"}, {17, "000555"}, {956, "J"}}, false,
                    U("Angivet FAKTURA-nummer '000090' tillhör KUND-kontrakt!\r\n\r\nKONTRAKTS-nummer: 000555")},
        RefusalCase{"OtherOrder", {{17, "000778"}, {11, "000999"}}, true,
                    U("Angivet FAKTURA-nummer '000090' tillhör EJ detta ORDER-nummer!\r\n\r\nORDER-nummer: 000778")},
        RefusalCase{"OtherSpecification", {{11, "000999"}, {956, "J"}}, false,
                    U("Angivet FAKTURA-nummer '000090' tillhör EJ detta SPECIFIKATIONS-nummer!\r\n\r\n"
                      "SPECIFIKATONS-nummer: 000999")},
        RefusalCase{"Posted", {{956, "J20221105"}, {965, "J"}}, false,
                    U("Angivet FAKTURA-nummer '000090' är AJOURFÖRD redan!\r\n\r\nAJOURFÖRINGS-datum: 20221105")},
        RefusalCase{"Booked", {{965, "J20221106"}}, false,
                    U("Angivet FAKTURA-nummer '000090' är BOKFÖRD redan!\r\n\r\nBOKFÖRINGS-datum: 20221106")}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(InvoiceNumberEntryTest, AnExistingInvoiceIsReopenedWithItsOwnCodes) {
  QString head = InvoiceHead("000090", "000100");
  Put(head, 557, 1, "1");
  // The customer's own terms code is 30. A stored 10 therefore shows whether the label was filled
  // from the head or from the customer.
  Put(head, 561, 2, "10");
  Put(head, 883, 6, "  2.50");
  Put(head, 986, 2, "PX");  // a claim other than J/N counts as "N"
  records["\\QEM\\QEM-FTHD.BTR"] << head;
  MASTER& m = Start();
  Enter(m, "000090");
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join("|").toStdString();
  EXPECT_EQ(m.InvoiceState(), 2);
  // The head is neither printed nor sent, so it is taken up without a message and without the mark
  // for a rebuild.
  EXPECT_EQ(m.RebuildMark(), 0);
  EXPECT_EQ(BackColor(m.TxtNmmr), entrycolor::kLightGreen);
  EXPECT_TRUE(m.CmdBort->isEnabled());
  EXPECT_EQ(BackColor(m.CmdBort), invoicecolor::kSalmon);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_EQ(m.LblSpkod->text(), "1");
  EXPECT_EQ(m.LblBvkod->text(), "10");
  EXPECT_EQ(m.LblPfkod->text(), "P");
  EXPECT_EQ(m.LblCfkod->text(), "N");
  // The stored FAS per unit stays unless a new one is entered.
  EXPECT_EQ(m.TxtEdfas->text(), "  2.50");

  // The head stays locked for this program until [AvBryt].
  BtrChannel other;
  ASSERT_EQ(other.Open(Path("\\QEM\\QEM-FTHD.BTR")), 0);
  // A second channel stands for another workstation. Its request for the lock is answered with a
  // status, and the same request succeeds after CmdBryt, so breaking off is what gives the head
  // free.
  EXPECT_EQ(other.Get(rm::kGetEqual + rm::kLockBias, "001F000090"), rm::status::kRecordLocked);
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  EXPECT_EQ(other.Get(rm::kGetEqual + rm::kLockBias, "001F000090"), 0);
}

TEST_F(InvoiceNumberEntryTest, PrintedOrSentInvoicesAreWarnedAboutAndMarkedForRebuild) {
  // Both rounds set the printed mark at 881, and only the mark at 853 differs. In the second round
  // the head is printed and sent, and the message about sending takes precedence.
  for (const auto& [sent, first] : {std::pair<QString, QString>{"N", U("' är UTSKRIVET redan!")},
                                    std::pair<QString, QString>{"J", U("' är SKICKAD till KUND redan!")}}) {
    SCOPED_TRACE(sent.toStdString());
    QString head = InvoiceHead("000090", "000100");
    Put(head, 853, 1, sent);
    Put(head, 881, 1, "J");
    // Assigned rather than appended, because the second round would otherwise store two heads with
    // the key 001F000090.
    records["\\QEM\\QEM-FTHD.BTR"] = {head};
    MASTER& m = Start();
    Enter(m, "000090");
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].text, U("Angivet FAKTURA-nummer '000090") + first +
                                   U("\r\n\r\nNu UPPDATERAS från SPECEN alla PRISER-uppgifter!\r\n\r\n"
                                     "Gör KONTROLL vid FAKTURA-utskriften!"));
    EXPECT_EQ(m.RebuildMark(), 1);
    EXPECT_EQ(m.InvoiceState(), 2);
    // The next round on a workstation of its own.
    Frame().master = nullptr;
    // The frame's pointer to the form was cleared first, so nothing refers to the form once it is
    // destroyed. The files are closed next, before the workstation they lie on is replaced.
    form_.reset();
    BTRWRARD_CloseAll();
    dialogs::Clear();
    // The map outlives the workstation. Without these three entries the next Start does not find
    // the company, specification and customer records of the round before.
    records.erase("\\SYS\\SYS-FRTG.BTR");
    records.erase("\\QEM\\QEM-LSHD.BTR");
    records.erase("\\YAF\\YAF-KUND.BTR");
    ws.reset();
    ws = std::make_unique<Workstation>();
    ws->WriteLines("C:\\WINNOLT\\SYSTEM\\LANGUAGE.DAT", {"SVENSKA", "ENGLISH"});
  }
}

TEST_F(InvoiceNumberEntryTest, AnInvoicedSpecificationTakesUpItsInvoiceWithoutAKeyPress) {
  Put(spec, 445, 1, "J");
  // Fourteen characters hold the invoice number 000090 followed by its date 20221001, the same
  // layout that saving an invoice writes to the specification.
  Put(spec, 447, 14, "00009020221001");
  records["\\QEM\\QEM-FTHD.BTR"] << InvoiceHead("000090", "000100");
  MASTER& m = Start();
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Angivet SPECIFIKATIONS-nummer '000100' tillhör FAKTURA redan!\r\n\r\n"
                               "För UPPDATERING av PRISER skall FAKTURA-programmet QEM-010 anropas!\r\n\r\n"
                               "FAKTURA-nummer: 000090 · 20221001"));
  EXPECT_EQ(m.TxtNmmr->text(), "000090");
  EXPECT_EQ(m.InvoiceState(), 2);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
}

TEST_F(InvoiceNumberEntryTest, AHeadLockedElsewhereOffersAbortBackToTheEntry) {
  records["\\QEM\\QEM-FTHD.BTR"] << InvoiceHead("000090", "000100");
  MASTER& m = Start();
  BtrChannel other;
  ASSERT_EQ(other.Open(Path("\\QEM\\QEM-FTHD.BTR")), 0);
  // The lock belongs to this channel, so the channel has to stay open until the form has tried to
  // read the head.
  ASSERT_EQ(other.Get(rm::kGetEqual + rm::kLockBias, "001F000090"), 0);
  dialogs::SetHandler([](const ShownDialog& d) {
    return d.text.contains(U("är LÅST av ANNAT program!")) ? dialogs::kAbort : -1;
  });
  Enter(m, "000090");
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].abortShown);
  EXPECT_EQ(m.InvoiceState(), 0);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  EXPECT_TRUE(m.TxtNmmr->isEnabled());
}

// Follows the counter through a collision: it is 000123 when the other channel locks it and 000124
// when that channel lets go, so this form must read it again and take 000125.
TEST_F(InvoiceNumberEntryTest, TwoWorkstationsAllocatingAtOnceGetDifferentNumbers) {
  AnswerQuestions(dialogs::kYes);
  MASTER& m = Start();
  // The other workstation holds the company record while it advances the counter; it is done
  // by the time this one's lock message is closed.
  BtrChannel other;
  ASSERT_EQ(other.Open(Path("\\SYS\\SYS-FRTG.BTR")), 0);
  ASSERT_EQ(other.Get(rm::kGetEqual + rm::kLockBias, "001"), 0);
  bool waited = false;
  dialogs::SetHandler([&](const ShownDialog& d) {
    if (d.text.contains(U("är LÅST av ANNAT program!"))) {
      waited = true;
      // Works on the record as the other channel read it, so only the six digits of the counter
      // change. Offset 252 here is position 253 in Counter.
      QByteArray record = other.Record();
      record.replace(252, 6, "000124");
      EXPECT_EQ(other.Update(record), 0);
      // The update and the release both come before the answer is returned, because the form tries
      // the record again as soon as its lock message is closed.
      other.Unlock();
      return dialogs::kClose;
    }
    return d.kind == DialogKind::Question ? dialogs::kYes : -1;
  });
  QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  EXPECT_TRUE(waited);
  EXPECT_EQ(m.TxtNmmr->text(), "000125");
  EXPECT_EQ(Counter(), "000125");
}

TEST_F(InvoiceNumberEntryTest, FasPerUnitGivesTheAmountConvertedAtTheInvoiceRate) {
  // The code DE on the specification is what makes the invoice run in EUR at 10.5000; the
  // fixture's own specification gives SEK at 1.0000.
  Put(spec, 533, 2, "DE");
  records["\\QEM\\QEM-LSAP.BTR"] << SpecArticle("001", "LIST45", "   120.00", "LM", "       1200.00");
  records["\\DUQ\\DUQ-ATKL.BTR"] << Article("LIST45", "0045", "0095");
  AnswerQuestions(dialogs::kYes);
  MASTER& m = Start();
  ASSERT_EQ(m.LblVolym[1]->text(), "    10.2");
  ASSERT_EQ(m.LblVolym[2]->text(), "    0.5");
  QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  ASSERT_EQ(m.InvoiceState(), 1);
  EXPECT_EQ(m.LblKurs->text(), "10.5000");
  EXPECT_EQ(m.LblVkod->text(), "EUR");

  // Focus alone switches the input mode and empties the box, so the keypad presses that follow
  // start from nothing and not from the "  0.00" shown before.
  m.TxtEdfas->setFocus();
  ASSERT_EQ(m.InputMode(), 2);
  EXPECT_EQ(StatusText(), U("Ange FAS enligt EGEN valuta 'SE' för REDUCERAT gällande VARU-värde!"));
  EXPECT_EQ(m.TxtEdfas->text(), "");
  QTest::mouseClick(m.CmdNmr[1], Qt::LeftButton);
  QTest::mouseClick(m.CmdDot, Qt::LeftButton);
  QTest::mouseClick(m.CmdNmr[5], Qt::LeftButton);
  QTest::keyClick(m.TxtEdfas, Qt::Key_Return);
  EXPECT_EQ(m.TxtEdfas->text(), "  1.50");
  ASSERT_EQ(m.focusWidget(), m.TxtFblpp);
  EXPECT_EQ(StatusText(), U("Ange BELOPPET som 'SEK' gällande VALUTA-kurs!"));
  // The computed amount is what an empty accept takes.
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
  // The volumes as shown, 10.2 + 0.5 = 10.7, times 1.50 per unit give 16.05 in the company's own
  // currency.
  EXPECT_EQ(m.TxtFblpp->text(), "         16.05");
  // The same amount in the invoice's currency: 16.05 / 10.5 = 1.5286, rounded to 1.53.
  EXPECT_EQ(m.LblKblp[3]->text(), "          1.53");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
}

TEST_F(InvoiceNumberEntryTest, ARefusedFasKeystrokeEmptiesTheBox) {
  AnswerQuestions(dialogs::kYes);
  MASTER& m = Start();
  QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  m.TxtEdfas->setFocus();
  // The 1 is accepted and the x refused, and the refusal takes the 1 away as well. Focus stays in
  // the box for a fresh entry.
  QTest::keyClicks(m.TxtEdfas, "1x");
  EXPECT_EQ(m.TxtEdfas->text(), "");
  EXPECT_EQ(m.focusWidget(), m.TxtEdfas);
  EXPECT_FALSE(Shown().isEmpty());
}

TEST_F(InvoiceNumberEntryTest, AReopenedInvoiceShowsItsFasAtItsOwnRate) {
  QString head = InvoiceHead("000090", "000100");
  // Nine characters: the code DE and a rate of seven. The specification itself gives 1.0000, so a
  // rate of 10.5000 can only come from the head.
  Put(head, 619, 9, "DE10.5000");
  Put(head, 903, 14, "        100.00");
  records["\\QEM\\QEM-FTHD.BTR"] << head;
  MASTER& m = Start();
  Enter(m, "000090");
  ASSERT_EQ(m.InvoiceState(), 2);
  // The head stores the amount in the invoice's currency, and the box shows it converted: 100.00 x
  // 10.5 = 1050.00.
  EXPECT_EQ(m.TxtFblpp->text(), "       1050.00");
  EXPECT_EQ(m.LblKblp[3]->text(), "        100.00");
  EXPECT_EQ(m.LblKurs->text(), "10.5000");
}

}  // namespace

namespace {

TEST_F(InvoiceNumberEntryTest, AnEmptyFasAcceptTakesBackWhatTheBoxHeld) {
  QString head = InvoiceHead("000090", "000100");
  Put(head, 883, 6, "  2.50");
  records["\\QEM\\QEM-FTHD.BTR"] << head;
  MASTER& m = Start();
  Enter(m, "000090");
  m.TxtEdfas->setFocus();
  EXPECT_EQ(m.TxtEdfas->text(), "");
  // A key, then [Rensa]: the box is entered anew and empty.
  QTest::mouseClick(m.CmdNmr[7], Qt::LeftButton);
  EXPECT_EQ(m.TxtEdfas->text(), "7");
  QTest::mouseClick(m.CmdSudda, Qt::LeftButton);
  EXPECT_EQ(m.TxtEdfas->text(), "");
  EXPECT_EQ(m.focusWidget(), m.TxtEdfas);
  QTest::keyClick(m.TxtEdfas, Qt::Key_Return);
  // The box falls back on the 7 it held when it was cleared, not on the stored 2.50, and formats
  // it to two decimals.
  EXPECT_EQ(m.TxtEdfas->text(), "  7.00");
  EXPECT_EQ(m.focusWidget(), m.TxtFblpp);
  QTest::keyClick(m.TxtFblpp, Qt::Key_Return);
  // An empty accept takes the computed amount, 10.2 x 7.00 = 71.40.
  EXPECT_EQ(m.TxtFblpp->text(), "         71.40");
}

TEST_F(InvoiceNumberEntryTest, IdleTimeGoesBackToTheSelection) {
  MASTER& m = Start();
  // One past the limit, and the timer's slot is called directly below, so the test does not have
  // to wait for real time to pass.
  Frame().idleCounter = Frame().idleLimit + 1;
  m.TidVisa_Timer();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00600"));
  EXPECT_EQ(HandedOver().parameter.trimmed(), "");
}

}  // namespace
