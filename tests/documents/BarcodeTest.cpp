// Bar codes by font: the Code 128 encoder's vectors, font selection and its messages, and
// printed bar codes that a scanner reads (zbarimg on the rendered PDF page).
#include <QFontInfo>

#include "documents/BARCODES.h"
#include "documents/PRINTBCN.h"
#include "tests/documents/DocumentFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

QString Chars(const QList<int>& codes) {
  QString text;
  for (int c : codes) text += QChar(c);
  return text;
}

class BarcodeTest : public DocumentTest {
 protected:
  // Ends the document the printer began by itself and gives its file.
  QString EndPrinterDocument() {
    EXPECT_TRUE(ThePrinter().EndDoc());
    return ThePrinter().LastOutputFile();
  }
  // Prints the text in the font at the height, from 1000 twips in.
  void PrintIn(const QString& font, const QString& text, double y, double size = 24) {
    Printer& p = ThePrinter();
    ASSERT_TRUE(p.SetFontName(font) && p.SetFontSize(size) && p.SetCurrentX(1000) && p.SetCurrentY(y));
    ASSERT_TRUE(p.Print(text));
  }
};

TEST_F(BarcodeTest, Code128VectorsEncodeAndEveryOneScans) {
  struct Case {
    QString text;
    QList<int> codes;
  } cases[] = {
      {"1234", {210, 44, 66, 114, 211}},                       // start C, 12, 34
      {"AB1234", {209, 65, 66, 204, 44, 66, 207, 211}},        // four left: to C; check 102 is 207
      {"AB12345", {209, 65, 66, 49, 204, 55, 77, 39, 211}},    // five left want six digits
      {"12345", {210, 44, 66, 205, 53, 86, 211}},              // back to B for the last digit
      {"A" + QString(QChar(203)) + "B", {209, 65, 203, 66, 55, 211}},  // 203 passes as itself
      {"12" + QString(QChar(1)) + "4", {}},                    // a control character
      {"A" + QString(QChar(0xE9)), {}},                        // above 126
      {"", {}},
  };
  double y = 500;
  QStringList printed;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const QString encoded = BARCODES_EncodeCode128(c.text);
    EXPECT_EQ(encoded, Chars(c.codes));
    if (encoded.isEmpty() || c.text.contains(QChar(203))) continue;
    PrintIn("CODE 128", encoded, y);
    printed << c.text;
    y += 1500;
  }
  const QString file = EndPrinterDocument();
  printed.sort();
  EXPECT_EQ(Scan(file), printed);
}

TEST_F(BarcodeTest, Code39FontsDrawEveryCharacterAScannerReads) {
  PrintIn("FREE 3 OF 9 REGULAR", "*0123456789ABCD*", 500);
  PrintIn("FREE 3 OF 9 REGULAR", "*EFGHIJKLMNOPQRS*", 2000);
  PrintIn("FREE 3 OF 9 REGULAR", "*TUVWXYZ-. $/+%*", 3500);
  // The extended font draws full ASCII as pairs of the regular set.
  PrintIn("FREE 3 OF 9 EXTENDED", "*Vek 1/a*", 5000);
  const QString file = EndPrinterDocument();
  EXPECT_EQ(Scan(file),
            QStringList({"0123456789ABCD", "EFGHIJKLMNOPQRS", "TUVWXYZ-. $/+%", "V+E+K 1/O+A"}));
}

TEST_F(BarcodeTest, FontOfTypeAndStyleOrTheWrongParameterMessage) {
  const QString wrong = QString::fromUtf8("Modulen BARCODES för STRECKKODER får FELAKTIG parameter!\r\n\r\n");
  struct Case {
    QString type, style;
    short status;
    QString selectedType, font, message;
  } cases[] = {
      {"39", "R", 0, "039", "FREE 3 OF 9 REGULAR", ""},
      {" 3 9", "E", 0, "039", "FREE 3 OF 9 EXTENDED", ""},
      {"128", "X", 0, "128", "CODE 128", ""},  // the style is not read for Code 128
      {"40", "R", 1, "040", "", wrong + "IdString: 40\r\n\r\nBkString: R"},
      {"39", "X", 1, "039", "", wrong + "IdString: 39\r\n\r\nBkString: X"},  // no font left to chance
      {"39", "", 1, "039", "", wrong + "IdString: 39\r\n\r\nBkString: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.type + "/" + c.style).toStdString());
    Barcodes() = BarcodeState();
    dialogs::Clear();
    short status = 9;
    BARCODES_SelectFont(c.type, c.style, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Barcodes().selectedType, c.selectedType);
    EXPECT_EQ(Barcodes().selectedFont, c.font);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(Shown().isEmpty());
      EXPECT_EQ(ThePrinter().FontName(), c.font);
    } else {
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text, c.message);
      EXPECT_EQ(Shown()[0].level, 3);
    }
  }

  // The number 39 as a number selects the same.
  Barcodes() = BarcodeState();
  short status = 9;
  BARCODES_SelectFont(39, "R", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Barcodes().selectedType, "039");

  // A type too long for its field is a support report.
  dialogs::Clear();
  BARCODES_SelectFont("1280", "R", status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(ReportBody(Shown()[0]), QString::fromUtf8("Funktionen INITIERING av STRECKKODER via FONTNAME kan EJ utföras!"));
}

