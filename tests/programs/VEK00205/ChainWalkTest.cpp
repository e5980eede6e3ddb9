// The first position step walked as real processes on the demo workstation: VEK00201, started as
// the contract selection starts it, opens the step with [Tillägg]; the step lists the contract's
// positions and its [ÅTER] starts VEK00201 again with the parameter it received.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "tests/programs/SelectionFixture.h"
#include "tests/programs/VEK00200/ChainWalk.h"
#include "tests/records/RecordText.h"

using namespace vek;
using namespace vek::test;

namespace {

class ChainWalkTest : public FrameTest {};

TEST_F(ChainWalkTest, TillaggStartsTheStepAndAterGoesBack) {
  QTemporaryDir programs;
  walk::InstallDriver(VEK_DRIVER_VEK00201, programs, "VEK00201");
  walk::InstallDriver(VEK_DRIVER_VEK00205, programs, "VEK00205");
  QTemporaryDir root;
  ASSERT_NO_FATAL_FAILURE(walk::BuildWorkstation(programs, root));

  qputenv("VEK_VEK00201_FROM", "VEK00200");
  qputenv("VEK_VEK00201_CLICKS", "CmdXtra");
  qputenv("VEK_VEK00205_FROM", "VEK00201");
  qputenv("VEK_VEK00205_CLICKS", "CmdExit");
  // What the contract selection's [Nästa] hands over for contract 004701, without call-offs.
  AUTOLOAD_SetProgramName("VEK00200");
  StartForm();
  ASSERT_NO_FATAL_FAILURE(walk::StartHandedOver("VEK00201", "004701", "N"));

  const bool walked = WaitFor([] { return walk::ChainLog("VEK00201").size() >= 2; }, 90000);
  for (const char* name : {"VEK_VEK00201_FROM", "VEK_VEK00201_CLICKS", "VEK_VEK00205_FROM", "VEK_VEK00205_CLICKS"})
    qunsetenv(name);
  ASSERT_TRUE(walked) << "specification " << walk::ChainLog("VEK00201").join('|').toStdString()
                      << " step " << walk::ChainLog("VEK00205").join('|').toStdString();
  const QString handed = "[" + Fit("004701", 60) + "]";
  EXPECT_EQ(walk::ChainLog("VEK00201"),
            QStringList({"from=VEK00200 parameter=" + handed, "from=VEK00205 parameter=" + handed}));
  EXPECT_EQ(walk::ChainLog("VEK00205"), QStringList({"from=VEK00201 parameter=" + handed}));
  // The step's refresh wrote the contract's position count (position 009 is the linking
  // programs' demo position).
  QString head;
  for (const QString& h : StoredRecords("D:\\VEKDATA\\QEM\\QEM-KTHD.BTR"))
    if (h.startsWith("001K004701")) head = h;
  EXPECT_EQ(Cut(head, 890, 3), "  4");
}

}  // namespace
