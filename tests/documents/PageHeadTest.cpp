// The page head of the A4 documents: sender name or logo, title and number in their
// columns, bar code, date and page, in portrait and landscape, page by page.
#include <QDir>
#include <QFontInfo>

#include "documents/PRINTPIC.h"
#include "frame/Colors.h"
#include "tests/documents/A4Fixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// Checks the printed page head by its result: the tests set global switches and record fields, let
// PageHead() print one or more heads into a run, and then look for words, bar codes and ink in the
// file that EndDocument() returns. Switches must be set before the call, and the file can be read
// only after the run is closed. Positions and sizes are in twips, 1440 to the inch. Where a head
// is refused, the status, the shown messages and the printer state are checked instead.
const QString kFolder = "D:\\VEKDATA\\BILDER\\";

class PageHeadTest : public A4Test {
 protected:
  // The solid black image makes its ink box equal to its painted edges. The folder is made first
  // because QImage::save creates none. A failed ASSERT here leaves only this helper, so the
  // calling test runs on.
  void Picture(const QString& name) {
    QDir().mkpath(ws->Host(kFolder));
    QImage image(50, 10, QImage::Format_RGB32);
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(ws->Host(kFolder + name + ".BMP"), "BMP"));
  }
};

TEST_F(PageHeadTest, PortraitSenderNameTitleNumberBarCodeDateAndPage) {
  SysData().codeSwitch2 = "J";
  SysData().codeSwitch1 = "N";
  SysData().companyNameSwitch = "J";
  ASSERT_EQ(PageHead(), 0);
  EXPECT_EQ(Printing().documentStarted, 1);
  EXPECT_EQ(Printing().documentPage, 1);
  EXPECT_EQ(BackColor(pf->CboPrnt), 13882323u);
  EXPECT_EQ(Frame().savedStatusText, QString::fromUtf8("Tryck [AVBRYT] för AVSLUTA pågående UTSKRIFT-funktion!"));
  EXPECT_TRUE(Shown().isEmpty());
  const QString file = EndDocument();

  const QList<PdfWord> words = PdfWords(file);
  EXPECT_NEAR(FindWord(words, "Testskog").left, 240, 1);
  EXPECT_NEAR(FindWord(words, QString::fromUtf8("FÖLJESEDEL")).left, 5880, 1);
  EXPECT_NEAR(FindWord(words, "000123-01").left, 9600, 1);
  // Sub-line: a row of diaeresis marks twice the name's length, then the form's text.
  EXPECT_FALSE(FindWord(words, QString(38, QChar(0xA8))).text.isEmpty());
  // The form's text starts at the same left edge, 240, as the name above it.
  EXPECT_NEAR(FindWord(words, QString::fromUtf8("Sågat")).left, 240, 1);
  // Date and page share the line of the bar code.
  const PdfWord date = FindWord(words, "Datum:");
  EXPECT_NEAR(date.left, 5880, 1);
  // Six letters of "Datum:" and a blank, at 144 twips each, put the date 1008 twips right of the
  // label.
  EXPECT_NEAR(FindWord(words, "2022-10-19").left, 5880 + 7 * 144, 1);
  EXPECT_NEAR(FindWord(words, "Sida:").right, Col(90, 10) + 120, 1);  // "Sida" ends in column 89
  EXPECT_NEAR(FindWord(words, "1").left, Col(92, 10), 1);
  EXPECT_EQ(Scan(file), QStringList{"000123-01"});
  // The search area ends at 5800, just before the date column at 5880, and starts 60 above the
  // date line. Only the bars can leave ink in it.
  const QRectF bars = InkBox(Page(file, 1, 300), 300, QRectF(0, date.top - 60, 5800, 1000));
  EXPECT_NEAR(bars.left(), 240, 10);
  EXPECT_GT(date.top, FindWord(words, QString::fromUtf8("Sågat")).bottom);
  EXPECT_NEAR(bars.top(), date.top, 40);
  // 40 points are 800 twips, and 0.6 of that is 480.
  EXPECT_NEAR(bars.height(), 480, 10);  // 0.6 of 40 points
}

