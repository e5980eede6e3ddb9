// The message for Enter in a field that must not stay empty.
#include <gtest/gtest.h>

#include "frame/MESSAGES.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;

class MandatoryFieldTest : public FrameTest {};

TEST_F(MandatoryFieldTest, LevelTwoMessageWithTwoLinesAndAnEmptyLineBetween) {
  StartForm();
  MESSAGES_ShowMandatoryField();
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].kind, DialogKind::Message);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Tryck ENDAST med ENTER tillåts EJ för GODKÄNT indata!\r\n\r\n"
                                               "Obligatoriskt fält!"));
}

}  // namespace
