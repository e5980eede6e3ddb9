// The position queries walked as real processes: VEK000LP and VEK000PP started beside a
// running program as the package linking's [Fråga] and the invoice selection's [Kontroll]
// start them, VEK000FP from the hand-over file the invoice positions program writes before it
// ends. Each lists its number, pages and ends with [STÄNG], handing nothing over.
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

#include "frame/PROGLOAD.h"
#include "tests/programs/VEK000FP/PositionQueryFixture.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using namespace vek::test;

namespace {

// Runs each query as a process of its own and judges it by the log that process leaves. SetUp
// writes the records, Install puts the driver in place under the program's name, and Running sets
// up the starting program's record in memory. A test then fills in program and parameter, starts
// it through PROGLOAD, waits for the log and compares its values. VEK_QUERY_CLICKS has to be set
// before the start, since the new process gets its clicks from the environment.
class QueryWalkTest : public PositionQueryTest {
 protected:
  void SetUp() override {
    PositionQueryTest::SetUp();
    Records(kInvoiceHeads, kInvoiceHeadRecordLength, kInvoiceHeadKeyLength, {InvoiceHead("000001")});
    QStringList positions;
    // 000101 to 000112: twelve positions leave two for a second page, while the two packages of
    // note 02 fit on one.
    for (int i = 1; i <= 12; ++i) positions << InvoicePosition("000001", QString("%1").arg(100 + i, 6, 10, QChar('0')));
    Records(kInvoicePositions, kInvoicePositionRecordLength, kInvoicePositionKeyLength, positions);
    Records(kSpecPositions, kSpecPositionRecordLength, kSpecPositionKeyLength,
            {SpecPosition("000108", "01", "000111"), SpecPosition("000108", "02", "000121"),
             SpecPosition("000108", "02", "000122")});
    Records(kSpecSums, kSpecSumRecordLength, kSpecSumKeyLength, {SpecSum("000108", "F02"), SpecSum("000108", "G02")});
  }

  void Install(const QString& program) const {
    ws->InstallProgram(QString(VEK_QUERYDRIVER_DIR) + "/vek_querydriver_" + program, program);
  }
  QMap<QString, QStringList> Log(const QString& program) const {
    QMap<QString, QStringList> values;
    for (const QString& line :
         QString::fromUtf8(ws->ReadBytes("C:\\CHAINLOG\\" + program + ".TXT")).split('\n', Qt::SkipEmptyParts)) {
      const qsizetype eq = line.indexOf('=');
      // For count=[2], eq is 5 and the size 9, so one character from index 7 is taken: 2. Lines
      // with the same key collect in one list, and a key that never occurs gives an empty list,
      // which is how the tests see that no message was shown.
      values[line.left(eq)] << line.mid(eq + 2, line.size() - eq - 3);
    }
    return values;
  }
  bool WaitLog(const QString& program) const {
    // The driver writes to a .part file and renames it when done, so a log that exists is
    // complete.
    return WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\" + program + ".TXT"); });
  }

  // The running program's hand-over record, as it was started.
  void Running(const QString& program) {
    AUTOLOAD_SetProgramName(program);
    StartForm();
    ReadSettings();
    LinkAreaRecord& r = LinkArea();
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "001";
    r.returnCode = "U";
    r.homeProgram = "VEK00000";
    // The query started beside this program must receive blanks here, while this record keeps
    // VEK00105.
    r.returnToProgram = "VEK00105";
  }
};

TEST_F(QueryWalkTest, BesideTheLinkingAndSelectionProgramsStangEndsTheQueryAndTheStarterRunsOn) {
  Install("VEK000LP");
  Install("VEK000PP");
  // CmdUpp comes first so that the page start in the log shows whether it paged; CmdExit then ends
  // the process.
  qputenv("VEK_QUERY_CLICKS", "CmdUpp,CmdExit");
  Running("VEK00106");
  const struct {
    const char* program;
    const char* parameter;
    const char* flag;
    const char* count;
    const char* row0;
  } cases[] = {
      {"VEK000LP", "00010802", "S", "2", "000121 F 02 025.0*100.0 022.0*095.0 SKU12 18"},
      {"VEK000PP", "000108", " ", "2", "F 02 022.0*095.0 SKU12   12.345   1234.50 M3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    LinkAreaRecord& r = LinkArea();
    r.programToStart = c.program;
    r.parameter = Fit(c.parameter, 60);
    r.parameterKind = c.flag;
    // Starts at a value other than 0, so the check below shows that the call itself set the
    // status.
    short status = 9;
    PROGLOAD_StartWithoutReturnProgram(status);
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(WaitLog(c.program)) << "the query did not end";
    const auto got = Log(c.program);
    EXPECT_EQ(got.value("message"), QStringList()) << got.value("message").join(" | ").toStdString();
    EXPECT_EQ(got.value("count"), QStringList{c.count});
    EXPECT_EQ(got.value("row0"), QStringList{c.row0});
    EXPECT_EQ(got.value("returnToProgram"), QStringList{QString(8, ' ')});
    EXPECT_EQ(got.value("pageStart"), QStringList{"0"});  // one page only
    EXPECT_EQ(got.value("endedByClick"), QStringList{"yes"});
    // The query took the hand-over file and wrote none.
    EXPECT_FALSE(ws->Exists("C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT"));
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(LinkArea().returnToProgram, "VEK00105");
  }
  qunsetenv("VEK_QUERY_CLICKS");
}

TEST_F(QueryWalkTest, AfterTheInvoicePositionsProgramTheInvoiceQueryPagesAndEnds) {
  Install("VEK000FP");
  qputenv("VEK_QUERY_CLICKS", "CmdUpp,CmdExit");
  Running("VEK00602");
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK000FP";
  r.parameter = Fit("000001", 60);
  r.freeText = "000105";
  short status = 9;
  PROGLOAD_StartProgram(status);
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(WaitLog("VEK000FP")) << "the query did not end";
  qunsetenv("VEK_QUERY_CLICKS");
  const auto got = Log("VEK000FP");
  EXPECT_EQ(got.value("message"), QStringList()) << got.value("message").join(" | ").toStdString();
  EXPECT_EQ(got.value("callingProgram"), QStringList{"VEK00602"});
  EXPECT_EQ(got.value("count"), QStringList{"12"});
  EXPECT_EQ(got.value("pageStart"), QStringList{"10"});
  // Row 10 counted from 0 is the eleventh position, 100 + 11 = 000111.
  EXPECT_EQ(got.value("firstShown"), QStringList{"000111 F 02 025.0*100.0 SKU12    1234.50 M3"});
  EXPECT_EQ(got.value("endedByClick"), QStringList{"yes"});
  EXPECT_FALSE(ws->Exists("C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT"));
}

}  // namespace