TEST_F(BarcodeTest, AMissingBarCodeFontIsReportedByItsName) {
  ThePrinter().RemoveFontForTest("FREE 3 OF 9 EXTENDED");
  short status = 9;
  BARCODES_SelectFont(39, "E", status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(ThePrinter().FontName().toUpper(), "FREE 3 OF 9 EXTENDED");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Angiven FONT kan EJ tilldelas WINDOWS för KONTROLL-utskrift!\r\n\r\n"
                                                "Kontrollera FONTEN på C:\\WINDOWS\\FONTS-katalogen!\r\n\r\n"
                                                "Fontfilen: FREE 3 OF 9 EXTENDED\r\n\r\nBkString: E"));
  EXPECT_EQ(Shown()[0].level, 3);
  // The other fonts are still there.
  BARCODES_SelectFont(39, "R", status);
  EXPECT_EQ(status, 0);
}

TEST_F(BarcodeTest, EncodedTextOfTheSelectedType) {
  const QString wrong = QString::fromUtf8("Modulen BARCODES för KALKYLERING får FELAKTIG parameter!\r\n\r\n");
  short status = 9;
  // Nothing selected yet.
  BARCODES_EncodeText("123", "R", "J", status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(LastText(), wrong + "PubBarCodes: \r\n\r\nBkString: R\r\n\r\nSkString: J");

  BARCODES_SelectFont(39, "R", status);
  BARCODES_EncodeText("000123-01", "R", "J", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Barcodes().encodedText, "*000123-01*");
  BARCODES_EncodeText("ABC", "E", "N", status);
  EXPECT_EQ(Barcodes().encodedText, "ABC");
  dialogs::Clear();
  BARCODES_EncodeText("ABC", "R", "X", status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(LastText(), wrong + "PubBarCodes: 039\r\n\r\nBkString: R\r\n\r\nSkString: X");

  BARCODES_SelectFont(128, "", status);
  BARCODES_EncodeText("1234", "", "", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Barcodes().encodedText, Chars({210, 44, 66, 114, 211}));
  // An empty text leaves status and encoded text alone.
  status = 9;
  BARCODES_EncodeText("", "", "", status);
  EXPECT_EQ(status, 9);
  EXPECT_EQ(Barcodes().encodedText, Chars({210, 44, 66, 114, 211}));
  // A text Code 128 cannot hold gives the empty text with status 0.
  BARCODES_EncodeText(QString("A") + QChar(9), "", "", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Barcodes().encodedText, "");
}

TEST_F(BarcodeTest, DeliveryNoteNumberPrintsScansAndLeavesTheDocumentFontOnTheLine) {
  Printer& p = ThePrinter();
  ASSERT_TRUE(p.SetFontSize(10) && p.SetCurrentY(600) && p.Tab(3));
  short status = 9;
  PRINTBCN_PrintBarcode("000123-01", status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(p.FontName(), QFontInfo(QFont("Courier New")).family());
  EXPECT_EQ(p.FontSize(), 10);
  EXPECT_TRUE(p.FontBold());
  EXPECT_EQ(p.CurrentY(), 600);  // the line stays open
  const double end = p.CurrentX();
  ASSERT_TRUE(p.Print("EFTER"));

  const QString file = EndPrinterDocument();
  EXPECT_EQ(Scan(file), QStringList{"000123-01"});
  const PdfWord after = FindWord(PdfWords(file), "EFTER");
  EXPECT_NEAR(after.left, end, 1);
  const QRectF bars = InkBox(Page(file, 1, 300), 300, QRectF(0, 500, end, 1000));
  EXPECT_NEAR(bars.left(), 240, 10);  // column 3 at 10 points
  // Eleven characters of 16 modules, 28 twips a module at 40 points.
  EXPECT_NEAR(end - 240, 11 * 16 * 28, 1);
  EXPECT_NEAR(bars.right(), end - 28, 10);
}

TEST_F(BarcodeTest, NothingPrintedForAnEmptyTextOrWithoutTheFont) {
  short status = 9;
  PRINTBCN_PrintBarcode("", status);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(ThePrinter().DocumentOpen());

  ThePrinter().RemoveFontForTest("FREE 3 OF 9 REGULAR");
  PRINTBCN_PrintBarcode("000123-01", status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(
      QString::fromUtf8("Angiven FONT kan EJ tilldelas WINDOWS för KONTROLL-utskrift!")));
  EXPECT_TRUE(Shown()[0].text.contains("Fontfilen: FREE 3 OF 9 REGULAR"));
  EXPECT_FALSE(ThePrinter().DocumentOpen());
}

TEST_F(BarcodeTest, APrinterFailureWhilePrintingIsReportedAsTheBarCodeStep) {
  ThePrinter().FailNext(PrinterStep::Text);
  short status = 9;
  PRINTBCN_PrintBarcode("000123-01", status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För STRECKKOD gavs FELKOD och UTSKRIFTEN avbryts!")));
}

}  // namespace
