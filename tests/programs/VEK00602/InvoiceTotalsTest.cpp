// The customer invoice positions program driven headless: its start on the saved invoice, the
// head totals it writes back at every start, the preview of the specification, and where its
// buttons lead.
#include "tests/programs/VEK00602/InvoicePositionsFixture.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00602::MASTER;

namespace {

// Gives the tests their suite name and is the base of the parameterised suites below, which
// thereby share the same workstation.
class InvoiceTotalsTest : public InvoicePositionsFixture {};

// The expected texts come from the fixture's records: the date 20221019 at 46 of the head is shown
// as 2022-10-19, and 0120 is the value at 258 of the customer's extra record.
TEST_F(InvoiceTotalsTest, StartsOnTheInvoiceAndWaitsOnOk) {
  MASTER& m = Start();
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join("|").toStdString();
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(m.LblFtnmr->text(), "000124");
  EXPECT_EQ(m.LblDatum->text(), "2022-10-19");
  EXPECT_EQ(m.LblLsnmr->text(), "000100");
  EXPECT_EQ(m.LblKnamn->text().trimmed(), U("Trä AB"));
  EXPECT_EQ(m.LblVkod->text(), "SEK");
  EXPECT_EQ(m.LblKurs->text(), " 1.0000");
  EXPECT_EQ(m.WorkingRate(), " 1.0000");
  EXPECT_EQ(m.LblPfkod->text(), "F");
  EXPECT_EQ(m.LblBvkod->text(), "30");
  EXPECT_EQ(m.LblRader->text(), "J");
  // This light green has equal red and blue parts, so the number is the same whichever of the two
  // comes first.
  EXPECT_EQ(BackColor(m.LblRader), 0xC0FFC0u);
  EXPECT_EQ(m.LblFpris[2]->text(), "0120");
  EXPECT_EQ(m.LblAtenh->text(), "M3");
  EXPECT_TRUE(m.CmdKlar->isEnabled());
  // QWidget::focusWidget() gives the child that last received setFocus(), so the check holds even
  // when the window isn't active.
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_EQ(StatusText(), U("Tryck [OK] för SPARA angivna UPPGIFTER till FAKTURA-huvudet!"));
  EXPECT_TRUE(m.CmdExit->isEnabled());
  // Only OK and Exit are open at first; the ways onward stay shut until the head is confirmed.
  for (QPushButton* b : {m.CmdKoll, m.CmdProg, m.CmdNext}) EXPECT_FALSE(b->isEnabled());
}

// With 986 of the head blank the label shows P, the value the fixture's specification head holds
// at 750, instead of the head's own F.
TEST_F(InvoiceTotalsTest, ABlankCertificationShowsTheSpecifications) {
  Put(head, 986, 1, " ");
  MASTER& m = Start();
  EXPECT_EQ(m.LblPfkod->text(), "P");
}

// The program ends during Form_Load(), so Start() returns with the hand-over already made. The
// parameter goes back blank because there is no invoice to return to.
TEST_F(InvoiceTotalsTest, AMissingHeadGoesBackWithABlankParameter) {
  head.clear();
  Start();
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith("Angiven DATA-nyckel SAKNAS"));
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00601"));
  const LinkAreaRecord r = HandedOver();
  EXPECT_EQ(r.programToStart.trimmed(), "VEK00601");
  EXPECT_EQ(r.parameter.trimmed(), "");
}

// No VKXX record exists, so the lookup fails. Only the second message is compared in full, as it
// names both the invoice and the code. The parameter handed back is the specification number, not
// the invoice number.
TEST_F(InvoiceTotalsTest, ACurrencyWithoutItsCodeGivesTwoMessagesAndGoesBack) {
  Put(head, 619, 2, "XX");
  Start();
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[1].text, U("Ändra FAKTURA-nummer '000124' med ANNAN gällande VALUTA-kod!\r\n\r\n"
                               "Eller REGISTRERA visad KOD via MOF-V01 programmet!\r\n\r\nVALUTA-kod: XX"));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(HandedOver().parameter, Fit("000100", 60));
}

// One button: the program it must start, its click handler, and the program that one is told to
// return to.
struct Target {
  const char* program;
  void (MASTER::*click)();
  const char* returnTo;
};

class InvoiceButtonTest : public InvoiceTotalsTest, public ::testing::WithParamInterface<Target> {};

