// The body and foot of the printed invoice: product headings, row lines and their second
// line, article lines, the free-text block, page breaks and the foot by the invoice's codes,
// read back from the PDF.
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "documents/PrintLine.h"
#include "records/QEM/QEM_DATA.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_TEXT.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "tests/documents/InvoicePrintFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

const QString kPictures = "D:\\VEKDATA\\BILDER\\";

// Each test works on the shared records that SetUp fills with one complete invoice. Head starts a
// page, Row and Totals print what the records hold at that moment, and EndDocument closes the PDF
// for reading back, so a field has to be set before the call that prints it.
class InvoiceBodyTest : public InvoicePrintTest {
 protected:
  void SetUp() override {
    InvoicePrintTest::SetUp();
    WutKtkd().names = QString("Ordinary").leftJustified(120);
    WutKtkd().showOnInvoice = "N";
    WutKtkd().machineGraded = "N";
    WutUfkd().names = QString::fromUtf8("Hyvlat").leftJustified(250);
    WutUfkd().headingOnce = "J";
    WutVakd().names = QString("Kantad").leftJustified(120);
    WutFtkd().showCode = "N";
    WutFtkd().showRange = "N";
    // A row's length part is either a slot number or millimetres: "  12" prints this slot's 3600
    // MM, while "4500" prints as it stands.
    LengthSlots().Slot(12).length = "3600";
    // Both currencies work out for the same quantity, 12.345 x 2000.00 = 24690.00 and 12.345 x
    // 180.00 = 2222.10, so the printed figures tell which pair of fields a row took.
    InvoiceSpecSumRecord& s = QemFtsp();
    s.species = "F";
    s.nominalThickness = "022.0";
    s.nominalWidth = "100.0";
    s.quality = "O1";
    s.moisture = "18";
    s.priceUnit = "M3";
    s.positionCount = "  3";
    s.lengthPart = "4500";
    s.limitPercent = "100";
    s.quantity = "  12.345";
    s.secondQuantity = "   0.000";
    s.ownPrice = "   2000.00";
    s.currencyPrice = "    180.00";
    s.ownNet = "      24690.00";
    s.currencyNet = "       2222.10";
    s.discountPercent = " 0.00";
    s.ownDeduction = "          0.00";
    s.currencyDeduction = "          0.00";
    s.priceEntryCode = "E";
    // Equal to the nominal size, which keeps the [A] size off the row; a width of 098.0 brings it
    // in after the [N] size.
    QemLssp().actualThickness = "022.0";
    QemLssp().actualWidth = "100.0";
    QemData().text352 = QString(18, QChar(' '));
    QemData().secondCode = "KD-5630  ";
    // The totals agree with the row: 25 % tax on 24690.00 is 6172.50 and the sum 30862.50; in the
    // invoice currency 555.525 is rounded to 555.53 and the sum is 2777.63.
    InvoiceHeadRecord& h = QemFthd();
    h.netOwn = "24690.00";
    h.netCurrency = "2222.10";
    h.totalOwn = "30862.50";
    h.totalCurrency = "2777.63";
    h.taxOwn = "6172.50";
    h.taxCurrency = "555.53";
    h.taxCode = "1";
    h.computedAmount = "24690.00";
    h.roundingOwn = "  0.00";
    h.roundingCurrency = "  0.00";
    h.printCodeDigit = "0";
    h.certificationCode = "B";
    h.certificationClaim = "J";
    FormTextRecord& f = QemText();
    f.line1 = "Forminfo ett";
    f.line2 = "Forminfo tva";
    f.line3 = "Forminfo tre";
    f.line4 = "Forminfo fyra";
    f.line5 = "Forminfo fem";
  }

  // The status starts at 9, a value no test expects, so a print routine that does not set it is
  // caught.
  short Row() {
    short status = 9;
    QEMUSFTU_PrintSpecSumRow("", 0, 0, status);
    return status;
  }
  short Totals(short language = 0) {
    short status = 9;
    QEMUSFTU_PrintTotals(language, status);
    return status;
  }
  // Solid black, so that even a small picture leaves ink on the rendered page. The directory is
  // made first because saving does not create it. A failed save marks the test as failed but ends
  // this method alone.
  void Picture(const QString& name) {
    QDir().mkpath(ws->Host(kPictures));
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(ws->Host(kPictures + name), "BMP"));
  }
  static int Count(const QList<PdfWord>& words, const QString& text) {
    int n = 0;
    for (const PdfWord& w : words) n += w.text == text;
    return n;
  }
};

