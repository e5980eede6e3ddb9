// The invoice's page frame: the page start by the print code, the page top, the copy
// marker, the address lines and the labelled lines, placed in their columns and read
// back from the PDF; the print choice; failures.
#include <QDir>
#include <QLineEdit>

#include "frame/Colors.h"
#include "frame/GOTFOCUS.h"
#include "tests/documents/InvoiceFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// Runs the PHXA4ALL print functions and checks where their output lands. The layout tests fill the
// shared state those functions read (SysData, PageFrame, Printing), begin a page with StartPage,
// PrintPageTop or BeginPage, call the boxes and then read the words back from the file that
// EndDocument returns. Positions are in twentieths of a point: a fixed-pitch character is 12 units
// wide per point of type, so column n starts at (n - 1) * 120 in 10 points and at (n - 1) * 96 in
// 8 points. A print function reports 0 for success and 1 for a stop.
const QString kPictures = "D:\\VEKDATA\\BILDER\\";

class InvoicePageTest : public InvoiceTest {
 protected:
  // The image is five times as wide as high, like its 5000 x 1000 print area, and solid black so
  // that InkBox can find its edges. The folder must exist before the save. A failed assertion here
  // leaves only this helper; the calling test goes on.
  void Logo() {
    QDir().mkpath(ws->Host(kPictures));
    QImage image(50, 10, QImage::Format_RGB32);
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(ws->Host(kPictures + "ABCLOGGA.BMP"), "BMP"));
  }
  short StartPage() {
    // Starts at 9, which is neither success nor stop, so a call that never sets the status cannot
    // pass as 0. The other tests preset it for the same reason.
    short status = 9;
    PHXA4ALL_StartPageHead("S", status);
    return status;
  }
};

// The order of the cases is the order of the pages. Page 1 gets the company name, page 2 the logo
// although the name is switched on too, page 3 neither and page 4 the logo alone.
TEST_F(InvoicePageTest, CompanyMarkByThePrintCodeAndEachPageANewPage) {
  Logo();
  struct Case {
    const char* logo;  // 54:1
    const char* name;  // 57:1
  } cases[] = {{"N", "J"}, {"J", "J"}, {"N", "N"}, {"J", "N"}};
  for (const Case& c : cases) {
    SysData().codeSwitch1 = c.logo;
    SysData().companyNameSwitch = c.name;
    // Each pass starts another page of the same document, so the switches must take effect at
    // every page start and the page counter ends at 4.
    ASSERT_EQ(StartPage(), 0);
  }
  EXPECT_EQ(Printing().pageCounter, 4);
  EXPECT_EQ(Printing().documentStarted, 1);
  EXPECT_EQ(BackColor(pf->CboPrnt), 0xD3D3D3u);
  EXPECT_TRUE(Shown().isEmpty());
  const QString file = EndDocument();
  const QList<PdfWord> words = PdfWords(file);

  // Name in 16 points at column 3, a diaeresis line twice its length, the company text.
  const PdfWord name = FindWord(words, "Testskog", 1);
  EXPECT_NEAR(name.left, 240, 1);
  // Eight letters in 16 points, 192 units each, make 1536.
  EXPECT_NEAR(name.right - name.left, 8 * 192, 2);
  const PdfWord diaeresis = FindWord(words, QString(38, QChar(0xA8)), 1);
  EXPECT_NEAR(diaeresis.left, 240, 1);
  EXPECT_NEAR(diaeresis.right - diaeresis.left, 38 * 96, 2);  // 8 points
  EXPECT_NEAR(FindWord(words, QString::fromUtf8("Sågat"), 1).left, 240, 1);
  for (int page = 1; page <= 4; ++page) {
    SCOPED_TRACE(page);
    EXPECT_NEAR(FindWord(words, "FAKTURA", page).left, 5880, 1);
    EXPECT_NEAR(FindWord(words, "123456", page).left, 10080, 1);
    // The heading and the number are on all four pages, but the name and the company text must not
    // return after page 1. A word that is not found comes back with an empty text.
    if (page > 1) {
      EXPECT_TRUE(FindWord(words, "Testskog", page).text.isEmpty());
      EXPECT_TRUE(FindWord(words, QString::fromUtf8("Sågat"), page).text.isEmpty());
    }
  }
  // The logo at x 400, y 200, 5000 x 1000; with both "N" nothing at the top left.
  for (int page : {2, 4}) {
    // At 144 dots per inch a pixel is 10 units, so the tolerance of 10 is one pixel. The searched
    // area ends at x 5800, just left of FAKTURA at 5880, which keeps the heading out of the
    // measurement.
    const QRectF logo = InkBox(Page(file, page, 144), 144, QRectF(0, 0, 5800, 1400));
    EXPECT_NEAR(logo.left(), 400, 10);
    EXPECT_NEAR(logo.top(), 200, 10);
    EXPECT_NEAR(logo.width(), 5000, 20);
    EXPECT_NEAR(logo.height(), 1000, 20);
  }
  EXPECT_TRUE(InkBox(Page(file, 3, 144), 144, QRectF(0, 0, 5800, 1400)).isNull());
}