// The long parameter shows what is passed on: its first six characters become the new parameter
// and the whole text the extra one. Going back to VEK00601 is different, with the specification
// number as parameter and a blank extra. The handlers are called directly because three of the
// buttons are disabled after the start and would ignore a mouse click.
TEST_P(InvoiceButtonTest, HandsTheInvoiceOn) {
  const Target& t = GetParam();
  MASTER& m = Start("000124 as received");
  (m.*t.click)();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran(t.program));
  const LinkAreaRecord r = HandedOver();
  EXPECT_EQ(r.programToStart.trimmed(), t.program);
  EXPECT_EQ(r.returnToProgram.trimmed(), t.returnTo);
  if (QString(t.program) == "VEK00601") {
    EXPECT_EQ(r.parameter, Fit("000100", 60));
    EXPECT_EQ(r.extraParameter.trimmed(), "");
  } else {
    EXPECT_EQ(r.parameter, Fit("000124", 60));
    EXPECT_EQ(r.extraParameter, Fit("000124 as received", 60));
  }
}

// VEK00604 is the one target given another return program, VEK00600; the others keep the VEK00000
// that Launch() wrote. The program names serve as test names, so they must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Buttons, InvoiceButtonTest,
                         ::testing::Values(Target{"VEK000FP", &MASTER::CmdKoll_Click, "VEK00000"},
                                           Target{"VEK00603", &MASTER::CmdProg_Click, "VEK00000"},
                                           Target{"VEK00604", &MASTER::CmdNext_Click, "VEK00600"},
                                           Target{"VEK00601", &MASTER::CmdExit_Click, "VEK00000"}),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.program); });

class InvoiceArticleButtonTest : public InvoiceTotalsTest, public ::testing::WithParamInterface<const char*> {};

// The parameter replaces the two characters at 304 of the company record; 00 must leave CmdProg
// disabled while the other buttons open.
TEST_P(InvoiceArticleButtonTest, ArticlesAreOfferedOnlyWithArticleCodes) {
  const QString length = GetParam();
  Put(company, 304, 2, length);
  MASTER& m = Start();
  // Enabled first, since Qt ignores setFocus() on a disabled widget. The focus on CmdNext stands
  // for the step after OK, when the other buttons open.
  m.CmdNext->setEnabled(true);
  m.CmdNext->setFocus();
  EXPECT_TRUE(m.CmdKoll->isEnabled());
  EXPECT_TRUE(m.CmdExit->isEnabled());
  EXPECT_EQ(m.CmdProg->isEnabled(), length != "00");
}

INSTANTIATE_TEST_SUITE_P(Lengths, InvoiceArticleButtonTest, ::testing::Values("20", "00"));

// Exit is clicked without OK, yet the stored head must hold the new sums: the stale 9999.99 at 673
// gives way to 100.00, the net of the single article line, and the total at 783 follows.
TEST_F(InvoiceTotalsTest, LeavingAtOnceStillRewritesTheTotals) {
  Put(head, 673, 14, "       9999.99");  // stale: no line holds it
  records["\\QEM\\QEM-FTAP.BTR"] << ArticleLine("001", "        100.00", "        100.00");
  MASTER& m = Start();
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Cut(StoredHead(), 673, 14), "        100.00");
  EXPECT_EQ(Cut(StoredHead(), 783, 14), "        100.00");
}

// The totals written back at start, one case a row.
struct TotalsCase {
  // Used as the test's name, so letters and digits only, and no two alike.
  const char* name;
  QString currency;  // 619:2 of the head
  // Seven characters with a leading blank where needed, because it is written together with the
  // code as one field of nine.
  QString rate;
  QStringList articleLines;  // currency net, own net
  QString goodsValueSwitch;  // the company's 217
  QString goodsValue;        // 889:14 before
  QString specSumOwnNet;     // one spec-sum line's own and currency net, "" none
  // Position in the stored head and the text expected there. The length of the text decides how
  // much is compared, so blanks count.
  std::vector<std::pair<int, QString>> expected;
};

class InvoiceTotalsTableTest : public InvoiceTotalsTest, public ::testing::WithParamInterface<TotalsCase> {};

