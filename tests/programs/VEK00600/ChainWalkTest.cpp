// The invoice selection walked as a real process: the menu's button 6 starts VEK00600, which
// lists the specifications, and its [MENYN] starts the menu again.
#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Workstation;
using vek::test::WaitFor;

namespace {

// Plays a chain program inside the test process and lets it hand over to menu and selection
// programs that run as processes of their own. The test lays out the data files, installs both
// programs, fills the link area and forces the return to the menu. From there it can only watch:
// each driver leaves a log under C:\CHAINLOG, and the test waits for the logs and reads them.
class ChainWalkTest : public FrameTest {
 protected:
};

TEST_F(ChainWalkTest, MenuButtonSixStartsTheSelectionAndItsMenynGoesBack) {
  QString company(kCompanyRecordLength, QChar(' '));
  Put(company, 1, 28, QString::fromUtf8("001Norrsågen AB"));
  Put(company, 371, 1, "J");
  Put(company, 370, 1, "J");
  Put(company, 472, 1, "J");
  Put(company, 416, 1, "N");
  Put(company, 247, 1, "0");
  QString signature(252, QChar(' '));
  Put(signature, 1, 4, "AB  ");
  Put(signature, 142, 1, "N");
  QString spec(kDeliverySpecHeadLength, QChar(' '));
  Put(spec, 1, 10, "001S000120");
  // The programs run on the real clock: a specification of today.
  const QString today = QDate::currentDate().toString("yyyyMMdd");
  // The same string goes into the record and into the expected list line, so the two still agree
  // if midnight passes during the run.
  Put(spec, 40, 8, today);
  for (int p : {427, 436, 446, 749}) Put(spec, p, 1, "J");
  for (int p : {445, 687, 696, 737, 738}) Put(spec, p, 1, "N");
  ws->CreateDataFile(Workstation::DataPath("\\SYS\\SYS-FRTG.BTR"), kCompanyRecordLength, 3, {company});
  ws->CreateDataFile(Workstation::DataPath("\\SYS\\SYS-SIGN.BTR"), 252, 4, {signature});
  ws->CreateDataFile(Workstation::DataPath("\\QEM\\QEM-LSHD.BTR"), kDeliverySpecHeadLength,
                     kDeliverySpecHeadKeyLength, {spec});
  ws->CreateDataFile(Workstation::DataPath("\\QEM\\QEM-FSHD.BTR"), kDeliveryNoteHeadLength,
                     kDeliveryNoteHeadKeyLength, {});
  ws->CreateDataFile(Workstation::DataPath("\\QEM\\QEM-FTHD.BTR"), kInvoiceHeadRecordLength,
                     kInvoiceHeadKeyLength, {});
  ws->InstallProgram(VEK_MENUDRIVER, "VEK00000");
  ws->InstallProgram(VEK_SELECTIONDRIVER, "VEK00600");
  // Must be set before the menu is started, because a process takes over the environment as it is
  // at its start.
  qputenv("VEK_MENU_CLICKS", "Cmd006");

  // A chain program going back to the menu.
  AUTOLOAD_SetProgramName("VEK00102");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00102";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.parameter = QString(60, QChar(' '));
  r.returnCode = "U";
  r.homeProgram = "VEK00101";
  r.returnToProgram = "VEK00101";
  // The test lets go of its own files before other processes open the same ones.
  BTRWRARD_CloseAll();
  PROGLOAD_ForceReturnToMenu();
  qunsetenv("VEK_MENU_CLICKS");
  EXPECT_EQ(ended, 1);

  const QString record = "C:\\CHAINLOG\\VEK00600.TXT";
  ASSERT_TRUE(WaitFor([&] { return ws->Exists(record); })) << "the selection did not run";
  // The menu started again by [MENYN] leaves its log anew, without messages.
  ASSERT_TRUE(WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\MENU.TXT"); })) << "the menu did not come back";
  // One bare newline is a log without any message in it.
  EXPECT_EQ(ws->ReadBytes("C:\\CHAINLOG\\MENU.TXT"), QByteArray("\n"));

  // Read only after the menu's log has appeared, as the lines checked below include the hand-over
  // that brings the menu back.
  const QStringList lines = QString::fromUtf8(ws->ReadBytes(record)).split('\n', Qt::SkipEmptyParts);
  EXPECT_TRUE(lines.contains("programName=[VEK00600]"));
  EXPECT_TRUE(lines.contains("callingProgram=[VEK00000]"));
  EXPECT_TRUE(lines.contains("listed=[000120 " + today + "]"));
  EXPECT_TRUE(lines.contains("menuEnabled=[J]"));
  EXPECT_TRUE(lines.contains("handedTo=[VEK00000]")) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.contains("returnCode=[U]"));
  // A message box would have left a line beginning with "shown=", so the walk must have gone
  // through without one.
  for (const QString& l : lines) EXPECT_FALSE(l.startsWith("shown=")) << l.toStdString();
}

}  // namespace
