// The address box and lines, the copy marker and the labelled head lines under the address
// box of the A4 documents, placed in their columns and read back from the PDF.
#include "tests/documents/A4Fixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// The end of column 116 at 8 points, where the right parts end.
constexpr double kRightEdge = 116 * 96;

class HeadLinesTest : public A4Test {
 protected:
  // A portrait page begun, then 8 points as the document head leaves it under its rule.
  void BeginHeadLines() {
    ASSERT_EQ(PageHead(), 0);
    ASSERT_TRUE(ThePrinter().SetFontSize(8));
  }
  // Runs a block on the text channel in language 0.
  short Run(void (*block)(short, short, short&)) {
    short status = 9;
    block(kTextChannel, 0, status);
    return status;
  }
};

TEST_F(HeadLinesTest, AddressBoxReferenceLineCaptionsAndAddressLines) {
  HeadTexts& h = Head();
  h.HeadReferenceLabel = "Er referens";
  h.HeadContract = "K12345";
  h.HeadReference = "Anna Berg";
  h.HeadCustomerCodeLabel = "Kundnr";
  h.HeadCustomerCode = "1001";
  h.HeadLeftCaption = "Kund";
  h.HeadRightCaption = "Leveransadress";
  h.HeadLeftText = "kvar";
  short status = 9;
  PHXA4LFS_PrintAddressBox(status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(h.HeadLeftText.isEmpty());
  h.HeadLeftText = QString::fromUtf8("Kundträ AB");
  h.HeadRightText = "Lager Syd";
  PHXA4LFS_PrintAddressLine(status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(h.HeadLeftText.isEmpty() && h.HeadRightText.isEmpty());

  // Second page: no reference label and a contract of blanks: only the customer code.
  h.HeadReferenceLabel = "  ";
  h.HeadContract = "      ";
  PHXA4LFS_PrintAddressBox(status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Printing().documentPage, 2);

  const QString file = EndDocument();
  const QList<PdfWord> words = PdfWords(file);
  const PdfWord rule = FindWord(words, QString(43, QChar('_')));
  EXPECT_NEAR(rule.left, 5880, 1);
  EXPECT_NEAR(rule.right, 11040, 2);
  const QList<PdfWord> reference = LineOf(words, "Er");
  EXPECT_EQ(Joined(reference), QString::fromUtf8("Er referens: K12345 · Anna Berg Kundnr: 1001"));
  EXPECT_NEAR(reference[0].left, 5880, 1);
  EXPECT_NEAR(FindWord(words, "Kundnr:").right, 110 * 96, 2);  // the label ends in column 109
  EXPECT_NEAR(FindWord(words, "Kund").left, 480, 1);
  EXPECT_NEAR(FindWord(words, "Leveransadress").left, 6240, 1);
  EXPECT_NEAR(FindWord(words, QString::fromUtf8("Kundträ")).left, 480, 1);
  EXPECT_NEAR(FindWord(words, "Lager").left, 6240, 1);
  EXPECT_GT(FindWord(words, "Leveransadress").top, reference[0].bottom);

  EXPECT_EQ(Joined(LineOf(words, "Kundnr:", 2)), "Kundnr: 1001");
  EXPECT_TRUE(FindWord(words, "K12345", 2).text.isEmpty());
}

TEST_F(HeadLinesTest, CopyMarkerOfTheFirstPrintAndOfACopy) {
  BeginHeadLines();
  short status = 9;
  PHXA4LFS_PrintCopyMark(kTextChannel, 0, 0, status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(ThePrinter().FontBold());
  PHXA4LFS_PrintCopyMark(kTextChannel, 1, 2, status);  // language 1
  ASSERT_EQ(status, 0);
  const double y = ThePrinter().CurrentY();
  RemoveCaption("094");
  PHXA4LFS_PrintCopyMark(kTextChannel, 0, 0, status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(LastText().startsWith(QString::fromUtf8("För LÄSNING finns EJ avsett TEXT-nummer 4 registrerat!")));
  EXPECT_EQ(ThePrinter().CurrentY(), y);  // nothing printed

  const QList<PdfWord> words = PdfWords(EndDocument());
  EXPECT_NEAR(FindWord(words, "ORIGINAL").right, kRightEdge, 2);
  EXPECT_NEAR(FindWord(words, "COPY:").right, 114 * 96, 2);  // the caption ends in column 113
  EXPECT_NEAR(FindWord(words, "2").right, kRightEdge, 2);
}

TEST_F(HeadLinesTest, TermsAndDeliveryModeLinesWithTheirPhoneNumbers) {
  BeginHeadLines();
  HeadTexts& h = Head();
  h.HeadLeftText = "FRITT KUNDENS LAGER";
  h.HeadRightText = "  031-123456 ";
  ASSERT_EQ(Run(PHXA4LFS_PrintTermsLine), 0);
  h.HeadLeftText = "BIL";
  h.HeadRightText = "070-1234567";
  ASSERT_EQ(Run(PHXA4LFS_PrintDeliveryModeLine), 0);
  // No terms: only the telephone; no mobile: the left part and a plain line end.
  h.HeadLeftText = "   ";
  h.HeadRightText = "08-999";
  ASSERT_EQ(Run(PHXA4LFS_PrintTermsLine), 0);
  h.HeadLeftText = QString::fromUtf8("BÅT");
  h.HeadRightText = "    ";
  ASSERT_EQ(Run(PHXA4LFS_PrintDeliveryModeLine), 0);
  EXPECT_EQ(ThePrinter().CurrentX(), 0);
  EXPECT_EQ(h.HeadRightText, "    ");  // the blocks leave the texts as they were

  const QList<PdfWord> words = PdfWords(EndDocument());
  const QList<PdfWord> terms = LineOf(words, "Leveransvillkor.......:");
  EXPECT_EQ(Joined(terms), "Leveransvillkor.......: FRITT KUNDENS LAGER Telefon: 031-123456");
  EXPECT_NEAR(terms[0].left, 480, 1);
  EXPECT_NEAR(terms[1].left, 2784, 1);  // column 30
  EXPECT_NEAR(terms.last().right, kRightEdge, 2);
  const QList<PdfWord> mode = LineOf(words, QString::fromUtf8("Leveranssätt..........:"));
  EXPECT_EQ(Joined(mode), "Leveranssätt..........: BIL Mobil: 070-1234567");
  EXPECT_NEAR(mode.last().right, kRightEdge, 2);
  const QList<PdfWord> phoneOnly = LineOf(words, "08-999");
  EXPECT_EQ(Joined(phoneOnly), "Telefon: 08-999");
  EXPECT_NEAR(phoneOnly.last().right, kRightEdge, 2);
  EXPECT_EQ(Joined(LineOf(words, QString::fromUtf8("BÅT"))), QString::fromUtf8("Leveranssätt..........: BÅT"));
}

TEST_F(HeadLinesTest, DateNoteCustomerAndEmailLines) {
  BeginHeadLines();
  Printer& p = ThePrinter();
  HeadTexts& h = Head();
  h.HeadLeftText = "2022-10-20";
  h.HeadRightText = "2022-10-21";
  ASSERT_EQ(Run(PHXA4LFS_PrintDateLine), 0);
  // Both blank: the date line is one empty line, the note line nothing at all.
  h.HeadLeftText = h.HeadRightText = "";
  double y = p.CurrentY();
  ASSERT_EQ(Run(PHXA4LFS_PrintDateLine), 0);
  EXPECT_GT(p.CurrentY(), y);
  y = p.CurrentY();
  ASSERT_EQ(Run(PHXA4LFS_PrintNoteLine), 0);
  EXPECT_EQ(p.CurrentY(), y);
  // A left text alone: the left part and a line end.
  h.HeadLeftText = "Ring innan";
  ASSERT_EQ(Run(PHXA4LFS_PrintNoteLine), 0);
  EXPECT_EQ(p.CurrentX(), 0);
  // Right caption of 9 characters, right text of 20: caption from column 86, text 97-116.
  h.HeadLeftText = "";
  h.HeadRightText = "ABCDEFGHIJ0123456789   ";
  ASSERT_EQ(Run(PHXA4LFS_PrintNoteLine), 0);
  // The customer line prints its caption even without a text; the right text is a reference.
  h.HeadLeftText = "  ";
  h.HeadRightText = "Anna";
  ASSERT_EQ(Run(PHXA4LFS_PrintCustomerLine), 0);
  EXPECT_EQ(h.HeadLeftText, "Er referens");  // takes the caption's text
  h.HeadLeftText = "info@kundtra.se";
  h.HeadRightText = "";
  ASSERT_EQ(Run(PHXA4LFS_PrintEmailLine), 0);

  const QList<PdfWord> words = PdfWords(EndDocument());
  const QList<PdfWord> date = LineOf(words, "Datum.................:");
  EXPECT_EQ(Joined(date), "Datum.................: 2022-10-20 Lev.datum: 2022-10-21");
  EXPECT_NEAR(date[2].right, 105 * 96, 2);  // the caption ends in column 104
  EXPECT_EQ(Joined(LineOf(words, "Notering..............:")), "Notering..............: Ring innan");
  const QList<PdfWord> note = LineOf(words, "Ordernumr:");
  ASSERT_EQ(note.size(), 2);
  EXPECT_NEAR(note[0].left, 85 * 96, 1);
  EXPECT_NEAR(note[1].left, 96 * 96, 1);
  EXPECT_NEAR(note[1].right, kRightEdge, 2);
  EXPECT_EQ(Joined(LineOf(words, "Kund..................:")), "Kund..................: Er referens: Anna");
  EXPECT_EQ(Joined(LineOf(words, "E-post................:")), "E-post................: info@kundtra.se");
}

TEST_F(HeadLinesTest, FreeTextLineAndItsGapLine) {
  BeginHeadLines();
  Printer& p = ThePrinter();
  HeadTexts& h = Head();
  h.HeadLeftText = "Andra raden   ";
  h.HeadRightText = "Ref 77  ";
  short status = 9;
  PHXA4LFS_PrintFreeTextLine(status);
  ASSERT_EQ(status, 0);
  // Two blank texts still give the gap line, and bold is left on.
  h.HeadLeftText = h.HeadRightText = "";
  ASSERT_TRUE(p.SetFontBold(false));
  const double y = p.CurrentY();
  PHXA4LFS_PrintFreeTextLine(status);
  EXPECT_EQ(status, 0);
  EXPECT_GT(p.CurrentY(), y);
  EXPECT_LT(p.CurrentY(), y + 120);  // a 4-point line
  EXPECT_TRUE(p.FontBold());

  const QList<PdfWord> words = PdfWords(EndDocument());
  EXPECT_NEAR(FindWord(words, "Andra").left, 2784, 1);
  EXPECT_NEAR(FindWord(words, "Ref").left, (117 - 6 - 1) * 96, 1);
}

TEST_F(HeadLinesTest, HarbourLinesWithAndWithoutDates) {
  BeginHeadLines();
  HeadTexts& h = Head();
  h.HeadNumber = "2022-10-25 ";
  h.HeadTitle = QString::fromUtf8("Göteborg    ");
  h.HeadDateLabel = "Sverige  ";
  h.HeadLeftCaption = "SEGOT";
  h.HeadPageLabel = "031-123456";
  h.HeadLeftText = "";
  h.HeadDate = "";
  h.HeadReferenceLabel = "Rotterdam ";
  h.HeadCustomerCodeLabel = QString::fromUtf8("Nederländerna");
  h.HeadRightCaption = "NLRTM";
  h.HeadSpareText = "";
  ASSERT_EQ(Run(PHXA4LFS_PrintHarbourLines), 0);
  EXPECT_EQ(h.HeadTitle, QString::fromUtf8("Göteborg"));  // trimmed in its field
  EXPECT_EQ(h.HeadRightText, "");

  const QList<PdfWord> words = PdfWords(EndDocument());
  const QList<PdfWord> loading = LineOf(words, "Lastningshamn.........:");
  EXPECT_EQ(Joined(loading), QString::fromUtf8("Lastningshamn.........: 2022-10-25 Göteborg - Sverige [SEGOT] Telefon: 031-123456"));
  EXPECT_NEAR(loading.last().right, kRightEdge, 2);
  const QList<PdfWord> discharge = LineOf(words, "Lossningshamn.........:");
  EXPECT_EQ(Joined(discharge), QString::fromUtf8("Lossningshamn.........: Rotterdam - Nederländerna [NLRTM]"));
  EXPECT_NEAR(discharge[1].left, 2784, 1);  // no date: the name follows ": " directly
}

TEST_F(HeadLinesTest, AMissingCaptionStopsTheBlockAfterTheReadersMessage) {
  BeginHeadLines();
  RemoveCaption("024");
  RemoveCaption("117");
  InsertCaption(CaptionRecord("024", {"", "Phone"}));
  Head().HeadLeftText = "FRITT";
  Head().HeadRightText = "031-1";
  EXPECT_EQ(Run(PHXA4LFS_PrintTermsLine), 1);
  EXPECT_TRUE(LastText().startsWith(QString::fromUtf8("För LÄSNING är TEXT-nummer 4 endast BLANKT angivet!")));
  EXPECT_EQ(Run(PHXA4LFS_PrintHarbourLines), 1);
  EXPECT_TRUE(LastText().startsWith(QString::fromUtf8("För LÄSNING finns EJ avsett TEXT-nummer 7 registrerat!")));
  // The left part printed before the failed caption stays.
  const QList<PdfWord> words = PdfWords(EndDocument());
  EXPECT_FALSE(FindWord(words, "FRITT").text.isEmpty());
  EXPECT_TRUE(FindWord(words, "031-1").text.isEmpty());
}

}  // namespace