// The column does not move evenly with the length: from 9 to 10 characters it goes 240 twips left,
// from 10 to 13 only 480 in all. All five heads go into one run, so each case is also one page.
TEST_F(PageHeadTest, NumberColumnFollowsItsLengthOnEveryPageOfThePass) {
  SysData().companyNameSwitch = "N";  // no sender name
  struct Case {
    QString number;
    // Zero marks the case without a column of its own, where title and number touch and are read
    // back as one word.
    double left;
  } cases[] = {{"123456", 10080},      {"000123-01", 9600},    {"0000123-01", 9360},
               {"ABC-000123-01", 8880}, {"00123-01", 0}};  // 8: right after the title
  for (const Case& c : cases) {
    Head().HeadNumber = c.number;
    ASSERT_EQ(PageHead(), 0);
  }
  EXPECT_EQ(Printing().pageCounter, 5);
  const QString file = EndDocument();
  const QList<PdfWord> words = PdfWords(file);
  int page = 0;
  for (const Case& c : cases) {
    ++page;
    SCOPED_TRACE(c.number.toStdString());
    if (c.left > 0)
      EXPECT_NEAR(FindWord(words, c.number, page).left, c.left, 1);
    else
      EXPECT_NEAR(FindWord(words, QString::fromUtf8("FÖLJESEDEL") + c.number, page).left, 5880, 1);
    EXPECT_FALSE(FindWord(words, QString::number(page), page).text.isEmpty());  // page within the pass
    EXPECT_TRUE(FindWord(words, "Testskog", page).text.isEmpty());
  }
}

