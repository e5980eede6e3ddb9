// The program-information form: its size for the text, the status line while it waits,
// [STÄNG], and the main form and focus-text lock given back.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>
#include <memory>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/MainForm.h"
#include "frame/FrameState.h"
#include "shared/PIFORM.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;

// Found through the application's widgets, because the dialog handler that needs the form is
// handed only a ShownDialog. A hidden PIFORM does not count, so null also means that the form has
// left the screen.
PIFORM* ShownInformationForm() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<PIFORM*>(w); p && p->isVisible()) return p;
  return nullptr;
}

class InformationFormTest : public FrameTest {
 protected:
  TestForm& Ready() {
    TestForm& f = StartForm();
    Frame().focusTextLock = 0;
    // The text shown is the same as the one saved for restoring, so the tests can tell by "Meny"
    // whether the status line came back.
    SetStatusLine("Meny", color::kNavy, color::kLightYellow);
    Frame().savedStatusText = "Meny";
    return f;
  }

  // What an information loader does: the text as the last message, load, restore, unload.
  void Inform(const QString& text, const std::function<void(PIFORM&)>& check) {
    bool seen = false;
    // Form_Load does not return while the form waits, so the checks have to run from this handler,
    // with the form still on the screen.
    dialogs::SetHandler([&](const ShownDialog&) {
      if (PIFORM* p = ShownInformationForm()) {
        seen = true;
        check(*p);
      }
      // -1 gives no answer, so a check that does not click [STÄNG] itself leaves the closing to
      // the dialog support.
      return -1;
    });
    Frame().lastMessageText = text;
    {
      // The inner block destroys the form before the handler is removed, so what a test checks
      // after Inform is the state after unloading.
      auto form = std::make_unique<PIFORM>();
      form->Form_Load();
      EXPECT_FALSE(form->isVisible());
      AUTOMORE_RestoreStatusLine();
    }
    dialogs::SetHandler(nullptr);
    // Without this a form that was never shown would pass, as none of the checks would have run.
    EXPECT_TRUE(seen) << "no information form on the screen";
  }
};

// The width is 150 twips for each character plus one, and 250 more, kept between 3685 and 12000:
// 10 characters give 1900 and are raised to 3685, 40 give 6400, and 100 would need 15400 and are
// held at 12000. The text then takes one more line, 2085 + 285 = 2370.
TEST_F(InformationFormTest, FormIsSizedByTheText) {
  QStringList many;
  for (int i = 0; i < 200; ++i) many << "rad";
  const int screenHeight = Twips(QGuiApplication::primaryScreen()->geometry().height());
  struct Case {
    const char* what;
    QString text;
    int width;
    int height;
  };
  // A line takes its font's line spacing, 19 px (285 twips).
  const Case cases[] = {
      {"one line of 10: minimum width", QString(10, 'x'), 3685, 2085},
      {"one line of 40: measure 41", QString(40, 'x'), 41 * 150 + 250, 2085},
      {"a line of 100: 12000 and one more line", QString(100, 'x'), 12000, 2370},
      {"two line feeds", "Rad 1\r\n\r\nRad 3", 3685, 2370},
      {"a line of 300 characters", QString(300, 'x'), 12000, 2370},
      {"200 lines: the screen's height", many.join("\r\n"), 3685, screenHeight},
  };
  Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Inform(c.text, [&](PIFORM& p) {
      EXPECT_EQ(p.WidthTwips(), c.width);
      EXPECT_EQ(p.HeightTwips(), c.height);
      EXPECT_EQ(p.size(), QSize(Px(c.width - kFormFrameWidthTwips), Px(c.height - kFormFrameHeightTwips)));  // outer sizes
      EXPECT_EQ(p.LblExit->y(), Px(c.height - 1300));
      EXPECT_EQ(p.LblProg->y(), Px(c.height - 1250));
      EXPECT_EQ(p.LblProg->x(), Px(180));
      EXPECT_EQ(p.CmdExit->pos(), QPoint(Px(c.width - 2350), Px(c.height - 1250)));
      EXPECT_EQ(p.CmdExit->size(), QSize(Px(2220), Px(780)));
      // The message ends where LblExit begins, at the height minus 1300: in a form 2085 high it
      // runs from 90 to 785. Its width is 14505 whatever the width of the form.
      EXPECT_EQ(p.LblMssg->geometry(), QRect(Px(165), Px(90), Px(14505), Px(c.height - 1300 - 90)));
    });
    EXPECT_EQ(Shown().last().kind, DialogKind::Information);
    EXPECT_EQ(Shown().last().text, c.text);
    EXPECT_EQ(Shown().last().widthTwips, c.width);
    EXPECT_EQ(Shown().last().heightTwips, c.height);
  }
}

TEST_F(InformationFormTest, WaitsForCloseAndGivesEverythingBack) {
  TestForm& f = Ready();
  Inform("Information", [&](PIFORM& p) {
    EXPECT_EQ(p.windowTitle(), " ProgramInformation");
    EXPECT_EQ(BackColor(&p), 0xE7F8F8u);
    EXPECT_EQ(BackColor(p.LblExit), 0x808000u);
    EXPECT_EQ(BackColor(p.LblProg), 0x808080u);
    EXPECT_EQ(BackColor(p.CmdExit), 0xC0FFFFu);
    EXPECT_EQ(p.LblMssg->text(), "Information");
    EXPECT_EQ(p.LblProg->text(), "VEKTEST ");
    EXPECT_EQ(f.Mf->text(), QString::fromUtf8("Tryck [STÄNG] efter LÄST information!"));
    EXPECT_EQ(ForeColor(f.Mf), color::kWhite);
    EXPECT_EQ(BackColor(f.Mb), color::kGreen);
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(Frame().focusTextLock, 1);
    // A close from outside does not end the wait; [STÄNG] does.
    EXPECT_FALSE(p.close());
    EXPECT_TRUE(p.isVisible());
    // The click comes while Form_Load still waits. When it returns, the button is already disabled
    // and the form hidden.
    p.CmdExit->click();
    EXPECT_FALSE(p.CmdExit->isEnabled());
    EXPECT_EQ(BackColor(p.CmdExit), color::kGrey);
    EXPECT_FALSE(p.isVisible());
  });
  EXPECT_TRUE(f.isEnabled());
  EXPECT_EQ(Frame().focusTextLock, 0);
  EXPECT_EQ(f.Mf->text(), "Meny");
  EXPECT_EQ(BackColor(f.Mb), color::kLightYellow);

  // Unanswered by the script, [STÄNG] closes it all the same.
  Inform("Mer information", [](PIFORM&) {});
  EXPECT_TRUE(f.isEnabled());
  EXPECT_EQ(ShownInformationForm(), nullptr);
}

// The form must put back the state it found, not simply enable the main form and set the lock to
// 0.
TEST_F(InformationFormTest, WhatWasTakenBeforeStaysTaken) {
  TestForm& f = Ready();
  f.setEnabled(false);
  Frame().focusTextLock = 1;
  Inform("Information", [](PIFORM&) {});
  EXPECT_FALSE(f.isEnabled());
  EXPECT_EQ(Frame().focusTextLock, 1);
}

}  // namespace
