// Two programs walked as real processes: a selection program's [MENYN] starts the menu, the
// menu (a real process, driven through its named controls) starts the head of chain 1, which
// records what it received.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMap>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "platform/FixedText.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Workstation;
using vek::test::WaitFor;

namespace {

// Walks the return to the menu and the start of a chain across real processes. The test process
// plays a customer selection inside its chain and forces the return to the menu. The menu clicks
// its first button by itself, and the program it starts records what it received. The processes
// meet through files on the test workstation, so the data files, both programs and the click
// instruction must be in place before the return is forced, and the results are waited for.
class ChainWalkTest : public FrameTest {
 protected:
  // "key=[value]" lines of the chain program's record.
  QMap<QString, QString> Received(const QString& suitePath) const {
    QMap<QString, QString> values;
    for (const QString& line : QString::fromUtf8(ws->ReadBytes(suitePath)).split('\n', Qt::SkipEmptyParts)) {
      const qsizetype eq = line.indexOf('=');
      // Cuts the value out of its brackets: in "status=[0]" the "=" is at 6 and the length is 10,
      // so one character from 8 is taken, "0". Blanks inside the brackets survive, which the
      // padded fields compared below need.
      values[line.left(eq)] = line.mid(eq + 2, line.size() - eq - 3);
    }
    return values;
  }
};

TEST_F(ChainWalkTest, MenyFromInsideTheChainThenButtonOneStartsTheCustomerChain) {
  QString company(506, QChar(' '));
  Put(company, 1, 28, QString::fromUtf8("001Norrsågen AB"));
  Put(company, 472, 1, "J");
  // With country "N" and group length "0" the menu's first button leads straight to the customer
  // selection, VEK00102.
  Put(company, 416, 1, "N");
  Put(company, 247, 1, "0");
  QString signature(252, QChar(' '));
  Put(signature, 1, 4, "AB  ");
  Put(signature, 142, 1, "N");
  ws->CreateDataFile(Workstation::DataPath("\\SYS\\SYS-FRTG.BTR"), 506, 3, {company});
  ws->CreateDataFile(Workstation::DataPath("\\SYS\\SYS-SIGN.BTR"), 252, 4, {signature});
  ws->InstallProgram(VEK_MENUDRIVER, "VEK00000");
  ws->InstallProgram(VEK_CHAINPROG, "VEK00102");
  // Set before the menu is started, so that its process can inherit it.
  qputenv("VEK_MENU_CLICKS", "Cmd001");

  // A customer selection started by the group selection: not the home of its chain.
  AUTOLOAD_SetProgramName("VEK00102");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00102";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.parameter = Fit("  001KUND", 60);
  r.returnCode = "U";
  r.homeProgram = "VEK00101";
  r.returnToProgram = "VEK00101";
  Frame().startedProperly = "N";
  BTRWRARD_CloseAll();
  PROGLOAD_ForceReturnToMenu();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Shown().isEmpty());

  const QString step = "C:\\CHAINLOG\\STEP0.TXT";
  ASSERT_TRUE(WaitFor([&] { return ws->Exists(step); })) << "the chain head did not start";
  ASSERT_TRUE(WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\MENU.TXT"); }));
  qunsetenv("VEK_MENU_CLICKS");
  EXPECT_EQ(ws->ReadBytes("C:\\CHAINLOG\\MENU.TXT"), QByteArray("\n")) << "the menu showed messages";

  const auto got = Received(step);
  EXPECT_EQ(got.value("status"), "0");
  EXPECT_EQ(got.value("programName"), "VEK00102");
  EXPECT_EQ(got.value("callingProgram"), "VEK00000");
  EXPECT_EQ(got.value("homeProgram"), "VEK00102");
  EXPECT_EQ(got.value("startedProperly"), "J");
  EXPECT_EQ(got.value("returnCode"), "U");
  EXPECT_EQ(got.value("helpTextSwitch"), "N");
  EXPECT_EQ(got.value("companyCode"), "001");
  EXPECT_EQ(got.value("userSignature"), "AB  ");
  // The return carried "  001KUND" in the parameter and VEK00101 as home and return program. None
  // of it may reach the new chain.
  EXPECT_EQ(got.value("parameter"), QString(60, ' '));
  EXPECT_EQ(got.value("returnToProgram"), QString(8, ' '));
  EXPECT_EQ(got.value("caption"), QString::fromUtf8("KEDJA · AB   · 2022-10-19"));
  EXPECT_EQ(got.value("handOverLeft"), "no");
}

}  // namespace
