// The length count on the demo workstation: its three-column length table, a package with
// counts in every column and one of a fixed length.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK000LA/MASTER.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK000LA::MASTER;
using vek::test::FrameTest;

namespace {

// Builds the demo data in a temporary folder and loads the form twice, with another package in the
// link area's parameter each time, then compares the texts shown with the expected counts and
// totals. Start resets the frame's shared state and writes the link area before the form loads,
// and TearDown closes the files and drops the form.
class LengthCountDemoTest : public FrameTest {
 protected:
  // The frame's pointer is cleared before the form it points to is destroyed, so it never dangles.
  void TearDown() override {
    BTRWRARD_CloseAll();
    Frame().master = nullptr;
    la.reset();
    FrameTest::TearDown();
  }
  MASTER& Start(const char* parameter) {
    BTRWRARD_CloseAll();
    Frame().master = nullptr;
    la.reset();
    ResetFrameState();
    dialogs::Clear();
    AUTOLOAD_SetProgramName("VEK000LA");
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = "VEK000VP";
    r.programToStart = "VEK000LA";
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    r.parameter = Fit(parameter, 60);
    r.parameterKind = "F";
    short status = 0;
    LINKAREA_Write(status);
    // A fatal assertion returns without a value, which a method returning a reference cannot do; a
    // failed write is therefore only recorded and the form still loads.
    EXPECT_EQ(status, 0);
    la = std::make_unique<MASTER>();
    Frame().master = la.get();
    la->Form_Load();
    return *la;
  }
  std::unique_ptr<MASTER> la;
};

TEST_F(LengthCountDemoTest, CountsInEveryColumnAndAFixedLength) {
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(root.path(), &error)) << error.toStdString();

  MASTER& counted = Start("0124000001");
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(counted.LblTbkod->text(), "3");
  EXPECT_EQ(counted.Antal(2)->text(), "   8");
  EXPECT_EQ(counted.Antal(6)->text(), "  15");
  EXPECT_EQ(counted.LblFkod->text(), "J");
  EXPECT_EQ(counted.TxtTotal->text(), "    55");

  // This Start destroys the form that counted refers to, so the checks on counted must stay above
  // it.
  MASTER& fixed = Start("0124000003");
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(fixed.TxtFlngd->text(), "3300");
  EXPECT_EQ(fixed.TxtTotal->text(), "    80");
  EXPECT_EQ(fixed.LblKkod->text(), "J");
}

}  // namespace
