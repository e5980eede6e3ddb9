// VEK00600's own build is the customer side.
#include <gtest/gtest.h>

#include "programs/VEK00600/MASTER.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

class BuildSideTest : public FrameTest {};

TEST_F(BuildSideTest, TheBuildIsTheCustomerSide) {
  const VEK00600::Side side = VEK00600::BuildSide();
  EXPECT_FALSE(side.contract);
  EXPECT_EQ(side.programName, "VEK00600");
  // Made without a side argument, so its title and heading show that the default agrees with
  // BuildSide(). Form_Load is not called: all that is checked here is set by construction.
  VEK00600::MASTER form;
  EXPECT_EQ(form.windowTitle(), "VEK00600");
  EXPECT_EQ(form.RubText->text(), QString::fromUtf8(" Registrera KundFaktura!"));
  ASSERT_NE(form.TidVisa, nullptr);
}

}  // namespace
