// The invoice article program walked as a real process on the demo workstation, as the
// README tells a newcomer: a freight line added to invoice 000631 and saved, then [Utskrift],
// which hands the invoice to the invoice print program (a recording stand-in here).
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

class WalkTest : public FrameTest {};

TEST_F(WalkTest, FreightLineSavedThenInvoicePrint) {
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QTemporaryDir noPrograms;
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(noPrograms.path(), &error)) << error.toStdString();
  // On the demo workstation (VEK_ROOT above): the program under its driver, a stand-in for
  // the print program that only leaves its mark.
  ws->InstallProgram(VEK_ARTICLEDRIVER, "VEK00603");
  const QString print = "C:\\VEKPROG\\VEK\\VEK00604.EXE";
  ws->InstallStandIn(print);
  const QString lines = "D:\\VEKDATA\\QEM\\QEM-FTAP.BTR";
  const int before = int(StoredRecords(lines).size());

  // VEK00602's [Artiklar] for invoice 000631.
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
  r.returnToProgram = "VEK00600";
  short status = 1;
  LINKAREA_Write(status);
  ASSERT_EQ(status, 0);

  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VEK_VEK00603_CLICKS", "CmdFval,Cmd1pris,CmdNmr(1),CmdNmr(2),CmdSpara,CmdSpara,CmdKlar,CmdProg");
  program.setProcessEnvironment(env);
  program.start(HostPath("C:\\VEKPROG\\VEK\\VEK00603.EXE"), {});
  ASSERT_TRUE(program.waitForStarted());
  ASSERT_TRUE(program.waitForFinished(120000));
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(HostPath(print) + ".ran"); }, 120000))
      << "the print program did not start";
  QFile shown(HostPath("C:\\CHAINLOG\\VEK00603.TXT"));
  ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
  EXPECT_EQ(shown.readAll(), QByteArray("\n")) << "the program showed messages";

  // What the print program finds in its hand-over file.
  LinkArea() = LinkAreaRecord();
  status = 1;
  LINKAREA_Read(status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(LinkArea().programToStart, "VEK00604");
  EXPECT_EQ(LinkArea().callingProgram, "VEK00603");
  EXPECT_EQ(LinkArea().parameter.left(6), "000631");
  EXPECT_EQ(LinkArea().extraParameter.left(6), "000631");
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

}  // namespace