// The group stays the same for all four rows, so a second heading on a page comes from the switch
// and not from a change of group.
TEST_F(InvoiceBodyTest, OneHeadingForAGroupUnlessEachRowHasItsOwn) {
  ASSERT_EQ(Head(), 0);
  ASSERT_EQ(Row(), 0);
  ASSERT_EQ(Row(), 0);
  WutUfkd().headingOnce = "N";
  ASSERT_EQ(Head(), 0);  // a new page starts with a heading
  ASSERT_EQ(Row(), 0);
  ASSERT_EQ(Row(), 0);
  EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
  const QList<PdfWord> words = PdfWords(EndDocument());
  QList<PdfWord> page1, page2;
  for (const PdfWord& w : words) (w.page == 1 ? page1 : page2) << w;
  EXPECT_EQ(Count(page1, "Hyvlat"), 1);  // "J": two rows under one heading
  EXPECT_EQ(Count(page2, "Hyvlat"), 2);  // "N": a heading each
  EXPECT_EQ(Joined(LineOf(words, "Hyvlat")), "F Hyvlat Kantad");
  EXPECT_EQ(Joined(LineOf(words, "Hyvlat")), "F Hyvlat Kantad");
}

TEST_F(InvoiceBodyTest, TheRowLineByItsFields) {
  ASSERT_EQ(Head(), 0);
  ASSERT_EQ(Row(), 0);  // length 4500, same actual size, share limit 100
  InvoiceSpecSumRecord& s = QemFtsp();
  s.positionCount = "  4";
  s.lengthPart = "  12";
  // A third prints as 33.33 % and adds a second line: 2000.00 / 3 = 666.67 as the price, 12.345 /
  // 3 = 4.115 as the quantity, and the stored deduction 2743.33 with a minus sign.
  s.limitPercent = " 33";
  s.secondQuantity = "   4.115";
  s.ownDeduction = "       2743.33";
  s.discountPercent = " 2.50";
  QemLssp().actualWidth = "098.0";
  ASSERT_EQ(Row(), 0);
  EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
  const QList<PdfWord> words = PdfWords(EndDocument());

  const QList<PdfWord> first = LineOf(words, "3");
  EXPECT_EQ(Joined(first), "3 Ordinary 022*100[N] 4500 MM 2.000:00 12.345 M3 24.690:00");
  EXPECT_NEAR(FindWord(first, "4500").left, Col(46, 8), 1);
  const QList<PdfWord> second = LineOf(words, "4");
  EXPECT_EQ(Joined(second), "4 Ordinary 022*100[N] 022*098[A] 3600 MM 33.33 % 2.000:00 12.345 M3 2.50% 24.690:00");
  EXPECT_NEAR(FindWord(second, "3600").left, Col(46, 8), 1);
  EXPECT_NEAR(FindWord(second, "33.33").left, Col(54, 8), 1);
  EXPECT_NEAR(FindWord(second, "2.50%").right, Col(99, 8), 1);  // the discount's "%" at column 98
  // The share priced apart: the label ending at column 60, a third of the price, the deduction.
  const QList<PdfWord> share = LineOf(words, "tredjepris:");
  EXPECT_EQ(Joined(share), "Andel tredjepris: 666:67 4.115 M3 -2.743:33");
  // The label is 17 characters long, so it starts at column 44 to end at column 60.
  EXPECT_NEAR(share.first().left, Col(59 - 15, 8), 1);
}

TEST_F(InvoiceBodyTest, AForeignCurrencyRowPricesInItsCurrency) {
  // An EUR invoice of a SEK company: the stored "E" means the invoice currency for both.
  QemFthd().currencyCode = "EU";
  ASSERT_EQ(Head(), 0);
  ASSERT_EQ(Row(), 0);
  // The stored "E" has become "U" for the foreign currency, and the row shows the currency price
  // and net.
  EXPECT_EQ(InvoiceBody().priceCode, "U");
  const QList<PdfWord> words = PdfWords(EndDocument());
  EXPECT_EQ(Joined(LineOf(words, "3")), "3 Ordinary 022*100[N] 4500 MM 180:00 12.345 M3 2.222:10");
}

