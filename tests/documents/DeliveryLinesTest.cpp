// The body of the delivery note and specification on the PDF printer: page change, column
// headings and count rows, product headings and package lines, group totals and shares,
// article lines, the summary and the certification line.
#include <QDir>
#include <QMap>
#include <QFileInfo>

#include "documents/PrintLine.h"
#include "documents/QEMUSFSH.h"
#include "documents/QEMUSFSP.h"
#include "records/QEM/QEM_DATA.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSKA.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_TEXT.h"
#include "records/YAF/YAF_KUND.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "shared/WUTATLFA.h"
#include "tests/documents/A4Fixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// The middle dot parts the items of a product heading; repeated, it also stands for a count or an
// amount that is not printed.
const QString kDot = QString::fromUtf8("·");

// The words of the page's line from the word with this text on.
QString From(const QList<PdfWord>& words, const QString& first, int page = 1) {
  QStringList texts;
  bool on = false;
  for (const PdfWord& w : LineOf(words, first, page)) {
    // Stays true once the word is found, so everything to its right is kept. This leaves out what
    // stands further left on the same line, such as the form texts.
    on = on || w.text == first;
    if (on) texts << w.text;
  }
  return texts.join(' ');
}

// The words of the file, the "fi" ligature of the proportional font read as two letters.
QList<PdfWord> Words(const QString& file) {
  QList<PdfWord> words = PdfWords(file);
  // Without this, words such as Zertifizierung would not match their plain spelling when the font
  // draws "fi" as one glyph.
  for (PdfWord& w : words) w.text.replace(QChar(0xFB01), "fi");
  return words;
}

// The font family pdftohtml names for the first text run holding the text.
QString FontOf(const QString& file, const QString& text) {
  // The XML output lists the fonts with an id and a family, and the text runs refer to them by
  // that id. So the families are collected first and the runs searched afterwards.
  const QString xml = RunTool("pdftohtml", {"-xml", "-i", "-stdout", "-q", file});
  QMap<QString, QString> families;
  static const QRegularExpression spec("<fontspec id=\"(\\d+)\"[^>]*family=\"([^\"]*)\"");
  for (auto it = spec.globalMatch(xml); it.hasNext();) {
    const auto m = it.next();
    families[m.captured(1)] = m.captured(2);
  }
  static const QRegularExpression run("<text [^>]*font=\"(\\d+)\"[^>]*>(.*?)</text>");
  for (auto it = run.globalMatch(xml); it.hasNext();) {
    const auto m = it.next();
    QString inner = m.captured(2);
    // A run may hold inner tags, for bold text for example; they would break up the text being
    // searched for.
    inner.remove(QRegularExpression("<[^>]*>"));
    inner.replace(QChar(0xFB01), "fi");
    if (inner.contains(text)) return families.value(m.captured(1));
  }
  // No run holds the text. Callers that assert a name does not contain something need a separate
  // check that it is not empty.
  return {};
}

// Matches whole words exactly, on one page. A result of 0 is how the tests prove that something
// was not printed.
int Count(const QList<PdfWord>& words, const QString& text, int page = 1) {
  return int(std::count_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.page == page && w.text == text; }));
}

// Fills the records and shared print state that the body of a delivery note reads, and offers
// short helpers for the next package. The printing functions take most input from these globals,
// so a test sets them before the call and has to reset what the last case left behind.
class DeliveryLinesTest : public A4Test {
 protected:
  void SetUp() override {
    A4Test::SetUp();
    // The texts are indexed by language code: 0 Swedish, 1 English, 2 German. Text 039 in language
    // 2 is thus Unterschrift.
    for (const auto& [key, texts] : std::initializer_list<std::pair<const char*, QStringList>>{
             {"039", {"Mottagarens underskrift", "Signature", "Unterschrift"}},
             {"104", {"Vikt", "Weight", "Gewicht"}},
             {"107", {"Antal positioner", "Positions", "Positionen"}},
             {"108", {"Antal paket", "Packages", "Pakete"}},
             {"109", {"Varav med position", "With position", "Mit Position"}},
             {"115", {"Antal bitar", "Pieces", "Stück"}}})
      InsertCaption(CaptionRecord(key, texts));
    PrintLines().textChannel = kTextChannel;
    DocumentHead().HeadPageTexts = {QString::fromUtf8("FÖLJESEDEL"), "000123-01", "Datum", "2022-10-19", "Sida"};

    LengthTableRecord& t = WutLfid();
    // The lengths are joined without separators, so all must have four digits; here they run from
    // 3000 to 7700. The first table gives 3000 to 7200, and the second is 300 longer in each
    // column, which becomes the "+300" label of the second count row.
    for (int c = 1; c <= 15; ++c) {
      t.column1Lengths += QString::number(2700 + 300 * c);
      t.column2Lengths += QString::number(3000 + 300 * c);
      t.column3Lengths += QString::number(3200 + 300 * c);
    }
    FormTextRecord& f = QemText();
    f.line1 = "Formrad1";
    f.line2 = "Formrad2";
    f.line3 = "Formrad3";
    f.line4 = "Formrad4";
    f.line5 = "Formrad5";
    // Together with the switch on the next line this gives the area column the heading Stuage;
    // with that switch at N the heading is m2.
    WutUfkd().stuageHeading = "J";
    WutTskd().stuageSwitch = "J";
    // Keeps the company block out of the summary unless a test switches it on.
    SysData().companyDetailsSwitch = "N";
  }

