// The customer chain on the demo workstation, every program a real process: the menu's
// button 1 starts the country selection, which hands the own currency's country to the group
// selection, which hands the first group to the customer selection, where the first customer
// and a work name go to VEK00103. VEK00103 is not there: its start ends in the frame's message,
// and the hand-over file written for it stays behind.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "platform/HostPath.h"
#include "tests/programs/SelectionFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using namespace vek::test;

namespace {

class ChainWalkTest : public FrameTest {
 protected:
  static void Copy(const char* from, const QString& folder, const QString& name) {
    const QString to = folder + "/" + name;
    ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  static QStringList Lines(const QString& suitePath) {
    QFile f(HostPath(suitePath));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
  }
};

TEST_F(ChainWalkTest, MenuCountryGroupCustomerUpToTheHandOverForTheDeliverySpecification) {
  QTemporaryDir programs;
  Copy(VEK_MENUDRIVER, programs.path(), "VEK00000");
  Copy(VEK_DRIVER_VEK00100, programs.path(), "VEK00100");
  Copy(VEK_DRIVER_VEK00101, programs.path(), "VEK00101");
  Copy(VEK_DRIVER_VEK00102, programs.path(), "VEK00102");
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QString error;
  // The drivers are this test's own copies: linked, not copied again.
  ASSERT_TRUE(demo::BuildDemoWorkstation(programs.path(), &error, demo::ProgramInstall::kLink))
      << error.toStdString();

  qputenv("VEK_MENU_CLICKS", "Cmd001");
  qputenv("VEK_VEK00100_CLICKS", "CmdKlar");        // the own currency, preselected
  qputenv("VEK_VEK00101_CLICKS", "CmdUpp,CmdKlar");  // the first group
  qputenv("VEK_VEK00102_CLICKS", "CmdUpp,TxtIdet,CmdNmr_4,CmdNmr_2,CmdSpara,CmdKlar");
  ASSERT_TRUE(QProcess::startDetached(HostPath("C:\\VEKPROG\\VEK\\VEK00000.EXE"), {}));
  const bool walked = WaitFor([] { return QFile::exists(HostPath("C:\\CHAINLOG\\VEK00102.TXT")); }, 60000);
  for (const char* name : {"VEK_MENU_CLICKS", "VEK_VEK00100_CLICKS", "VEK_VEK00101_CLICKS", "VEK_VEK00102_CLICKS"})
    qunsetenv(name);
  ASSERT_TRUE(walked) << "menu " << Lines("C:\\CHAINLOG\\MENU.TXT").join('|').toStdString() << " country "
                      << Lines("C:\\CHAINLOG\\VEK00100.TXT").join('|').toStdString() << " group "
                      << Lines("C:\\CHAINLOG\\VEK00101.TXT").join('|').toStdString();

  EXPECT_EQ(Lines("C:\\CHAINLOG\\VEK00100.TXT"), QStringList{"parameter=[" + QString(60, ' ') + "]"});
  EXPECT_EQ(Lines("C:\\CHAINLOG\\VEK00101.TXT"), QStringList{"parameter=[" + Fit("SE", 60) + "]"});
  const QStringList customer = Lines("C:\\CHAINLOG\\VEK00102.TXT");
  ASSERT_GE(customer.size(), 2);
  EXPECT_EQ(customer[0], "parameter=[" + Fit("SE100", 60) + "]");
  EXPECT_EQ(customer[1], U8("Program 'C:\\VEKPROG\\VEK\\VEK00103.EXE' finns EJ på DISK-enheten!"));

  // What VEK00103 would receive.
  QFile handOver(HostPath("C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT"));
  ASSERT_TRUE(handOver.open(QIODevice::ReadOnly));
  const QStringList lines = FromCp1252(handOver.readAll()).split("\r\n");
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(Cut(lines[0], 19, 16), "VEK00102VEK00103");
  EXPECT_EQ(Cut(lines[1], 2, 7), "VEKDEMO");
  EXPECT_EQ(Cut(lines[2], 1, 3), "001");
  EXPECT_EQ(Cut(lines[2], 4, 60), Fit("SE100000101", 60));
  EXPECT_EQ(Cut(lines[2], 68, 1), "U");
  EXPECT_EQ(lines[3].left(8 + 15 + 1), "VEK00100" + Fit("42", 15) + "/");
}

}  // namespace
