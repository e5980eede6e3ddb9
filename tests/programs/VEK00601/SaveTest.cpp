// Saving a customer invoice with [Nästa] (the head, its link, number series, index entry and
// the marks on the specification and the production order) and deleting one with [TaBort].
#include "tests/programs/VEK00601/InvoiceFixture.h"

#include "platform/Clock.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00601::MASTER;

namespace {

// Today as the fixed clock has it, and 30 credit days on.
const QString kToday = "20221019";
// Twelve days remain in October after the 19th, and the other eighteen lead to 18 November.
const QString kDue = "20221118";

class InvoiceSaveTest : public InvoiceFixture {
 protected:
  void AnswerQuestions(int answer) {
    dialogs::SetHandler([answer](const ShownDialog& d) { return d.kind == DialogKind::Question ? answer : -1; });
  }
  // Against production order 000777, whose packages the customer has numbered.
  void WithOrder() {
    // The mark J at 738 and the order number at 739 to 744 are written as one text. The order head
    // must exist as well, or the start goes back to the selection.
    Put(spec, 738, 7, "J000777");
    records["\\WUT\\WUT-POHD.BTR"] << RecordText(kProductionOrderHeadRecordLength, {{1, "001P000777"}});
    records["\\QEM\\QEM-KIPN.BTR"] << CustomerPackage("100001");
  }
};

TEST_F(InvoiceSaveTest, NextSavesANewInvoiceWithEverythingPointingAtItAndGoesOn) {
  WithOrder();
  // Four characters, because the blank belongs to the key of the seller's contact, 001 followed by
  // "S01 ". The name found there ends up at 129 in the saved head.
  Put(customer, 302, 4, "S01 ");
  records["\\ZIL\\ZIL-SFSH.BTR"] << RecordText(kSellerContactRecordLength, {{1, "001S01 "}, {8, "Eva Säljare"}});
  AnswerQuestions(dialogs::kYes);
  // Only the first six characters are the specification number. The whole text is kept and handed
  // on to the next program as the extra parameter, as checked below.
  MASTER& m = Start("000100 as received");
  QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  ASSERT_EQ(m.InvoiceState(), 1);
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00602"));
  const LinkAreaRecord r = HandedOver();
  EXPECT_EQ(r.programToStart.trimmed(), "VEK00602");
  // The next program gets the new invoice number and not the specification number that this one
  // was started with.
  EXPECT_EQ(r.parameter, Fit("000124", 60));
  EXPECT_EQ(r.extraParameter, Fit("000100 as received", 60));

  const QString h = Stored("\\QEM\\QEM-FTHD.BTR", "001F000124");
  ASSERT_FALSE(h.isEmpty());
  // Each row holds a position from 1, a width and the exact text, padding included. Fields depend
  // on each other: the due date at 857 is the invoice date at 46 plus the 030 credit days at 610.
  const std::vector<std::tuple<int, int, QString>> fields = {
      {11, 6, "000100"},      {17, 6, "000777"},
      {26, 20, "     " + Fit("000101", 15)},
      {46, 8, kToday},        {54, 15, Fit("REF-77", 15)},
      {69, 30, Fit(U("Trä AB"), 30)},
      {129, 30, Fit(U("Eva Säljare"), 30)},
      {257, 30, Fit("Lagret Norr", 30)},
      {407, 30, Fit(U("Trä AB"), 30)},
      {437, 25, Fit("Box 1", 25)},
      {557, 1, "0"},          {558, 2, "SE"},
      {561, 2, "30"},         {563, 47, Fit("30 dagar netto", 47)},
      {610, 3, "030"},        {613, 6, "125.00"},
      {619, 9, "SE 1.0000"},  {628, 3, "SEK"},
      {853, 1, "N"},          {855, 1, "0"},
      {856, 1, " "},          {857, 8, kDue},
      {868, 1, "S"},          {880, 3, "NNN"},
      {883, 6, "  0.00"},     {889, 14, "        250.00"},
      {903, 14, "          0.00"},
      {945, 2, "SE"},         {947, 1, "N"},
      {956, 1, "N"},          {965, 1, "N"},
      {982, 2, "NN"},         {984, 2, "JJ"},
      {986, 2, "NN"},         {988, 4, "AB  "},
      {992, 8, kToday}};
  // The position is printed with a failure, since the values alone, many of them N or blank, would
  // not tell which field is wrong.
  for (const auto& [pos, width, value] : fields) EXPECT_EQ(Cut(h, pos, width), value) << pos;

  // The key joins company, kind P, order 000777 and invoice 000124, so the link can be found from
  // the order's side.
  const QString link = Stored("\\QEM\\QEM-FTKP.BTR", "001P000777000124");
  ASSERT_FALSE(link.isEmpty());
  EXPECT_EQ(Cut(link, 22, 12), "AB  " + kToday);
  const QString series = Stored("\\YAF\\YAF-NMMR.BTR", "001F000124");
  ASSERT_FALSE(series.isEmpty());
  EXPECT_EQ(Cut(series, 31, 2), "3N");
  const QString specHead = Stored("\\QEM\\QEM-LSHD.BTR", "001S000100");
  EXPECT_EQ(Cut(specHead, 445, 1), "J");
  // Number and date stand at 447 here, after the mark at 445. A later start reads these fields to
  // take the invoice up again by itself.
  EXPECT_EQ(Cut(specHead, 447, 14), "000124" + kToday);
  const QString order = Stored("\\WUT\\WUT-POHD.BTR", "001P000777");
  // The production order has the same fourteen characters, but they begin at 445, where the
  // specification has its mark.
  EXPECT_EQ(Cut(order, 445, 14), "000124" + kToday);
  EXPECT_FALSE(Stored("\\QEM\\QEM-FTKI.BTR", kCustomerKey + "F000124").isEmpty());
}

TEST_F(InvoiceSaveTest, WithoutProductionOrderTheLinkHasABlankOrder) {
  AnswerQuestions(dialogs::kYes);
  MASTER& m = Start();
  QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  // The order's place in the key is kept as six blanks, so the invoice number stays at the same
  // position as in a link with an order.
  EXPECT_FALSE(Stored("\\QEM\\QEM-FTKP.BTR", "001P      000124").isEmpty());
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-FTHD.BTR", "001F000124"), 17, 6), "      ");
}

TEST_F(InvoiceSaveTest, AReopenedPrintedInvoiceIsMarkedChangedAndKeepsItsDate) {
  QString head = InvoiceHead("000090", "000100");
  // The printed mark makes this a change to an invoice already on paper, which is why 856 is
  // expected to turn from blank to J on saving.
  Put(head, 881, 1, "J");
  Put(head, 883, 6, "  2.50");
  records["\\QEM\\QEM-FTHD.BTR"] << head;
  // XY and the old date differ from the "AB  " and today's date that a new link gets, so an
  // overwritten link would be noticed.
  records["\\QEM\\QEM-FTKP.BTR"] << RecordText(kInvoiceLinkRecordLength, {{1, "001P      000090"}, {22, "XY  20221001"}});
  MASTER& m = Start();
  Enter(m, "000090");
  ASSERT_EQ(m.InvoiceState(), 2);
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  const QString h = Stored("\\QEM\\QEM-FTHD.BTR", "001F000090");
  EXPECT_EQ(Cut(h, 46, 8), "20221001");
  EXPECT_EQ(Cut(h, 856, 1), "J");
  // The date of the last change moves to today while the invoice date at 46 stays 20221001.
  EXPECT_EQ(Cut(h, 992, 8), kToday);
  EXPECT_EQ(Cut(h, 883, 6), "  2.50");
  // An existing link stays as it was.
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-FTKP.BTR", "001P      000090"), 22, 12), "XY  20221001");
}

class InvoiceTermsTest : public InvoiceSaveTest, public ::testing::WithParamInterface<int> {};

// Run once for No and once for Yes. The invoice is saved and the program left in both cases; the
// answer decides only what the customer record keeps.
TEST_P(InvoiceTermsTest, AChangedTermsCodeIsOfferedToTheCustomer) {
  const int answer = GetParam();
  QString head = InvoiceHead("000090", "000100");
  // The customer has terms code 30. A head with 10 is therefore a difference, and that difference
  // brings up the question.
  Put(head, 561, 2, "10");
  records["\\QEM\\QEM-FTHD.BTR"] << head;
  AnswerQuestions(answer);
  MASTER& m = Start();
  Enter(m, "000090");
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  ASSERT_FALSE(Shown().isEmpty());
  // The last message is compared, so an earlier one during the start or the reopening would not
  // disturb the test.
  EXPECT_EQ(Shown().last().text, U("Kundens BETALNINGS-kod '30' är ÄNDRAD via BETALNINGS-villkoret!\r\n\r\n"
                                   "Skall NYA angivna BETALNINGS-koden '10' sparas?"));
  // No is preset, so a mere Return leaves the customer's code alone.
  EXPECT_EQ(Shown().last().defaultAnswer, dialogs::kNo);
  EXPECT_EQ(Cut(Stored("\\YAF\\YAF-KUND.BTR", kCustomerKey), 394, 2), answer == dialogs::kYes ? "10" : "30");
}

INSTANTIATE_TEST_SUITE_P(Answers, InvoiceTermsTest, ::testing::Values(dialogs::kNo, dialogs::kYes));

// An invoice with everything under it: two positions, a product sum, two lines of one
// article (5 and 7) with their index entries, link, free text, number series, note, index.
class InvoiceDeleteTest : public InvoiceSaveTest {
 protected:
  // Call it before Start. The marks on the specification make the form take up 000090 at once, so
  // the tests can press CmdBort without entering a number.
  void InvoiceToDelete() {
    Put(spec, 445, 1, "J");
    Put(spec, 447, 14, "00009020221001");
    records["\\QEM\\QEM-FTHD.BTR"] << InvoiceHead("000090", "000100");
    for (const char* package : {"100001", "100002"})
      records["\\QEM\\QEM-FTPD.BTR"] << RecordText(kInvoicePositionRecordLength,
                                                   {{1, "001F0000900001000101M" + QString(package) + "    "}});
    records["\\QEM\\QEM-FTSP.BTR"] << RecordText(kInvoiceSpecSumRecordLength, {{1, "001F000090N"}});
    // The index entry built in the same round ends in the same F, invoice, position and line
    // number as the article line, so the two can be matched when the line goes.
    for (const auto& [line, quantity] : {std::pair<QString, QString>{"001", "        5"}, {"002", "        7"}}) {
      records["\\QEM\\QEM-FTAP.BTR"] << RecordText(kInvoiceArticleLineLength, {{1, "001F00009001" + line + "   "},
                                                                              {19, "LIST "},
                                                                              {24, Fit("SPIK", 20)},
                                                                              {44, "A    "},
                                                                              {188, quantity}});
      records["\\QEM\\QEM-FTAI.BTR"] << RecordText(kInvoiceArticleIndexLength,
                                                   {{1, "001LIST " + Fit("SPIK", 20) + "A    F00009001" + line + "   "}});
    }
    // The stock is 100 here and 40 on the identity record below. Giving back 5 + 7 = 12 must lead
    // to 112 and 52.
    records["\\DUQ\\DUQ-ATKL.BTR"] << RecordText(kArticleRecordLength, {{1, "001LIST " + Fit("SPIK", 20)},
                                                                        {59, "1"},
                                                                        {202, "0"},
                                                                        {317, "       100"}});
    records["\\DUQ\\DUQ-AVID.BTR"] << RecordText(kArticleIdentityRecordLength,
                                                 {{1, "001LIST " + Fit("SPIK", 20) + "A    "}, {181, "        40"}});
    records["\\QEM\\QEM-FTKP.BTR"] << RecordText(kInvoiceLinkRecordLength, {{1, "001P      000090"}});
    records["\\QEM\\QEM-FKFT.BTR"] << RecordText(kInvoiceFreeTextRecordLength, {{1, "001F000090"}});
    records["\\YAF\\YAF-NMMR.BTR"] << RecordText(kNumberSeriesRecordLength, {{1, "001F000090"}});
    records["\\QEM\\QEM-NOTE.BTR"] << RecordText(100, {{1, "001F000090"}});
    records["\\QEM\\QEM-FTKI.BTR"] << RecordText(kCustomerInvoiceIndexRecordLength, {{1, kCustomerKey + "F000090"}});
  }
};

TEST_F(InvoiceDeleteTest, TaBortDeletesTheInvoiceWithEverythingUnderItAndUnmarksTheSpecification) {
  InvoiceToDelete();
  AnswerQuestions(dialogs::kYes);
  MASTER& m = Start();
  ASSERT_EQ(m.InvoiceState(), 2);  // taken up at start: the specification names it
  // Drops what the start has shown, so the messages checked below come from the deletion. The
  // handler is then set anew.
  dialogs::Clear();
  AnswerQuestions(dialogs::kYes);
  QTest::mouseClick(m.CmdBort, Qt::LeftButton);
  EXPECT_TRUE(Texts().contains("Skall DATA-posten '000090' tas BORT från FAKTURAN-registret?"));
  EXPECT_TRUE(Texts().contains(U("Angivet FAKTURA-nummer '000090' är BORTTAGET med ALLA positioner!")))
      << Texts().join("|").toStdString();
  // The records stored in these files all belong to invoice 000090, so an empty file means that
  // nothing under the invoice was left behind.
  for (const char* tail : {"\\QEM\\QEM-FTHD.BTR", "\\QEM\\QEM-FTPD.BTR", "\\QEM\\QEM-FTSP.BTR", "\\QEM\\QEM-FTAP.BTR",
                           "\\QEM\\QEM-FTAI.BTR", "\\QEM\\QEM-FTKP.BTR", "\\QEM\\QEM-FKFT.BTR", "\\YAF\\YAF-NMMR.BTR",
                           "\\QEM\\QEM-NOTE.BTR", "\\QEM\\QEM-FTKI.BTR"})
    EXPECT_TRUE(StoredRecords(Path(tail)).isEmpty()) << tail;
  EXPECT_EQ(Cut(Stored("\\DUQ\\DUQ-ATKL.BTR", "001LIST"), 317, 10), "       112");
  EXPECT_EQ(Cut(Stored("\\DUQ\\DUQ-AVID.BTR", "001LIST"), 181, 10), "        52");
  const QString specHead = Stored("\\QEM\\QEM-LSHD.BTR", "001S000100");
  EXPECT_EQ(Cut(specHead, 445, 1), "N");
  // The number and date are blanked together with the mark going back to N, otherwise the
  // specification would still name an invoice that no longer exists.
  EXPECT_EQ(Cut(specHead, 447, 14), QString(14, QChar(' ')));
  // Deleting leaves the counter alone: the number that went is not handed out again.
  EXPECT_EQ(Cut(Stored("\\SYS\\SYS-FRTG.BTR", "001"), 253, 6), "000123");
  EXPECT_EQ(m.InvoiceState(), 0);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
}

// The article lines come before the head, its link and its index entry. When a line fails, those
// three must still be there and the specification must keep its mark, so the invoice can still be
// reached.
TEST_F(InvoiceDeleteTest, AnArticleLineThatCannotBeDeletedStopsBeforeTheHead) {
  InvoiceToDelete();
  // Its article is gone: the stock cannot take the quantity back.
  records["\\DUQ\\DUQ-ATKL.BTR"].clear();
  AnswerQuestions(dialogs::kYes);
  MASTER& m = Start();
  ASSERT_EQ(m.InvoiceState(), 2);
  dialogs::Clear();
  AnswerQuestions(dialogs::kYes);
  QTest::mouseClick(m.CmdBort, Qt::LeftButton);
  EXPECT_FALSE(Texts().contains(U("Angivet FAKTURA-nummer '000090' är BORTTAGET med ALLA positioner!")));
  EXPECT_FALSE(Stored("\\QEM\\QEM-FTHD.BTR", "001F000090").isEmpty());
  EXPECT_FALSE(Stored("\\QEM\\QEM-FTKP.BTR", "001P      000090").isEmpty());
  EXPECT_FALSE(Stored("\\QEM\\QEM-FTKI.BTR", kCustomerKey).isEmpty());
  // Not even the first line is removed, although only its article is gone and the line itself
  // could be found.
  EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-FTAP.BTR")).size(), 2);
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-LSHD.BTR", "001S000100"), 445, 1), "J");
  // The user may try again.
  EXPECT_TRUE(m.CmdBort->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
}

}  // namespace

namespace {

// Mended: a new invoice after a reopened one kept that invoice's language and terms code.
TEST_F(InvoiceSaveTest, ANewInvoiceAfterAReopenedOneTakesTheCustomersCodes) {
  // Language 1 and terms 10 both differ from the customer's 0 and 30, so a value left over from
  // the reopened invoice would show.
  QString head = InvoiceHead("000090", "000100");
  Put(head, 557, 1, "1");
  Put(head, 561, 2, "10");
  records["\\QEM\\QEM-FTHD.BTR"] << head;
  MASTER& m = Start();
  Enter(m, "000090");
  ASSERT_EQ(m.LblBvkod->text(), "10");
  // The form goes on running after this, with whatever the reopened invoice has put into its
  // fields. The new invoice has to fetch the customer's codes again.
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  AnswerQuestions(dialogs::kYes);
  QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  ASSERT_EQ(m.InvoiceState(), 1);
  EXPECT_EQ(m.LblBvkod->text(), "30");
  EXPECT_EQ(m.LblSpkod->text(), "0");
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  // The stored head is checked besides the labels, because a right label alone would not prove
  // that the right code was saved.
  const QString saved = Stored("\\QEM\\QEM-FTHD.BTR", "001F000124");
  EXPECT_EQ(Cut(saved, 557, 1), "0");
  EXPECT_EQ(Cut(saved, 561, 2), "30");
}

}  // namespace