  short Begin(const QString& orientation = "S") { return PageHead(orientation); }
  short Check(const QString& orientation = "S") {
    // Neither success nor failure, so a check that returns without setting its status is noticed.
    short status = 9;
    QEMUSFSH_CheckPageBreak(kTextChannel, orientation, status);
    return status;
  }
  // The counts of the next package by slot.
  static void Counts(std::initializer_list<std::pair<int, const char*>> counts) {
    // All slots are reset first, since the table is shared and would keep the counts of the
    // package before. Slots run by length column, three rows to each: slots 1 and 2 are rows one
    // and two of the first length, slot 4 is row one of the second.
    for (LengthSlot& s : LengthSlots().entries) s.count = "0000";
    for (const auto& [slot, count] : counts) LengthSlots().Slot(slot).count = count;
  }
  static void Figures(const QString& pieces, const QString& metres, const QString& area, const QString& nominal,
                      const QString& actual) {
    // A reference into the shared figures, so the assignments below change what the next package
    // line prints and adds to the totals.
    auto& f = WUTATLFA_PackageFigures().texts;
    f[kFigurePieces] = pieces;
    f[kFigureMetres] = metres;
    f[kFigureActualArea] = area;
    f[kFigureNominalVolume] = nominal;
    f[kFigureActualVolume] = actual;
  }
  static void Position(const QString& note, const QString& position, const QString& package) {
    DeliverySpecPositionRecord& p = QemLspd();
    // Sets up the current position record. Position "00" means a package without position.
    p.noteNumber = note;
    p.positionNumber = position;
    p.packageNumber = package;
    p.storeCode = "F";
    p.nominalThickness = " 22.0";
    p.nominalWidth = "100.0";
    p.actualThickness = " 22.0";
    p.actualWidth = "100.0";
    // Six blanks leave the call-off out of the product heading; tests that want it fill both
    // fields after this call.
    p.calloffValue100 = "      ";
    p.calloffValue106 = "      ";
  }
};

// The limit in portrait is 14200 twips and still belongs to the page: at 14200 nothing happens, at
// 14201 the foot is printed and a new page begun.
TEST_F(DeliveryLinesTest, PortraitPageChangesOneTwipPastTheLimit) {
  DocumentHead().languageCode = 2;  // text 039 in the document's language
  ASSERT_EQ(Begin(), 0);
  Printer& p = ThePrinter();
  ASSERT_TRUE(p.SetCurrentY(14200));
  ASSERT_EQ(Check(), 0);
  EXPECT_EQ(Printing().pageCounter, 1);
  Head().HeadTitle = QString::fromUtf8("Göteborg");  // as the harbour reader leaves it
  ASSERT_TRUE(p.SetCurrentY(14201));
  ASSERT_EQ(Check(), 0);
  EXPECT_EQ(Printing().pageCounter, 2);
  // The new page has already used five lines for its head, the continuation and the column
  // headings.
  EXPECT_EQ(Printing().pageLineCounter, 5);
  EXPECT_EQ(PrintLines().repeatHeading, 0);  // the page head clears it again
  EXPECT_TRUE(p.FontBold());
  EXPECT_TRUE(Shown().isEmpty());
  const QList<PdfWord> words = PdfWords(EndDocument());

  // The foot under its rule at 14400: the form-text lines bold at column 6, the signature
  // rules and text 039 at column 73.
  const PdfWord first = FindWord(words, "Formrad1");
  EXPECT_NEAR(first.left, Col(6, 8), 1);
  EXPECT_GT(first.top, 14400);
  // The foot's rule is at 14400; its first text line starts within two lines of 240 twips below.
  EXPECT_LT(first.top, 14400 + 2 * 240);
  EXPECT_EQ(Joined(LineOf(words, "Formrad2")), "Formrad2 " + QString(44, QChar('-')));
  EXPECT_NEAR(LineOf(words, "Formrad2").last().left, Col(73, 8), 1);
  EXPECT_EQ(Joined(LineOf(words, "Formrad3")), "Formrad3");
  EXPECT_EQ(Joined(LineOf(words, "Formrad4")), "Formrad4 " + QString(44, QChar('-')));
  EXPECT_EQ(Joined(LineOf(words, "Formrad5")), "Formrad5 Unterschrift");
  EXPECT_NEAR(FindWord(words, "Unterschrift").left, Col(73, 8), 1);

  // The next page: its head with the document's own title, a rule, the continuation and
  // the column headings.
  EXPECT_EQ(Count(words, QString::fromUtf8("FÖLJESEDEL"), 2), 1);
  EXPECT_EQ(Count(words, QString::fromUtf8("Göteborg"), 2), 0);
  const PdfWord more = FindWord(words, QString::fromUtf8("Fortsättning/Continue"), 2);
  EXPECT_NEAR(more.left, Col(6, 8), 1);
  const PdfWord paket = FindWord(words, "Paket", 2);
  EXPECT_NEAR(paket.left, Col(10, 7), 1);
  EXPECT_GT(paket.top, more.top);
  // The lengths shown are those of the first table; the other two appear only as offsets beside
  // their count rows.
  EXPECT_EQ(From(words, "Paket", 2), QString::fromUtf8(
                                         "Paket Längd 3000 3300 3600 3900 4200 4500 4800 5100 5400 5700 6000 6300 "
                                         "6600 6900 7200 St Lm Stuage (N)m3 (A)m3"));
  EXPECT_NEAR(FindWord(words, "3000", 2).left, Col(22, 7), 1);
  // Fifteen lengths stand five columns apart: 22 + 14 * 5 = 92.
  EXPECT_NEAR(FindWord(words, "7200", 2).left, Col(92, 7), 1);
  for (const auto& [text, column] : std::initializer_list<std::pair<const char*, int>>{
           {"St", 102}, {"Lm", 111}, {"Stuage", 114}, {"(N)m3", 122}, {"(A)m3", 129}})
    EXPECT_NEAR(FindWord(words, text, 2).left, Col(column, 7), 1) << text;
}