TEST_F(PageHeadTest, OnlyALaterPageBeginsWithANewPage) {
  // The failure stays armed through the first head, which asks for no feed, and strikes at the
  // second.
  ThePrinter().FailNext(PrinterStep::NewPage);
  ASSERT_EQ(PageHead(), 0);  // the first page of the run: no page feed asked
  EXPECT_EQ(PageHead(), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För SIDBYTE gavs FELKOD och UTSKRIFTEN avbryts!")));
  EndDocument();
}

// "N" takes the company's logo even though a customer code is set, "J" takes the customer's, and
// "J" with a blank code falls back to the company's. The second case is page 2, where the
// customer's name must be absent.
TEST_F(PageHeadTest, LogoOfTheCompanyOrOfTheCustomerInPlaceOfTheName) {
  Picture("ABCLOGGA");
  Picture("KNDLOGGA");
  SysData().codeSwitch1 = "J";
  struct Case {
    QString lego, logoCode, picture;
  } cases[] = {{"N", "KND", "ABCLOGGA"}, {"J", "KND", "KNDLOGGA"}, {"J", "   ", "ABCLOGGA"}};
  for (const Case& c : cases) {
    SCOPED_TRACE((c.lego + c.logoCode).toStdString());
    YafKund().ownNamePrinting = c.lego;
    YafKund().logoCode = c.logoCode;
    ASSERT_EQ(PageHead(), 0);
    EXPECT_EQ(PRINTPIC_CurrentPath(), kFolder + c.picture + ".BMP");
  }
  const QString file = EndDocument();
  const QList<PdfWord> words = PdfWords(file);
  EXPECT_TRUE(FindWord(words, "Testskog").text.isEmpty());
  EXPECT_TRUE(FindWord(words, QString::fromUtf8("Kundträ"), 2).text.isEmpty());
  // At 144 dots an inch a pixel is 10 twips, so a tolerance of 10 is one pixel. The area leaves
  // out the title column and the lines below the logo.
  const QRectF logo = InkBox(Page(file, 1, 144), 144, QRectF(0, 0, 5800, 1400));
  EXPECT_NEAR(logo.left(), 400, 10);
  EXPECT_NEAR(logo.top(), 200, 10);
  EXPECT_NEAR(logo.width(), 5000, 20);
  EXPECT_NEAR(logo.height(), 1000, 20);

  // A logo that cannot be loaded stops the head; a code that is not a plain name is one.
  YafKund().logoCode = "K/D";
  // The last case left ownNamePrinting at "J", so the new logo code is really used. Clearing the
  // messages ties the text below to this call.
  dialogs::Clear();
  EXPECT_EQ(PageHead(), 1);
  EXPECT_EQ(LastText(), QString::fromUtf8("Tilldelad BILD som BMP finns EJ på BILDER-katalogen!\r\n\r\nBild: ") +
                            kFolder + "K/DLOGGA.BMP");
  EndDocument();
}

TEST_F(PageHeadTest, CustomerNameAndAddressWhenTheDocumentsCarryTheCustomers) {
  YafKund().ownNamePrinting = "J";
  ASSERT_EQ(PageHead(), 0);
  const QString file = EndDocument();
  const QList<PdfWord> words = PdfWords(file);
  EXPECT_NEAR(FindWord(words, QString::fromUtf8("Kundträ")).left, 240, 1);
  EXPECT_NEAR(FindWord(words, "Hamngatan").left, 240, 1);
  // The last address line shares its height with the date line; 40 twips allow for differing
  // fonts.
  EXPECT_NEAR(FindWord(words, QString::fromUtf8("Söderby")).top, FindWord(words, "Datum:").top, 40);
  EXPECT_TRUE(FindWord(words, QString::fromUtf8("Sågat")).text.isEmpty());
}

TEST_F(PageHeadTest, LandscapeMovesTitleNumberDateAndPageAndPrintsTheSendersAddress) {
  SysData().codeSwitch2 = "J";  // no bar code in landscape
  SysData().codeSwitch1 = "J";  // nor a logo
  ASSERT_EQ(PageHead("L"), 0);
  // Unqualified, PageHead is the call that prints and returns a status; vek::PageHead() gives the
  // shared state of the head. An offset of 42 columns of 120 twips is the 5040 added to the
  // portrait positions below.
  EXPECT_EQ(vek::PageHead().columnOffset, 42);
  const QString file = EndDocument();
  const QList<PdfWord> words = PdfWords(file);
  EXPECT_NEAR(FindWord(words, "Testskog").left, 240, 1);
  EXPECT_NEAR(FindWord(words, QString::fromUtf8("FÖLJESEDEL")).left, 5880 + 5040, 1);
  EXPECT_NEAR(FindWord(words, "000123-01").left, 9600 + 5040, 1);
  EXPECT_NEAR(FindWord(words, "123").left, 240, 1);
  EXPECT_FALSE(FindWord(words, "Sverige").text.isEmpty());
  EXPECT_NEAR(FindWord(words, "Datum:").left, 5880 + 5040, 1);
  EXPECT_NEAR(FindWord(words, "Sida:").right, Col(90, 10) + 120 + 5040, 1);
  EXPECT_TRUE(Scan(file).isEmpty());
  EXPECT_GT(Page(file, 1, 30).width(), Page(file, 1, 30).height());
}

// A missing bar code font costs one message but not the head, which still returns 0. The date line
// is set in columns, so its places hold only if the document font is back.
TEST_F(PageHeadTest, AFailingBarCodeLeavesTheDateLineInTheDocumentFont) {
  SysData().codeSwitch2 = "J";
  ThePrinter().RemoveFontForTest("FREE 3 OF 9 REGULAR");
  ASSERT_EQ(PageHead(), 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.contains("Fontfilen: FREE 3 OF 9 REGULAR"));
  // QFontInfo gives the family really in use, so the comparison also holds where Courier New is
  // replaced by another font.
  EXPECT_EQ(ThePrinter().FontName(), QFontInfo(QFont("Courier New")).family());
  const QString file = EndDocument();
  const QList<PdfWord> words = PdfWords(file);
  EXPECT_NEAR(FindWord(words, "Datum:").left, 5880, 1);
  EXPECT_NEAR(FindWord(words, "Sida:").right, Col(90, 10) + 120, 1);
  EXPECT_TRUE(Scan(file).isEmpty());
}

TEST_F(PageHeadTest, NothingPrintedOnceTheAbortFlagIsOn) {
  Frame().abortFlag = 1;
  // Set to 1 so that the reset to 0 by the refused head can be seen.
  Frame().functionRunning = 1;
  EXPECT_EQ(PageHead(), 1);
  EXPECT_EQ(Frame().functionRunning, 0);
  EXPECT_EQ(Printing().documentStarted, 0);
  EXPECT_FALSE(ThePrinter().DocumentOpen());
  EXPECT_TRUE(Shown().isEmpty());
}

}  // namespace
