// The icon build of the message form: its sizes, the level picture and colours, and an
// [AvBryt] (or Esc) that stops the running function before it answers.
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/MSFORM.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::ShownMessageForm;
using vek::test::TestForm;

// Shows messages in the icon build of the form and checks what the user meets. Sizes come from the
// record of the last dialog, read once the call has returned; pictures, colours and button places
// are read from the live form by a handler that runs while the message is open. The handler may
// also press a button, and the answer and the abort flag are then found in the shared frame state.
class MessageIconsTest : public FrameTest {
 protected:
  // The build is chosen after the base set-up: ResetFrameState() puts it back to Usual, so a reset
  // after this line would undo the choice.
  void SetUp() override {
    FrameTest::SetUp();
    MSFORM_SetBuild(MsformBuild::Icons);
  }
};

// A form with one line is 1525 twips high and an added line takes 225, so 1525 + 225 = 1750. The
// paragraph break has two line feeds but adds just one line.
TEST_F(MessageIconsTest, SizeFollowsTheIconBuildsRules) {
  struct Case {
    const char* what;
    QString text;
    int width;
    int height;
  };
  // A line takes its font's line spacing, 15 px (225 twips).
  const Case cases[] = {
      {"10 characters: raised to the least width", QString(10, 'x'), 3720, 1525},
      {"no line feed at all: one line", "kort", 3720, 1525},
      {"200 characters: cut to the widest, one line more", QString(200, 'x'), 22125, 1750},
      {"paragraph break: two line feeds", "A\r\n\r\nB", 3720, 1750},
  };
  StartForm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AUTOMORE_ShowMessage(c.text, 1);
    EXPECT_EQ(Shown().last().widthTwips, c.width);
    EXPECT_EQ(Shown().last().heightTwips, c.height);
  }
}

TEST_F(MessageIconsTest, PictureColoursAndButtonsByLevel) {
  struct Case {
    short level;
    int picture;  // 1 information, 2 warning, 3 error, 0 none
    quint32 statusBack;
    quint32 band;
  };
  // Level 4 shares picture 2 with level 2 but has colours of its own. Level 7 has no picture, and
  // its colours are not compared.
  const Case cases[] = {{1, 1, 0xC0FFC0, 0x008000}, {2, 2, 0xC0FFFF, 0x00FFFF}, {3, 3, 0xC0C0FF, 0x0000C0},
                        {4, 2, 0x0000C0, 0x800000}, {7, 0, 0, 0}};
  TestForm& f = StartForm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SetStatusLine("Klar", color::kNavy, color::kLightYellow);
    // Set by the handler, since its checks would pass unnoticed if it never found an open form.
    bool seen = false;
    dialogs::SetHandler([&](const ShownDialog&) {
      MSFORM* m = ShownMessageForm();
      if (!m) return -1;
      seen = true;
      EXPECT_EQ(m->LblMssg->font().pointSizeF(), 9.75);
      EXPECT_FALSE(m->LblMssg->font().bold());
      EXPECT_EQ(m->CmdExit->height(), Px(375));
      EXPECT_EQ(m->Image1->isVisible(), c.picture == 1);
      EXPECT_EQ(m->Image2->isVisible(), c.picture == 2);
      EXPECT_EQ(m->Image3->isVisible(), c.picture == 3);
      if (c.picture != 0) {
        EXPECT_EQ(BackColor(f.Mb), c.statusBack);
        EXPECT_EQ(BackColor(m->LblExit), c.band);
      }
      EXPECT_EQ(m->CmdBryt->isHidden(), c.level != 4);
      // Placed from the bottom and right edges of a 3720 x 1525 form.
      EXPECT_EQ(m->CmdExit->x(), Px(3720 - 1310));
      EXPECT_EQ(m->CmdExit->y(), Px(1525 - 835));
      EXPECT_EQ(m->CmdBryt->x(), Px(3720 - 2525));
      EXPECT_EQ(m->LblExit->y(), Px(1525 - 885));
      EXPECT_EQ(m->LblProg->y(), Px(1525 - 755));
      EXPECT_EQ(Frame().savedStatusText, "Klar");
      return -1;
    });
    AUTOMORE_ShowMessage("Text", c.level);
    EXPECT_TRUE(seen);
    EXPECT_EQ(f.Mf->text(), "Klar");
  }
}

TEST_F(MessageIconsTest, AbortStopsTheRunningFunctionThenAnswersOne) {
  TestForm& f = StartForm();
  struct Case {
    const char* what;
    std::function<void(MSFORM*)> press;
  };
  const Case cases[] = {
      {"[AvBryt]", [](MSFORM* m) { m->CmdBryt->click(); }},
      {"Esc",
       [](MSFORM* m) {
         // Sent straight to the form, so the key arrives whichever control has the focus;
         // sendEvent() returns after delivery, so the event may live on the stack.
         QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(m, &esc);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame().abortFlag = 0;
    // Both start values are the opposite of what is expected below, so the second round cannot
    // pass on what the first left behind.
    f.CmdExit->setEnabled(false);
    dialogs::SetHandler([&](const ShownDialog&) {
      if (MSFORM* m = ShownMessageForm()) c.press(m);
      return -1;
    });
    AUTOMORE_ShowMessage("Avbryta?", 4);
    EXPECT_EQ(Frame().messageAnswer, 1);
    EXPECT_EQ(Frame().abortFlag, 1);
    EXPECT_TRUE(f.CmdExit->isEnabled());  // the leave button is back
  }
  // [STÄNG] stops nothing.
  Frame().abortFlag = 0;
  // The loop's handler refers to its c, which ended with the loop, so it is replaced before the
  // next message.
  dialogs::SetHandler([](const ShownDialog&) {
    if (MSFORM* m = ShownMessageForm()) m->CmdExit->click();
    return -1;
  });
  AUTOMORE_ShowMessage("Avbryta?", 4);
  EXPECT_EQ(Frame().messageAnswer, 0);
  EXPECT_EQ(Frame().abortFlag, 0);
}

TEST_F(MessageIconsTest, TheUsualBuildComesBackWithTheFrameReset) {
  ResetFrameState();
  EXPECT_EQ(MSFORM_Build(), MsformBuild::Usual);
  StartForm();
  AUTOMORE_ShowMessage(QString(10, 'x'), 1);
  // The same ten characters give 3720 in the icon build.
  EXPECT_EQ(Shown().last().widthTwips, 5970);
}

}  // namespace