TEST_F(DeliveryLinesTest, NewGroupAndLandscapeLimit) {
  // A new group's heading brings its own headings: no continuation on the new page.
  PrintLines().newGroup = 1;
  WutTskd().stuageSwitch = "N";  // the area heading becomes "m2"
  ASSERT_EQ(Begin(), 0);
  // Past the portrait limit, so the next check changes page.
  ASSERT_TRUE(ThePrinter().SetCurrentY(14300));
  ASSERT_EQ(Check(), 0);
  EXPECT_EQ(Printing().pageCounter, 2);
  short status = 9;
  // Called here as the caller of a new group would do. The single Paket counted on page 2 comes
  // from this call, which shows that the page change itself printed no headings.
  QEMUSFSH_PrintColumnHeadings(kTextChannel, "S", status);
  ASSERT_EQ(status, 0);
  QList<PdfWord> words = PdfWords(EndDocument());
  EXPECT_EQ(Count(words, QString::fromUtf8("Fortsättning/Continue"), 2), 0);
  EXPECT_EQ(Count(words, "Paket", 2), 1);
  EXPECT_NEAR(FindWord(words, "m2", 2).left, Col(118, 7), 1);

  PrintLines().newGroup = 0;
  // Counter and start flag go back to 0 so that landscape begins a document of its own with page
  // 1.
  Printing().pageCounter = 0;
  Printing().documentStarted = 0;
  ASSERT_EQ(Begin("L"), 0);
  // In landscape the limit is 9600 twips, again inclusive, and the foot lies below 9800.
  ASSERT_TRUE(ThePrinter().SetCurrentY(9600));
  ASSERT_EQ(Check("L"), 0);
  EXPECT_EQ(Printing().pageCounter, 1);
  ASSERT_TRUE(ThePrinter().SetCurrentY(9601));
  ASSERT_EQ(Check("L"), 0);
  EXPECT_EQ(Printing().pageCounter, 2);
  words = PdfWords(EndDocument());
  EXPECT_GT(FindWord(words, "Formrad1").top, 9800);
  // The right-hand part of the foot moves from column 73 to 124 in landscape, and the continuation
  // line is set in 6 points instead of 8.
  EXPECT_NEAR(FindWord(words, "Mottagarens").left, Col(124, 8), 1);
  EXPECT_NEAR(FindWord(words, QString::fromUtf8("Fortsättning/Continue"), 2).left, Col(6, 6), 1);
}

// The missing text fails the foot before the page change, so the counter stays at 1 and the caller
// gets status 1.
TEST_F(DeliveryLinesTest, FootWithoutText039StopsAfterItsRule) {
  RemoveCaption("039");
  ASSERT_EQ(Begin(), 0);
  ASSERT_TRUE(ThePrinter().SetCurrentY(14201));
  EXPECT_EQ(Check(), 1);
  EXPECT_EQ(Printing().pageCounter, 1);
  EXPECT_FALSE(Shown().isEmpty());
}