// Prepares one row's records, starts the program and reads the head back; no button is pressed, so
// the start alone must have written the totals.
TEST_P(InvoiceTotalsTableTest, WritesTheHeadTotals) {
  const TotalsCase& c = GetParam();
  Put(head, 619, 9, c.currency + c.rate);
  Put(company, 217, 1, c.goodsValueSwitch);
  Put(head, 889, 14, c.goodsValue);
  // A value left from before, so that the case without lines can prove it is blanked.
  Put(head, 869, 3, "007");
  for (int i = 0; i < c.articleLines.size(); i += 2)
    records["\\QEM\\QEM-FTAP.BTR"] << ArticleLine(QString("%1").arg(i / 2 + 1, 3, 10, QChar('0')), c.articleLines[i],
                                                  c.articleLines[i + 1]);
  // The four amounts from 85 are 14 characters each. Only the last two, at 113 and 127, carry the
  // row's value.
  if (!c.specSumOwnNet.isEmpty())
    records["\\QEM\\QEM-FTSP.BTR"] << RecordText(kInvoiceSpecSumRecordLength, {{1, "001F000124N"},
                                                                              {85, "          0.00"},
                                                                              {99, "          0.00"},
                                                                              {113, c.specSumOwnNet},
                                                                              {127, c.specSumOwnNet}});
  Start();
  EXPECT_EQ(ended, 0) << Texts().join("|").toStdString();
  const QString h = StoredHead();
  for (const auto& [pos, value] : c.expected) EXPECT_EQ(Cut(h, pos, int(value.size())), value) << pos;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvoiceTotalsTableTest,
    ::testing::Values(
        TotalsCase{"OwnUp", "SE", " 1.0000", {"       1234.56", "       1234.56"}, "J", "          0.00", "",
                   {{757, "  0.44"}, {763, "  0.44"}, {783, "       1235.00"}}},
        TotalsCase{"OwnHalf", "SE", " 1.0000", {"       1234.50", "       1234.50"}, "J", "          0.00", "",
                   {{763, "  0.50"}, {783, "       1235.00"}}},
        TotalsCase{"OwnDown", "SE", " 1.0000", {"       1234.49", "       1234.49"}, "J", "          0.00", "",
                   {{763, " -0.49"}, {783, "       1234.00"}}},
        TotalsCase{"OwnNegative", "SE", " 1.0000", {"        -10.50", "        -10.50"}, "J", "          0.00", "",
                   {{763, "  0.50"}, {783, "        -10.00"}}},
        TotalsCase{"Foreign", "DE", "10.5000", {"         99.49", "       1044.65"}, "J", "          0.00", "",
                   {{757, " -0.49"}, {769, "         99.00"}}},
        TotalsCase{"NoLines", "SE", " 1.0000", {}, "J", "          0.00", "",
                   {{757, "  0.00"}, {763, "  0.00"}, {769, "          0.00"}, {783, "          0.00"}, {869, "   "}}},
        TotalsCase{"GoodsValueTakesTheNetBeforeArticles", "SE", " 1.0000", {"        100.00", "        100.00"}, "N",
                   "        300.00", "        500.00", {{889, "        500.00"}, {673, "        600.00"}}},
        TotalsCase{"GoodsValueBetweenStays", "SE", " 1.0000", {"        100.00", "        100.00"}, "J",
                   "        300.00", "        500.00", {{889, "        300.00"}}}),
    [](const ::testing::TestParamInfo<TotalsCase>& info) { return std::string(info.param.name); });

// The article measures 45 by 95, so 120 metres make 0.045 x 0.095 x 120 = 0.513 cubic metres; two
// lines make 1.026, shown as 1.0. Their amounts of 600.00 add up to 1200.00. The article's key
// must match the lines from 19 on for its measures to be found.
TEST_F(InvoiceTotalsTest, PreviewShowsTheSpecificationsArticleVolume) {
  records["\\QEM\\QEM-LSAP.BTR"] << SpecArticle("001") << SpecArticle("002");
  records["\\DUQ\\DUQ-ATKL.BTR"] << RecordText(kArticleRecordLength,
                                               {{1, "001LIST " + Fit("LIST45", 20)}, {59, "0"}, {211, "0045"},
                                                {215, "0095"}});
  MASTER& m = Start();
  EXPECT_EQ(m.LblVolym[2]->text(), "    1.0");
  EXPECT_EQ(m.LblTrans->text(), "2");
  EXPECT_EQ(m.LblBlpp[2]->text(), "       1200.00");
}

// Without lines the labels show formatted zeros, not blanks. The widths differ and are part of the
// check: eight characters for the first volume, seven for the second and 14 for the amounts.
TEST_F(InvoiceTotalsTest, PreviewOfAnEmptySpecificationShowsZeros) {
  MASTER& m = Start();
  EXPECT_EQ(m.LblVolym[1]->text(), "     0.0");
  EXPECT_EQ(m.LblVolym[2]->text(), "    0.0");
  EXPECT_EQ(m.LblNetto->text(), "          0.00");
  EXPECT_EQ(m.LblBlpp[2]->text(), "          0.00");
}

}  // namespace
