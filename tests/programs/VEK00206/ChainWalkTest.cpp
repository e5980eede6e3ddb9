// The position steps walked as real processes on the demo workstation: the position number's
// [Nästa] starts the product-code step, whose codes go on to the dimension step and on to the
// packaging step, whose [Nästa] inserts the position and writes the hand-over for step 5.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "platform/HostPath.h"
#include "tests/programs/SelectionFixture.h"
#include "tests/programs/VEK00200/ChainWalk.h"
#include "tests/records/RecordText.h"

using namespace vek;
using namespace vek::test;

namespace {

class ChainWalkTest : public SelectionTest {};

TEST_F(ChainWalkTest, NumberCodesDimensionAndPackagingReachStepFive) {
  QTemporaryDir programs;
  walk::InstallDriver(VEK_DRIVER_VEK00205, programs, "VEK00205");
  walk::InstallDriver(VEK_DRIVER_VEK00206, programs, "VEK00206");
  walk::InstallDriver(VEK_DRIVER_VEK00207, programs, "VEK00207");
  walk::InstallDriver(VEK_DRIVER_VEK00208, programs, "VEK00208");
  {
    // Step 5 only leaves a mark; the hand-over file stays as written for it.
    QFile standIn(programs.path() + "/VEK00209");
    ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
    standIn.write("#!/bin/sh\ntouch \"$0.ran\"\n");
    standIn.close();
    standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QTemporaryDir root;
  ASSERT_NO_FATAL_FAILURE(walk::BuildWorkstation(programs, root));

  const char* const settings[][2] = {
      {"VEK_VEK00205_FROM", "VEK00201"},
      {"VEK_VEK00205_CLICKS", "CmdNytt,CmdKlar"},
      {"VEK_VEK00206_FROM", "VEK00205"},
      // Species, quality and execution each the first entry of its list; the demo company keys
      // no moisture, so "00" is taken.
      {"VEK_VEK00206_CLICKS", "CmdUpp,CmdSpara,CmdUpp,CmdSpara,CmdUpp,CmdSpara,CmdKlar"},
      {"VEK_VEK00207_FROM", "VEK00206"},
      // The second thickness, its first width, M3, ST, one decimal.
      {"VEK_VEK00207_CLICKS", "CmdUpp,CmdSpara,CmdSpara,CmdUpp,CmdUpp,CmdUpp,CmdSpara,CmdSpara,CmdNmr_1,CmdKlar"},
      {"VEK_VEK00208_FROM", "VEK00207"},
      // The first package type and packaging after the optional entries, no bundle packaging.
      {"VEK_VEK00208_CLICKS", "CmdUpp,CmdSpara,CmdUpp,CmdSpara,CmdSpara,CmdKlar"},
  };
  for (const auto& s : settings) qputenv(s[0], s[1]);
  // What the specification's [Tillägg] hands over for contract 004701, without call-offs.
  AUTOLOAD_SetProgramName("VEK00201");
  AUTOLOAD_InitGlobals();
  LinkArea().freeText = "";
  ASSERT_NO_FATAL_FAILURE(walk::StartHandedOver("VEK00205", "004701", "N"));

  const QString mark = HostPath("C:\\VEKPROG\\VEK\\VEK00209.EXE") + ".ran";
  // Each step writes its log line as its process ends, which may be after the next one started.
  const bool walked = WaitFor(
      [&] { return QFileInfo::exists(mark) && !walk::ChainLog("VEK00208").isEmpty(); }, 90000);
  for (const auto& s : settings) qunsetenv(s[0]);
  ASSERT_TRUE(walked) << "position " << walk::ChainLog("VEK00205").join('|').toStdString() << " codes "
                      << walk::ChainLog("VEK00206").join('|').toStdString() << " dimension "
                      << walk::ChainLog("VEK00207").join('|').toStdString() << " packaging "
                      << walk::ChainLog("VEK00208").join('|').toStdString();
  // The number after the highest demo position of 004701 (the linking demo's 009).
  EXPECT_EQ(walk::ChainLog("VEK00206"),
            QStringList({"from=VEK00205 parameter=[" + Fit("004701   010", 60) + "]"}));
  EXPECT_EQ(walk::ChainLog("VEK00207"),
            QStringList({"from=VEK00206 parameter=[" + Fit("004701   010", 60) + "]"}));
  EXPECT_EQ(walk::ChainLog("VEK00208"),
            QStringList({"from=VEK00207 parameter=[" + Fit("004701   010", 60) + "]"}));
  QString position;
  for (const QString& p : StoredRecords("D:\\VEKDATA\\QEM\\QEM-KTPD.BTR"))
    if (p.startsWith("001K004701010")) position = p;
  EXPECT_EQ(Cut(position, 14, 20), "F02 45.0120.00010000");
  EXPECT_EQ(Cut(position, 374, 3), "AP ");
  EXPECT_EQ(WrittenProgram(), "VEK00209");
  EXPECT_EQ(WrittenParameter(), Fit("004701   010", 60));
  EXPECT_EQ(WrittenLine4Text(), "F0200100000004500120");
  EXPECT_EQ(HandOverLines().value(2).mid(68), "M3ST1");
  EXPECT_EQ(Cut(HandOverLines().value(2), 64, 1), "N");
}

}  // namespace