// One run through a group: a package that brings its heading, two without position, then the
// heading again in another language. The checks come last because the PDF is read only after the
// document ends.
TEST_F(DeliveryLinesTest, ProductHeadingsAndPackageLines) {
  ASSERT_EQ(Begin(), 0);
  ASSERT_TRUE(ThePrinter().SetCurrentY(3000));
  QemFshd().noteNumber = "01";  // another document's head in memory: never printed
  QString species = "Furu";
  short status = 9;
  WutTskd().nameSwitch = "J";
  QEMUSFSP_SetProductTexts(species, "O/S", "Hyvlad", "", "18 %", status);
  // Adds the machine grading to the heading, with the blank in "C 24" closed up. With N, as
  // further down, the item is left out.
  WutKtkd().machineGraded = "J";
  QemData().text352 = "C 24";
  Position("02", "03", "123456");
  // The two call-off fields are joined and lose their blanks: "BL 12 " and "34    " print as
  // BL1234.
  QemLspd().calloffValue100 = "BL 12 ";
  QemLspd().calloffValue106 = "34    ";
  SysFrtg().productNumberChoice = "N";
  // Slots 1 and 2 are two rows of the same length, so that length's total becomes 12 + 5 = 17;
  // slot 4 gives the second length 3.
  Counts({{1, "0012"}, {4, "   3"}, {2, "0005"}});
  Figures("    20", "   66.00", "  6.60", " 0.145", " 0.145");
  short packages = 0;
  short lines = 0;
  // Makes the package line print the product heading first. The call clears the flag, so the
  // packages after it get no heading of their own.
  PrintLines().newGroup = 1;
  QEMUSFSP_PrintPackageLine("123456   ", "    ", "J", "N", "S", 0, packages, lines, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(PrintLines().newGroup, 0);
  EXPECT_EQ(PrintLines().rowCounts[0], "   17");
  EXPECT_EQ(PrintLines().rowCounts[1], "    3");
  EXPECT_EQ(PrintLines().rowCounts[2], "    0");
  // The test steps the counters itself between the calls, as a caller looping over packages does.
  ++packages;
  ++lines;

  // Without position: a short marking shows the package number at 9, a longer one itself.
  Position("02", "00", "222222");
  // All counts zero. With the fixed length 3600 the line shows "3600 mm" instead of the fifteen
  // counts.
  Counts({});
  Figures("    10", "   36.00", "  3.60", " 0.079", " 0.079");
  QEMUSFSP_PrintPackageLine("AB       ", "3600", "N", "N", "S", 0, packages, lines, status);
  ASSERT_EQ(status, 0);
  Position("02", "00", "333333");
  QEMUSFSP_PrintPackageLine("XYZ 99   ", "0000", "N", "N", "S", 0, packages, lines, status);
  ASSERT_EQ(status, 0);
  // Pieces of the three packages: 20 + 10 + 10 = 40. Nominal volume: 0.145 + 0.079 + 0.079 =
  // 0.303.
  EXPECT_DOUBLE_EQ(PrintLines().groupTotals[0], 40);
  EXPECT_DOUBLE_EQ(PrintLines().groupTotals[3], 0.303);

  // The same group in language 2: the code first, execution before quality.
  species = "Fichte";
  QEMUSFSP_SetProductTexts(species, "O/S", "Hyvlad", "AB", "18 %", status);
  // With V the product number leads the heading; with N, as above, it is left out.
  SysFrtg().productNumberChoice = "V";
  WutDsna().productNumberV = "V123";
  WutKtkd().machineGraded = "N";
  Position("02", "04", "444444");
  QEMUSFSP_PrintProductHeading("S", 2, status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
  const QList<PdfWord> words = PdfWords(EndDocument());

  // Thickness and width lose their ".0" and are joined as 22*100, and "18 %" closes up to 18%.
  EXPECT_EQ(Joined(LineOf(words, "Furu")), "Furu " + kDot + " 22*100 " + kDot + " O/S " + kDot + " Hyvlad " + kDot +
                                               " 18% " + kDot + " Divazavez C24 " + kDot + " B/L BL1234");
  EXPECT_NEAR(FindWord(words, "Furu").left, Col(5, 10), 1);
  EXPECT_EQ(Joined(LineOf(words, "V123")), "V123 " + kDot + " Fichte " + kDot + " 22*100 " + kDot + " Hyvlad AB " +
                                               kDot + " O/S " + kDot + " 18%");

  // The package with a position: its number at 4, its own note and position at 11.
  const QString dots = kDot.repeated(4);
  EXPECT_NEAR(FindWord(words, "123456").left, Col(4, 7), 1);
  // The note number comes from the position record, not from the head record that was set to 01 at
  // the start.
  EXPECT_EQ(FindWord(words, "01:03").text, "");
  EXPECT_NEAR(FindWord(words, "02:03").left, Col(11, 7), 1);
  QList<PdfWord> line = LineOf(words, "123456");
  // Package number, note with position, fifteen counts and five figures: 22 words. The figures
  // therefore begin at index 17.
  ASSERT_EQ(line.size(), 2 + 15 + 5);
  // Counts are printed as stored, so 0012 keeps its zeros; "   3" ends at the right edge of its
  // four characters, and a zero count becomes four dots.
  EXPECT_EQ(line[2].text, "0012");
  EXPECT_NEAR(line[2].left, Col(22, 7), 1);
  EXPECT_EQ(line[3].text, "3");
  EXPECT_NEAR(line[3].right, Col(31, 7), 1);
  EXPECT_EQ(line[4].text, dots);
  EXPECT_NEAR(line[4].left, Col(32, 7), 1);
  EXPECT_NEAR(line[17].left, Col(98 + 4, 7), 1);  // "20" right-aligned in 98-103
  EXPECT_EQ(Joined(line.mid(17)), "20 66.00 6.60 0.145 0.145");
  EXPECT_NEAR(line[21].right, Col(134, 7), 1);
  // The second row under it: "+" and the offset of the second length column.
  line = LineOf(words, "+300");
  // The offset label and fifteen counts. This row carries no figures, since those belong to the
  // package as a whole.
  ASSERT_EQ(line.size(), 16);
  EXPECT_NEAR(line[0].left, Col(17, 7), 1);
  EXPECT_EQ(line[1].text, "0005");
  EXPECT_EQ(line[2].text, dots);

  EXPECT_NEAR(FindWord(words, "222222").left, Col(9, 7), 1);
  EXPECT_EQ(From(words, "222222"), "222222 3600 mm 10 36.00 3.60 0.079 0.079");
  EXPECT_NEAR(LineOf(words, "222222")[1].left, Col(17, 7), 1);
  // The marking loses its inner blank and, being long enough, is printed in place of package
  // number 333333.
  EXPECT_NEAR(FindWord(words, "XYZ99").left, Col(4, 7), 1);
  EXPECT_EQ(Count(words, "333333"), 0);
  // A fixed length of 0 is none: the counts are printed.
  EXPECT_EQ(LineOf(words, "XYZ99").size(), 1 + 15 + 5);
}

// Numbers keep their width by giving up decimals. Metres have eight characters: 99999.99 fits,
// 100000 becomes 100000.0 and 1000000 loses its point. Volumes have six: 99.999, 100.00, 9999.9,
// 10000.
TEST_F(DeliveryLinesTest, GroupTotalsInFixedWidths) {
  ASSERT_EQ(Begin(), 0);
  ASSERT_TRUE(ThePrinter().SetCurrentY(3000));
  struct Case {
    double metres;
    double area;
    double volume;
    const char* metresText;
    const char* areaText;
    const char* volumeText;
  };
  const Case cases[] = {
      {99999.99, 999.99, 99.999, "99999.99", "999.99", "99.999"},
      {100000, 1000, 100, "100000.0", "1000.0", "100.00"},
      {1000000, 10000, 9999.9, "1000000", "10000", "9999.9"},
      {12.5, 0, 10000, "12.50", "", "10000"},
      {0, 0, 999.996, "0.00", "", "1000.0"},  // rounds into the next width, not past this one
  };
  PrintLineState& st = PrintLines();
  // Each case gets its own number of pieces, 1001 and up, which serves as the key for finding its
  // line in the PDF.
  int pieces = 1000;
  for (const Case& c : cases) {
    // Empty counts, so that no length from the case before appears on the total line and shifts
    // the word positions.
    st.rowCounts.fill(QString());
    // The order is pieces, metres, area, nominal volume, actual volume. The volume is passed
    // twice, so it is expected twice.
    st.groupTotals = {double(++pieces), c.metres, c.area, c.volume, c.volume};
    short status = 9;
    QEMUSFSP_PrintGroupTotals("S", 2, status);
    ASSERT_EQ(status, 0);
  }
  EXPECT_TRUE(Shown().isEmpty());
  const QList<PdfWord> words = PdfWords(EndDocument());
  // Starts over so that the second loop produces the same keys as the printing loop.
  pieces = 1000;
  for (const Case& c : cases) {
    const QString piecesText = QString::number(++pieces);
    const QList<PdfWord> line = LineOf(words, piecesText);
    QStringList expected = {"Antal", "2", "PK", piecesText, c.metresText};
    // An area of zero is left out, whereas zero metres print as 0.00.
    if (*c.areaText) expected << c.areaText;
    expected << c.volumeText << c.volumeText;
    EXPECT_EQ(Joined(line), expected.join(' ')) << c.metresText;
    EXPECT_NEAR(FindWord(words, piecesText).right, Col(104, 7), 1);
    EXPECT_NEAR(line[4].right, Col(113, 7), 1) << c.metresText;
    EXPECT_NEAR(line.last().right, Col(134, 7), 1) << c.volumeText;
  }
  EXPECT_NEAR(FindWord(words, "Antal").left, Col(7, 7), 1);
}

// A share is the count in percent of the pieces, cut off and not rounded: 2 of 3 gives 66. Pieces
// that belong to no length follow as a remainder with a percent sign: 10 of 40 gives 25 and 75%.
// When all pieces have a length there is no remainder, even if the cut shares add up to 99.
TEST_F(DeliveryLinesTest, SharesTruncatedWithTheRemainder) {
  ASSERT_EQ(Begin(), 0);
  ASSERT_TRUE(ThePrinter().SetCurrentY(3000));
  PrintLineState& st = PrintLines();
  struct Case {
    std::array<int, 3> rows;  // rows 1, 2 and 5
    double pieces;
    const char* shares;
  };
  const Case cases[] = {
      {{10, 10, 10}, 30, "Andel 33 33 33"},
      {{0, 0, 0}, 7, "Andel 100%"},
      {{10, 0, 0}, 40, "Andel 25 75%"},
      {{1, 2, 0}, 3, "Andel 33 66"},
  };
  for (const Case& c : cases) {
    st.rowCounts.fill(QString());
    // The first length always has a text, if only a padded zero; the others stay empty when
    // unused, so both forms of "none" are covered.
    st.rowCounts[0] = c.rows[0] ? QString("%1").arg(c.rows[0], 5) : "    0";
    if (c.rows[1]) st.rowCounts[1] = QString("%1").arg(c.rows[1], 5);
    if (c.rows[2]) st.rowCounts[4] = QString("%1").arg(c.rows[2], 5);
    // Only the pieces matter for the shares.
    st.groupTotals = {c.pieces, 1, 0, 0, 0};
    short status = 9;
    QEMUSFSP_PrintGroupTotals("S", 3, status);
    ASSERT_EQ(status, 0);
  }
  const QList<PdfWord> words = PdfWords(EndDocument());
  QList<PdfWord> andel;
  for (const PdfWord& w : words)
    if (w.text == "Andel") andel << w;
  // One line of shares a case, including the one without any counted length; the loop below relies
  // on this to pair lines with cases.
  ASSERT_EQ(andel.size(), 4);
  for (int i = 0; i < 4; ++i) {
    QStringList texts;
    QList<PdfWord> line;
    for (const PdfWord& w : words)
      if (std::abs(w.bottom - andel[i].bottom) < 30) line << w;
    // The words are gathered by their bottom edge and may come in any order, so they are sorted
    // from left to right before being joined.
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
    EXPECT_EQ(Joined(line), cases[i].shares) << i;
    if (i == 0) {
      EXPECT_NEAR(line[1].right, Col(26, 7), 1);  // row 1: 4 characters from column 22
      EXPECT_NEAR(line[3].right, Col(46, 7), 1);  // row 5
    }
    if (i == 1) {
      // The remainder stands with the pieces on the right, not among the lengths.
      EXPECT_NEAR(line[1].left, Col(101, 7), 1);
    }
  }
  // The count rows on the total line, row 5 at column 41.
  EXPECT_NEAR(FindWord(words, "Antal").left, Col(7, 7), 1);
}

TEST_F(DeliveryLinesTest, ArticleLines) {
  ASSERT_EQ(Begin(), 0);
  ASSERT_TRUE(ThePrinter().SetCurrentY(3000));
  DeliverySpecArticleRecord& a = QemLsap();
  a.lineNumber1 = "010";
  a.lineNumber2 = "000";
  a.articleGroup = "EMB  ";
  a.articleCode = Fit("PALL", 20);
  a.articleIdentity = "     ";
  a.articleName = Fit("Lastpall EUR", 30);
  // N prints quantity, unit and weight; H, in the second article, hides them behind dots.
  a.carried179 = "N";
  a.quantity = "       12";
  a.quantityUnit = "ST";
  a.carried479 = "K1   ";
  a.carried484 = "K2   ";
  a.carried489 = "K3 ";
  PrintLines().articleText1 = Fit(QString::fromUtf8("Returneras efter lossning"), 50);
  PrintLines().articleText2 = QString(50, QChar(' '));
  short status = 9;
  // The weight argument is for one unit: 12 * 2500 = 30000, printed as 30 KG, so it is taken in
  // grams.
  QEMUSFSP_PrintArticleLine("S", "2500", status);
  ASSERT_EQ(status, 0);
  // Blanked because the text lives in shared state and would otherwise be printed above the second
  // article as well.
  PrintLines().articleText1 = QString(50, QChar(' '));
  a.lineNumber2 = "001";
  a.articleName = Fit("Emballage", 30);
  a.carried179 = "H";
  QEMUSFSP_PrintArticleLine("S", "2500", status);
  ASSERT_EQ(status, 0);
  const QList<PdfWord> words = PdfWords(EndDocument());

  EXPECT_NEAR(FindWord(words, "Returneras").left, Col(32, 8), 1);
  EXPECT_EQ(From(words, "010"), "010 EMB" + kDot + "PALL Lastpall EUR 12 ST ......... ST K1 K2 K3 30 KG ......... KG");
  EXPECT_NEAR(FindWord(words, "010").left, Col(7, 7), 1);
  EXPECT_NEAR(FindWord(words, "EMB" + kDot + "PALL").left, Col(11, 7), 1);
  EXPECT_NEAR(FindWord(words, "Lastpall").left, Col(32, 7), 1);
  // The quantity is nine characters wide from column 63, so it ends at 72. The nine dots of the
  // hidden quantity fill the same field.
  EXPECT_NEAR(FindWord(words, "12").right, Col(72, 7), 1);
  EXPECT_NEAR(FindWord(words, "30").right, Col(118, 7), 1);
  EXPECT_NEAR(FindWord(words, "K1").left, Col(90, 7), 1);
  // Shown as points: nine middle dots, no number, unit or weight.
  EXPECT_EQ(Joined(LineOf(words, "Emballage")), "EMB" + kDot + "PALL Emballage " + kDot.repeated(9));
  EXPECT_NEAR(FindWord(words, kDot.repeated(9)).left, Col(63, 7), 1);
}

// The code picks the text: P takes the PEFC heading, and F takes one of the two FSC headings by
// the flag, J for mix and N for controlled. B and N print no text but still end the line.
TEST_F(DeliveryLinesTest, CertificationLineByCode) {
  ASSERT_EQ(Begin(), 0);
  ASSERT_TRUE(ThePrinter().SetCurrentY(3000));
  // Kept for comparison: the certification line changes to a proportional font and has to put this
  // one back, or the columns after it would no longer line up.
  const QString courier = ThePrinter().FontName();
  DeliverySpecHeadRecord& spec = QemLshd();
  MarkingTextRecord& marks = QemData();
  marks.heading192 = Fit("PEFC-intyg", 20);
  marks.headingYes = Fit("FSC-mix", 20);
  marks.headingNo = Fit("FSC-kontrollerat", 20);
  struct Case {
    const char* code;
    const char* flag;
    short language;
  };
  PrintLine line;
  for (const Case& c : {Case{"P", "N", 2}, Case{"F", "N", 0}, Case{"F", "J", 1}, Case{"B", "J", 0}, Case{"N", "J", 0}}) {
    spec.certification = c.code;
    spec.certificationActive = c.flag;
    // Left open without an end, so the certification text has to continue on this same line and
    // finish it.
    line.Size(8).Column(6).Text(QString("Kod") + c.code);
    short status = 9;
    QEMUSFSH_PrintCertificationLine(c.language, 73, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(ThePrinter().FontName(), courier);
  }
  line.Column(6).End("Efter");
  const QString file = EndDocument();
  const QList<PdfWord> words = Words(file);
  EXPECT_EQ(Joined(LineOf(words, "KodP")), "KodP Zertifizierung: PEFC-intyg");
  EXPECT_NEAR(FindWord(words, "Zertifizierung:").left, Col(73, 8), 1);
  EXPECT_EQ(Joined(LineOf(words, "KodF")), "KodF Certifiering: FSC-kontrollerat");
  // Printed once, by the F case whose flag is J.
  EXPECT_EQ(Count(words, "FSC-mix"), 1);
  EXPECT_EQ(Count(words, "Certification:"), 1);
  EXPECT_EQ(Joined(LineOf(words, "KodB")), "KodB");
  EXPECT_GT(FindWord(words, "KodN").top, FindWord(words, "KodB").top);  // B: an empty line
  const QString label = FontOf(file, "Zertifizierung");
  // An empty family would satisfy the next check without proving anything. The document font is
  // recognised by "Mono" in its family name, as the last check confirms.
  EXPECT_FALSE(label.isEmpty());
  EXPECT_FALSE(label.contains("Mono"));
  EXPECT_FALSE(FontOf(file, "PEFC-intyg").contains("Mono"));
  EXPECT_TRUE(FontOf(file, "Efter").contains("Mono"));
}

// Adds the texts, codes and customer settings that the summary at the end of the document reads.
// The defaults choose no marks and no certificates, so a test switches on just what it examines.
class SummaryTest : public DeliveryLinesTest {
 protected:
  void SetUp() override {
    DeliveryLinesTest::SetUp();
    MarkingTextRecord& m = QemData();
    m.documentText = Fit("Virket är PEFC-certifierat", 50);
    m.firstCode = "PEFC-123";
    m.secondCode = "FSC-C0001";
    m.claimPYes = Fit("PEFC : 100 procent", 60);
    // The colon divides the stored claim and is not printed: the line reads "PEFC kontrollerade
    // källor".
    m.claimPNo = Fit("PEFC kontrollerade : källor", 60);
    m.infoLine1 = Fit("Mottaget", 55);
    m.infoLine2 = Fit("Ort", 55);
    QemLshd().certification = "N";
    QemLshd().logoCode = "0";
    QemLska().certificationActive = "N";
    YafKund().yesNo418 = "J";
    YafKund().logoCode = "KTR";
    // Package, position and volume counts accumulate from call to call, so each test must start
    // them from zero.
    QEMUSFSP_ClearDocumentCounts();
  }
  void Picture(const QString& name, int width, int height) {
    const QString path = "D:\\VEKDATA\\BILDER\\" + name + ".BMP";
    QDir().mkpath(QFileInfo(ws->Host(path)).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    // Black, so that the tests can find the picture as ink on the rendered page.
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(ws->Host(path), "BMP"));
  }
  // Passes 75 pieces, a weight of 1200 and 4 packages. The first weight is a reference that the
  // summary fills in.
  short Summary(int& weight, const QString& orientation = "S") {
    short status = 9;
    QEMUSFSP_PrintSummary(orientation, 75, 0, weight, 1200, 4, status);
    return status;
  }
};

// A position is identified by note and position together. 01:03 counts once for its two packages,
// 02:03 is another, and the package without position adds one of its own: 3 in all, 2 of them with
// position.
TEST_F(SummaryTest, CountsByTheirOwnNoteAndPosition) {
  ASSERT_EQ(Begin(), 0);
  QemFshd().noteNumber = "05";  // another document's head in memory
  Position("01", "03", "111111");
  QEMUSFSP_CountPackage(" 0.145", " 0.140");
  QEMUSFSP_CountPackage(" 0.145", " 0.140");  // the same note and position: one
  Position("02", "03", "222222");
  QEMUSFSP_CountPackage(" 0.145", " 0.140");  // another note's position 3
  Position("02", "00", "333333");
  QEMUSFSP_CountPackage(" 1.000", " 0.900");
  int weight = 0;
  ASSERT_EQ(Summary(weight), 0);
  EXPECT_EQ(weight, 1200);
  EXPECT_EQ(PrintLines().usedPositions, 2);

  // Without positions: 0 used, no line for the packages.
  ASSERT_EQ(Begin(), 0);
  // Without this the second summary would go on from the first one's counts. The current record
  // still has position 00, so the two packages below both count as being without position.
  QEMUSFSP_ClearDocumentCounts();
  QEMUSFSP_CountPackage(" 0.145", " 0.140");
  QEMUSFSP_CountPackage(" 0.145", " 0.140");
  ASSERT_EQ(Summary(weight), 0);
  EXPECT_TRUE(Shown().isEmpty());
  const QList<PdfWord> words = Words(EndDocument());

  const PdfWord rule = FindWord(words, QString(111, QChar(0x2014)));
  EXPECT_NEAR(rule.left, Col(6, 8), 1);
  EXPECT_GT(rule.top, 14400 - 60);
  EXPECT_LT(rule.top, 14400 + 100);
  EXPECT_EQ(Joined(LineOf(words, "positioner:")), QString::fromUtf8(
      "Antal positioner: 3 st Varav med position: 2 st Virket är PEFC-certifierat"));
  EXPECT_NEAR(FindWord(words, "Varav").left, Col(35, 8), 1);
  EXPECT_NEAR(FindWord(words, "Virket").left, Col(73, 8), 1);
  // Nominal 3 * 0.145 + 1.000 = 1.435 and actual 3 * 0.140 + 0.900 = 1.32; a trailing zero is not
  // shown.
  EXPECT_EQ(Joined(LineOf(words, "Nominell:")), "Nominell: 1.435 m3 Aktuell: 1.32 m3");
  EXPECT_EQ(Joined(LineOf(words, "paket:")), "Antal paket: 4 st");
  EXPECT_EQ(Joined(LineOf(words, "bitar:")), "Antal bitar: 75 st Vikt: 1200 kg");
  EXPECT_EQ(Count(words, QString(54, QChar(0x2014))), 1);

  EXPECT_EQ(Joined(LineOf(words, "positioner:", 2)), QString::fromUtf8(
      "Antal positioner: 2 st Varav med position: 0 st Virket är PEFC-certifierat"));
  // The package line is left out when no positions are used, although the call passes four
  // packages here too.
  EXPECT_EQ(Count(words, "paket:", 2), 0);
}

// Each case prints one page. Heat code 1 paints the KD mark, 2 asks for the ISPM 15 mark and 3 for
// both. With own name N the company's details decide the foot; with J the customer's 418 setting
// chooses between signature lines and the customer's picture.
TEST_F(SummaryTest, MarksAndTheFootByCustomerAndPrintCode) {
  Picture("KD5630", 12, 12);
  Picture("ABCFOTEN", 200, 20);
  Picture("KTRFOTEN", 200, 20);
  struct Case {
    const char* ownName;  // 188
    const char* yes418;
    const char* details;  // 60
    const char* footer;   // 64
    const char* heat;
    const char* foot;  // what follows: "block", "picture", "signatures", ""
  };
  const Case cases[] = {
      {"N", "J", "J", "N", "3", "block"},
      {"N", "J", "J", "J", "2", "picture"},
      {"J", "N", "J", "N", "1", "signatures"},
      {"J", "J", "N", "N", "0", "customer picture"},
      {"N", "J", "N", "N", "0", ""},
  };
  int page = 0;
  for (const Case& c : cases) {
    ASSERT_EQ(Begin(), 0);
    ++page;
    YafKund().ownNamePrinting = c.ownName;
    YafKund().yesNo418 = c.yes418;
    SysData().companyDetailsSwitch = c.details;
    SysData().switch64 = c.footer;
    QemLshd().logoCode = c.heat;
    // Certificates are switched on for the signature page alone, so codes and claim are expected
    // on page 3.
    QemLshd().certification = c.yes418 == QString("N") ? "P" : "N";
    dialogs::Clear();
    int weight = 0;
    ASSERT_EQ(Summary(weight), 0) << c.foot;
    // A missing ISPM 15 picture is reported and left out; the summary goes on.
    EXPECT_EQ(Shown().size(), QString(c.heat) == "2" || QString(c.heat) == "3" ? 1 : 0) << c.foot;
  }
  const QString file = EndDocument();
  const QList<PdfWord> words = Words(file);
  // Page 1: KD 56/30 beside the counts, the rule and the company block.
  QImage image = Page(file, 1, 150);
  // An empty box means no ink in the area reserved for the mark.
  EXPECT_FALSE(InkBox(image, 150, QRectF(5880, 14650, 960, 700)).isNull());
  // One long rule opens the summary and a second one stands above the company block.
  EXPECT_EQ(Count(words, QString(111, QChar(0x2014)), 1), 2);
  EXPECT_EQ(Count(words, "Org.nr:", 1), 1);
  // Page 2: no KD mark; the company's footer picture instead of the block.
  image = Page(file, 2, 150);
  EXPECT_TRUE(InkBox(image, 150, QRectF(5880, 14650, 960, 700)).isNull());
  EXPECT_EQ(Count(words, "Org.nr:", 2), 0);
  const QRectF footer = InkBox(image, 150, QRectF(300, 15000, 11300, 2000));
  EXPECT_NEAR(footer.left(), 450, 20);
  EXPECT_NEAR(footer.width(), 10700, 30);
  // Page 3: the certificate codes and claim, then the signature lines.
  EXPECT_EQ(Joined(LineOf(words, "PEFC-123", 3)), "Er referens: PEFC-123 Er referens: FSC-C0001 PEFC kontrollerade källor");
  // Index 6 is the first word of the claim, after two groups of three words. value() gives an
  // empty word if the line is shorter, so the check fails instead of reading past the end.
  EXPECT_NEAR(LineOf(words, "PEFC-123", 3).value(6).left, Col(73, 8), 1);
  EXPECT_EQ(Count(words, "Mottaget", 3), 1);
  EXPECT_EQ(Count(words, "Org.nr:", 3), 0);
  // Page 4: the customer's own footer picture; page 5 nothing after the short rule.
  image = Page(file, 4, 150);
  EXPECT_NEAR(InkBox(image, 150, QRectF(300, 15000, 11300, 2000)).width(), 10700, 30);
  image = Page(file, 5, 150);
  EXPECT_TRUE(InkBox(image, 150, QRectF(300, 15400, 11300, 1500)).isNull());
  EXPECT_EQ(Count(words, "Org.nr:", 5), 0);
}

TEST_F(SummaryTest, MarkThatCannotBePaintedIsLeftOut) {
  Picture("KD5630", 12, 12);
  QemLshd().logoCode = "1";
  ASSERT_EQ(Begin(), 0);
  // The next picture to be painted fails, which here is the KD mark chosen by code 1.
  ThePrinter().FailNext(PrinterStep::Picture);
  int weight = 0;
  ASSERT_EQ(Summary(weight), 0);
  EXPECT_EQ(Shown().size(), 1);  // the print error
  // The error must not leave the printing stopped, or the count lines after the mark would be
  // missing.
  EXPECT_EQ(Printing().stopped, 0);
  const QList<PdfWord> words = Words(EndDocument());
  EXPECT_EQ(Count(words, "positioner:"), 1);
  EXPECT_EQ(Count(words, "bitar:"), 1);
}

// Company details and the signature setting are both on, yet landscape prints neither: its summary
// ends with the certificate part.
TEST_F(SummaryTest, LandscapeEndsAfterTheCertificates) {
  SysData().companyDetailsSwitch = "J";
  YafKund().yesNo418 = "N";
  ASSERT_EQ(Begin("L"), 0);
  int weight = 0;
  ASSERT_EQ(Summary(weight, "L"), 0);
  const QList<PdfWord> words = Words(EndDocument());
  // The opening rule is 219 dashes long instead of 111 and lies near 9800 twips, where the
  // landscape foot begins.
  EXPECT_GT(FindWord(words, QString(219, QChar(0x2014))).top, 9800 - 60);
  EXPECT_NEAR(FindWord(words, "Virket").left, Col(124, 8), 1);
  EXPECT_EQ(Count(words, "Org.nr:"), 0);
  EXPECT_EQ(Count(words, "Mottaget"), 0);
}

}  // namespace
