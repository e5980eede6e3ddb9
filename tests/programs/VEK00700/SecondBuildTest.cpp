// VEK00700 is VEK00600's sources built again: the build alone makes it the contract side.
#include <gtest/gtest.h>

#include "programs/VEK00600/MASTER.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

class SecondBuildTest : public FrameTest {};

TEST_F(SecondBuildTest, TheBuildIsTheContractSide) {
  const VEK00600::Side side = VEK00600::BuildSide();
  EXPECT_TRUE(side.contract);
  EXPECT_EQ(side.programName, "VEK00700");
  EXPECT_EQ(side.nextProgram, "VEK00701");
  EXPECT_EQ(side.printProgram, "VEK00704");
  EXPECT_FALSE(side.idleTimer);
  VEK00600::MASTER form;
  EXPECT_EQ(form.windowTitle(), "VEK00700");
  EXPECT_EQ(form.RubText->text(), QString::fromUtf8(" Registrera KontraktFaktura!"));
  EXPECT_EQ(form.TidVisa, nullptr);
}

}  // namespace
