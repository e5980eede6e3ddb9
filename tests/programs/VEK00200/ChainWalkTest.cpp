// The contract chain on the demo workstation, every program a real process: the menu's button 2
// starts the contract selection, which takes contract 004702 and call-off 003 on the pad and
// hands them to VEK00201 with [Nästa]; VEK00201's [ÅTER] starts the selection again, which
// starts with an empty choice.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/HostPath.h"
#include "tests/programs/SelectionFixture.h"
#include "tests/records/RecordText.h"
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

TEST_F(ChainWalkTest, MenuSelectionSpecificationAndBack) {
  QTemporaryDir programs;
  Copy(VEK_MENUDRIVER, programs.path(), "VEK00000");
  Copy(VEK_DRIVER_VEK00200, programs.path(), "VEK00200");
  Copy(VEK_DRIVER_VEK00201, programs.path(), "VEK00201");
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  // The programs run on today's date: the demo's current and ended contracts are dated from it.
  SetFixedNow(QDateTime());
  QString error;
  // The drivers are this test's own copies: linked, not copied again.
  ASSERT_TRUE(demo::BuildDemoWorkstation(programs.path(), &error, demo::ProgramInstall::kLink))
      << error.toStdString();

  qputenv("VEK_MENU_CLICKS", "Cmd002");
  qputenv("VEK_VEK00200_CLICKS", "CmdNmr_4,CmdNmr_7,CmdNmr_0,CmdNmr_2,CmdSpara,CmdNmr_3,CmdSpara,CmdKlar");
  qputenv("VEK_VEK00201_FROM", "VEK00200");
  qputenv("VEK_VEK00201_CLICKS", "CmdExit");
  ASSERT_TRUE(QProcess::startDetached(HostPath("C:\\VEKPROG\\VEK\\VEK00000.EXE"), {}));
  const bool walked = WaitFor([] { return Lines("C:\\CHAINLOG\\VEK00200.TXT").size() >= 2; }, 90000);
  for (const char* name : {"VEK_MENU_CLICKS", "VEK_VEK00200_CLICKS", "VEK_VEK00201_FROM", "VEK_VEK00201_CLICKS"})
    qunsetenv(name);
  ASSERT_TRUE(walked) << "menu " << Lines("C:\\CHAINLOG\\MENU.TXT").join('|').toStdString() << " selection "
                      << Lines("C:\\CHAINLOG\\VEK00200.TXT").join('|').toStdString() << " specification "
                      << Lines("C:\\CHAINLOG\\VEK00201.TXT").join('|').toStdString();

  const QStringList selection = Lines("C:\\CHAINLOG\\VEK00200.TXT");
  // Started by the menu, then by VEK00201 (which hands back no choice); no message either time,
  // so the demo's contracts were listed.
  EXPECT_EQ(selection[0], "from=VEK00000 parameter=[" + QString(60, ' ') + "]");
  EXPECT_EQ(selection[1], "from=VEK00201 parameter=[" + QString(60, ' ') + "]");
  EXPECT_EQ(Lines("C:\\CHAINLOG\\VEK00201.TXT"),
            QStringList{"from=VEK00200 parameter=[" + Fit("004702003", 60) + "]"});
  // The call-off's order index was repaired on the way: the orphan gone, every call-off's there.
  QStringList orders;
  for (const QString& r : StoredRecords("D:\\VEKDATA\\QEM\\QEM-ARSN.BTR")) orders << r.left(19);
  EXPECT_EQ(orders, QStringList({"001A004702001001001", "001A004702001002002"}));
}

}  // namespace
