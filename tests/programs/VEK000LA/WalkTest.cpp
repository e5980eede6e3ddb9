// The length count walked as real processes: the package change's [Antal] saves the scanned
// package and starts VEK000LA with it; the count keyed there is saved under the package's
// lock, which [STÄNG] gives back.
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
using vek::test::StoredRecords;
using vek::test::WaitFor;

namespace {

// Adds nothing to the walk fixture it derives from; it exists so that this walk runs under its own
// suite name.
class WalkTest : public vek::test::PackageWalkTest {};

TEST_F(WalkTest, AntalHandsThePackageToTheLengthCountWhichSavesIt) {
  // Three series of 15 four-digit lengths, each series 100 higher than the one before: 1800 to
  // 6000, 1900 to 6100, 2000 to 6200. The 45 lengths take 180 characters, so written from position
  // 9 they end at 188, right before the field at 189.
  QString lengths;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 15; ++r) lengths += QString("%1").arg(1800 + 300 * r + 100 * c, 4, 10, QChar('0'));
  ws->CreateDataFile(Data("\\WUT\\WUT-LFID.BTR"), 337, 4,
                     {RecordText(337, {{1, "0010"}, {5, "1800"}, {9, lengths}, {189, "3"}, {197, "6000"}})});
  ws->CreateDataFile(Data("\\WUT\\WUT-KTKD.BTR"), 167, 5, {RecordText(167, {{1, "00102"}, {6, "KVINTA"}})});
  // The key is company 001, number 012345 and suffix 0002. At 187 stand two flags and then "  10",
  // the pieces already counted in slot 1 (189 to 192).
  const QString package = RecordText(kPackageRecordLength, {{1, "0010123450002"},
                                                            {35, "F02 50.0100.0 50.0100.00010018"},
                                                            {187, "NN  10"},
                                                            {421, "    "},
                                                            {467, "J"}});
  CreatePackageFiles(package);
  ws->InstallProgram(VEK_ANTALDRIVER, "VEK000VP");
  ws->InstallProgram(VEK_LADRIVER, "VEK000LA");
  // Store letter F, then number and suffix. It must be set before the start, because the driver
  // reads it from its environment.
  qputenv("VEK_VP_SCAN", "F0123450002");

  // The package change is started as a package-linking program starts it.
  AUTOLOAD_SetProgramName("VEK00204");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK000VP";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.parameter = Fit("000017", 60);
  r.parameterKind = "F";
  BTRWRARD_CloseAll();
  // Starts at 1, so that the 0 expected below can only come from the call.
  short status = 1;
  PROGLOAD_StartProgram(status);
  ASSERT_EQ(status, 0);

  // The length count writes this report after its [OK], so once it is there the stored record can
  // be checked.
  ASSERT_TRUE(WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\LA.TXT"); })) << "the length count did not report";
  qunsetenv("VEK_VP_SCAN");
  const auto la = Received("C:\\CHAINLOG\\LA.TXT");
  EXPECT_EQ(la.value("callingProgram"), "VEK000VP");
  EXPECT_EQ(la.value("store"), "F");
  EXPECT_EQ(la.value("package"), "0123450002");
  EXPECT_EQ(la.value("slot2"), "   5");
  // The 10 stored pieces of slot 1 plus the 5 keyed into slot 2.
  EXPECT_EQ(la.value("total"), "    15");
  EXPECT_EQ(la.value("focus"), "CmdExit");
  EXPECT_EQ(la.value("message"), "");
  const QString stored = StoredRecords(Data("\\WUT\\WUT-PSFL.BTR")).value(0);
  EXPECT_EQ(Cut(stored, 189, 8), "  10   5");
  EXPECT_EQ(Cut(stored, 369, 6), "    15");
  EXPECT_EQ(Cut(stored, 495, 4), "AB  ");
  {
    // The peer lives in its own block, so it is gone before the stop is given and cannot hold the
    // record itself.
    vek::test::LockPeer peer(Data("\\WUT\\WUT-PSFL.BTR"), "0010123450002");
    EXPECT_NE(peer.LockStatus(), 0) << "shown again under its lock";
  }
  ws->WriteBytes("C:\\CHAINLOG\\STOP", "stop\n");
  // Each poll makes a new peer and so asks for the lock afresh.
  ASSERT_TRUE(WaitFor([&] {
    vek::test::LockPeer peer(Data("\\WUT\\WUT-PSFL.BTR"), "0010123450002");
    return peer.LockStatus() == 0;
  })) << "[STÄNG] gives the package back";
}

}  // namespace
