// VEK000LP is the position query's sources built again: the build alone makes it list
// the packages of a delivery note.
#include <gtest/gtest.h>

#include "programs/VEK000FP/MASTER.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

class BuildTest : public FrameTest {};

TEST_F(BuildTest, TheBuildChoosesWhatIsListed) {
  const VEK000FP::Build build = VEK000FP::ThisBuild();
  EXPECT_EQ(build.listing, VEK000FP::Listing::SpecPackages);
  EXPECT_EQ(build.programName, "VEK000LP");
  VEK000FP::MASTER form;
  EXPECT_EQ(form.windowTitle(), "VEK000LP");
  EXPECT_EQ(form.RubText->text(), QString::fromUtf8(" Fråga LeveransPositioner!"));
  EXPECT_EQ(form.LblFtnmr, nullptr);
  EXPECT_NE(form.LblSnmmr, nullptr);
}

}  // namespace
