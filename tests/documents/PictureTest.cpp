// Pictures of the printed forms: BMP files of BILDER loaded and painted where and as large
// as asked, missing and broken pictures, names that may not leave BILDER, and the
// certification logo by the company's setting and the document's certification.
#include <QDir>
#include <QFileInfo>

#include "documents/PRINTPIC.h"
#include "documents/QEMSBILD.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "records/QEM/QEM_LSHD.h"
#include "tests/documents/DocumentFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// Follows pictures from a BMP file to the printed page. Load calls build the file name, fill the
// one shared box PrinterBild() and note the path; paint calls put the content of the box on the
// current page. Because the box is shared, a failed load must leave it as it was, and a test that
// wants it empty has to reset it. Painting needs a document opened by Begin(), and ink can be
// measured only after EndDocument(). The certification tests choose a logo from two settings and
// then print it by orientation.
const QString kFolder = "D:\\VEKDATA\\BILDER\\";

QString Missing(const QString& path) {
  return QString::fromUtf8("Tilldelad BILD som BMP finns EJ på BILDER-katalogen!\r\n\r\nBild: ") + path;
}

class PictureTest : public DocumentTest {
 protected:
  // The company logo is found by the company code: "ABC" makes the loader look for ABCLOGGA.BMP.
  void SetUp() override {
    DocumentTest::SetUp();
    LinkArea().companyCode = "ABC";
  }
  // A black picture of the size in pixels at the suite path.
  void Picture(const QString& suitePath, int width, int height) {
    // The folder is taken from the whole host path, so a picture in a subfolder such as SUB gets
    // that folder too.
    QDir().mkpath(QFileInfo(ws->Host(suitePath)).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(ws->Host(suitePath), "BMP"));
  }
  // Leaves the test on a counted first page. The status starts at 1, so a begin that does not set
  // it fails the check.
  void Begin(const QString& orientation = "S") {
    short status = 1;
    PRINTSET_BeginDocument(orientation, status);
    ASSERT_EQ(status, 0);
    NextPage();
  }
  // The first page of a document needs no feed, so the feed is skipped while the counter is 0. On
  // later pages the feed comes before the count.
  void NextPage() {
    short status = 1;
    if (Printing().pageCounter > 0) PRINTSET_NewPage(status);
    PRINTSET_CountPage(status);
    ASSERT_EQ(status, 0);
  }
};

