// The packing-specification file written by the customer-delivery print: a specification with
// both harbours and a delivery note without, byte for byte against fixtures and read back by
// a real XML parser; no file without the folder or for note 00 printed apart; a run that does
// not finish leaves no file; line items count per file.
#include <QDir>
#include <QFile>
#include <QProcess>

#include "documents/QAREXFIL.h"
#include "documents/XmlLines.h"
#include "frame/OPENFILE.h"
#include "platform/FileWrite.h"
#include "tests/support/SmtpSink.h"
#include "tests/programs/VEK00401/PrintFixture.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00401::MASTER;

namespace {

const QString kFolder = "D:\\VEKDATA\\SPECAR";

class PackingFileTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    QDir().mkpath(ws->Host(kFolder));
    customerQarex = "J";
    records["\\NOX\\NOX-HAMN.BTR"] << RecordText(kHarbourRecordLength, {{1, "001SEGOT"}, {9, QString::fromUtf8("Göteborg")}, {114, "Sverige"}})
                                   << RecordText(kHarbourRecordLength, {{1, "001DEHAM"}, {9, "Hamburg & Co"}, {114, "Tyskland"}});
    // The customer's VAT number and a company with its contact lines.
    companyExtra = {{29, "SE"}, {31, "556677"}, {37, "8899"}, {41, "01"}, {44, QString::fromUtf8("Sågvägen 1")},
                    {69, "911 00 NORRBY"}, {94, "SVERIGE"}, {114, "Kalle Kontakt"}, {134, "info@norrsagen.example"},
                    {183, "090-100 00"}, {198, "070-111 22"}, {473, "norrsagen.example"}};
  }
  void TearDown() override {
    XmlLines::SetFailAfterLines(-1);
    FailWholeFileStepForTest(0, 0);
    PrintTest::TearDown();
  }
  // Prints with [OK], no copies, after the document button.
  void Print(MASTER& m, QPushButton* document = nullptr) {
    if (document) QTest::mouseClick(document, Qt::LeftButton);
    QTest::mouseClick(m.CmdNmr[0], Qt::LeftButton);
    QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  }
  QString File(const QString& name) const { return ws->Host(kFolder + "\\" + name); }
  QByteArray Bytes(const QString& name) const {
    QFile f(File(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A value read back by xmllint.
  static QString XPath(const QString& file, const QString& path) {
    QProcess p;
    p.start("xmllint", {"--xpath", path, file});
    p.waitForFinished(30000);
    QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (out.endsWith('\n')) out.chop(1);
    return out;
  }
  static QString PdfText(const QString& file) {
    QProcess p;
    p.start("pdftotext", {file, "-"});
    p.waitForFinished(30000);
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
  }
  static int Lint(const QString& file) {
    QProcess p;
    p.start("xmllint", {"--noout", file});
    p.waitForFinished(30000);
    return p.exitCode();
  }
  QByteArray Fixture(const char* name) const {
    QFile f(QString(VEK_FIXTURES) + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The delivery note whose file the fixture 001-000500-01.XML holds.
  void UseNoteWithItsFile() {
    noteExtra = {{456, "J"}, {172, "20221021"}, {414, "EXW"}, {336, Fit("", 25)}, {431, Fit("", 10)},
                 {419, Fit("", 12)}, {22, "Mottagaren AB"}, {52, "Avd. Gods"}, {127, "LONDON W1 2AB"},
                 {152, "ENGLAND"}};
    customerExtra = {{174, "GB"}, {176, "123456"}, {182, "7890"}, {186, "00"}};
  }
  bool Announced() const {
    for (const ShownDialog& d : Shown())
      if (d.text.contains("har QAREX som XML skapats!")) return true;
    return false;
  }
};

TEST_F(PackingFileTest, SpecificationWithBothHarboursIsWrittenAsThePlatformReadsIt) {
  specExtra = {{706, "J"}, {711, "SEGOT"}, {716, "DEHAM"}, {708, "FOB"}, {721, "20221020"}, {729, "20221024"},
               {500, Fit("", 25)}, {475, "ABC"}, {463, "REF12"}, {89, "Hamnkunden & Co <Norr>"},
               {169, "Kajen 5"}, {194, "S-411 01 GÖTEBORG"}, {219, ""}};
  customerExtra = {{174, "SE"}, {176, "556012"}, {182, "3456"}, {186, "01"}};
  MASTER& m = Start(kSpec + "01");
  Print(m, m.CmdStyp);
  const QString name = "001-" + kSpec + ".XML";
  ASSERT_TRUE(QFile::exists(File(name))) << Texts().join("\n").toStdString();
  EXPECT_TRUE(Announced());
  const QString announcement = U8("För SPECIFIKATIONS-nummer '000500' har QAREX som XML skapats!\r\n\r\nTryck KONTROLL för "
                                   "VISA skapat DATA till XML-filen!\r\n\r\nFil ") + kFolder + "\\" + name;
  EXPECT_TRUE(Texts().contains(announcement)) << Texts().join("\n").toStdString();
  const QByteArray bytes = Bytes(name);
  const QByteArray expected = Fixture("001-000500.XML");
  ASSERT_FALSE(expected.isEmpty());
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(Lint(File(name)), 0);
  EXPECT_EQ(XPath(File(name), "string(//ReceiverParty/NameAddress/Name1)"), "Hamnkunden & Co <Norr>");
  EXPECT_EQ(XPath(File(name), "string(//ReceiverParty/NameAddress/City)"), QString::fromUtf8("GÖTEBORG"));
  EXPECT_EQ(XPath(File(name), "count(//DeliveryShipmentLineItem)"), "4");
  EXPECT_EQ(XPath(File(name), "string((//DeliveryShipmentLineItem)[3]/DeliveryShipmentLineItemNumber)"), "3");
  EXPECT_EQ(XPath(File(name), "string(//SenderParty/PartyIdentifier[1])"), "ABC       ");

  // A second file in the same program run counts its line items from 1 again.
  QFile::remove(File(name));
  dialogs::Clear();
  Print(m, m.CmdStyp);
  EXPECT_EQ(XPath(File(name), "string((//DeliveryShipmentLineItem)[1]/DeliveryShipmentLineItemNumber)"), "1");
}

TEST_F(PackingFileTest, DeliveryNoteWithoutHarboursHasItsOwnHeadValues) {
  noteExtra = {{456, "J"}, {172, "20221021"}, {414, "EXW"}, {336, Fit("", 25)}, {431, Fit("", 10)},
               {419, Fit("", 12)}, {22, "Mottagaren AB"}, {52, "Avd. Gods"}, {127, "LONDON W1 2AB"},
               {152, "ENGLAND"}};
  customerExtra = {{174, "GB"}, {176, "123456"}, {182, "7890"}, {186, "00"}};
  MASTER& m = Start(kSpec + "01");
  Print(m);
  const QString name = "001-" + kSpec + "-01.XML";
  ASSERT_TRUE(QFile::exists(File(name))) << Texts().join("\n").toStdString();
  const QByteArray bytes = Bytes(name);
  const QByteArray expected = Fixture("001-000500-01.XML");
  ASSERT_FALSE(expected.isEmpty());
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(Lint(File(name)), 0);
  EXPECT_EQ(XPath(File(name), "string(//DeliveryMessageDate/Date/Day)"), "21");
  EXPECT_EQ(XPath(File(name), "string(//ReceiverParty/NameAddress/PostalCode)"), "1");
  EXPECT_EQ(XPath(File(name), "string(//SenderParty/PartyIdentifier[1])"), "SAKNAS");
  EXPECT_EQ(XPath(File(name), "count(//DeliverySchedule)"), "0");
}

TEST_F(PackingFileTest, TheFileIsMailedToTheCustomerAndTheCompany) {
  SmtpSink sink;
  qputenv("VEK_SMTP_PORT", QByteArray::number(sink.Port()));
  QDir().mkpath(ws->Host("C:\\WINNOLT\\PYCODES"));
  ASSERT_TRUE(QFile::copy(VEK_MAIL_SCRIPT, ws->Host("C:\\WINNOLT\\PYCODES\\ZIL-E-MAIL.PY")));
  ws->WriteLines("C:\\WINNOLT\\SYSTEM\\COMPANYS.DAT", {"ABCsales@norrsagen.example*"});
  noteExtra = {{456, "J"}};
  customerExtra = {{229, "kund"}, {259, "kunden"}, {423, "se "}};
  MASTER& m = Start(kSpec + "01");
  Print(m);
  qunsetenv("VEK_SMTP_PORT");
  EXPECT_TRUE(Announced());
  const QList<SunkMail> mails = sink.Mails();
  ASSERT_EQ(mails.size(), 2) << Texts().join("\n").toStdString();
  EXPECT_EQ(mails[0].recipients, QStringList{"kund@kunden.se"});
  EXPECT_EQ(mails[1].recipients, QStringList{"sales@norrsagen.example"});
  EXPECT_TRUE(mails[0].data.contains("001-000500-01.XML"));
  EXPECT_TRUE(Stored("\\SYS\\SYS-SORT.BTR").isEmpty());
}

TEST_F(PackingFileTest, WithoutTheMailSetUpTheRunEndsAfterTheFile) {
  noteExtra = {{456, "J"}};
  MASTER& m = Start(kSpec + "01");
  Print(m);
  EXPECT_TRUE(Announced());
  EXPECT_TRUE(QFile::exists(File("001-000500-01.XML")));
  EXPECT_FALSE(Stored("\\SYS\\SYS-SORT.BTR").isEmpty());  // left for the next run to remove
  EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-FSHD.BTR", "001S" + kSpec + "01"), 0);
}

TEST_F(PackingFileTest, NoFolderGivesTheCreateMessageAndNoFile) {
  // Without the folder: the create message, nothing printed, the head let go.
  QDir(ws->Host(kFolder)).removeRecursively();
  noteExtra = {{456, "J"}};
  MASTER& m = Start(kSpec + "01");
  Print(m);
  bool refused = false;
  for (const ShownDialog& d : Shown()) refused = refused || d.text.startsWith("Filen '" + kFolder + "\\001-000500-01.XML' kan EJ skapas!");
  EXPECT_TRUE(refused) << Texts().join("\n").toStdString();
  EXPECT_TRUE(PdfFiles().isEmpty());
  EXPECT_FALSE(Announced());
  EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-FSHD.BTR", "001S" + kSpec + "01"), 0);
}

TEST_F(PackingFileTest, NoteZeroOfSpecificationsPrintedApartWritesNoFile) {
  noteExtra = {{456, "J"}};
  MASTER& m = Start(kSpec + "00");
  Print(m);
  EXPECT_TRUE(QDir(ws->Host(kFolder)).entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(Announced());
  EXPECT_EQ(PdfFiles().size(), 1);
}

TEST_F(PackingFileTest, RunThatDoesNotFinishLeavesNoFile) {
  // [AvBryt] after the file was opened.
  noteExtra = {{456, "J"}};
  customerStatus = "S";
  MASTER& m = Start(kSpec + "01");
  dialogs::SetHandler([&](const ShownDialog& d) {
    if (d.text.startsWith(QString::fromUtf8("Angiven KUND-identitet"))) {
      dialogs::PushAnswer(dialogs::kYes);
      m.CmdBryt_Click();
    }
    return -1;
  });
  Print(m);
  EXPECT_FALSE(Announced());
  EXPECT_TRUE(QDir(ws->Host(kFolder)).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(OPENFILE_IsOpen(1), false);
  dialogs::Clear();

  // A write failure in the header: no later block, and the partial file is deleted.
  XmlLines::SetFailAfterLines(30);
  Print(m);
  EXPECT_FALSE(Announced());
  EXPECT_TRUE(QDir(ws->Host(kFolder)).entryList(QDir::Files).isEmpty());
  XmlLines::SetFailAfterLines(-1);
  dialogs::Clear();

  // The specification head gone after the file was opened: closed, deleted, the note let go.
  short status = 1;
  BTRSUBIO_Read("001S" + kSpec, 3, 0, 0, status);
  ASSERT_EQ(status, 0);
  BTRSUBIO_Delete("001S" + kSpec, 3, 0, status);
  ASSERT_EQ(status, 0);
  Print(m);
  EXPECT_FALSE(OPENFILE_IsOpen(1));
  EXPECT_TRUE(QDir(ws->Host(kFolder)).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-FSHD.BTR", "001S" + kSpec + "01"), 0);
}

}  // namespace

namespace {

// The temporary files of the writer in a host folder.
QStringList WriterTemporaries(const QString& folder) {
  QStringList names;
  for (const QString& n : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    if (IsWriterTemporary(n)) names << n;
  return names;
}

TEST_F(PackingFileTest, TheDoneMessageComesOnlyOnceTheFileIsWholeUnderItsName) {
  UseNoteWithItsFile();
  MASTER& m = Start(kSpec + "01");
  const QString name = File("001-" + kSpec + "-01.XML");
  bool shown = false;
  bool wholeThen = false;
  dialogs::SetHandler([&](const ShownDialog& d) {
    if (d.text.startsWith(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är UTFÖRD"))) {
      shown = true;
      wholeThen = QFile::exists(name) && Lint(name) == 0 && WriterTemporaries(ws->Host(kFolder)).isEmpty();
    }
    return -1;
  });
  Print(m);
  ASSERT_TRUE(shown) << Texts().join("\n").toStdString();
  EXPECT_TRUE(wholeThen);
  EXPECT_TRUE(Announced());
}

// Each disk step of the print's two files (the PDF and the packing XML) fails in turn, with a
// full disk or an I/O error. Each file is either whole under its name and reported so, or not
// there and not reported done; no temporary file stays.
TEST_F(PackingFileTest, EachFailingWriteOfThePdfAndTheXmlEndsWithAWholeFileOrNone) {
  const QString xml = File("001-" + kSpec + "-01.XML");
  const QString pdfFolder = ws->Host("C:\\WINNOLT\\SYSTEM\\PDF");
  QDir().mkpath(pdfFolder);
  UseNoteWithItsFile();
  int n = 1;
  int xmlFailures = 0;
  int pdfFailures = 0;
  for (;; ++n) {
    SCOPED_TRACE("disk step " + std::to_string(n));
    for (const QString& f : QDir(pdfFolder).entryList(QDir::Files | QDir::Hidden)) QFile::remove(QDir(pdfFolder).filePath(f));
    QFile::remove(xml);
    Stop();
    MASTER& m = Start(kSpec + "01");
    const int error = n % 2 ? ENOSPC : EIO;
    const int before = WholeFileStepsForTest();
    FailWholeFileStepForTest(n, error);
    Print(m);
    const bool fired = WholeFileStepsForTest() - before >= n;
    FailWholeFileStepForTest(0, 0);
    const QString texts = Texts().join("\n");
    const bool done = texts.contains(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är UTFÖRD med"));
    const bool stopped = texts.contains(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är AVBRUTEN efter"));
    const QStringList pdfs = QDir(pdfFolder).entryList({"*.pdf"}, QDir::Files);
    EXPECT_TRUE(WriterTemporaries(pdfFolder).isEmpty());
    EXPECT_TRUE(WriterTemporaries(ws->Host(kFolder)).isEmpty());
    // The PDF: its pages printed (done, or stopped by the XML's failure) with one whole file,
    // or the end failed with none.
    if (done || stopped) {
      ASSERT_EQ(pdfs.size(), 1) << texts.toStdString();
      EXPECT_FALSE(PdfText(QDir(pdfFolder).filePath(pdfs[0])).isEmpty());
    } else {
      // Its end failed, or the XML's failure stopped the run before its first page.
      EXPECT_TRUE(pdfs.isEmpty()) << texts.toStdString();
      const bool endFailed = texts.contains(U8("För AVSLUTA gavs FELKOD och UTSKRIFTEN avbryts!"));
      EXPECT_TRUE(endFailed || texts.contains(U8("är AVBRUTEN och gav INGA sidor!"))) << texts.toStdString();
      if (endFailed) ++pdfFailures;
    }
    // The XML: whole and announced, or not there, not announced, and its failure named when
    // the PDF went out.
    if (Announced()) {
      EXPECT_TRUE(done);
      EXPECT_EQ(Lint(xml), 0);
      EXPECT_TRUE(Bytes("001-" + kSpec + "-01.XML").endsWith("</DeliveryMessageWood>\r\n"));
    } else {
      EXPECT_FALSE(QFile::exists(xml)) << texts.toStdString();
      if (!texts.contains(U8("För AVSLUTA gavs FELKOD"))) {
        ++xmlFailures;
        EXPECT_TRUE(texts.contains("kan EJ skrivas!")) << texts.toStdString();
      }
    }
    if (!fired) {
      EXPECT_TRUE(done && Announced()) << texts.toStdString();
      break;
    }
  }
  // The XML's write, sync, rename and folder sync; the PDF's the same at least.
  EXPECT_GE(xmlFailures, 4);
  EXPECT_GE(pdfFailures, 4);
}

}  // namespace
