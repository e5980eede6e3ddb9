// The e-invoice of the print run and [Skicka]: the file byte for byte and as a parser reads
// it, the refusals that print nothing, an unfinished file that is not left behind, and the
// upload to a local FTP server with the sent mark, the question before a second upload and
// the login kept out of every message and command line.
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "frame/BTRWRARD.h"
#include "frame/Clipboard.h"
#include "records/SYS/SYS_EDIH.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00604/PrintFixture.h"
#include "tests/support/FtpSink.h"

using namespace vek;
using namespace vek::test;

namespace {

const DataFile kEdiSettings{"\\SYS\\SYS-EDIH.BTR", kEdiSettingsRecordLength, kEdiSettingsKeyLength};
const DataFile kExtras{"\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength};
const DataFile kDimensions{"\\WUT\\WUT-DSNA.BTR", kDimensionRecordLength, kDimensionKeyLength};
const DataFile kMarkings{"\\QEM\\QEM-DATA.BTR", 0, 4};
const QString kCustomerKey = "001SE100000105";

class EInvoiceTest : public PrintProgramTest {
 protected:
  void SetUp() override {
    PrintProgramTest::SetUp();
    QString error;
    ASSERT_TRUE(demo::WriteEInvoice(&error)) << error.toStdString();
    // The dimension of the demo's first delivery sum, with its article numbers.
    Change(kDimensions, "001F0200100016.0060.0", {{115, "4711000"}, {122, "00042"}, {128, "V 12"}});
  }

  QByteArray FileBytes(const QString& stem) const {
    QFile f(ws->Host("D:\\VEKDATA\\FAKTUROR\\" + stem + ".XML"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  bool FileExists(const QString& stem) const { return QFile::exists(ws->Host("D:\\VEKDATA\\FAKTUROR\\" + stem + ".XML")); }
  int PdfCount() const { return int(QDir(ws->Host("C:\\WINNOLT\\SYSTEM\\PDF")).entryList(QDir::Files).size()); }

  VEK00604::MASTER& Print(const QString& number) {
    VEK00604::MASTER& f = Start(number);
    EXPECT_TRUE(f.CmdKlar->isEnabled()) << LastText().toStdString();
    dialogs::Clear();
    QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
    return f;
  }

  // The value of every element of that name, read by a real parser.
  QString XPath(const QString& stem, const QString& path) const {
    QProcess p;
    p.start("xmllint", {"--xpath", path, ws->Host("D:\\VEKDATA\\FAKTUROR\\" + stem + ".XML")});
    p.waitForFinished();
    QString value = QString::fromUtf8(p.readAllStandardOutput());
    if (value.endsWith('\n')) value.chop(1);
    return value;
  }

  void ExpectRefused(const QString& message) {
    VEK00604::MASTER& f = Print("000610");
    EXPECT_TRUE(WasShown(message)) << LastText().toStdString();
    EXPECT_EQ(PdfCount(), 0);
    EXPECT_FALSE(FileExists("001-000610"));
    EXPECT_EQ(Cut(Head("000610"), 881, 1), "N");
    EXPECT_FALSE(f.CmdSand->isEnabled());
    EXPECT_FALSE(WasShown(U("För FAKTURA-nummer '000610' har DATA")));
  }

  void SetFtp(const QString& server, const QString& port, const QString& user, const QString& password) {
    Change(kEdiSettings, "001", {{247, Fit(server, 20)}, {267, Fit(port, 5)}, {272, Fit(user, 23)},
                                 {295, Fit(password, 30)}});
  }
};

// A spec-sum row and an article line, names with Å, "&", "<" and "é", certification "B".
TEST_F(EInvoiceTest, TheFileOfAPrintRunByteForByteAndAsAParserReadsIt) {
  QString error;
  ASSERT_TRUE(demo::WritePrintableInvoice("000123", 1, 1, &error, "000105")) << error.toStdString();
  Change(kCustomers, kCustomerKey, {{24, Fit(U("Åkes Trä & Café <Öst> AB"), 30)}});
  Change(kHeads, "001F000123", {{257, Fit(U("Lager & Café Åby"), 30)}, {986, "B"}, {799, Fit("", 50)}});
  Change(kMarkings, "0010", {{192, Fit("PEFC/05-31 001", 20)}, {332, Fit("FSC-C012345", 20)}});
  VEK00604::MASTER& f = Print("000123");

  const QString path = U("D:\\VEKDATA\\FAKTUROR\\001-000123.XML");
  ASSERT_TRUE(WasShown(U("För FAKTURA-nummer '000123' har DATA som XML skapats!")));
  EXPECT_EQ(LastText(), U("För FAKTURA-nummer '000123' har DATA som XML skapats!") + Frame().paragraphBreak +
                            U("Tryck KONTROLL för VISA dess INNEHÅLL i XML-filen!") + Frame().paragraphBreak +
                            U("Tryck SKICKA för ÖVERFÖRING till FTP-servern!") + Frame().paragraphBreak + "Fil " +
                            path);
  EXPECT_TRUE(f.CmdSand->isEnabled());
  EXPECT_EQ(f.focusWidget(), f.CmdSand);
  EXPECT_EQ(f.EInvoiceStem(), "001-000123");

  QFile fixture(QString(VEK_FIXTURES) + "/001-000123.XML");
  ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
  EXPECT_EQ(FileBytes("001-000123"), fixture.readAll());

  EXPECT_EQ(XPath("001-000123", "string(//H_K_Namn)"), U("Åkes Trä o Café <Öst> AB"));
  EXPECT_EQ(XPath("001-000123", "string(//H_L_Namn)"), U("Lager o Café Åby"));
  EXPECT_EQ(XPath("001-000123", "string(//H_ANM_LA1)"), ".........");
  EXPECT_EQ(XPath("001-000123", "count(//FAKTURARAD)"), "2");
  EXPECT_EQ(XPath("001-000123", "string(//FAKTURARAD[1]/R_CertPEFCReferenceNo)"), "PEFC/05-31001");
  EXPECT_EQ(XPath("001-000123", "string(//FAKTURARAD[1]/R_CertFSCReferenceNo)"), "FSC-C012345");
  EXPECT_EQ(XPath("001-000123", "string(//FAKTURARAD[2]/R_Radnr)"), "2");
  EXPECT_EQ(XPath("001-000123", "count(//FAKTURARAD[2]/R_CertFSCReferenceNo)"), "0");
}

TEST_F(EInvoiceTest, TwelveDigitsOfGlnPrintNothingAndLeaveNoFile) {
  Change(kCustomers, kCustomerKey, {{461, "G"}});
  Change(kExtras, kCustomerKey, {{241, "73"}, {243, "12345"}, {248, "12345"}, {253, " "}});
  ExpectRefused(U("Tillhörande KUND-id 'SE100000105' har EJ rätt GLN/ORG-kod!") + "\r\n\r\n" +
                U("Skall ÄNDRAS för KUNDEN via YAF-V02-EV programmet!") + "\r\n\r\n" +
                U("GLN/ORG-kod: 731234512345 · Längd: 13"));
}

TEST_F(EInvoiceTest, NoEInvoiceSettingsPrintNothing) {
  Remove(kEdiSettings, "001");
  ExpectRefused(U("Aktuellt FÖRETAGS-id '001' har EJ någon EDI registrerad!") + "\r\n\r\n" +
                U("Utför REGISTRERING av EDI via RIV-U07-programmet!"));
}

// A GTIN that cannot get its check digit stops the run after the file was begun: the file is
// deleted and not offered.
TEST_F(EInvoiceTest, ARunThatStopsAfterTheOpenDeletesTheFile) {
  Change(kCustomers, kCustomerKey, {{416, "G"}});
  Change(kDimensions, "001F0200100016.0060.0", {{122, "  123"}});
  VEK00604::MASTER& f = Print("000610");
  EXPECT_TRUE(WasShown(U("För BERÄKNING av GLN till CHECK-summa SAKNAS dess 12 siffror!") + "\r\n\r\n" +
                       "GLN-kod: 7351234123"));
  EXPECT_FALSE(FileExists("001-000610"));
  EXPECT_FALSE(WasShown(U("För FAKTURA-nummer '000610' har DATA")));
  EXPECT_FALSE(f.CmdSand->isEnabled());
  EXPECT_FALSE(f.EInvoiceWritten());
  EXPECT_EQ(Cut(Head("000610"), 881, 1), "N");
}

// [AvBryt] answered yes at any moment before the first page (tried at every point where the
// run lets events through, while it loads): the run ends as one aborted on its pages does,
// with nothing printed, the invoice not marked printed and no e-invoice file left or offered.
TEST_F(EInvoiceTest, AvbrytAnsweredBeforeTheFirstPageEndsTheRunAsStopped) {
  const QString before = Head("000610");
  int points = 0;
  for (int point = 1;; ++point) {
    SCOPED_TRACE(point);
    VEK00604::MASTER& f = Start("000610");
    ASSERT_TRUE(f.CmdKlar->isEnabled()) << LastText().toStdString();
    dialogs::Clear();
    dialogs::SetHandler([](const ShownDialog& d) {
      return d.kind == DialogKind::Box ? dialogs::kYes : dialogs::kClose;
    });
    int reached = 0;
    bool asked = false;
    QTimer poke;
    QObject::connect(&poke, &QTimer::timeout, [&] {
      if (asked || Frame().functionRunning != 1 || Printing().pageCounter > 0 || !f.CmdBryt->isEnabled()) return;
      if (++reached < point) return;
      asked = true;
      f.CmdBryt_Click();
    });
    poke.start(0);
    QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
    poke.stop();
    if (!asked) break;  // every point before the first page was tried
    ++points;
    EXPECT_TRUE(WasShown(U("Skall AVBRYT pågående UTSKRIFT utföras?")));
    EXPECT_TRUE(LastText().startsWith(U("Önskad UTSKRIFT av 'FAKTURA' är AVBRUTEN och gav INGA sidor!")))
        << LastText().toStdString();
    EXPECT_FALSE(WasShown(U("Önskad UTSKRIFT av 'FAKTURA' är UTFÖRD")));
    EXPECT_FALSE(WasShown(U("För FAKTURA-nummer '000610' har DATA")));
    EXPECT_EQ(Head("000610"), before);
    EXPECT_FALSE(FileExists("001-000610"));
    EXPECT_FALSE(f.CmdSand->isEnabled());
    EXPECT_EQ(PdfCount(), 0);
    EXPECT_EQ(LockPeer(Path(kHeads), "001F000610").LockStatus(), 0);
    TearDown();
    SetUp();
  }
  EXPECT_GT(points, 3);
}

TEST_F(EInvoiceTest, SkickaUploadsTheFileAndMarksTheInvoiceSent) {
  FtpSink sink("demo", "hemligt");
  // Inner blanks of server, user and password go before they are used.
  SetFtp("127.0. 0.1", QString::number(sink.Port()), "de mo", "hem ligt");
  VEK00604::MASTER& f = Print("000610");
  ASSERT_TRUE(f.CmdSand->isEnabled());
  const QByteArray written = FileBytes("001-000610");
  ASSERT_FALSE(written.isEmpty());
  dialogs::Clear();
  QTest::mouseClick(f.CmdSand, Qt::LeftButton);

  ASSERT_EQ(sink.Files().size(), 1) << LastText().toStdString();
  EXPECT_EQ(sink.Files()[0].name, "001-000610.XML");
  EXPECT_EQ(sink.Files()[0].bytes, written);
  EXPECT_EQ(LastText(), U("Aktuellt FAKTURA-nummer '000610' har ÖVERFÖRTS till FTP-servern!") +
                            Frame().paragraphBreak + U("Fil D:\\VEKDATA\\FAKTUROR\\001-000610.XML"));
  EXPECT_EQ(Cut(Head("000610"), 853, 1), "J");
  // Afterwards only [ÅTER].
  EXPECT_TRUE(f.CmdExit->isEnabled());
  EXPECT_FALSE(f.CmdSand->isEnabled());
  EXPECT_FALSE(f.CmdKlar->isEnabled());

  // Printed and sent again: the question first; [Nej] sends nothing.
  Frame().master = nullptr;
  form_.reset();
  BTRWRARD_CloseAll();
  VEK00604::MASTER& again = Print("000610");
  dialogs::Clear();
  dialogs::PushAnswer(dialogs::kNo);
  QTest::mouseClick(again.CmdSand, Qt::LeftButton);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_EQ(Shown()[0].text, U("För FAKTURA-nummer '000610' har MARKERATS som SKICKAD redan!") +
                                 Frame().paragraphBreak + U("Skall FAKTURA-filen '001-000610' åter SKICKAS igen?"));
  EXPECT_EQ(sink.Files().size(), 1);
  EXPECT_TRUE(again.CmdExit->isEnabled());
  EXPECT_FALSE(again.CmdSand->isEnabled());
}

TEST_F(EInvoiceTest, ARefusedLoginIsNeitherConfirmedNorMarkedAndTheLoginShowsNowhere) {
  FtpSink sink("demo", "annat");
  SetFtp("127.0.0.1", QString::number(sink.Port()), "ftpanvandare", "hemligtord");
  VEK00604::MASTER& f = Print("000610");
  dialogs::Clear();
  QTest::mouseClick(f.CmdSand, Qt::LeftButton);
  EXPECT_TRUE(sink.Files().isEmpty());
  EXPECT_EQ(sink.RefusedLogins(), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, "Funktionen 'C:\\WINNOLT\\PYCODES\\UPLOAD\\FTP-UL-GOMEX.PY' kunde EJ utföras!" +
                                 Frame().paragraphBreak + "RETUR-kod: 11");
  EXPECT_EQ(Cut(Head("000610"), 853, 1), " ");
  for (const ShownDialog& d : Shown()) {
    EXPECT_FALSE(d.text.contains("hemligtord"));
    EXPECT_FALSE(d.text.contains("ftpanvandare"));
  }
  EXPECT_FALSE(Clipboard_Text().contains("hemligtord"));
  EXPECT_FALSE(Clipboard_Text().contains("ftpanvandare"));
}

// What the script receives: the settings without blanks, the host folder and the file name
// as arguments, user and password only in its environment.
TEST_F(EInvoiceTest, TheScriptGetsTheLoginInItsEnvironmentOnly) {
  const QString record = ws->Host("C:\\ARGS.TXT");
  ws->WriteBytes("C:\\WINNOLT\\PYCODES\\UPLOAD\\FTP-UL-GOMEX.PY",
                 ("import os, sys\nopen(" + QString("'%1'").arg(record) +
                  ", 'w').write('\\n'.join(sys.argv[1:] + [os.environ.get('VEK_FTP_USER', ''), "
                  "os.environ.get('VEK_FTP_PASSWORD', '')]))\n")
                     .toUtf8());
  SetFtp("ftp.motta gare.se", "2 1", "an vandare", "los en");
  VEK00604::MASTER& f = Print("000610");
  QTest::mouseClick(f.CmdSand, Qt::LeftButton);
  QFile file(record);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList got = QString::fromUtf8(file.readAll()).split('\n');
  const QString folder = QDir(ws->Host("D:\\VEKDATA\\FAKTUROR")).absolutePath();
  EXPECT_EQ(got, (QStringList{"ftp.mottagare.se", "21", "", "", folder, "001-000610.XML", "N", "anvandare",
                              "losen"}));
  EXPECT_EQ(Cut(Head("000610"), 853, 1), "J");
}

}  // namespace
