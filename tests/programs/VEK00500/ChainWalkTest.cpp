// The completion program on the demo workstation, every program a real process: the menu's
// button 5 starts it, it takes the demo's contract specification 000552 on the pad and hands it
// with [NÄSTA] to the contract delivery-note program, which makes the next note and hands it on
// with [Nästa] to the package linking (not installed, so its hand-over file stays for the test).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST_F(ChainWalkTest, MenuCompletionNoteAndOnToTheLinking) {
  QTemporaryDir programs;
  Copy(VEK_MENUDRIVER, programs.path(), "VEK00000");
  Copy(VEK_DRIVER_VEK00500, programs.path(), "VEK00500");
  Copy(VEK_DRIVER_VEK00203, programs.path(), "VEK00203");
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QString error;
  // The drivers are this test's own copies: linked, not copied again.
  ASSERT_TRUE(demo::BuildDemoWorkstation(programs.path(), &error, demo::ProgramInstall::kLink))
      << error.toStdString();

  qputenv("VEK_MENU_CLICKS", "Cmd005");
  qputenv("VEK_VEK00500_CLICKS", "CmdNmr_0,CmdNmr_0,CmdNmr_0,CmdNmr_5,CmdNmr_5,CmdNmr_2,CmdKlar");
  qputenv("VEK_VEK00203_FROM", "VEK00500");
  qputenv("VEK_VEK00203_CLICKS", "CmdSpara,CmdKlar");
  ASSERT_TRUE(QProcess::startDetached(HostPath("C:\\VEKPROG\\VEK\\VEK00000.EXE"), {}));
  const bool walked = WaitFor([] { return !Lines("C:\\CHAINLOG\\VEK00203.TXT").isEmpty(); }, 90000);
  for (const char* name : {"VEK_MENU_CLICKS", "VEK_VEK00500_CLICKS", "VEK_VEK00203_FROM", "VEK_VEK00203_CLICKS"})
    qunsetenv(name);
  ASSERT_TRUE(walked) << "menu " << Lines("C:\\CHAINLOG\\MENU.TXT").join('|').toStdString() << " completion "
                      << Lines("C:\\CHAINLOG\\VEK00500.TXT").join('|').toStdString();

  const QStringList completion = Lines("C:\\CHAINLOG\\VEK00500.TXT");
  ASSERT_EQ(completion.size(), 1);
  // Started by the menu; the demo lists truck-loaded specifications, so no message.
  EXPECT_EQ(completion[0], "from=VEK00000 parameter=[" + QString(60, ' ') + "]");
  const QStringList notes = Lines("C:\\CHAINLOG\\VEK00203.TXT");
  ASSERT_EQ(notes.size(), 1);
  EXPECT_TRUE(notes[0].startsWith("from=VEK00500 parameter=[" + Fit("000552", 60) + "]")) << notes[0].toStdString();
  // The next note, 02, made and handed to the contract side's package linking.
  const QStringList handOver = Lines("C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT");
  ASSERT_GE(handOver.size(), 4);
  EXPECT_EQ(Cut(handOver[0], 27, 8), "VEK00204");
  EXPECT_EQ(Cut(handOver[2], 4, 8), "00055202");
  EXPECT_EQ(handOver[3].mid(8, 9), "004500001");
  QStringList keys;
  for (const QString& r : StoredRecords("D:\\VEKDATA\\QEM\\QEM-FSHD.BTR"))
    if (r.startsWith("001S000552")) keys << r.left(12);
  EXPECT_EQ(keys, QStringList({"001S00055201", "001S00055202"}));
}

}  // namespace
