// The packing-specification file of a contract delivery: a delivery note and a specification
// byte for byte against fixtures and read back by a real XML parser, every package once
// whatever the copies; no file for note 00 printed apart; the mail to the customer; and no
// file left by a run that does not finish.
#include <QDir>
#include <QFile>
#include <QProcess>

#include "documents/QAREXFIL.h"
#include "frame/Dialogs.h"
#include "frame/OPENFILE.h"
#include "tests/programs/VEK00402/ContractRunFixture.h"
#include "tests/support/SmtpSink.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00402::MASTER;

namespace {

const QString kFolder = "D:\\VEKDATA\\SPECAR";
const QString kNoteKey = "001S" + kSpec + "01";

class ContractPackingFileTest : public ContractRunTest {
 protected:
  // The folder is created here, and the company and customer fields are set before any test builds
  // its files.
  void SetUp() override {
    ContractRunTest::SetUp();
    QDir().mkpath(ws->Host(kFolder));
    companyExtra = {{29, "SE"}, {31, "556677"}, {37, "8899"}, {41, "01"}, {44, U8("Sågvägen 1")},
                    {69, "911 00 NORRBY"}, {94, "SVERIGE"}, {114, "Kalle Kontakt"}, {134, "info@norrsagen.example"}};
    customerExtra = {{174, "SE"}, {176, "556012"}, {182, "3456"}, {186, "01"}};
  }
  QString File(const QString& name) const { return ws->Host(kFolder + "\\" + name); }
  // A file that cannot be opened gives empty bytes, which is why the fixture is checked for
  // content before it is compared.
  QByteArray Bytes(const QString& name) const {
    QFile f(File(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QByteArray Fixture(const QString& name) const {
    QFile f(QString(VEK_FIXTURES) + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Returns what xmllint prints for the expression. A failed evaluation leaves the text empty and
  // so fails the comparison.
  static QString XPath(const QString& file, const QString& path) {
    QProcess p;
    p.start("xmllint", {"--xpath", path, file});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  }
  static int Lint(const QString& file) {
    QProcess p;
    p.start("xmllint", {"--noout", file});
    p.waitForFinished(30000);
    return p.exitCode();
  }
  bool Announced() const { return Texts().join("\n").contains("har QAREX som XML skapats!"); }
  QStringList FolderFiles() const { return QDir(ws->Host(kFolder)).entryList(QDir::Files); }
  // Sends the program's mail to the local sink through the port variable and installs the mail
  // script and the sender line. It needs the workstation from SetUp and must run before the print.
  void SetUpMail(const SmtpSink& sink) {
    qputenv("VEK_SMTP_PORT", QByteArray::number(sink.Port()));
    QDir().mkpath(ws->Host("C:\\WINNOLT\\PYCODES"));
    ASSERT_TRUE(QFile::copy(VEK_MAIL_SCRIPT, ws->Host("C:\\WINNOLT\\PYCODES\\ZIL-E-MAIL.PY")));
    ws->WriteLines("C:\\WINNOLT\\SYSTEM\\COMPANYS.DAT", {"ABCsales@norrsagen.example*"});
  }
  void TearDown() override {
    // The variable belongs to the whole process and would otherwise carry a closed sink's port
    // into later tests.
    qunsetenv("VEK_SMTP_PORT");
    ContractRunTest::TearDown();
  }
};

TEST_F(ContractPackingFileTest, NoteAndSpecificationFilesAsThePlatformReadsThem) {
  // The note lists its own three packages. The specification also covers 100004 of note 00, which
  // makes four, and its file name has no note number.
  struct Case {
    bool specification;
    const char* name;
    const char* lineItems;
  } cases[] = {{false, "001-000500-01.XML", "3"}, {true, "001-000500.XML", "4"}};
  noteExtra = {{456, "J"}, {172, "20221021"}, {22, "Mottagaren AB"}};
  specExtra.push_back({706, "J"});
  // The ampersand and angle brackets must be escaped in the XML; unescaped they would break the
  // parser check below.
  specExtra.push_back({89, "Hamnkunden & Co <Norr>"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The files are built in the first turn only; the second prints from the same data after the
    // note's run has written to it.
    MASTER& m = StartBuilt(kSpec + "01");
    // Two copies: each package still once in the file.
    Print(m, 2, c.specification ? m.CmdStyp : nullptr);
    ASSERT_TRUE(QFile::exists(File(c.name))) << Texts().join("\n").toStdString();
    EXPECT_TRUE(Texts().contains(U8("För SPECIFIKATIONS-nummer '000500' har QAREX som XML skapats!\r\n\r\nTryck KONTROLL "
                                    "för VISA skapat DATA till XML-filen!\r\n\r\nFil ") +
                                 kFolder + "\\" + c.name))
        << Texts().join("\n").toStdString();
    const QByteArray expected = Fixture(c.name);
    // A missing fixture would read as empty, so this stops with a clear failure before the
    // comparison.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(Bytes(c.name), expected);
    EXPECT_EQ(Lint(File(c.name)), 0);
    // The parser's count catches a package repeated for each copy, which would give 9 instead of 3
    // for the note.
    EXPECT_EQ(XPath(File(c.name), "count(//DeliveryShipmentLineItem)"), c.lineItems);
    EXPECT_EQ(XPath(File(c.name), "string((//DeliveryShipmentLineItem)[1]/DeliveryShipmentLineItemNumber)"), "1");
    QFile::remove(File(c.name));
    Stop();
  }
}

TEST_F(ContractPackingFileTest, NoteZeroOfSpecificationsPrintedApartWritesNoFile) {
  // The note asks for a file, so it is the note number 00 that prevents it. The PDF is still
  // printed.
  noteExtra = {{456, "J"}};
  MASTER& m = StartBuilt(kSpec + "00");
  Print(m, 0);
  EXPECT_TRUE(FolderFiles().isEmpty());
  EXPECT_FALSE(Announced());
  EXPECT_EQ(PdfFiles().size(), 1);
}

TEST_F(ContractPackingFileTest, TheFileIsMailedAndTheNextPrintIsTheSameCompanys) {
  SmtpSink sink;
  SetUpMail(sink);
  noteExtra = {{456, "J"}};
  customerExtra.push_back({229, "kund"});
  customerExtra.push_back({259, "kunden"});
  customerExtra.push_back({423, "se "});
  MASTER& m = StartBuilt(kSpec + "01");
  Print(m, 0);
  EXPECT_TRUE(Announced());
  const QList<SunkMail> mails = sink.Mails();
  // One run sends two mails, so the second print brings the total to four.
  ASSERT_EQ(mails.size(), 2) << Texts().join("\n").toStdString();
  EXPECT_EQ(mails[0].recipients, QStringList{"kund@kunden.se"});
  EXPECT_TRUE(mails[0].data.contains("001-000500-01.XML"));
  EXPECT_TRUE(Stored("\\SYS\\SYS-SORT.BTR").isEmpty());

  // The mail's sender identity does not become the program's company: a second [OK] prints
  // the same note again.
  dialogs::Clear();
  Print(m, 0, m.CmdFtyp);
  EXPECT_TRUE(Reported(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är UTFÖRD med 1 sida!"))) << Texts().join("\n").toStdString();
  // The first run's PDF is still there, so the second print makes it two.
  EXPECT_EQ(PdfFiles().size(), 2);
  EXPECT_EQ(sink.Mails().size(), 4);
}

TEST_F(ContractPackingFileTest, WithoutAnEmailNameTheFileStays) {
  SmtpSink sink;
  SetUpMail(sink);
  noteExtra = {{456, "J"}};
  MASTER& m = StartBuilt(kSpec + "01");
  Print(m, 0);
  EXPECT_TRUE(Announced());
  // The customer has no address fields here. The run reports that, sends nothing and leaves the
  // finished file in the folder.
  EXPECT_TRUE(Reported(U8("För EPOSTEN så SAKNAS dess ADRESS att SKICKA till!"))) << Texts().join("\n").toStdString();
  EXPECT_TRUE(QFile::exists(File("001-000500-01.XML")));
  EXPECT_TRUE(sink.Mails().isEmpty());
}

TEST_F(ContractPackingFileTest, RunsThatDoNotFinishLeaveNoFile) {
  noteExtra = {{456, "J"}};
  enum class End { SortFill, NoContract, Abort };
  for (End end : {End::SortFill, End::NoContract, End::Abort}) {
    SCOPED_TRACE(int(end));
    // The files are rebuilt for each ending, and since Build appends, the lists are emptied and
    // the heads put back first.
    built_ = false;
    records.clear();
    records["\\QEM\\QEM-KTHD.BTR"] = end == End::NoContract ? QStringList{} : QStringList{ContractHeadOf("J")};
    records["\\QEM\\QEM-ARHD.BTR"] = {RecordText(kCallOffHeadRecordLength, {{1, "001A" + kContract + "001"}})};
    // A position of no known kind stops the sort fill.
    positionKind = end == End::SortFill ? "Z" : "A";
    Build();
    if (end == End::Abort) {
      // The missing package's message comes while the file is open.
      QStringList kept;
      for (const QString& r : records["\\WUT\\WUT-PSFL.BTR"])
        if (Cut(r, 4, 6) != "100002") kept << r;
      Recreate("\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength, kept);
    }
    // Started only after the package is gone, so the form never works on the file being replaced.
    MASTER& m = Start(kSpec + "01");
    bool clicked = false;
    dialogs::SetHandler([&](const ShownDialog&) {
      // [AvBryt] answered Yes at the first message while the file is open.
      if (end == End::Abort && m.run.xmlOpen == 1 && !clicked) {
        clicked = true;
        // The answer is queued first, as the question is asked and answered within the click.
        dialogs::PushAnswer(dialogs::kYes);
        m.CmdBryt_Click();
      }
      return -1;
    });
    Print(m, 1);
    dialogs::SetHandler(nullptr);
    EXPECT_FALSE(Announced()) << Texts().join("\n").toStdString();
    EXPECT_TRUE(FolderFiles().isEmpty());
    // The file must be closed as well as deleted, so that the next run can open its own under the
    // same number.
    EXPECT_FALSE(OPENFILE_IsOpen(1));
    EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-FSHD.BTR", kNoteKey), 0);
    if (end == End::Abort) {
      // Without this the abort case could pass although the button was never pressed.
      EXPECT_TRUE(clicked);
    }
    // The stopped message is checked only for the missing contract and the abort; the failed sort
    // fill is held to the other checks alone.
    if (end != End::SortFill) {
      EXPECT_TRUE(Reported(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är AVBRUTEN")));
    }
    // A run broken off can leave a PDF behind, which must not carry over into the next ending.
    for (const QString& f : PdfFiles()) QFile::remove(f);
    Stop();
  }
}

}  // namespace
