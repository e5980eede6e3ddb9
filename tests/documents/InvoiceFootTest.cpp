// The invoice foot: the FAS line, the total lines and the free-text box, on the last page
// and on a page that another follows, read back from the PDF; failures.
#include <QFontInfo>

#include "tests/documents/InvoiceFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// A character of the fixed-pitch font at 8 points is 96 twips wide, so column 74 starts after 73
// of them, at 7008.
constexpr double kLabelColumn = 73 * 96;   // column 74 at 8 points
// From here to the right edge there are 19 positions, 9312 to 11136 twips; amounts are set right
// in them, the transport text left.
constexpr double kAmountColumn = 97 * 96;  // column 98

// The line routines take their texts from the shared PageFrame record and also write into it, such
// as the label into Title and the formatted amount into RightText. A test therefore fills the
// fields anew before a line, after BeginPage has started the page, and reads the PDF once
// EndDocument has closed it.
class InvoiceFootTest : public InvoiceTest {};

TEST_F(InvoiceFootTest, TheFootOfTheLastPage) {
  BeginPage();
  PageFrameTexts& t = PageFrame();
  t.RightText = "1234.50";
  t.RightHeading = "12:50";
  ASSERT_EQ(Run(PHXA4ALL_PrintFasLine), 0);
  EXPECT_EQ(t.Title, "FAS");
  EXPECT_EQ(t.RightText, "           1.234:50");

  t.LeftHeading = "Betalas till bankgiro 123-4567";
  // A comma is accepted as the decimal sign just like a point; this prints as 10.000:00.
  t.RightText = "10000,00";
  ASSERT_EQ(Run(PHXA4ALL_PrintCurrencyLine), 0);
  t.LeftHeading = "Dröjsmålsränta 8 %";
  // Stands for text left over from an earlier line; the net and tax lines empty the field and do
  // not print it.
  t.LeftText = "kvar";
  t.RightText = "8000";
  ASSERT_EQ(Run(PHXA4ALL_PrintNetLine, 1), 0);  // the label in the invoice's language
  EXPECT_TRUE(t.LeftText.isEmpty());
  t.LeftHeading = "Momsreg.nr SE556677889901";
  t.LeftText = "kvar";
  t.RightText = "2000.00";
  ASSERT_EQ(Run(PHXA4ALL_PrintTaxLine), 0);
  EXPECT_TRUE(t.LeftText.isEmpty());
  // A rounding of zero: only the form text.
  t.LeftHeading = QString::fromUtf8("Tack för beställningen");
  t.RightText = "  0.00";
  ASSERT_EQ(Run(PHXA4ALL_PrintRoundingLine), 0);
  t.LeftHeading = QString::fromUtf8("Vänliga hälsningar");
  t.RightHeading = "SEK";
  t.LeftText = "PEFC 70%";
  t.RightText = "-10000.00";
  ASSERT_EQ(Run(PHXA4ALL_PrintTotalLine), 0);
  EXPECT_EQ(t.Title, "Att betala");
  // QFontInfo gives the family really used where Courier New is not installed, so the comparison
  // holds on such a machine too.
  EXPECT_EQ(ThePrinter().FontName(), QFontInfo(QFont("Courier New")).family());
  EXPECT_TRUE(Shown().isEmpty());

  const QList<PdfWord> words = PdfWords(EndDocument());
  // The line is found by its first word, and the left edge is measured on the label. A label with
  // its leader dots and colon takes 23 characters, columns 74 to 96: "Valutabelopp" gets 10 dots,
  // "Att betala SEK" gets 8.
  struct Expected {
    QString first, line, label;
    double amountRight;
  } lines[] = {
      {"FAS", "FAS 12:50.............: 1.234:50", "FAS", kInvoiceRightEdge},
      {"Betalas", "Betalas till bankgiro 123-4567 Valutabelopp..........: 10.000:00", "Valutabelopp..........:",
       kInvoiceRightEdge},
      {QString::fromUtf8("Dröjsmålsränta"), QString::fromUtf8("Dröjsmålsränta 8 % Net...................: 8.000"),
       "Net...................:", 113 * 96},  // no point in the text: 16 positions
      {"Momsreg.nr", "Momsreg.nr SE556677889901 Moms..................: 2.000:00", "Moms..................:",
       kInvoiceRightEdge},
      {"PEFC", "PEFC 70% Att betala SEK........: -10.000:00", "Att", kInvoiceRightEdge},
  };
  for (const Expected& e : lines) {
    SCOPED_TRACE(e.line.toStdString());
    const QList<PdfWord> line = LineOf(words, e.first);
    EXPECT_EQ(Joined(line), e.line);
    EXPECT_NEAR(FindWord(line, e.label).left, kLabelColumn, 1);
    EXPECT_NEAR(line.last().right, e.amountRight, 2);
  }
  EXPECT_NEAR(FindWord(words, "Betalas").left, 480, 1);
  // The amount has 8 characters, so 11 of the 19 positions stay blank before it.
  EXPECT_NEAR(FindWord(words, "1.234:50").left, kAmountColumn + 11 * 96, 1);
  EXPECT_EQ(Joined(LineOf(words, "Tack")), QString::fromUtf8("Tack för beställningen"));
  EXPECT_TRUE(FindWord(words, QString::fromUtf8("Öresavrundning......:")).text.isEmpty());
  // The total: its form text beside a rule of em dashes, the certification at column 64.
  const QList<PdfWord> rule = LineOf(words, QString::fromUtf8("Vänliga"));
  ASSERT_EQ(rule.size(), 3);
  // 43 dashes of 96 twips make 4128, exactly the way from column 74 to the right edge.
  EXPECT_EQ(rule[2].text, QString(43, QChar(0x2014)));
  EXPECT_NEAR(rule[2].left, kLabelColumn, 1);
  EXPECT_NEAR(rule[2].right, kInvoiceRightEdge, 2);
  EXPECT_NEAR(FindWord(words, "PEFC").left, 63 * 96, 1);
  EXPECT_GT(FindWord(words, "PEFC").top, rule[2].bottom - 10);
}