TEST_F(PictureTest, PicturesPaintedAtTheirPlaceAndSizeOrTheirOwnSize) {
  Picture(kFolder + "ABCLOGGA.BMP", 40, 20);
  Picture(kFolder + "PEFC.BMP", 20, 30);
  Begin();
  // 9 is neither success nor failure, so the check also proves that the call wrote a status.
  short status = 9;
  PRINTPIC_LoadCompanyLogo(status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(pf->LblBfile->text(), kFolder + "ABCLOGGA.BMP");
  EXPECT_EQ(PRINTPIC_CurrentPath(), kFolder + "ABCLOGGA.BMP");
  EXPECT_EQ(PrinterBild().picture.size(), QSize(40, 20));
  // Width and height go in and come out: sizes given are kept, zeros are replaced by the picture's
  // own size. For PEFC that is 20 by 30 pixels at 15 twips, 300 by 450.
  int width = 5000, height = 1000;
  PRINTPIC_PaintPicture(PrinterBild(), 400, 200, width, height, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(width, 5000);

  // Emptied so that a path written by the next load would show.
  pf->LblBfile->clear();
  PRINTPIC_LoadPicture("PEFC", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(pf->LblBfile->text(), "");  // only the logo and the footer show their path
  width = height = 0;
  PRINTPIC_PaintPicture(PrinterBild(), 6000, 3000, width, height, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(width, 300);  // 15 twips a pixel, as the picture box sizes itself
  EXPECT_EQ(height, 450);
  EXPECT_TRUE(Shown().isEmpty());

  const QString file = EndDocument();
  const QImage page = Page(file, 1, 144);
  // The two search areas meet at 5800 across and 2800 down. The logo ends at 5400 and 1200, and
  // the other picture starts at 6000 and 3000, so each is measured alone.
  const QRectF logo = InkBox(page, 144, QRectF(0, 0, 5800, 2800));
  EXPECT_NEAR(logo.left(), 400, 10);
  EXPECT_NEAR(logo.top(), 200, 10);
  EXPECT_NEAR(logo.width(), 5000, 20);
  EXPECT_NEAR(logo.height(), 1000, 20);
  const QRectF own = InkBox(page, 144, QRectF(5800, 2800, 3000, 3000));
  EXPECT_NEAR(own.left(), 6000, 10);
  EXPECT_NEAR(own.top(), 3000, 10);
  EXPECT_NEAR(own.width(), 300, 20);
  EXPECT_NEAR(own.height(), 450, 20);
}

// A missing file and an unreadable one give different messages but the same status 1. The size 12
// by 8 of the first picture shows after both that the box was not touched.
TEST_F(PictureTest, MissingOrBrokenPictureLeavesThePreviousOneInTheBox) {
  Picture(kFolder + "KD5630.BMP", 12, 8);
  short status = 9;
  PRINTPIC_LoadPicture("KD5630", status);
  ASSERT_EQ(status, 0);

  PRINTPIC_LoadPicture("ISPM15", status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, Missing(kFolder + "ISPM15.BMP"));
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(PrinterBild().picture.size(), QSize(12, 8));

  // The file begins with the BMP mark "BM" but holds no image, so it is found and fails only when
  // decoded.
  ws->WriteBytes(kFolder + "TRASIG.BMP", "BM not a picture at all");
  dialogs::Clear();
  PRINTPIC_LoadPicture("TRASIG", status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(ReportBody(Shown()[0]).startsWith("Avsedd BILD-logga '" + kFolder + "TRASIG.BMP' kan EJ laddas!"));
  EXPECT_EQ(PrinterBild().picture.size(), QSize(12, 8));
}

TEST_F(PictureTest, NamesFromRecordsAreLettersAndDigitsOnly) {
  // Each file exists: only the name keeps it from being loaded.
  struct Case {
    // The file is the name the loader would form from the code, with LOGGA or FOTEN where it adds
    // them.
    QString what, file;
    std::function<void(short&)> load;
  } cases[] = {
      {"company code with a point", "A.BLOGGA.BMP",
       [](short& s) {
         // The logo loader takes its code from the hand-over record and not from an argument, so
         // the code is set there first.
         LinkArea().companyCode = "A.B";
         PRINTPIC_LoadCompanyLogo(s);
       }},
      {"customer code with a folder", "SUB\\XLOGGA.BMP", [](short& s) { PRINTPIC_LoadPicture("SUB\\XLOGGA", s); }},
      {"customer code with a blank", "K LOGGA.BMP", [](short& s) { PRINTPIC_LoadPicture("K LOGGA", s); }},
      {"footer prefix with a blank", "A BFOTEN.BMP", [](short& s) { PRINTPIC_LoadFooterPicture("A B", s); }},
      {"footer prefix with a drive", "C:FOTEN.BMP", [](short& s) { PRINTPIC_LoadFooterPicture("C:", s); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what.toStdString());
    // The name with a colon gets no file; for that case the message and the empty box are the
    // whole check.
    if (!c.file.contains(':')) Picture(kFolder + c.file, 4, 4);
    dialogs::Clear();
    // A fresh box makes a null picture proof that this case loaded nothing.
    PrinterBild() = PictureBox();
    short status = 9;
    c.load(status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].text, Missing(kFolder + c.file));
    EXPECT_TRUE(PrinterBild().picture.isNull());
  }

  // A plain code loads.
  Picture(kFolder + QString::fromUtf8("KNÖ1FOTEN.BMP"), 4, 4);
  // Letters outside A to Z count as letters, so the "Ö" passes. The footer loader adds FOTEN to
  // the prefix and shows the path on the form.
  short status = 9;
  PRINTPIC_LoadFooterPicture(QString::fromUtf8("KNÖ1"), status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(pf->LblBfile->text(), kFolder + QString::fromUtf8("KNÖ1FOTEN.BMP"));
}

// An empty box is reported for PICTURE, a refusal by the printer for PAINT. Both give status 1.
TEST_F(PictureTest, PaintWithoutAPictureOrWithAFailingPrinterIsAPrintError) {
  Begin();
  short status = 9;
  int width = 100, height = 100;
  PRINTPIC_PaintPicture(PrinterBild(), 0, 0, width, height, status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För PICTURE gavs FELKOD och UTSKRIFTEN avbryts!")));

  Picture(kFolder + "FSC.BMP", 4, 4);
  PRINTPIC_LoadPicture("FSC", status);
  // Armed after the load, so the failure strikes the paint step with a good picture in the box.
  ThePrinter().FailNext(PrinterStep::Picture);
  dialogs::Clear();
  status = 9;
  PRINTPIC_PaintPicture(PrinterBild(), 0, 0, width, height, status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("För PAINT gavs FELKOD och UTSKRIFTEN avbryts!")));
  EndDocument();
}

class CertificationTest : public PictureTest {
 protected:
  // The picture for both certifications is twice as wide as the single ones, 20 pixels against 10.
  void SetUp() override {
    PictureTest::SetUp();
    Picture(kFolder + "PEFC.BMP", 10, 12);
    Picture(kFolder + "FSC.BMP", 10, 12);
    Picture(kFolder + "BOTH.BMP", 20, 12);
  }
  // The page shows the logo at the expected place, or nothing above the marker line.
  void Check(const QString& file, int page) {
    SCOPED_TRACE(testing::Message() << "page " << page);
    // Pages count from 1, the list from 0.
    const QRectF expected = checks[page - 1];
    // The area ends at 5000, well above the marker line printed at 9000. At 96 dots an inch a
    // pixel is 15 twips, which is why the tolerances are 20 and 30.
    const QRectF ink = InkBox(Page(file, page, 96), 96, QRectF(0, 0, 16000, 5000));
    if (expected.isEmpty()) {
      EXPECT_TRUE(ink.isNull());
      return;
    }
    EXPECT_NEAR(ink.left(), expected.left(), 20);
    EXPECT_NEAR(ink.top(), expected.top(), 20);
    EXPECT_NEAR(ink.width(), expected.width(), 30);
    EXPECT_NEAR(ink.height(), expected.height(), 30);
  }
  // Expected places in the order of the pages, one for each page of the current document. An empty
  // rectangle stands for a page without a logo.
  QList<QRectF> checks;
};

// With the company at "N" a single certification prints but "B" does not; "P" and "F" let only
// their own through; "B" lets all three through. A document code that is unknown, such as "X",
// gives status 1 but no message, as the check after the loop shows.
TEST_F(CertificationTest, LogoByCompanySettingAndDocumentCertification) {
  struct Case {
    QString company, document;
    short status;
    QString kind, picture;
  } cases[] = {
      {"N", "P", 0, "1", "PEFC"}, {"P", "P", 0, "1", "PEFC"}, {"F", "P", 0, "0", ""},     {"B", "P", 0, "1", "PEFC"},
      {"N", "F", 0, "1", "FSC"},  {"P", "F", 0, "0", ""},     {"F", "F", 0, "1", "FSC"},  {"B", "F", 0, "1", "FSC"},
      {"N", "B", 0, "0", ""},     {"P", "B", 0, "0", ""},     {"F", "B", 0, "0", ""},     {"B", "B", 0, "2", "BOTH"},
      // Not certified: nothing to print, and no stop of the document head.
      {"B", "N", 0, "0", ""},     {"B", " ", 0, "0", ""},     {"P", "", 0, "0", ""},
      {"B", "X", 1, "0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.company + "/" + c.document).toStdString());
    SysFrtg().certification = c.company;
    QemLshd().certification = c.document;
    // Cleared so that a case which loads nothing leaves the path empty and does not show the one
    // before.
    PRINTPIC_CurrentPath().clear();
    QString kind = "?";
    short status = 9;
    QEMSBILD_LoadCertificationLogo(kind, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(PRINTPIC_CurrentPath(), c.picture.isEmpty() ? "" : kFolder + c.picture + ".BMP");
  }
  EXPECT_TRUE(Shown().isEmpty());

  // A logo that should be there but is missing stops with status 1 and kind "0".
  QFile::remove(ws->Host(kFolder + "FSC.BMP"));
  SysFrtg().certification = "B";
  QemLshd().certification = "F";
  QString kind;
  short status = 9;
  QEMSBILD_LoadCertificationLogo(kind, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(kind, "0");
  EXPECT_EQ(LastText(), Missing(kFolder + "FSC.BMP"));
}

TEST_F(CertificationTest, PrintedAtTheFourPlacesOfTheHead) {
  struct Case {
    QString orientation, company, document;
    QRectF place;  // empty: nothing printed
  } cases[] = {
      {"S", "B", "P", {4800, 2350, 950, 1150}},
      {"S", "B", "B", {4000, 2350, 1800, 1150}},
      {"S", "N", "B", {}},  // the company prints no certification logo
      {"S", "P", "N", {}},
      {"L", "F", "F", {8900, 100, 800, 995}},
      {"L", "B", "B", {8000, 100, 1600, 995}},
  };
  QString orientation;
  int page = 0;
  for (const Case& c : cases) {
    // A document has one orientation, so a change closes the file and checks its pages before the
    // next begins. The table gives four portrait pages and then two landscape pages.
    if (c.orientation != orientation) {
      if (!orientation.isEmpty()) {
        const QString file = EndDocument();
        for (int p = 1; p <= page; ++p) Check(file, p);
      }
      orientation = c.orientation;
      // Emptied only after the finished file is checked, because Check() reads the list.
      checks.clear();
      page = 0;
      Begin(orientation);
    } else {
      NextPage();
    }
    ++page;
    SysFrtg().certification = c.company;
    QemLshd().certification = c.document;
    short status = 9;
    QEMSBILD_PrintCertificationLogo(c.orientation, status);
    EXPECT_EQ(status, 0);
    // Every page needs something on it to be a page of the file.
    ASSERT_TRUE(ThePrinter().SetCurrentY(9000) && ThePrinter().Print("x"));
    checks.append(c.place);
  }
  const QString file = EndDocument();
  for (int p = 1; p <= page; ++p) Check(file, p);
  EXPECT_TRUE(Shown().size() == 2);  // the two closing messages

  // Another orientation is refused after the logo was loaded.
  dialogs::Clear();
  // A pair that does give a logo, PEFC, so the refusal comes from the orientation alone.
  SysFrtg().certification = "B";
  QemLshd().certification = "P";
  short status = 9;
  QEMSBILD_PrintCertificationLogo("Q", status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(LastText(), QString::fromUtf8("Modulen QEMSBILD för UTSKRIFT av LOGGA får FELAKTIG parameter!\r\n\r\nBlankett: Q"));
}

}  // namespace