TEST_F(InvoiceBodyTest, ALengthNeitherSlotNorMillimetresStopsTheRow) {
  ASSERT_EQ(Head(), 0);
  QemFtsp().lengthPart = "  60";
  EXPECT_EQ(Row(), 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_NE(LastText().indexOf("RADDATA"), -1) << LastText().toStdString();
}

TEST_F(InvoiceBodyTest, ArticleLines) {
  ASSERT_EQ(Head(), 0);
  ASSERT_EQ(Row(), 0);
  InvoiceArticleLineRecord& a = QemFtap();
  a.lineNumber = "007";
  a.subLineNumber = "000";
  a.articleGroup = "FRA01";
  a.articleCode = "FRAKT";
  a.articleIdentity = "     ";
  a.articleName = "Frakt Norrby";
  a.textLine1 = " ";
  a.textLine2 = "Enligt avtal";
  a.quantity = "    1.000";
  a.unitCode = "ST";
  a.perQuantity = "     1";
  // The third decimal shows the rounding: 1500.005 prints as 1.500:01.
  a.ownPrice = "     1500.005";
  // The net is printed as stored and not worked out again; with 5 % off the price it would
  // otherwise read 1.425:00.
  a.netOwn = "       1500.00";
  a.discountPercent = " 5.00";
  short status = 9;
  QEMUSFTU_PrintArticleLine(0, 0, status);
  ASSERT_EQ(status, 0);
  a.lineNumber = "008";
  a.subLineNumber = "001";
  a.articleIdentity = "00001";
  a.articleName = "Bil";
  a.textLine2 = " ";
  a.discountPercent = " 0.00";
  QEMUSFTU_PrintArticleLine(0, 0, status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
  const QList<PdfWord> words = PdfWords(EndDocument());
  EXPECT_NEAR(FindWord(words, "Enligt").left, Col(31, 8), 1);
  // The position at column 6, the article's identity at 10 and the name under it.
  EXPECT_EQ(Joined(LineOf(words, "007")), QString::fromUtf8("007 FRA01·FRAKT"));
  EXPECT_NEAR(FindWord(words, "007").left, Col(6, 8), 1);
  const QList<PdfWord> first = LineOf(words, "Frakt");
  EXPECT_EQ(Joined(first), "Frakt Norrby 1 1.500:01 1.000 ST 5.00 % 1.500:00");
  EXPECT_NEAR(first.first().left, Col(10, 8), 1);
  // The last word but one is the "%" of the discount; a discount of 0.00 prints neither figure nor
  // sign.
  EXPECT_NEAR(first[first.size() - 2].left, Col(99, 8), 1);
  EXPECT_TRUE(FindWord(words, "008").text.isEmpty());  // a sub-position prints no number
  const PdfWord name = FindWord(words, "Bil");
  EXPECT_NEAR(name.left, Col(10, 8), 1);
  EXPECT_EQ(Joined(LineOf(words, "Bil")), "Bil 1 1.500:01 1.000 ST 1.500:00");
}

TEST_F(InvoiceBodyTest, TheFootByTheInvoicesCodes) {
  Picture("KD5630.BMP");
  Picture("ABCFOTEN.BMP");
  struct Case { const char *fas, *rate, *logo, *cert, *claim, *rule, *picture; };
  // Pages 2 and 3 show the net in the invoice currency less FAS, 2222.10 - 500.00 = 1722.10. On
  // page 2 the 125.00 per unit over the rate of 10 gives 12:50; a rate of 0 leaves that figure
  // out, as nothing can be divided by it.
  const Case cases[] = {
      {"0.00", "1.0000", "2", "P", "J", "N", "N"},
      {"500.00", "10.0000", "3", "F", "N", "J", "J"},
      {"500.00", "0", "1", "B", "J", "J", "N"},
  };
  // Code "P" with claim "J" takes this text and heading192, code "F" with claim "N" takes claimFNo
  // and headingNo. The colon of the stored claim is dropped in print: "PEFC 70 %".
  QemData().claimPYes = "PEFC : 70 %";
  QemData().heading192 = "PEFC/05-33-01";
  QemData().claimFNo = "FSC Mix";
  QemData().headingNo = "FSC-C012345";
  QemFthd().fasPerUnit = "125.00";
  for (const Case& c : cases) {
    QemFthd().fasAmount = c.fas;
    QemFthd().exchangeRate = c.rate;
    QemFthd().printCodeDigit = c.logo;
    QemFthd().certificationCode = c.cert;
    QemFthd().certificationClaim = c.claim;
    SysData().companyDetailsSwitch = c.rule;
    SysData().switch64 = c.picture;
    // Each head begins a new page, so the first case lands on page 1 and the third on page 3; the
    // page numbers below depend on it.
    ASSERT_EQ(Head(), 0);
    ASSERT_EQ(Totals(), 0) << LastText().toStdString();
    EXPECT_EQ(InvoiceBody().bodyLimit, 0);
  }
  EXPECT_EQ(pf->LblBfile->text(), kPictures + "ABCFOTEN.BMP");  // 64:1 "J"
  const QString file = EndDocument();
  const QList<PdfWord> words = PdfWords(file);
  // Page 1: no FAS amount, ISPM 15, PEFC in Swedish, no closing rule or company block.
  const QList<PdfWord> fasLine = LineOf(words, "FAS...................:", 1);
  EXPECT_EQ(Joined(fasLine), QString("FAS...................: ") + QString(19, QChar(0xB7)));
  EXPECT_NEAR(fasLine.first().left, Col(74, 8), 1);
  EXPECT_NEAR(fasLine.last().left, Col(98, 8), 1);
  EXPECT_NEAR(FindWord(words, "ISPM", 1).left, Col(64, 8), 1);
  EXPECT_EQ(Joined(LineOf(words, "Certifiering:", 1)), QString::fromUtf8("Certifiering: PEFC/05-33-01 · PEFC 70 %"));
  EXPECT_TRUE(FindWord(words, "Momsreg.nr:", 1).text.isEmpty());
  // Page 2: the FAS line with the FAS per unit over the rate, net less FAS; the marking text
  // beside the total and the logo picture; the footer picture in place of the company block.
  EXPECT_EQ(Joined(LineOf(words, "FAS", 2)), "FAS 12:50.............: 1.722:10");
  EXPECT_TRUE(FindWord(words, "Momsreg.nr:", 2).text.isEmpty());
  // A picture gives no words in the PDF, so it is looked for as ink. The area hangs on the height
  // of the form text, and the same area on page 1 has to be empty, which shows that ordinary text
  // does not reach into it.
  const double top = FindWord(words, "Forminfo", 2).top;
  const QRectF logoArea(5950, top - 100, 900, 600);
  EXPECT_FALSE(InkBox(Page(file, 2, 100), 100, logoArea).isEmpty());
  EXPECT_TRUE(InkBox(Page(file, 1, 100), 100, logoArea).isEmpty());
  EXPECT_EQ(Joined(LineOf(words, "Certifiering:", 2)), QString::fromUtf8("Certifiering: FSC-C012345 · FSC Mix"));
  EXPECT_FALSE(FindWord(words, "KD-5630", 2).text.isEmpty());
  // Page 3: no rate text without a rate; no certification; the company block.
  EXPECT_EQ(Joined(LineOf(words, "FAS", 3)), "FAS ..................: 1.722:10");
  EXPECT_TRUE(FindWord(words, "Certifiering:", 3).text.isEmpty());
  EXPECT_FALSE(FindWord(words, "Momsreg.nr:", 3).text.isEmpty());
  EXPECT_FALSE(FindWord(words, "KD-5630", 3).text.isEmpty());
}

TEST_F(InvoiceBodyTest, TheCertificationLabelByLanguage) {
  ASSERT_EQ(Head(), 0);
  // Four languages give three labels: 5 has none of its own and falls back to English, which is
  // why "Certification:" is counted twice below.
  for (short language : {0, 1, 2, 5}) {
    QEMUSFTU_PrintCertificationLabel(language);
    PrintLine().End();
  }
  const QString text = PdfText(EndDocument());
  for (const char* label : {"Certifiering:", "Certification:", "Zertifizierung:"})
    EXPECT_NE(text.indexOf(label), -1) << label;
  EXPECT_EQ(text.count("Certification:"), 2);
}

TEST_F(InvoiceBodyTest, APageBreakPrintsTheFootThenTheNextHead) {
  ASSERT_EQ(Head(), 0);
  int rows = 0;
  // Head is not called here: the row that no longer fits brings the foot and the next page's head
  // with it. The limit of 200 rows turns a page break that never comes into a failed test and not
  // an endless loop.
  while (Printing().documentPage == 1 && rows < 200) {
    ASSERT_EQ(Row(), 0) << LastText().toStdString();
    ++rows;
  }
  ASSERT_EQ(Printing().documentPage, 2);
  // Five free-text lines that no longer fit move whole to the next page.
  while (Printing().position < 14450 - 5 * 175 + 100) ASSERT_EQ(Row(), 0);
  // The rows stop at 13675 or just beyond, where five lines of 175 would end past 14450, and must
  // not have turned the page themselves.
  ASSERT_EQ(Printing().documentPage, 2);
  InvoiceFreeTextRecord& f = QemFkft();
  f.line1 = "Fritext 1";
  f.line2 = "Fritext 2";
  f.line3 = "Fritext 3";
  f.line4 = "Fritext 4";
  f.line5 = "Fritext 5";
  short status = 9;
  QEMUSFTU_PrintFreeText(0, 0, status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
  const QList<PdfWord> words = PdfWords(EndDocument());
  // The currency, net and amount-to-pay lines of each full page: no amount to pay there.
  EXPECT_EQ(Count(words, "Transport"), 6);
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    const QList<PdfWord> total = LineOf(words, "Att", page);
    ASSERT_FALSE(total.isEmpty());
    EXPECT_EQ(total.last().text, "Transport");
  }
  EXPECT_FALSE(FindWord(words, "Fakturamottagare", 2).text.isEmpty());
  // Indexed by page number, so entry 0 stays unused; pages above 3 are skipped to keep within the
  // array.
  int onPage[4] = {0, 0, 0, 0};
  for (const PdfWord& w : words)
    if (w.text == "Fritext" && w.page <= 3) ++onPage[w.page];
  EXPECT_EQ(onPage[2], 0);
  EXPECT_EQ(onPage[3], 5);
}

}  // namespace
