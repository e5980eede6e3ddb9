// The invoice article program walked as a real process on the demo workstation, as the
// README tells a newcomer: a freight line added to invoice 000631 and saved, then [Utskrift],
// which hands the invoice to the invoice print program; and [ÅTER] back to the invoice
// positions (both stand-ins here).
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "records/QEM/QEM_FTAP.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/WaitFor.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::StoredRecords;
using vek::test::WaitFor;

namespace {

class WalkTest : public FrameTest {
 protected:
  // The demo workstation (in its own VEK_ROOT) with the program under its driver and
  // stand-ins for the two programs it starts, which only leave their mark.
  void SetUp() override {
    FrameTest::SetUp();
    qputenv("VEK_ROOT", root_.path().toLocal8Bit());
    QTemporaryDir noPrograms;
    QString error;
    ASSERT_TRUE(demo::BuildDemoWorkstation(noPrograms.path(), &error)) << error.toStdString();
    ws->InstallProgram(VEK_ARTICLEDRIVER, "VEK00603");
    for (const char* next : {"VEK00602", "VEK00604"}) ws->InstallStandIn(Exe(next));
  }
  static QString Exe(const QString& name) { return "C:\\VEKPROG\\VEK\\" + name + ".EXE"; }

  // VEK00602's [Artiklar] for invoice 000631, then the clicks; back when the program it
  // started has run. The hand-over file that program found is then in LinkArea().
  void Walk(const QString& clicks, const QString& next) {
    ResetFrameState();
    AUTOLOAD_SetProgramName("VEK00602");
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = "VEK00602";
    r.programToStart = "VEK00603";
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    r.parameter = Fit("000631", 60);
    r.homeProgram = "VEK00600";
    r.returnToProgram = "VEK00601";
    short status = 1;
    LINKAREA_Write(status);
    ASSERT_EQ(status, 0);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VEK_VEK00603_CLICKS", clicks);
    program.setProcessEnvironment(env);
    program.start(HostPath(Exe("VEK00603")), {});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(program.waitForFinished(120000));
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(HostPath(Exe(next)) + ".ran"); }, 120000))
        << next.toStdString() << " did not start";
    QFile shown(HostPath("C:\\CHAINLOG\\VEK00603.TXT"));
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    EXPECT_EQ(shown.readAll(), QByteArray("\n")) << "the program showed messages";
    LinkArea() = LinkAreaRecord();
    status = 1;
    LINKAREA_Read(status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(LinkArea().programToStart, next);
    EXPECT_EQ(LinkArea().callingProgram, "VEK00603");
    EXPECT_EQ(LinkArea().parameter.left(6), "000631");
    EXPECT_EQ(LinkArea().extraParameter.left(6), "000631");
  }

  QTemporaryDir root_;
};

TEST_F(WalkTest, FreightLineSavedThenInvoicePrint) {
  const QString lines = "D:\\VEKDATA\\QEM\\QEM-FTAP.BTR";
  const int before = int(StoredRecords(lines).size());
  Walk("CmdFval,Cmd1pris,CmdNmr(1),CmdNmr(2),CmdSpara,CmdSpara,CmdKlar,CmdProg", "VEK00604");
  EXPECT_EQ(LinkArea().returnToProgram, "VEK00600");

  const QStringList stored = StoredRecords(lines);
  ASSERT_EQ(stored.size(), before + 1);
  QString line;
  for (const QString& l : stored)
    if (l.startsWith("001F000631  004000")) line = l;
  ASSERT_FALSE(line.isEmpty());
  RecordBuffer() = line;
  QEM_FTAP_Unpack();
  EXPECT_EQ(QemFtap().lineKind, "F");
  EXPECT_EQ(QemFtap().quantity, "     12.0");
  EXPECT_EQ(QemFtap().netOwn, "        540.00");
}

// [ÅTER] goes back to the invoice positions with the return-to program as received.
TEST_F(WalkTest, BackToTheInvoicePositions) {
  Walk("CmdExit", "VEK00602");
  EXPECT_EQ(LinkArea().returnToProgram, "VEK00601");
}

}  // namespace
