// The timed message form: how long it stays and how large it is for the text, the status line
// while it shows and after, and the main form and focus-text lock given back.
#include <QApplication>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "shared/PMFORM.h"
#include "shared/PMLOADER.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;

class TimedMessageTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    Frame().focusTextLock = 0;
    SetStatusLine("Välj", color::kNavy, color::kLightYellow);
  }
};

TEST_F(TimedMessageTest, SecondsAndSizeFollowTheText) {
  struct Case {
    QString text;
    int seconds;  // how long it stays up
    int width;
    int height;
  };
  const QString line10 = "0123456789";
  const QString longLine(100, QChar('x'));
  // A line takes its font's line spacing, 19 px (285 twips).
  const Case cases[] = {
      {line10, 3, 2190, 1 * 285 + 1350},
      {"Avsett\r\n" + line10, 3, 2190, 1 * 285 + 1350},
      {"a\r\nb\r\nc\r\nd\r\ne", 5, 2190, 4 * 285 + 1350},
      {"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng", 6, 2190, 6 * 285 + 1350},
      // A long line: the widest form, one line more.
      {longLine + "\r\nb", 3, 12000, 2 * 285 + 1350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    dialogs::Clear();
    Frame().lastMessageText = c.text;
    PMLOADER_ShowTimedMessage();
    ASSERT_EQ(Shown().size(), 1);
    const ShownDialog& d = Shown().last();
    EXPECT_EQ(d.kind, DialogKind::Timed);
    EXPECT_EQ(d.title, " ProgramMeddelande");
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(d.seconds, c.seconds);
    EXPECT_EQ(d.widthTwips, c.width);
    EXPECT_EQ(d.heightTwips, c.height);
  }
}

TEST_F(TimedMessageTest, WhileShownTheProgramWaitsAndAfterwardsItIsGivenBack) {
  QString statusWhileShown;
  bool enabledWhileShown = true;
  int lockWhileShown = 0;
  dialogs::SetHandler([&](const ShownDialog&) {
    statusWhileShown = StatusText();
    enabledWhileShown = form->isEnabled();
    lockWhileShown = Frame().focusTextLock;
    return -1;
  });
  Frame().lastMessageText = "Avsett MEDDELANDE som EPOST skickat!";
  PMLOADER_ShowTimedMessage();
  EXPECT_EQ(statusWhileShown, "Notera VISAT meddelande!");
  EXPECT_FALSE(enabledWhileShown);
  EXPECT_EQ(lockWhileShown, 1);
  EXPECT_EQ(StatusText(), QString::fromUtf8("Välj"));
  EXPECT_TRUE(form->isEnabled());
  EXPECT_EQ(Frame().focusTextLock, 0);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<PMFORM*>(w) && w->isVisible());
}

}  // namespace