// Mended: the amount to pay of a page that another follows is not known there; its line shows
// the transport text under the currency and net lines' own, never an amount ("0:00").
TEST_F(InvoiceFootTest, APageThatAnotherFollows) {
  BeginPage();
  PageFrameTexts& t = PageFrame();
  // Set after BeginPage, because starting a page head puts the flag back to 0.
  t.ContinuedFlag = 1;
  t.LeftHeading = "";
  t.RightText = "10000.00";
  ASSERT_EQ(Run(PHXA4ALL_PrintCurrencyLine), 0);
  t.RightText = "8000.00";
  ASSERT_EQ(Run(PHXA4ALL_PrintNetLine), 0);
  t.LeftHeading = "Momsreg.nr";
  t.RightText = "";  // no tax: only the form text
  ASSERT_EQ(Run(PHXA4ALL_PrintTaxLine), 0);
  t.LeftHeading = "Avrundat";
  // The flag leaves the rounding line alone: an amount other than zero is printed on a continued
  // page too.
  t.RightText = "0.40";
  ASSERT_EQ(Run(PHXA4ALL_PrintRoundingLine), 0);
  t.LeftHeading = "";
  t.LeftText = "   ";
  t.RightHeading = "SEK";
  // This would print as 0:00 if the flag did not put the transport text in its place.
  t.RightText = "0.00";
  ASSERT_EQ(Run(PHXA4ALL_PrintTotalLine), 0);
  EXPECT_EQ(t.RightText, "Transport");
  // The next page starts with the flag down.
  short status = 9;
  PHXA4ALL_StartPageHead("S", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(t.ContinuedFlag, 0);

  const QList<PdfWord> words = PdfWords(EndDocument());
  EXPECT_EQ(Joined(LineOf(words, "Valutabelopp..........:")), "Valutabelopp..........: Transport");
  EXPECT_EQ(Joined(LineOf(words, "Netto.................:")), "Netto.................: Transport");
  EXPECT_NEAR(LineOf(words, "Valutabelopp..........:").last().left, kAmountColumn, 1);
  EXPECT_NEAR(LineOf(words, "Netto.................:").last().left, kAmountColumn, 1);
  EXPECT_EQ(Joined(LineOf(words, "Momsreg.nr")), "Momsreg.nr");
  EXPECT_TRUE(FindWord(words, "Moms..................:").text.isEmpty());
  const QList<PdfWord> rounding = LineOf(words, "Avrundat");
  EXPECT_EQ(Joined(rounding), QString::fromUtf8("Avrundat Öresavrundning........: 0:40"));
  EXPECT_NEAR(rounding.last().right, kInvoiceRightEdge, 2);
  const QList<PdfWord> total = LineOf(words, "Att");
  EXPECT_EQ(Joined(total), QString::fromUtf8("Att betala SEK........: Transport"));
  EXPECT_NEAR(total[0].left, kLabelColumn, 1);
  EXPECT_NEAR(total.last().left, kAmountColumn, 1);
  EXPECT_TRUE(FindWord(words, "0:00").text.isEmpty());
}

// An empty total on the last page: label 084 in upper case, ending at the right edge.
TEST_F(InvoiceFootTest, AnEmptyTotal) {
  BeginPage();
  PageFrameTexts& t = PageFrame();
  t.LeftHeading = "";
  t.LeftText = "   ";
  t.RightHeading = "EUR";
  t.RightText = "";
  ASSERT_EQ(Run(PHXA4ALL_PrintTotalLine), 0);
  // The label is stored with two trailing blanks; they are cut before the text is set right, or it
  // would end two columns short of the edge.
  EXPECT_EQ(t.RightText, QString::fromUtf8("ATT ÖVERFÖRA"));
  const QList<PdfWord> total = LineOf(PdfWords(EndDocument()), "Att");
  EXPECT_EQ(Joined(total), QString::fromUtf8("Att betala EUR........: ATT ÖVERFÖRA"));
  EXPECT_NEAR(total[0].left, kLabelColumn, 1);
  EXPECT_NEAR(total.last().right, kInvoiceRightEdge, 2);
  // The fourth word is "ATT"; the 12 characters of the text take columns 105 to 116.
  EXPECT_NEAR(total[3].left, (117 - 12 - 1) * 96, 1);
}

TEST_F(InvoiceFootTest, ALabelAndCurrencyTooLongForTheLeaderGiveNoLeader) {
  BeginPage();
  PageFrameTexts& t = PageFrame();
  t.LeftHeading = "";
  t.LeftText = "";
  // "Att betala Danska krona" is 23 characters, but only 22 are free before the colon, so the
  // length of the leader comes to -1. The line is printed all the same, without dots, and the
  // status stays 0.
  t.RightHeading = "Danska krona";
  t.RightText = "1";
  ASSERT_EQ(Run(PHXA4ALL_PrintTotalLine), 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För TECKEN-utfyllnad EFTER")));
  EXPECT_TRUE(Shown()[0].text.endsWith(QString::fromUtf8("Stränglängd: 0 · Tilldelas:-1")));
  const QList<PdfWord> words = PdfWords(EndDocument());
  const QList<PdfWord> total = LineOf(words, "Att");
  EXPECT_EQ(Joined(total), "Att betala Danska krona: 1");
  EXPECT_NEAR(total.last().right, 113 * 96, 2);  // "1" in its 16 positions from column 98
}

TEST_F(InvoiceFootTest, FreeTextLinesOneUnderTheOtherWithoutGaps) {
  BeginPage();
  PageFrameTexts& t = PageFrame();
  // Title, DateLabel, PageLabel, ReferenceLabel and ContactLabel serve as the five lines. The
  // blank and the empty one are skipped, so three lines are counted and the counter goes from 10
  // to 13.
  t.Title = "Rad ett";
  t.DateLabel = "  ";
  t.PageLabel = "Rad tre";
  t.ReferenceLabel = "";
  t.ContactLabel = "Rad fem";
  Printing().pageLineCounter = 10;
  short status = 9;
  PHXA4ALL_PrintFreeTextBox(status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Printing().pageLineCounter, 13);
  EXPECT_EQ(ThePrinter().FontName(), QFontInfo(QFont("Courier New")).family());
  // The line limit of the page refuses a line.
  Printing().pageLineCounter = 99;
  t.Title = "Rad sex";
  // Emptied so that a single line is left to be refused, with a single message.
  t.PageLabel = t.ContactLabel = "";
  PHXA4ALL_PrintFreeTextBox(status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För UTSKRIFT ges EJ tillåtet RAD-nummer!")));
  Frame().abortFlag = 0;

  const QList<PdfWord> words = PdfWords(EndDocument());
  const PdfWord one = FindWord(words, "ett");
  const PdfWord three = FindWord(words, "tre");
  const PdfWord five = FindWord(words, "fem");
  EXPECT_NEAR(FindWord(words, "Rad").left, 480, 1);
  EXPECT_NEAR(three.top - one.top, five.top - three.top, 1);
  EXPECT_GT(three.top, one.bottom - 20);
  // Equal steps alone would not show a gap, since one line is skipped in each of them; a step
  // under one and a half word heights does.
  EXPECT_LT(three.top - one.top, 1.5 * (one.bottom - one.top));
  EXPECT_TRUE(FindWord(words, "sex").text.isEmpty());
}

TEST_F(InvoiceFootTest, FailuresStopTheLine) {
  BeginPage();
  PageFrameTexts& t = PageFrame();
  // A missing label: the reader's message, nothing printed.
  RemoveCaption("038");
  t.RightText = "5";
  // Kept to show that a line stopped before printing has not moved the print position.
  const double y = ThePrinter().CurrentY();
  EXPECT_EQ(Run(PHXA4ALL_PrintTotalLine), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För LÄSNING finns EJ avsett TEXT-nummer ")));
  EXPECT_EQ(ThePrinter().CurrentY(), y);
  // An amount that cannot be formatted: the formatter's report.
  dialogs::Clear();
  // A 1 with 400 zeros is beyond the range of a double, which ends near 1.8 x 10^308.
  t.RightText = "1" + QString(400, QChar('0'));
  EXPECT_EQ(Run(PHXA4ALL_PrintCurrencyLine), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Modulen SPARFTET för FORMATERING av FLYTTAL")));
  EXPECT_EQ(ThePrinter().CurrentY(), y);

  // A printer failure: the line's step word.
  InsertCaption(CaptionRecord("038", {"Att betala"}));
  // The step is the word that the message names for the line. Label 038, removed above, is back by
  // now, as the total line needs it to get as far as the printer.
  struct Case {
    QString step;
    void (*print)(short, short, short&);
  } cases[] = {{"FAS", PHXA4ALL_PrintFasLine},     {"VALUTA", PHXA4ALL_PrintCurrencyLine},
               {"NETTO", PHXA4ALL_PrintNetLine},   {"SKATT", PHXA4ALL_PrintTaxLine},
               {"RUNDA", PHXA4ALL_PrintRoundingLine}, {"TOTAL", PHXA4ALL_PrintTotalLine}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step.toStdString());
    dialogs::Clear();
    // Set in each pass, since the line before may have rewritten it, and not zero, as the rounding
    // line would then print no amount.
    t.RightText = "5";
    // Armed anew for each line, right before the text output it has to stop.
    ThePrinter().FailNext(PrinterStep::Text);
    EXPECT_EQ(Run(c.print), 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För ") + c.step +
                                           QString::fromUtf8(" gavs FELKOD och UTSKRIFTEN avbryts!")));
  }
  dialogs::Clear();
  t.Title = "Fri text";
  ThePrinter().FailNext(PrinterStep::Text);
  short status = 9;
  PHXA4ALL_PrintFreeTextBox(status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För FRITEXT gavs FELKOD")));
  EndDocument();
}

}  // namespace