TEST_F(InvoicePageTest, BarCodeDateAndThePageWithinTheCopy) {
  SysData().codeSwitch2 = "J";
  SysData().companyNameSwitch = "N";
  ASSERT_EQ(StartPage(), 0);
  // The page number counts within the copy: the first start gives 1, the reset makes the second
  // start give 1 again, and the third gives 2. These are the numbers expected on the three pages
  // further down.
  Printing().documentPage = 0;  // the print run starts the next copy
  ASSERT_EQ(StartPage(), 0);
  ASSERT_EQ(StartPage(), 0);
  const QString file = EndDocument();
  const QList<PdfWord> words = PdfWords(file);
  EXPECT_EQ(Scan(file), QStringList{"123456"});
  const PdfWord date = FindWord(words, "Fakturadatum:");
  EXPECT_NEAR(date.left, 5880, 1);
  // "Fakturadatum:" has 13 characters and a space follows, so the date starts 14 characters of 144
  // units after 5880, at 7896.
  EXPECT_NEAR(FindWord(words, "2022-10-19").left, 5880 + 14 * 144, 1);  // 12 points
  // Five characters from column 86 fill columns 86 to 90, so the right edge is 90 * 120 = 10800.
  // The page number follows after one space, at 91 * 120 = 10920.
  EXPECT_NEAR(FindWord(words, "Sida:").right, 90 * 120, 1);             // column 86 at 10 points
  // The area begins slightly above the date and ends at x 5800, left of the date text at 5880, so
  // only the bars are measured.
  const QRectF bars = InkBox(Page(file, 1, 300), 300, QRectF(0, date.top - 60, 5800, 1000));
  EXPECT_NEAR(bars.left(), 240, 10);
  EXPECT_NEAR(bars.top(), date.top, 40);
  const QString pages[] = {"1", "1", "2"};
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const PdfWord number = FindWord(words, pages[page - 1], page);
    EXPECT_NEAR(number.left, 91 * 120, 1);
    EXPECT_NEAR(number.top, FindWord(words, "Sida:", page).top, 40);
  }
}

// A missing bar-code font costs one message and the bars, not the page: the status stays 0, and
// the date and the page label keep the positions they have with a bar code.
TEST_F(InvoicePageTest, ABarCodeThatCannotBePrintedIsLeftOut) {
  SysData().codeSwitch2 = "J";
  ThePrinter().RemoveFontForTest("FREE 3 OF 9 REGULAR");
  ASSERT_EQ(StartPage(), 0);
  ASSERT_EQ(Shown().size(), 1);  // the bar-code module's own message
  EXPECT_TRUE(Shown()[0].text.contains("Fontfilen: FREE 3 OF 9 REGULAR"));
  const QString file = EndDocument();
  const QList<PdfWord> words = PdfWords(file);
  EXPECT_NEAR(FindWord(words, "Fakturadatum:").left, 5880, 1);
  EXPECT_NEAR(FindWord(words, "Sida:").right, 90 * 120, 1);
  EXPECT_TRUE(Scan(file).isEmpty());
}

