// The invoice positions program walked as real processes on the demo workstation: handed an
// invoice as the registration hands it over, [OK] builds its body from the specification;
// [Artiklar] then starts the invoice article program, whose [ÅTER] comes back, and
// [Utskrift] starts the invoice print, which prints it and whose [ÅTER] starts the invoice
// selection.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "records/QEM/QEM_LSPD.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/WaitFor.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using namespace vek::test;

namespace {

// Serves as the number of both the invoice and its specification, so the same six characters
// appear twice in the key of a built position.
const QString kInvoice = "000641";

class PositionsWalkTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    qputenv("VEK_ROOT", root_.path().toLocal8Bit());
    // An empty directory, so the demo is built without programs and the four below are the ones
    // the walk can start. It is removed when SetUp returns, while root_ lasts as long as the test
    // object.
    QTemporaryDir noPrograms;
    QString error;
    ASSERT_TRUE(demo::BuildDemoWorkstation(noPrograms.path(), &error)) << error.toStdString();
    // The records are added after the demo is built, because most of them are copies of demo
    // records with another number.
    WriteInvoice();
    ws->InstallProgram(VEK_POSITIONSDRIVER, "VEK00602");
    ws->InstallProgram(VEK_ARTICLEDRIVER, "VEK00603");
    ws->InstallProgram(VEK_PRINTDRIVER, "VEK00604");
    ws->InstallProgram(VEK_SELECTIONDRIVER, "VEK00600");
  }

  static QString Data(const char* tail) { return QString("D:\\VEKDATA") + tail; }
  // Reads the whole file, turns the records from code page 1252 into text and gives the first one
  // with that key start. It returns a value, so it cannot use ASSERT; a missing record is reported
  // as a failure and the caller goes on with a null string.
  static QString DemoRecord(const char* tail, const QString& keyStart) {
    QList<QByteArray> records;
    QString error;
    EXPECT_TRUE(rm::DumpRecords(Data(tail), &records, &error)) << error.toStdString();
    for (const QByteArray& r : records)
      if (FromCp1252(r).startsWith(keyStart)) return FromCp1252(r);
    ADD_FAILURE() << tail << ": no demo record " << keyStart.toStdString();
    return QString();
  }
  static void Add(const char* tail, const QString& record) {
    QString error;
    ASSERT_TRUE(rm::LoadRecords(Data(tail), {ToCp1252(record)}, &error)) << error.toStdString();
  }

  // Invoice 000641 like the printable demo invoice, on a specification of its own with one
  // package in store F and the sum it belongs to, priced; no invoice lines yet.
  static void WriteInvoice() {
    QString head = DemoRecord("\\QEM\\QEM-FTHD.BTR", "001F000601");
    Put(head, 5, 6, kInvoice);
    // The head's own number and the one at 11 both become 000641, the number under which the
    // specification is stored below.
    Put(head, 11, 6, kInvoice);
    Add("\\QEM\\QEM-FTHD.BTR", head);
    QString spec = DemoRecord("\\QEM\\QEM-LSHD.BTR", "001S000105");
    Put(spec, 5, 6, kInvoice);
    // At rate 1.0000 the sum's 2400.00 is expected unchanged in the built position, and "N" at 738
    // spares the walk a customer package record.
    Put(spec, 535, 7, " 1.0000");
    Put(spec, 738, 1, "N");
    Add("\\QEM\\QEM-LSHD.BTR", spec);
    // Kind N, species F, quality 02, 016.0 and 060.0 in this key are the values given to the
    // position below at 26, 43, 44, 46 and 51. They must stay equal for the position to find its
    // price.
    QString sum = DemoRecord("\\QEM\\QEM-LSSP.BTR", "001S000105NF02016.0060.0");
    Put(sum, 5, 6, kInvoice);
    Put(sum, 79, 10, "   2400.00");
    Add("\\QEM\\QEM-LSSP.BTR", sum);
    QString package = DemoRecord("\\WUT\\WUT-PSFL.BTR", "0010631010001");
    // Turns the key 0010631010001 into 0010641010001, the package that the position names after
    // its store letter F.
    Put(package, 4, 6, "064101");
    Add("\\WUT\\WUT-PSFL.BTR", package);
    Add("\\QEM\\QEM-LSPD.BTR", RecordText(kSpecPositionRecordLength, {{1, "001S" + kInvoice + "0101F0641010001"},
                                                                      {26, "N"},
                                                                      {43, "F"},
                                                                      {44, "02"},
                                                                      {46, "016.0"},
                                                                      {51, "060.0"},
                                                                      {66, "00100"},
                                                                      {71, "18"},
                                                                      {75, "3"},
                                                                      {76, "M3"},
                                                                      {82, "M3"},
                                                                      {86, "001"},
                                                                      {89, "   0.400"},
                                                                      {99, "1"}}));
  }

  // The logs are read as UTF-8 and split into lines, unlike the record files, which hold code page
  // 1252.
  QStringList Log(const char* program) const {
    return QString::fromUtf8(ws->ReadBytes(QString("C:\\CHAINLOG\\") + program + ".TXT")).split('\n');
  }
  static QStringList Stored(const char* tail) {
    QStringList mine;
    // The demo has invoices of its own in these files, so only records of 000641 are kept.
    for (const QString& r : StoredRecords(Data(tail)))
      if (r.startsWith("001F" + kInvoice)) mine << r;
    return mine;
  }

  // The invoice handed to the positions program as the registration's [Nästa] hands it over.
  void StartPositions(const QByteArray& clicks) {
    // The click list reaches the program through the environment, so it has to be set before the
    // start.
    qputenv("VEK_VEK00602_CLICKS", clicks);
    AUTOLOAD_SetProgramName("VEK00601");
    StartForm();
    ReadSettings();
    LinkAreaRecord& r = LinkArea();
    r.programToStart = "VEK00602";
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    // Parameters are 60 characters wide. The number is padded here, and the logs are expected to
    // show it with the same blanks.
    r.parameter = Fit(kInvoice, 60);
    r.extraParameter = Fit(kInvoice, 60);
    r.returnCode = " ";
    r.homeProgram = "VEK00600";
    r.returnToProgram = "VEK00600";
    // This process lets go of its record files before the next program is started on them.
    BTRWRARD_CloseAll();
    // Starts at 1, so that a start which never sets the status fails the check below.
    short status = 1;
    PROGLOAD_StartProgram(status);
    // Removed before the ASSERT, which may leave the function, so that the clicks are not left in
    // the environment for a later test.
    qunsetenv("VEK_VEK00602_CLICKS");
    ASSERT_EQ(status, 0);
  }

  // The first run of the positions program: [OK] built the body without a message and the
  // program handed the invoice over to the one named.
  void ExpectBuiltAndHandedTo(const QString& next) {
    const QStringList positions = Log("VEK00602");
    // After a return the log holds two runs, and everything before the last "run" is the first
    // one. With a single run the index is 0, and the whole log is used.
    const int second = int(positions.lastIndexOf("run"));
    const QStringList first = second > 0 ? positions.mid(0, second) : positions;
    EXPECT_TRUE(first.contains("parameter=[" + Fit(kInvoice, 60) + "]")) << first.join('\n').toStdString();
    // A message would have been logged as "shown=", so its absence tells that [OK] went through
    // without one.
    EXPECT_FALSE(first.join('\n').contains("shown=")) << first.join('\n').toStdString();
    EXPECT_TRUE(first.contains("handedTo=[" + next + "]")) << first.join('\n').toStdString();
    EXPECT_TRUE(first.contains("handedParameter=[" + Fit(kInvoice, 60) + "]"));
    const QStringList built = Stored("\\QEM\\QEM-FTPD.BTR");
    ASSERT_EQ(built.size(), 1);
    // The key after the invoice's ten characters is the specification number, 01 and 01, the store
    // F and the package 0641010001: 6 + 15 = 21 characters.
    EXPECT_EQ(Cut(built[0], 11, 21), kInvoice + "0101F0641010001");
    EXPECT_EQ(Cut(built[0], 110, 10), "   2400.00");
    EXPECT_EQ(Stored("\\QEM\\QEM-FTSP.BTR").size(), 1);
  }

  QTemporaryDir root_;
};

