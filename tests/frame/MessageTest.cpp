#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

TEST_F(FrameTest, StartRoutineSetsCaptionStatusAndColours) {
  auto& f = StartForm("2022-10-19");
  EXPECT_EQ(f.windowTitle(), QString::fromUtf8("VEKTEST · NOLT · 2022-10-19"));
  EXPECT_EQ(f.Mf->text(), "Startar VEKTEST -programmet!");
  EXPECT_EQ(BackColor(&f), color::kSilver);
  EXPECT_EQ(BackColor(f.CmdExit), color::kLightYellow);
  EXPECT_TRUE(f.isEnabled());
  EXPECT_EQ(Frame().focusTextLock, 1);
  EXPECT_EQ(Frame().lockOwnerMark, 0);
}

TEST_F(FrameTest, MessageFormSizesByLongestLineAndLineFeeds) {
  StartForm();
  AUTOMORE_ShowMessage(QString(26, 'x'), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].widthTwips, 5970);
  EXPECT_EQ(Shown()[0].heightTwips, 2040);
  EXPECT_FALSE(Shown()[0].abortShown);

  AUTOMORE_ShowMessage("A\r\n\r\nB", 4);
  EXPECT_EQ(Shown()[1].heightTwips, 2280);
  EXPECT_TRUE(Shown()[1].abortShown);
  EXPECT_EQ(Frame().messageAnswer, 0);

  dialogs::PushAnswer(dialogs::kAbort);
  AUTOMORE_ShowMessage("Avbryt?", 4);
  EXPECT_EQ(Frame().messageAnswer, 1);
}
