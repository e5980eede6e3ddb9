// The package change walked as real processes: a package-linking program's [Ändra] starts
// VEK000VP beside itself; both run, and the scanned package is shown under its lock. The
// linking program VEK00204 is not built yet: a small recording stand-in takes its place
// (walk/LinkCaller.cpp), started through the frame as the menu's chain walk starts its programs.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMap>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/PackageSortIndexRecord.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/PackageWalk.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::WaitFor;

namespace {

class WalkTest : public vek::test::PackageWalkTest {};

TEST_F(WalkTest, ChangeFromTheLinkingProgramRunsBesideItAndShowsTheScannedPackage) {
  ws->CreateDataFile(Data("\\WUT\\WUT-LFID.BTR"), 337, 4,
                     {RecordText(337, {{1, "0010"}, {5, "2700"}, {9, "2700300033003600"}, {189, "1"}})});
  ws->CreateDataFile(Data("\\WUT\\WUT-KTKD.BTR"), 167, 5,
                     {RecordText(167, {{1, "00102"}, {6, "KVINTA"}}), RecordText(167, {{1, "00104"}, {6, "SEXTA"}})});
  const QString package = RecordText(kPackageRecordLength, {{1, "0010123450002"},
                                                            {35, "F02 50.0100.0 47.0 95.00010018"},
                                                            {187, "NN"},
                                                            {421, "4500000017202210"},
                                                            {467, "J"}});
  CreatePackageFiles(package);
  ws->InstallProgram(VEK_LINKCALLER, "VEK00204");
  ws->InstallProgram(VEK_VPDRIVER, "VEK000VP");
  qputenv("VEK_VP_SCAN", "F0123450002");
  qputenv("VEK_VP_EDIT", "1");

  // The linking program is started as the chain starts it.
  AUTOLOAD_SetProgramName("VEK00203");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00204";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.parameter = Fit("000017", 60);
  r.returnCode = "U";
  r.returnToProgram = "VEK00203";
  BTRWRARD_CloseAll();
  short status = 1;
  PROGLOAD_StartProgram(status);
  ASSERT_EQ(status, 0);

  ASSERT_TRUE(WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\VP.TXT"); })) << "the package change did not start";
  ASSERT_TRUE(WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\CALLER.TXT"); }));
  qunsetenv("VEK_VP_SCAN");
  qunsetenv("VEK_VP_EDIT");
  const auto caller = Received("C:\\CHAINLOG\\CALLER.TXT");
  const auto vp = Received("C:\\CHAINLOG\\VP.TXT");
  EXPECT_EQ(caller.value("status"), "0");
  EXPECT_EQ(caller.value("returnToProgram"), "VEK00203") << "the linking program keeps its own way back";
  EXPECT_EQ(caller.value("message"), "");
  EXPECT_EQ(vp.value("callingProgram"), "VEK00204");
  EXPECT_EQ(vp.value("store"), "F");
  EXPECT_EQ(vp.value("shown"), "0010123450002");
  EXPECT_EQ(vp.value("focus"), "CmdBryt");
  EXPECT_EQ(vp.value("quality"), Fit("KVINTA", 12));
  EXPECT_EQ(vp.value("spec"), "000017");
  EXPECT_EQ(vp.value("message"), "");
  // Both still running: the linking program beside the change, and the package locked by it.
  const qint64 pid = caller.value("pid").toLongLong();
  ASSERT_GT(pid, 0);
  EXPECT_EQ(::kill(pid_t(pid), 0), 0);
  {
    vek::test::LockPeer peer(Data("\\WUT\\WUT-PSFL.BTR"), "0010123450002");
    EXPECT_NE(peer.LockStatus(), 0);
  }

  // A new thickness and quality, [OK]: the package and its sort-index entry changed on file,
  // the linking program still running beside it.
  ws->WriteBytes("C:\\CHAINLOG\\EDIT", "edit\n");
  ASSERT_TRUE(WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\VPSAVED.TXT"); })) << "the change was not saved";
  const auto saved = Received("C:\\CHAINLOG\\VPSAVED.TXT");
  EXPECT_EQ(saved.value("focus"), "TxtSkod");
  EXPECT_EQ(saved.value("message"), "");
  const QString stored = vek::test::StoredRecords(Data("\\WUT\\WUT-PSFL.BTR")).value(0);
  EXPECT_EQ(Cut(stored, 36, 22), "04 45.0100.0 45.0100.0");
  const QStringList index = vek::test::StoredRecords(Data("\\WUT\\WUT-FLPS.BTR"));
  ASSERT_EQ(index.size(), 1);
  EXPECT_EQ(index[0].left(13), "001F0400100 4");
  EXPECT_EQ(::kill(pid_t(pid), 0), 0);
  vek::test::LockPeer peer(Data("\\WUT\\WUT-PSFL.BTR"), "0010123450002");
  EXPECT_EQ(peer.LockStatus(), 0) << "saved, the package is free";
}

}  // namespace