TEST_F(PositionsWalkTest, ArtiklarStartsTheArticleProgramWhoseReturnComesBack) {
  // Set before the positions program starts, since the article program is started from there and
  // not by the test.
  qputenv("VEK_VEK00603_CLICKS", "CmdExit");
  StartPositions("CmdKlar,CmdProg");
  // The positions program runs twice: with the clicks, and back from the article program.
  const bool back = WaitFor([&] { return Log("VEK00602").count("run") == 2; }, 60000);
  // Removed before the ASSERT for the same reason as in StartPositions.
  qunsetenv("VEK_VEK00603_CLICKS");
  ASSERT_TRUE(back) << Log("VEK00602").join('\n').toStdString();
  ExpectBuiltAndHandedTo("VEK00603");
  EXPECT_EQ(ws->ReadBytes("C:\\CHAINLOG\\VEK00603.TXT"), QByteArray("\n")) << "the article program showed messages";
  const QStringList positions = Log("VEK00602");
  // From the last "run" on, the log belongs to the return, which must bring the same invoice
  // number back.
  const QStringList again = positions.mid(int(positions.lastIndexOf("run")));
  EXPECT_TRUE(again.contains("parameter=[" + Fit(kInvoice, 60) + "]")) << again.join('\n').toStdString();
}

TEST_F(PositionsWalkTest, UtskriftPrintsTheBuiltInvoiceAndAterStartsTheSelection) {
  qputenv("VEK_VEK00604_CLICKS", "CmdKlar,CmdExit");
  StartPositions("CmdKlar,CmdNext");
  // The selection comes last in the chain, so its log shows that the earlier handovers took place.
  // The print's own log may still be on its way then and is waited for separately below.
  const bool walked = WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\VEK00600.TXT"); }, 60000);
  qunsetenv("VEK_VEK00604_CLICKS");
  ASSERT_TRUE(walked) << "the selection was not started\n" << Log("VEK00602").join('\n').toStdString();
  ExpectBuiltAndHandedTo("VEK00604");
  ASSERT_TRUE(WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\VEK00604.TXT"); }));
  const QStringList print = Log("VEK00604");
  EXPECT_TRUE(print.contains("parameter=[" + Fit(kInvoice, 60) + "]")) << print.join('\n').toStdString();
  EXPECT_TRUE(print.join('\n').contains(QString::fromUtf8("Önskad UTSKRIFT av 'FAKTURA' är UTFÖRD med 1 sida!")))
      << print.join('\n').toStdString();
  // One PDF for one press of [OK] in the print program: the message alone would not prove that a
  // file was written, or that it was written once.
  EXPECT_EQ(QDir(ws->Host("C:\\WINNOLT\\SYSTEM\\PDF")).entryList({"VEK00604-*.pdf"}, QDir::Files).size(), 1);
  const QStringList selection = Log("VEK00600");
  // The selection is handed 60 blanks: unlike the other handovers, the return from the print
  // carries no invoice number.
  EXPECT_TRUE(selection.contains("parameter=[" + QString(60, QChar(' ')) + "]")) << selection.join('\n').toStdString();
}

}  // namespace
