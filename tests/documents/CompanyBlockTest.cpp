// The foot of the A4 documents: the company block of delivery documents and invoices in its
// columns, the footer picture in its place, and the signature lines.
#include <QDir>
#include <QFileInfo>

#include "documents/PFSA4FTA.h"
#include "records/SYS/SYS_BANK.h"
#include "records/SYS/SYS_IBAN.h"
#include "tests/documents/A4Fixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// Where the columns of the block lie at 7 points (84 twips a column).
constexpr double kCaptionEnd = 47 * 84;   // right-aligned captions end in column 47
// Captions in this column are left-aligned, unlike those of the telephone column: 72 * 84 = 6048
// twips.
constexpr double kInvoiceColumn = 72 * 84;
// The mail and web addresses are right-aligned and end here, at 11172 twips.
constexpr double kRightEnd = 133 * 84;
constexpr double kColon = 84;             // the ": " after a caption: its colon ends the word

// The base fixture supplies the printer, captions and page reading; this class fills the company,
// bank and IBAN records that the block prints from. Tests change single fields of these shared
// records before a page is printed, and what is already on a page keeps the old values.
class CompanyBlockTest : public A4Test {
 protected:
  // The base SetUp has to run first, since the records filled here and the document begun at the
  // end rest on its environment. The trailing blanks imitate fixed-width fields, and the block has
  // to strip them.
  void SetUp() override {
    A4Test::SetUp();
    CompanyRecord& c = SysFrtg();
    c.companyName = QString::fromUtf8("Testskog Sågverk AB      ");
    c.telephone = " 0611-12345    ";
    // Blank on purpose: a filled mobile number would take the place of the bank giro on delivery
    // documents.
    c.mobile = QString(15, QChar(' '));
    c.bankgiro = "5050-1055";
    c.plusgiro = "123456-7 ";
    // The blank inside the address must vanish in print, so trimming the ends would not be enough.
    c.email = "info @testskog.example";
    c.webAddress = "testskog.example";
    c.address1 = "Box 12";
    c.postalTown = "123 45 Norrby";
    c.countryName = "Sverige";
    c.isoCountry = "SE";
    // The two halves are joined with a hyphen, both for Org.nr and, between country code and
    // suffix, for Momsreg.nr.
    c.orgNumber1 = "556677";
    c.orgNumber2 = "8899";
    c.vatSuffix = "01";
    c.fTaxSwitch = "J";
    BankAccountRecord& b = SysBank();
    b.bankCode = "9999";
    // Follows the bank code after a hyphen, giving 9999-9. A blank check character drops the
    // hyphen as well.
    b.checkChar = "9";
    b.swiftCode = "XMPLSESS";
    b.bankName = "Exempelbanken                 ";
    b.accountNumber = "123456789";
    IbanRecord& i = SysIban();
    i.ibanCountry = "SE";
    i.checkDigits = "45";
    // The rest keeps its own grouping; country and check digits go in front without a blank,
    // giving SE45 8000 0000 0123 4567 89.
    i.ibanRest = "8000 0000 0123 4567 89";
    // Starts as a failure, so a call that leaves status alone cannot pass for success.
    short status = 1;
    PRINTSET_BeginDocument("S", status);
    ASSERT_EQ(status, 0);
  }
  // A new page of the document.
  void NextPage() {
    short status = 1;
    // The counter is 0 until the first page is counted, so the first call uses the page that the
    // begun document already has and later calls change page. Calls therefore map to PDF pages 1,
    // 2 and so on, which the tests use when they look up words.
    if (Printing().pageCounter > 0) PRINTSET_NewPage(status);
    PRINTSET_CountPage(status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(ThePrinter().SetCurrentY(2000));
  }
  // Mode 0 prints the layout of delivery documents and mode 1 that of invoices. Status starts at
  // 9, which is neither success (0) nor failure (1).
  short Block(short mode, short language = 0) {
    short status = 9;
    PFSA4FTA_PrintCompanyBlock(kTextChannel, mode, language, status);
    return status;
  }
};

// Both modes print the same records on two pages of one document, so the differences come from the
// mode alone. The PDF can be read only after EndDocument, hence the checks at the end.
TEST_F(CompanyBlockTest, DeliveryAndInvoiceModeInTheirColumns) {
  NextPage();
  ASSERT_EQ(Block(0), 0);
  NextPage();
  ASSERT_EQ(Block(1), 0);
  EXPECT_TRUE(Shown().isEmpty());
  const QList<PdfWord> words = PdfWords(EndDocument());

  // Delivery documents: no postal giro, Swift or IBAN; the bank giro under the telephone.
  EXPECT_EQ(Joined(LineOf(words, "Testskog", 1)),
            QString::fromUtf8("Testskog Sågverk AB Telefon: 0611-12345 info@testskog.example"));
  EXPECT_EQ(Joined(LineOf(words, "Box", 1)), "Box 12 Bankgiro: 5050-1055 www.testskog.example");
  EXPECT_EQ(Joined(LineOf(words, "Norrby", 1)), "123 45 Norrby Momsreg.nr: SE 556677-8899 01 Org.nr: 556677-8899");
  EXPECT_EQ(Joined(LineOf(words, "Sverige", 1)), "Sverige Konto: 9999-9 123456789 Innehar F-skattsedel");
  EXPECT_NEAR(FindWord(words, "Testskog", 1).left, 480, 1);
  // The captions end at 47 * 84 = 3948 twips and the colon fills the next column, so the word's
  // right edge is at 4032.
  EXPECT_NEAR(FindWord(words, "Telefon:", 1).right, kCaptionEnd + kColon, 2);
  EXPECT_NEAR(FindWord(words, "Bankgiro:", 1).right, kCaptionEnd + kColon, 2);
  EXPECT_NEAR(FindWord(words, "Momsreg.nr:", 1).right, kCaptionEnd + kColon, 2);
  EXPECT_NEAR(FindWord(words, "info@testskog.example", 1).right, kRightEnd, 2);
  EXPECT_NEAR(FindWord(words, "www.testskog.example", 1).right, kRightEnd, 2);
  EXPECT_NEAR(FindWord(words, "Org.nr:", 1).right, 120 * 84 + kColon, 2);
  // The account caption follows the same alignment: 42 * 84 = 3528, and its five letters end in
  // column 47.
  EXPECT_NEAR(FindWord(words, "Konto:", 1).left, 3528, 1);
  // 113 * 84 = 9492. The seven letters and a blank put the next word at 121 * 84 = 10164, which is
  // also where the colon of Org.nr ends.
  EXPECT_NEAR(FindWord(words, "Innehar", 1).left, 9492, 1);
  EXPECT_NEAR(FindWord(words, "F-skattsedel", 1).left, 10164, 1);

  // Invoices: giro numbers, Swift and IBAN in their own column; line 2's middle stays empty.
  EXPECT_EQ(Joined(LineOf(words, "Testskog", 2)),
            QString::fromUtf8("Testskog Sågverk AB Telefon: 0611-12345 Bankgiro: 5050-1055 info@testskog.example"));
  EXPECT_EQ(Joined(LineOf(words, "Box", 2)), "Box 12 Plusgiro: 123456-7 www.testskog.example");
  EXPECT_EQ(Joined(LineOf(words, "Norrby", 2)),
            "123 45 Norrby Momsreg.nr: SE 556677-8899 01 Swift: XMPLSESS Exempelbanken Org.nr: 556677-8899");
  EXPECT_EQ(Joined(LineOf(words, "Sverige", 2)),
            "Sverige Konto: 9999-9 123456789 Iban: SE45 8000 0000 0123 4567 89 Innehar F-skattsedel");
  for (const char* caption : {"Bankgiro:", "Plusgiro:", "Swift:", "Iban:"})
    EXPECT_NEAR(FindWord(words, caption, 2).left, kInvoiceColumn, 1) << caption;
}

// Blank fields are filled with spaces rather than empty, as in stored records, so a plain test for
// an empty string in the block would let them through.
TEST_F(CompanyBlockTest, BlankItemsAreLeftOutButTheTelephoneCaptionStays) {
  CompanyRecord& c = SysFrtg();
  c.telephone = QString(15, QChar(' '));
  c.email = QString(30, QChar(' '));
  c.webAddress = QString(18, QChar(' '));
  // With a mobile number the second line shows it instead of the bank giro, although the bank giro
  // is still filled.
  c.mobile = " 070-1234567   ";
  c.fTaxSwitch = "N";
  SysBank().checkChar = " ";
  NextPage();
  ASSERT_EQ(Block(0), 0);
  // A blank account leaves out the whole account item.
  SysBank().accountNumber = QString(12, QChar(' '));
  NextPage();
  ASSERT_EQ(Block(0), 0);
  const QList<PdfWord> words = PdfWords(EndDocument());

  EXPECT_EQ(Joined(LineOf(words, "Testskog", 1)), QString::fromUtf8("Testskog Sågverk AB Telefon:"));
  EXPECT_NEAR(FindWord(words, "Telefon:", 1).right, kCaptionEnd + kColon, 2);
  // The second telephone takes the place of the bank giro.
  EXPECT_EQ(Joined(LineOf(words, "Box", 1)), "Box 12 Mobil: 070-1234567");
  EXPECT_EQ(Joined(LineOf(words, "Sverige", 1)), "Sverige Konto: 9999 123456789");
  // Bank code and account caption go together with the blank account number, and the tax note is
  // switched off, so the country stands alone.
  EXPECT_EQ(Joined(LineOf(words, "Sverige", 2)), "Sverige");
}

// The caption is right-aligned to column 47, so its length decides where it starts. Sixteen
// characters start at 31 * 84 = 2604 twips, clear of the name's end at 2580; seventeen start at 30
// * 84 = 2520 and would run into it.
TEST_F(CompanyBlockTest, ALongTelephoneCaptionMovesToTheNextLine) {
  // The 25-character name ends at 2580 twips: a caption of 16 characters starts after it.
  ReplaceCaption("024", "Telefonnummer123");
  NextPage();
  ASSERT_EQ(Block(0), 0);
  ReplaceCaption("024", "Telefonnummer1234");
  NextPage();
  ASSERT_EQ(Block(0), 0);
  const QList<PdfWord> words = PdfWords(EndDocument());

  const PdfWord name1 = FindWord(words, "Testskog", 1);
  const PdfWord fits = FindWord(words, "Telefonnummer123:", 1);
  EXPECT_NEAR(fits.left, 31 * 84, 1);
  EXPECT_NEAR(fits.bottom, name1.bottom, 20);
  const PdfWord name2 = FindWord(words, "Testskog", 2);
  const PdfWord moved = FindWord(words, "Telefonnummer1234:", 2);
  EXPECT_NEAR(moved.left, 30 * 84, 1);
  EXPECT_GT(moved.top, name2.bottom - 10);
  // The whole rest of the line moves along, number and mail address included, and keeps its
  // columns.
  EXPECT_EQ(Joined(LineOf(words, "Telefonnummer1234:", 2)), "Telefonnummer1234: 0611-12345 info@testskog.example");
  // The address line is pushed down too, so the block grows by a line instead of printing over the
  // moved caption.
  EXPECT_GT(FindWord(words, "Box", 2).top, moved.bottom - 10);
}

// Three ways to stop, all with status 1: an abort is silent and prints nothing, while a missing
// caption and a printer error each give one message.
TEST_F(CompanyBlockTest, AbortMissingCaptionAndPrinterErrorStopTheBlock) {
  NextPage();
  Printer& p = ThePrinter();
  Frame().abortFlag = 1;
  Frame().functionRunning = 1;
  const double y = p.CurrentY();
  EXPECT_EQ(Block(0), 1);
  // An abort also ends the running function, so the flag set above must be back at 0.
  EXPECT_EQ(Frame().functionRunning, 0);
  EXPECT_EQ(p.CurrentY(), y);
  EXPECT_TRUE(Shown().isEmpty());
  Frame().abortFlag = 0;

  // A missing caption stops the block where it is needed: the lines before it stay.
  RemoveCaption("091");
  EXPECT_EQ(Block(0), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(LastText().startsWith(QString::fromUtf8("För LÄSNING finns EJ avsett TEXT-nummer 1 registrerat!")));

  dialogs::Clear();
  // A fresh page keeps the printer failure apart from the half-printed block of page 1, which is
  // examined at the end.
  NextPage();
  p.FailNext(PrinterStep::Text);
  EXPECT_EQ(Block(0), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För FÖRETAGSUTSKRIFT gavs FELKOD och UTSKRIFTEN avbryts!")));

  const QList<PdfWord> words = PdfWords(EndDocument());
  // Caption 091 is needed in the middle of the third line. The second line and the town are
  // therefore on the page, but not the VAT number's SE or the country line. FindWord returns a
  // word with empty text when there is no match.
  EXPECT_FALSE(FindWord(words, "www.testskog.example", 1).text.isEmpty());
  EXPECT_FALSE(FindWord(words, "Norrby", 1).text.isEmpty());
  EXPECT_TRUE(FindWord(words, "SE", 1).text.isEmpty());
  EXPECT_TRUE(FindWord(words, "Sverige", 1).text.isEmpty());
}

TEST_F(CompanyBlockTest, FooterPictureAtTheCurrentLine) {
  const QString path = "D:\\VEKDATA\\BILDER\\ABCFOTEN.BMP";
  // Host turns the program's path into the place on the test machine where the picture is actually
  // written.
  QDir().mkpath(QFileInfo(ws->Host(path)).absolutePath());
  QImage image(200, 20, QImage::Format_RGB32);
  // Solid black, so that the ink box found on the rendered page is the picture's own outline.
  image.fill(Qt::black);
  ASSERT_TRUE(image.save(ws->Host(path), "BMP"));
  NextPage();
  Printer& p = ThePrinter();
  // The fraction shows that the stored position is a whole number, 9000, while the printer's own
  // position keeps 9000.4.
  ASSERT_TRUE(p.SetCurrentY(9000.4));
  short status = 9;
  // The picture's name is the given code followed by FOTEN, here ABCFOTEN.BMP.
  PFSA4FTA_PrintFooterPicture("ABC", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Printing().position, 9000);
  EXPECT_EQ(p.CurrentY(), 9000.4);  // the print position does not move
  EXPECT_EQ(pf->LblBfile->text(), path);

  PFSA4FTA_PrintFooterPicture("XYZ", status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(LastText().startsWith(QString::fromUtf8("Tilldelad BILD som BMP finns EJ på BILDER-katalogen!")));

  // At 144 dots an inch one pixel is 1440 / 144 = 10 twips, which is the tolerance for the corner.
  const QRectF ink = InkBox(Page(EndDocument(), 1, 144), 144);
  EXPECT_NEAR(ink.left(), 450, 10);
  EXPECT_NEAR(ink.top(), 9000, 10);
  // The picture is stretched to a fixed frame: 200 by 20 pixels is 10 to 1, the printed 10700 by
  // 650 twips about 16.5 to 1.
  EXPECT_NEAR(ink.width(), 10700, 20);
  EXPECT_NEAR(ink.height(), 650, 20);
}

TEST_F(CompanyBlockTest, SignatureLinesInPortraitAndLandscape) {
  Head().HeadTitle = "Mottagarens signatur";
  Head().HeadDateLabel = "Ort och datum";
  const QString rule(44, QChar(0x2014));
  // At 8 points a column is 96 twips, so the right-hand rules start at 72 * 96 = 6912 in portrait
  // and 123 * 96 = 11808 in landscape.
  for (const auto& [orientation, right] : {std::pair{QString("S"), 6912.0}, std::pair{QString("L"), 11808.0}}) {
    SCOPED_TRACE(orientation.toStdString());
    // The portrait pass uses the document begun in SetUp. EndDocument closed it at the end of that
    // pass, so landscape has to begin its own.
    if (orientation == "L") {
      short status = 1;
      PRINTSET_BeginDocument("L", status);
      ASSERT_EQ(status, 0);
    }
    NextPage();
    Printer& p = ThePrinter();
    ASSERT_TRUE(p.SetFontSize(8));
    // Measured before printing, because the distance between the rules is checked in lines of this
    // height.
    const double lineHeight = p.TextHeight();
    const QString documentFont = p.FontName();
    short status = 9;
    PFSA4FTA_PrintSignatureLines(orientation, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(Printing().pageLineCounter, 4);
    EXPECT_EQ(p.FontName(), documentFont);  // the document font is back
    const QList<PdfWord> words = PdfWords(EndDocument());

    QList<PdfWord> rules;
    for (const PdfWord& w : words)
      if (w.text == rule) rules.append(w);
    ASSERT_EQ(rules.size(), 3);
    // Tops within 10 twips count as one row, so small rendering differences cannot swap the lower
    // pair. The order becomes upper right, lower left, lower right.
    std::sort(rules.begin(), rules.end(), [](const PdfWord& a, const PdfWord& b) {
      return a.top < b.top - 10 || (std::abs(a.top - b.top) <= 10 && a.left < b.left);
    });
    EXPECT_NEAR(rules[0].left, right, 1);
    EXPECT_NEAR(rules[1].left, 480, 1);
    EXPECT_NEAR(rules[2].left, right, 1);
    EXPECT_NEAR(rules[1].top, rules[2].top, 1);
    EXPECT_NEAR(rules[1].top - rules[0].top, 5 * lineHeight, 5);
    const PdfWord title = FindWord(words, "Mottagarens");
    EXPECT_NEAR(title.left, 480, 1);
    EXPECT_NEAR(FindWord(words, "Ort").left, right, 1);
    EXPECT_NEAR(FindWord(words, "Ort").top, title.top, 1);
    // The two labels stand under the upper rule and above the lower pair, with 10 twips allowed
    // for overlapping word boxes.
    EXPECT_GT(title.top, rules[0].bottom - 10);
    EXPECT_LT(title.bottom, rules[1].top);
  }
}

// An abort gives status 1 without a message. Too high a line number is refused before anything is
// printed, so the position stays.
TEST_F(CompanyBlockTest, SignatureLinesRefusedWhenAbortedOrTheLinesDoNotFit) {
  NextPage();
  Printer& p = ThePrinter();
  const double y = p.CurrentY();
  Frame().abortFlag = 1;
  short status = 9;
  PFSA4FTA_PrintSignatureLines("S", status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(Shown().isEmpty());
  Frame().abortFlag = 0;
  Printing().pageLineCounter = 97;
  PFSA4FTA_PrintSignatureLines("S", status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(LastText().startsWith(QString::fromUtf8("För UTSKRIFT ges EJ tillåtet RAD-nummer!")));
  EXPECT_EQ(p.CurrentY(), y);

  dialogs::Clear();
  // Cleared again, together with the line counter, so that the printer failure and not an earlier
  // refusal is what stops the next call.
  Frame().abortFlag = 0;
  Printing().pageLineCounter = 0;
  p.FailNext(PrinterStep::Text);
  PFSA4FTA_PrintSignatureLines("S", status);
  EXPECT_EQ(status, 1);
  // Further messages may follow, so only the first one, which names the step, is checked.
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För FRITEXT gavs FELKOD och UTSKRIFTEN avbryts!")));
}

}  // namespace
