// VEK000PP is the position query's sources built again: the build alone makes it list
// the price sums of a specification.
#include <gtest/gtest.h>

#include "programs/VEK000FP/MASTER.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

class BuildTest : public FrameTest {};

TEST_F(BuildTest, TheBuildChoosesWhatIsListed) {
  const VEK000FP::Build build = VEK000FP::ThisBuild();
  EXPECT_EQ(build.listing, VEK000FP::Listing::SpecPriceSums);
  EXPECT_EQ(build.programName, "VEK000PP");
  VEK000FP::MASTER form;
  EXPECT_EQ(form.windowTitle(), "VEK000PP");
  EXPECT_EQ(form.RubText->text(), QString::fromUtf8(" Fråga PositionsPriser!"));
  EXPECT_EQ(form.LblFtnmr, nullptr);
  EXPECT_NE(form.LblSnmmr, nullptr);
}

}  // namespace