TEST_F(InvoicePageTest, TopGapLinesAndBottomReserveFromThePrintCode) {
  const double gap = LineHeight(4);
  double firstTop = 0;
  // Digit 0 has to come first, because its page gives the reference height for the others. Each
  // digit prints a document of its own, since EndDocument closes the one just started.
  for (int digit = 0; digit <= 3; ++digit) {
    SCOPED_TRACE(digit);
    SysData().reduce = QString::number(digit);
    // The two settings part at the last digit: reduce becomes 3 while digit63 stays at 2. The
    // bottom reserve then still grows to 3 * 175 = 525, but the page top moves down by two gap
    // lines only.
    SysData().digit63 = QString::number(std::min(digit, 2));
    ASSERT_EQ(StartPage(), 0);
    EXPECT_EQ(Printing().bottomReserve, 175 * digit);
    const double top = FindWord(PdfWords(EndDocument()), "FAKTURA").top;
    if (digit == 0) firstTop = top;
    EXPECT_NEAR(top - firstTop, std::min(digit, 2) * gap, 2);
  }
}

TEST_F(InvoicePageTest, PageTopReferenceContactHeadingsAndVatNumber) {
  PageFrameTexts& t = PageFrame();
  t.ReferenceLabel = "Er referens";
  t.ReferenceText = "Anna Berg";
  t.ContactLabel = QString::fromUtf8("Vår referens");
  t.ContactText = "OE";
  t.LeftHeading = "Leveransadress";
  t.RightHeading = "Fakturaadress";
  t.VatNumber = "SE556677889901";
  // Left over from an earlier address line, these values must be gone after the page top;
  // otherwise the next box could print them again.
  t.LeftText = "kvar";
  t.RightText = "kvar";
  short status = 9;
  PHXA4ALL_PrintPageTop("", status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(t.LeftText.isEmpty() && t.RightText.isEmpty());
  EXPECT_EQ(Frame().savedStatusText, QString::fromUtf8("Tryck [AVBRYT] för AVSLUTA pågående UTSKRIFT-funktion!"));
  // Without labels and VAT number their parts are left out.
  t.ReferenceLabel = "";
  t.ContactLabel = "  ";
  t.VatNumber = "";
  PHXA4ALL_PrintPageTop("", status);
  ASSERT_EQ(status, 0);

  const QList<PdfWord> words = PdfWords(EndDocument());
  const PdfWord rule = FindWord(words, QString(43, QChar('_')));
  EXPECT_NEAR(rule.left, 5880, 1);
  EXPECT_GT(rule.top, FindWord(words, "Fakturadatum:").top);
  const QList<PdfWord> reference = LineOf(words, "Er");
  EXPECT_EQ(Joined(reference), QString::fromUtf8("Er referens: Anna Berg Vår referens: OE"));
  EXPECT_NEAR(reference[0].left, 5880, 1);
  // Word 4 is "Vår", after the four words of the left part. The label has 12 characters, so it
  // starts in column 110 - 12 = 98, at 97 * 96 = 9312.
  EXPECT_NEAR(reference[4].left, 97 * 96, 1);  // column 110 minus 12 at 8 points
  EXPECT_GT(reference[0].top, rule.bottom);
  const QList<PdfWord> headings = LineOf(words, "Leveransadress");
  EXPECT_EQ(Joined(headings), "Leveransadress Fakturaadress Vat: SE556677889901");
  EXPECT_NEAR(headings[0].left, 480, 1);
  EXPECT_NEAR(headings[1].left, 6240, 1);
  // The number has 14 characters, which puts "Vat:" in column 111 - 14 = 97. With its space and
  // the number that is 19 characters, ending at (96 + 19) * 96 = 115 * 96. A longer number
  // therefore moves the label to the left, not the right edge.
  EXPECT_NEAR(headings[2].left, 96 * 96, 1);  // column 111 minus 14
  EXPECT_NEAR(headings[3].right, 115 * 96, 2);
  EXPECT_GT(headings[0].top, reference[0].bottom);

  EXPECT_EQ(Joined(LineOf(words, "Leveransadress", 2)), "Leveransadress Fakturaadress");
  EXPECT_TRUE(FindWord(words, "Er", 2).text.isEmpty());
  EXPECT_TRUE(FindWord(words, "Anna", 2).text.isEmpty());
}

// The address values are printed in a proportional bold font, and the printer must be back in the
// 10-point document font afterwards, because later columns are counted in its fixed pitch.
TEST_F(InvoicePageTest, AddressLinesInTheValueFontAndALongLeftValue) {
  short status = 9;
  PHXA4ALL_PrintPageTop("", status);
  ASSERT_EQ(status, 0);
  PageFrameTexts& t = PageFrame();
  t.LeftText = QString::fromUtf8("Lager Söder   ");
  t.RightText = "Kontoret";
  PHXA4ALL_PrintAddressBox(status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(t.LeftText.isEmpty() && t.RightText.isEmpty());
  // QFontInfo gives the family that is really used when Courier New is replaced on the machine
  // running the test, so the comparison holds there too.
  EXPECT_EQ(ThePrinter().FontName(), QFontInfo(QFont("Courier New")).family());
  EXPECT_EQ(ThePrinter().FontSize(), 10);
  // A proportional left value past column 53: the right value goes to the next line.
  t.LeftText = QString(40, QChar('W'));
  t.RightText = "Box 12";
  PHXA4ALL_PrintAddressBox(status);
  ASSERT_EQ(status, 0);

  const QString file = EndDocument();
  const QList<PdfWord> words = PdfWords(file);
  const PdfWord left = FindWord(words, "Lager");
  EXPECT_NEAR(left.left, 480, 1);
  const PdfWord right = FindWord(words, "Kontoret");
  EXPECT_NEAR(right.left, 6240, 1);
  EXPECT_NEAR(right.top, left.top, 1);
  // 10-point proportional type: narrower than the document font at that size.
  EXPECT_LT(FindWord(words, QString::fromUtf8("Söder")).right - FindWord(words, QString::fromUtf8("Söder")).left,
            5 * 120);
  const PdfWord wide = FindWord(words, QString(40, QChar('W')));
  const PdfWord box = FindWord(words, "Box");
  EXPECT_GT(wide.right - wide.left, 40 * 150);  // wide letters wider than the fixed pitch
  EXPECT_NEAR(box.left, 6240, 1);
  EXPECT_GT(box.top, wide.top + 100);
  EXPECT_TRUE(PdfFonts(file).filter("LiberationSans-Bold").size() == 1) << PdfFonts(file).join(' ').toStdString();
}

// The third argument chooses the marker: 0 prints ORIGINAL, and 2 prints the copy label with the
// number 2. Both end at the right edge of the invoice.
TEST_F(InvoicePageTest, CopyMarkerOfTheInvoiceAndOfACopy) {
  BeginPage();
  short status = 9;
  PHXA4ALL_PrintCopyMarker(kTextChannel, 0, 0, status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(ThePrinter().FontBold());
  EXPECT_EQ(Printing().noGapFlag, 1);
  // Cleared between the calls, so that the second marker has to set the flag itself.
  Printing().noGapFlag = 0;
  PHXA4ALL_PrintCopyMarker(kTextChannel, 0, 2, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Printing().noGapFlag, 1);
  const QList<PdfWord> words = PdfWords(EndDocument());
  EXPECT_NEAR(FindWord(words, "ORIGINAL").right, kInvoiceRightEdge, 2);
  const QList<PdfWord> copy = LineOf(words, "KOPIA:");
  EXPECT_EQ(Joined(copy), "KOPIA: 2");
  EXPECT_NEAR(copy[0].right, 114 * 96, 2);
  EXPECT_NEAR(copy[1].right, kInvoiceRightEdge, 2);
}

// Shows how the boxes treat blank values. A blank left value drops the left label, and a blank
// right value drops the right label, except in the remark box, which prints "Valuta:" even without
// a value. Outer blanks are trimmed, and telephone numbers lose their inner blanks too: " 031 12
// 34 56 " becomes 031123456.
TEST_F(InvoicePageTest, LabelledLinesInTheirColumns) {
  BeginPage();
  PageFrameTexts& t = PageFrame();
  struct Case {
    void (*print)(short, short, short&);
    QString left, right;
    QString first;     // first word of the printed line
    QString expected;  // the line as read back
    // For "Valuta:" without a value this is 112 * 96, the place the label also has in front of
    // "SEK": the label takes columns 106 to 112, then come a space and three characters up to
    // column 116.
    double lastRight;  // right edge of its last word (0: not checked)
  } cases[] = {
      {PHXA4ALL_PrintPaymentBox, "   30 dagar netto", "2022-11-18", "Betalningsvillkor.....:",
       QString::fromUtf8("Betalningsvillkor.....: 30 dagar netto Förfallodag: 2022-11-18"), kInvoiceRightEdge},
      {PHXA4ALL_PrintFirstReferenceBox, "Lager 3", "Olle Ek   ", "Leveransvillkor.......:",
       QString::fromUtf8("Leveransvillkor.......: Lager 3 Vår referens: Olle Ek"), kInvoiceRightEdge},
      {PHXA4ALL_PrintSecondReferenceBox, "    ", QString::fromUtf8("Märkt AB"), QString::fromUtf8("Godsmärke:"),
       QString::fromUtf8("Godsmärke: Märkt AB"), kInvoiceRightEdge},
      {PHXA4ALL_PrintRemarkBox, "Levereras fredag", "   ", "Notering..............:",
       "Notering..............: Levereras fredag Valuta:", 112 * 96},
      {PHXA4ALL_PrintRemarkBox, "Med kran", "SEK", "Med", "Notering..............: Med kran Valuta: SEK",
       kInvoiceRightEdge},
      {PHXA4ALL_PrintNoteBox, "", "ORD-77  ", "Ordernumr:", "Ordernumr: ORD-77", kInvoiceRightEdge},
      {PHXA4ALL_PrintCustomerBox, QString::fromUtf8("SE·100·4711 · 0735 · Kundträ AB"), " 031 12 34 56 ",
       "Kund..................:", QString::fromUtf8("Kund..................: SE·100·4711 · 0735 · Kundträ AB Telefon: 031123456"),
       kInvoiceRightEdge},
      {PHXA4ALL_PrintEmailBox, "info@kundtra.se", "070 123 45 67", "E-post................:",
       "E-post................: info@kundtra.se Mobil: 0701234567", kInvoiceRightEdge},
      {PHXA4ALL_PrintCustomerBox, "Ekbacken AB", "    ", "Ekbacken", "Kund..................: Ekbacken AB", 0},
      {PHXA4ALL_PrintSpecificationBox, "000777 BIL 12", "2022-10-18  ", "Specifikation.........:",
       "Specifikation.........: 000777 BIL 12 Lev.datum: 2022-10-18", kInvoiceRightEdge},
      {PHXA4ALL_PrintPaymentBox, "Kontant", "  ", "Kontant", "Betalningsvillkor.....: Kontant", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    // The boxes take their values from the shared page frame, so both sides are set again for
    // every case.
    t.LeftText = c.left;
    t.RightText = c.right;
    ASSERT_EQ(Run(c.print), 0);
    EXPECT_EQ(ThePrinter().CurrentX(), 0);  // every line ended
    EXPECT_EQ(Printing().noGapFlag, 0);
  }
  EXPECT_TRUE(Shown().isEmpty());

  const QList<PdfWord> words = PdfWords(EndDocument());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    // The search word only has to be unique, not first on the line. The payment, remark and
    // customer labels occur on two lines each, so the second of each pair is found by its value,
    // such as "Med" or "Ekbacken".
    const QList<PdfWord> line = LineOf(words, c.first);
    EXPECT_EQ(Joined(line), c.expected);
    ASSERT_FALSE(line.isEmpty());
    if (c.left.trimmed().isEmpty() && c.first != "E-post................:") {
      EXPECT_GT(line[0].left, 480);  // no left part
    } else {
      EXPECT_NEAR(line[0].left, 480, 1);
    }
    if (c.lastRight > 0) {
      EXPECT_NEAR(line.last().right, c.lastRight, 2);
    }
  }
  // The payment value starts in column 107; the left values at column 30 in the value font.
  EXPECT_NEAR(FindWord(words, "2022-11-18").left, 106 * 96, 1);
  // The left label starts at 480, which is column 6 in 8 points. Its 22 padded characters and the
  // colon reach column 28, and after a space the value starts in column 30, at 29 * 96 = 2784. The
  // leading blanks of "   30 dagar netto" do not move it.
  EXPECT_NEAR(FindWord(words, "30").left, 29 * 96, 1);
  EXPECT_NEAR(FindWord(words, "Kontant").left, 29 * 96, 1);
}

// The second note line continues the first, so its left value stands in the same column 30
// although no label precedes it. The right value is set flush right by its trimmed length: "Avi 9"
// has 5 characters and starts in column 112.
TEST_F(InvoicePageTest, SecondNoteLineWithoutLabelsOrGap) {
  BeginPage();
  PageFrameTexts& t = PageFrame();
  t.LeftText = "Andra noteringen   ";
  t.RightText = "Avi 9  ";
  short status = 9;
  PHXA4ALL_PrintSecondNoteBox(status);
  ASSERT_EQ(status, 0);
  t.LeftText = "Bara vänster";
  t.RightText = "   ";
  PHXA4ALL_PrintSecondNoteBox(status);
  ASSERT_EQ(status, 0);
  // A line without a right value must still be ended, or the next box would go on in the middle of
  // it.
  EXPECT_EQ(ThePrinter().CurrentX(), 0);
  t.LeftText = "";
  t.RightText = "Bara höger";
  PHXA4ALL_PrintSecondNoteBox(status);
  ASSERT_EQ(status, 0);
  const QList<PdfWord> words = PdfWords(EndDocument());
  EXPECT_EQ(Joined(LineOf(words, "Andra")), "Andra noteringen Avi 9");
  EXPECT_NEAR(FindWord(words, "Andra").left, 29 * 96, 1);
  EXPECT_NEAR(FindWord(words, "Avi").left, 111 * 96, 1);  // column 117 minus 5
  // "Bara" is on two lines and the first one is found. It must hold the left value alone, which
  // shows that the right value of the third call went to a line of its own.
  EXPECT_EQ(Joined(LineOf(words, "Bara")), QString::fromUtf8("Bara vänster"));
  // The two lines lie about one line height apart, so a line with only one value takes the same
  // single line as a full one.
  EXPECT_NEAR(FindWord(words, QString::fromUtf8("höger")).top - FindWord(words, QString::fromUtf8("vänster")).top,
              LineOf(words, "Bara")[0].bottom - LineOf(words, "Bara")[0].top, 120);
}

// noGapFlag carries the rule from one call to the next. The copy marker and a gap line set it, a
// labelled line that finds it set leaves out its own gap, and the labelled lines, the second note
// line and a new page clear it.
TEST_F(InvoicePageTest, NeverTwoGapLinesInARow) {
  BeginPage();
  Printer& p = ThePrinter();
  const double line = LineHeight(8);
  const double gap = LineHeight(4);
  PageFrameTexts& t = PageFrame();
  // Measures how far a call moves the print position down, which tells a line alone from a gap and
  // a line.
  auto printed = [&](auto print) {
    const double y = p.CurrentY();
    print();
    return p.CurrentY() - y;
  };
  short status = 9;
  t.LeftText = "30 dagar";
  t.RightText = "2022-11-18";
  // After the copy marker: no gap.
  EXPECT_GT(printed([&] { PHXA4ALL_PrintCopyMarker(kTextChannel, 0, 0, status); }), 0);
  EXPECT_NEAR(printed([&] { Run(PHXA4ALL_PrintPaymentBox); }), line, 1);
  // The next labelled line has its gap.
  t.LeftText = "Lager 3";
  EXPECT_NEAR(printed([&] { Run(PHXA4ALL_PrintFirstReferenceBox); }), gap + line, 1);
  // After a gap line of the caller: none of its own.
  EXPECT_NEAR(printed([&] { PRINTSET_PrintGapLine("F", status); }), gap, 1);
  t.LeftText = "Ring";
  EXPECT_NEAR(printed([&] { Run(PHXA4ALL_PrintNoteBox); }), line, 1);
  // The second note line prints no gap but ends the suppression as the others do.
  PRINTSET_PrintGapLine("F", status);
  t.LeftText = "Andra";
  t.RightText = "";
  PHXA4ALL_PrintSecondNoteBox(status);
  EXPECT_EQ(Printing().noGapFlag, 0);
  t.LeftText = "Kund";
  EXPECT_NEAR(printed([&] { Run(PHXA4ALL_PrintCustomerBox); }), gap + line, 1);
  // A new page clears the flag.
  Printing().noGapFlag = 1;
  ASSERT_EQ(StartPage(), 0);
  EXPECT_EQ(Printing().noGapFlag, 0);
  EndDocument();
}

TEST_F(InvoicePageTest, ALabelOver22CharactersIsPrintedUnchangedAfterTheOverflowMessage) {
  RemoveCaption("021");
  // Labels are padded with dots to 22 characters before the colon. This one has 17 + 1 + 6 = 24,
  // so nothing can be added: the message is shown, the text is printed whole with its colon, and
  // the status is still 0.
  InsertCaption(CaptionRecord("021", {"Betalningsvillkor enligt"}));
  BeginPage();
  PageFrame().LeftText = "30 dagar";
  PageFrame().RightText = "";
  EXPECT_EQ(Run(PHXA4ALL_PrintPaymentBox), 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För TECKEN-utfyllnad EFTER har STRÄNGEN redan FLER")));
  EXPECT_TRUE(Shown()[0].text.endsWith(QString::fromUtf8("Stränglängd: 24 · Tilldelas: 22")));
  const QList<PdfWord> words = PdfWords(EndDocument());
  EXPECT_EQ(Joined(LineOf(words, "Betalningsvillkor")), "Betalningsvillkor enligt: 30 dagar");
}

// Any unprinted invoice makes the choice "J" on green, even when others are already printed. If
// all are printed the choice is "N" on dark red, and with no invoices at all a message is shown
// and the field reads "N".
TEST_F(InvoicePageTest, PrintChoiceByTheCountsOfPrintedAndUnprintedInvoices) {
  // The form becomes the parent and deletes the field with its other children. The object name is
  // what identifies the field, as the function is given only the two counts.
  auto* field = new QLineEdit(pf);
  field->setObjectName("TxtUkod");
  struct Case {
    int printed, unprinted;
    QString choice;
    quint32 back;
  } cases[] = {{0, 3, "J", color::kGreen}, {5, 1, "J", color::kGreen}, {5, 0, "N", color::kDarkRed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed * 10 + c.unprinted);
    // Reset to a value that is neither choice, so each case must write the field itself.
    field->setText("x");
    PHXA4ALL_SetPrintChoice(c.printed, c.unprinted);
    EXPECT_EQ(field->text(), c.choice);
    EXPECT_EQ(BackColor(field), c.back);
    EXPECT_EQ(field->property("ForeColor").toUInt(), color::kWhite);
  }
  EXPECT_TRUE(Shown().isEmpty());
  field->setText("N");
  PHXA4ALL_SetPrintChoice(0, 0);
  EXPECT_EQ(field->text(), "N");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("För UTSKRIFT finns EJ några POSTER att SKRIVA ut!"));
  EXPECT_EQ(Shown()[0].level, 2);
}

// The box returns 1 after a single message, the one from the text reader, and adds none of its
// own. Removed captions stay removed for the later cases, which works because each case needs a
// different number.
TEST_F(InvoicePageTest, AMissingLabelStopsTheLineAfterTheReadersMessage) {
  struct Case {
    const char* key;
    void (*print)(short, short, short&);
  } cases[] = {{"021", PHXA4ALL_PrintPaymentBox}, {"017", PHXA4ALL_PrintFirstReferenceBox},
               {"027", PHXA4ALL_PrintRemarkBox},  {"012", PHXA4ALL_PrintCustomerBox},
               {"025", PHXA4ALL_PrintEmailBox},   {"097", PHXA4ALL_PrintSpecificationBox}};
  BeginPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    RemoveCaption(c.key);
    dialogs::Clear();
    PageFrame().LeftText = "V";
    PageFrame().RightText = "H";
    EXPECT_EQ(Run(c.print), 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För LÄSNING finns EJ avsett TEXT-nummer ")));
  }
  dialogs::Clear();
  short status = 9;
  // The marker with 0 needs text 094 only and still prints. With 1 it needs 095, so removing that
  // text stops copies but not the original.
  PHXA4ALL_PrintCopyMarker(kTextChannel, 0, 0, status);  // 094 is there
  EXPECT_EQ(status, 0);
  RemoveCaption("095");
  PHXA4ALL_PrintCopyMarker(kTextChannel, 0, 1, status);
  EXPECT_EQ(status, 1);
  EndDocument();
}

// The message must name the step that failed, so every case has to fail at its own step and not at
// one before it. Some names are shared: NOTERING stands for the remark box, the customer box and
// the second note line.
TEST_F(InvoicePageTest, APrinterFailureNamesTheStepAndStopsThePrint) {
  struct Case {
    QString step;
    PrinterStep fails;
    std::function<void(short&)> run;
  } cases[] = {
      {"HUVUD", PrinterStep::Text, [](short& s) { PHXA4ALL_StartPageHead("S", s); }},
      {"SIDBYTE", PrinterStep::NewPage, [](short& s) { PHXA4ALL_StartPageHead("S", s); }},
      {"ADRESS", PrinterStep::Text, [](short& s) { PHXA4ALL_PrintAddressBox(s); }},
      {"SIDA", PrinterStep::Text,
       [](short& s) { PHXA4ALL_PrintCopyMarker(kTextChannel, 0, 0, s); }},
      {"BETALNING", PrinterStep::Text, [](short& s) { PHXA4ALL_PrintPaymentBox(kTextChannel, 0, s); }},
      {"REFERENS", PrinterStep::Text, [](short& s) { PHXA4ALL_PrintSecondReferenceBox(kTextChannel, 0, s); }},
      {"NOTERING", PrinterStep::Text, [](short& s) { PHXA4ALL_PrintRemarkBox(kTextChannel, 0, s); }},
      {"DATUM", PrinterStep::Text,
       [](short& s) {
         // With no left part, the first text printed is the right one, which has the step name
         // DATUM instead of NOTERING. The loop sets its defaults before calling this function, so
         // the value given here holds.
         PageFrame().LeftText = "";
         PHXA4ALL_PrintRemarkBox(kTextChannel, 0, s);
       }},
      {"NOTERING", PrinterStep::Font, [](short& s) { PHXA4ALL_PrintCustomerBox(kTextChannel, 0, s); }},
      {"TELEFON", PrinterStep::Text, [](short& s) { PHXA4ALL_PrintTelephoneRight(kTextChannel, 0, s); }},
      {"EPOST", PrinterStep::Text, [](short& s) { PHXA4ALL_PrintEmailBox(kTextChannel, 0, s); }},
      {"TELEMBL", PrinterStep::Text, [](short& s) { PHXA4ALL_PrintMobileRight(kTextChannel, 0, s); }},
      {"SPECIFIKAT", PrinterStep::Position, [](short& s) { PHXA4ALL_PrintSpecificationBox(kTextChannel, 0, s); }},
      {"NOTERING", PrinterStep::Text, [](short& s) { PHXA4ALL_PrintSecondNoteBox(s); }},
      {"TOMRAD", PrinterStep::Text,
       [](short& s) {
         // Undoes the loop's default so that the box prints its gap line first; the failure then
         // hits that line and is reported as TOMRAD.
         Printing().noGapFlag = 0;
         PHXA4ALL_PrintNoteBox(kTextChannel, 0, s);
       }},
  };
  BeginPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step.toStdString());
    dialogs::Clear();
    // Suppresses the gap line, so that the first text a labelled box prints is its own.
    Printing().noGapFlag = 1;
    PageFrame().LeftText = "V";
    PageFrame().RightText = "H";
    // Armed last, just before the call, so that nothing else uses up the failure.
    ThePrinter().FailNext(c.fails);
    short status = 9;
    c.run(status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För ") + c.step +
                                           QString::fromUtf8(" gavs FELKOD och UTSKRIFTEN avbryts!")))
        << Shown()[0].text.toStdString();
  }
  EndDocument();
}

TEST_F(InvoicePageTest, AMissingLogoStopsThePageStart) {
  // Logo() is not called here, so the page start is asked for an image that does not exist. It
  // must stop with 1 and one message instead of going on without the logo.
  SysData().codeSwitch1 = "J";
  EXPECT_EQ(StartPage(), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Tilldelad BILD som BMP finns EJ på BILDER-katalogen!")));
  EndDocument();
}

}  // namespace
