// The PDF printer on a disk that fills or fails: a document is done only with its whole file
// under its name; a full disk, a failing write or sync is the printer error of the end, and
// no file of the document stays. A print killed mid-write leaves no file under a document's
// name, and the next print in the folder clears what it left.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <csignal>
#include <gtest/gtest.h>
#include <random>

#include "frame/FrameState.h"
#include "frame/PRINTSET.h"
#include "platform/FileWrite.h"
#include "platform/printer/Printer.h"
#include "tests/frame/PrintForm.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/SmallDisk.h"

using namespace vek;

namespace {

const QString kDone = QString::fromUtf8("Önskad UTSKRIFT av 'PROV' är UTFÖRD med 2 sidor!");
const QString kEndFailed = QString::fromUtf8("För AVSLUTA gavs FELKOD och UTSKRIFTEN avbryts!\r\n\r\nSkrivare: PDF-SKRIVARE");

class PrintDiskTest : public test::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    auto* f = new test::PrintForm;
    form.reset(f);
    Frame().master = f;
    Printing().printerCount = 1;
    f->CboPrnt->setEditText("PDF-skrivare");
    short status = 1;
    PRINTSET_AssignPrinter(status);
    ASSERT_EQ(status, 0);
    QDir().mkpath(Folder());
  }
  void TearDown() override {
    FailWholeFileStepForTest(0, 0);
    FrameTest::TearDown();
  }
  QString Folder() const { return ws->Host("C:\\WINNOLT\\SYSTEM\\PDF"); }
  // Everything in the PDF folder, hidden files too.
  QStringList Entries() const {
    QStringList names = QDir(Folder()).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(".smalldisk-filler");
    return names;
  }
  // Two pages; with a picture of noise the file is well over the writer's buffer, so that
  // it reaches the disk in several writes before its end.
  short PrintTwoPages(bool picture) {
    dialogs::Clear();
    short status = 1;
    PRINTSET_BeginDocument("S", status);
    if (status != 0) return status;
    PRINTSET_CountPage(status);
    Printer& p = ThePrinter();
    p.Print("FORSTA");
    if (picture) p.PaintPicture(Noise(), 0, 1000, 5000, 5000);
    PRINTSET_NewPage(status);
    PRINTSET_CountPage(status);
    p.Print("ANDRA");
    if (picture) p.PaintPicture(Noise(), 0, 1000, 5000, 5000);
    PRINTSET_EndDocument("PROV", status);
    return status;
  }
  static QImage Noise() {
    QImage image(180, 180, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, random());
    return image;
  }
  static QString PdfText(const QString& file) {
    QProcess p;
    p.start("pdftotext", {file, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // The one file in the folder is the whole document under a document's name.
  void ExpectOneWholeDocument() {
    const QStringList names = Entries();
    ASSERT_EQ(names.size(), 1) << names.join(' ').toStdString();
    EXPECT_TRUE(QRegularExpression("^[A-Z0-9_]+-\\d{8}-\\d{6}-\\d{3}\\.pdf$").match(names[0]).hasMatch())
        << names[0].toStdString();
    EXPECT_EQ(QDir(Folder()).filePath(names[0]), ThePrinter().LastOutputFile());
    const QString text = PdfText(QDir(Folder()).filePath(names[0]));
    EXPECT_TRUE(text.contains("FORSTA") && text.contains("ANDRA")) << text.toStdString();
  }
  void ExpectFailedWithNoFile(const QString& reason) {
    ASSERT_EQ(Shown().size(), 1) << Shown().last().text.toStdString();
    EXPECT_TRUE(Shown()[0].text.startsWith(kEndFailed)) << Shown()[0].text.toStdString();
    EXPECT_TRUE(Shown()[0].text.contains(reason)) << Shown()[0].text.toStdString();
    EXPECT_EQ(Entries(), QStringList()) << "no file of the document stays";
  }
};

TEST_F(PrintDiskTest, AFullPdfFolderIsThePrinterErrorOfTheEndAndLeavesNoFile) {
  const QString unavailable = test::SmallDisk::Unavailable();
  if (!unavailable.isEmpty()) GTEST_SKIP() << unavailable.toStdString();
  test::SmallDisk disk(Folder(), 256 * 1024);
  ASSERT_TRUE(disk.Mounted()) << disk.Error().toStdString();
  struct Case {
    const char* what;
    bool picture;
    qint64 left;  // bytes left free
  } const cases[] = {{"the file outgrows the disk", true, 64 * 1024}, {"no room even for a page", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(disk.Fill(c.left));
    EXPECT_EQ(PrintTwoPages(c.picture), 1);
    ExpectFailedWithNoFile(QString::fromUtf8("PDF-filen i C:\\WINNOLT\\SYSTEM\\PDF\\ kan EJ skrivas: DISKEN är FULL"));
    EXPECT_FALSE(Shown().isEmpty() && Shown().last().text.contains(QString::fromUtf8("UTFÖRD")));
    // Room again: the same print is done, with its whole file.
    disk.Free();
    EXPECT_EQ(PrintTwoPages(c.picture), 0);
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Shown().last().text.startsWith(kDone)) << Shown().last().text.toStdString();
    ExpectOneWholeDocument();
    for (const QString& name : Entries()) QFile::remove(QDir(Folder()).filePath(name));
  }
}

// Each disk step of the document's file fails in turn, with a full disk or an I/O error: the
// only outcomes are a print done with its whole file and a failed print with no file.
TEST_F(PrintDiskTest, EachFailingWriteOfThePdfEndsDoneWithAWholeFileOrFailedWithNone) {
  int n = 1;
  for (;; ++n) {
    SCOPED_TRACE("disk step " + std::to_string(n));
    for (const QString& name : Entries()) QFile::remove(QDir(Folder()).filePath(name));
    const int error = n % 2 ? ENOSPC : EIO;
    const int before = WholeFileStepsForTest();
    FailWholeFileStepForTest(n, error);
    const short status = PrintTwoPages(true);
    const bool fired = WholeFileStepsForTest() - before >= n;
    FailWholeFileStepForTest(0, 0);
    if (!fired) {
      EXPECT_EQ(status, 0);
      ASSERT_FALSE(Shown().isEmpty());
      EXPECT_TRUE(Shown().last().text.startsWith(kDone)) << Shown().last().text.toStdString();
      ExpectOneWholeDocument();
      break;
    }
    EXPECT_EQ(status, 1);
    ExpectFailedWithNoFile(error == ENOSPC ? QString::fromUtf8("DISKEN är FULL") : QString::fromUtf8("IN/UT-fel"));
  }
  EXPECT_GE(n, 6) << "several writes, the sync, the rename and the folder's sync";
}

TEST_F(PrintDiskTest, AKilledPrintLeavesNoDocumentAndTheNextPrintClearsWhatItLeft) {
  QProcess child;
  child.start(KILLPRINT, {});
  ASSERT_TRUE(child.waitForStarted(10000));
  bool writing = false;
  while (!writing && child.waitForReadyRead(30000)) writing = child.readAll().contains("writing");
  ASSERT_TRUE(writing) << child.readAllStandardError().toStdString();
  ::kill(pid_t(child.processId()), SIGKILL);
  ASSERT_TRUE(child.waitForFinished(10000));
  ASSERT_FALSE(Entries().isEmpty());
  for (const QString& name : Entries()) EXPECT_TRUE(IsWriterTemporary(name)) << name.toStdString();

  EXPECT_EQ(PrintTwoPages(false), 0);
  ExpectOneWholeDocument();
}

}  // namespace
