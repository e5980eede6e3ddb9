// The question form and its questions: sizes and places of both builds, the status-line
// prompt, the default button, the answers, and the main form and focus-text lock given back.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/MainForm.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "shared/QTFORM.h"
#include "shared/QUESTION.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;

// The tests ask a question and look at its form while it waits, then at the program state once it
// is answered. Ready sets the starting point, and AskAndLook hooks a handler into the dialog
// layer, so a test's checks run inside QUESTION_Ask, before it returns. The answer, the focus-text
// lock and the status line are shared program state, which the question changes and gives back.
// The build is program state too and has to be chosen before asking.
const QString kPrompt = "Tryck [JA] eller [NEJ] knappen!";

// QUESTION_Ask hands out no pointer to its form, so the form is looked for among the top-level
// windows. A hidden one does not count, which lets the same search prove that the form is gone
// after the answer.
QTFORM* ShownQuestionForm() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* q = qobject_cast<QTFORM*>(w); q && q->isVisible()) return q;
  return nullptr;
}

class QuestionTest : public FrameTest {
 protected:
  // A started main form between two user actions, with a status line of its own.
  TestForm& Ready() {
    TestForm& f = StartForm();
    // A lock already raised would be taken for the caller's own and left raised, so the tests
    // begin with it down.
    Frame().focusTextLock = 0;
    // This text and these two colours are what the tests expect to find again after the question.
    SetStatusLine(QString::fromUtf8("Välj SPECIFIKATION"), color::kNavy, color::kLightYellow);
    return f;
  }

  // Asks and runs the check on the form while it waits.
  void AskAndLook(const QString& text, short layout, short defaultButton, const std::function<void(QTFORM&)>& check) {
    // Without this flag a question whose form never appeared would pass with none of its checks
    // run.
    bool seen = false;
    dialogs::SetHandler([&](const ShownDialog&) {
      QTFORM* q = ShownQuestionForm();
      if (q) {
        seen = true;
        check(*q);
      }
      // -1 gives no answer, so the default button answers unless the check has pressed one itself.
      return -1;
    });
    QUESTION_Ask(text, layout, defaultButton);
    // The handler refers to local variables of this call and must be gone before they are.
    dialogs::SetHandler(nullptr);
    EXPECT_TRUE(seen) << "no question form on the screen";
  }
};

TEST_F(QuestionTest, FormIsSizedAndLaidOutByItsBuild) {
  struct Case {
    const char* what;
    QtformBuild build;
    QString text;
    short layout;
    // In twips. The usual build takes 150 for each measured character plus 250, from 8400 up to
    // the main form's width: 101 characters would need 15400 and get 12000. The second build takes
    // 120 each plus 800, from 5100 up to 22125: 201 would need 24920 and get 22125.
    int width;
    // The text with two line feeds adds one line spacing to the one-line height: 2085 + 285 =
    // 2370, and 1525 + 225 = 1750 in the second build.
    int height;
  };
  const QString line20 = QString(19, 'x');  // a first line measures its length + 1
  // A line takes its font's line spacing: 19 px (285 twips) in the usual build, 15 px (225) in
  // the second.
  const Case cases[] = {
      {"usual: one line, no line feed", QtformBuild::Usual, "Kort?", 0, 8400, 2085},
      {"usual: longest line 20, below the minimum", QtformBuild::Usual, line20, 0, 8400, 2085},
      {"usual: 61 measured", QtformBuild::Usual, QString(60, 'x'), 0, 61 * 150 + 250, 2085},
      {"usual: two line feeds", QtformBuild::Usual, "A\r\n\r\nB", 1, 8400, 2370},
      {"usual: wider than the main form", QtformBuild::Usual, QString(100, 'x'), 1, 12000, 2370},
      {"second: short, minimum width", QtformBuild::Article, "Kort?", 0, 5100, 1525},
      {"second: main form's width not read", QtformBuild::Article, QString(100, 'x'), 1, 101 * 120 + 800, 1525},
      {"second: above 22125", QtformBuild::Article, QString(200, 'x'), 0, 22125, 1750},
      {"second: two line feeds", QtformBuild::Article, "A\r\n\r\nB", 1, 5100, 1750},
  };
  Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before asking, since each question makes its form anew in the build then chosen.
    QTFORM_SetBuild(c.build);
    const bool usual = c.build == QtformBuild::Usual;
    AskAndLook(c.text, c.layout, 1, [&](QTFORM& q) {
      EXPECT_EQ(q.Build(), c.build);
      EXPECT_EQ(q.WidthTwips(), c.width);
      EXPECT_EQ(q.HeightTwips(), c.height);
      // Outer sizes: the window's inside is smaller by the frame.
      EXPECT_EQ(q.width(), Px(c.width - kFormFrameWidthTwips));
      EXPECT_EQ(q.height(), Px(c.height - kFormFrameHeightTwips));
      const int h = c.height, w = c.width;
      // Places are counted up from the outer height, so the frame and buttons keep to the bottom
      // edge as the text grows.
      EXPECT_EQ(q.LblRam->y(), Px(h - (usual ? 1300 : 885)));
      EXPECT_EQ(q.LblProg->y(), Px(h - (usual ? 1250 : 755)));
      EXPECT_EQ(q.LblProg->text(), "VEKTEST ");
      EXPECT_EQ(q.LblMssg->text(), c.text);
      // The text area runs from 90 down to LblRam: at a height of 2085 it gets 2085 - 1300 - 90 =
      // 695 twips.
      EXPECT_EQ(q.LblMssg->geometry(), QRect(Px(usual ? 165 : 660), Px(90), Px(14505), Px(h - (usual ? 1300 : 885) - 90)));
      const int top = Px(h - (usual ? 1250 : 835));
      for (QPushButton* b : {q.CmdJa, q.CmdNej, q.CmdExit}) {
        EXPECT_EQ(b->size(), usual ? QSize(Px(2220), Px(780)) : QSize(Px(1185), Px(375)));
        if (b->isVisible()) {
          EXPECT_EQ(b->y(), top);
        }
      }
      // With two buttons [Nej] has the rightmost place; with three [STÄNG] takes it and the others
      // move left.
      if (c.layout == 0) {
        EXPECT_FALSE(q.CmdExit->isVisible());
        EXPECT_EQ(q.CmdNej->x(), Px(w - (usual ? 2400 : 1310)));
        EXPECT_EQ(q.CmdJa->x(), Px(w - (usual ? 4700 : 2525)));
      } else {
        EXPECT_TRUE(q.CmdExit->isVisible());
        EXPECT_EQ(q.CmdExit->x(), Px(w - (usual ? 2350 : 1310)));
        EXPECT_EQ(q.CmdNej->x(), Px(w - (usual ? 4650 : 2525)));
        if (!usual) {
          EXPECT_EQ(q.CmdJa->x(), Px(w - 3740));
        }
        // [Ja] left of [Nej], same top, not overlapping it.
        EXPECT_LT(q.CmdJa->geometry().right(), q.CmdNej->x());
        EXPECT_GT(q.CmdJa->x(), q.LblProg->geometry().right());
      }
    });
    // The dialog log keeps the sizes, so they can still be read once the form has gone.
    EXPECT_EQ(Shown().last().kind, DialogKind::Question);
    EXPECT_EQ(Shown().last().widthTwips, c.width);
    EXPECT_EQ(Shown().last().heightTwips, c.height);
  }
}

TEST_F(QuestionTest, BuildsDifferInCaptionFontsAndIcon) {
  Ready();
  // No build is set here, so this half counts on the usual build being the starting one.
  AskAndLook("Fråga?", 0, 1, [](QTFORM& q) {
    EXPECT_EQ(q.windowTitle(), "ProgramMeddelande");
    // The usual build has no icon at all, so code that touches ImgIcon must allow for null.
    EXPECT_EQ(q.ImgIcon, nullptr);
    EXPECT_TRUE(q.LblMssg->font().bold());
    EXPECT_EQ(q.LblMssg->font().pointSizeF(), 12);
    EXPECT_EQ(q.CmdJa->font().pointSizeF(), 18);
    EXPECT_EQ(q.CmdJa->font().family(), "Calibri");
    EXPECT_EQ(BackColor(&q), 0xEFEAFFu);
    EXPECT_EQ(BackColor(q.LblRam), 0x808080u);
    EXPECT_EQ(BackColor(q.CmdJa), 0xC0FFC0u);
    EXPECT_EQ(BackColor(q.CmdNej), 0xC0C0FFu);
    EXPECT_EQ(BackColor(q.CmdExit), 0xC0FFFFu);
    EXPECT_EQ(q.CmdJa->text(), "&Ja");
    EXPECT_EQ(q.CmdNej->text(), "&Nej");
    EXPECT_EQ(q.CmdExit->text(), QString::fromUtf8("ST&ÄNG"));
    EXPECT_TRUE(q.windowFlags() & Qt::WindowStaysOnTopHint);
  });

  QTFORM_SetBuild(QtformBuild::Article);
  AskAndLook("Fråga?", 0, 1, [](QTFORM& q) {
    EXPECT_EQ(q.windowTitle(), " ProgramMeddelande");
    // A failed assertion leaves only this lambda, which is enough to keep the next lines from
    // using a null icon.
    ASSERT_NE(q.ImgIcon, nullptr);
    EXPECT_EQ(q.ImgIcon->size(), QSize(Px(465), Px(465)));
    EXPECT_FALSE(q.ImgIcon->pixmap().isNull());
    EXPECT_FALSE(q.LblMssg->font().bold());
    EXPECT_EQ(q.LblMssg->font().pointSizeF(), 9.75);
    EXPECT_TRUE(q.CmdNej->font().bold());
    EXPECT_EQ(q.CmdNej->font().pointSizeF(), 9);
  });

  // A fresh program state is the usual build again.
  ResetFrameState();
  EXPECT_EQ(QTFORM_Build(), QtformBuild::Usual);
}

TEST_F(QuestionTest, DefaultButtonHasFocusAndColoursTheStatusBand) {
  struct Case {
    short layout;
    // A default that names no visible button falls back: 3 without [STÄNG] and 9 both give [Nej],
    // while 0 gives [Ja].
    short defaultButton;
    const char* focused;
    // The band takes the back colour of the default button, the same values as in the test of the
    // builds.
    quint32 band;
    int answer;
    bool closeShown;
  };
  const Case cases[] = {
      {0, 1, "CmdJa", 0xC0FFC0, dialogs::kYes, false},
      {0, 2, "CmdNej", 0xC0C0FF, dialogs::kNo, false},
      {0, 3, "CmdNej", 0xC0C0FF, dialogs::kNo, false},  // [STÄNG] is not shown
      {0, 0, "CmdJa", 0xC0FFC0, dialogs::kYes, false},
      {1, 3, "CmdExit", 0xC0FFFF, dialogs::kCancel, true},
      {7, 3, "CmdExit", 0xC0FFFF, dialogs::kCancel, true},  // a layout above 1 counts as 1
      {1, 9, "CmdNej", 0xC0C0FF, dialogs::kNo, true},
  };
  TestForm& f = Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << c.layout << " default " << c.defaultButton);
    // Any value but 0 will do; it makes the reset by the question visible.
    Frame().idleCounter = 99;
    AskAndLook("Fråga?", c.layout, c.defaultButton, [&](QTFORM& q) {
      EXPECT_EQ(QApplication::focusWidget(), q.findChild<QPushButton*>(c.focused));
      EXPECT_EQ(f.Mf->text(), kPrompt);
      EXPECT_EQ(ForeColor(f.Mf), color::kBlack);
      EXPECT_EQ(BackColor(f.Mb), c.band);
      EXPECT_FALSE(f.isEnabled());
      EXPECT_EQ(Frame().focusTextLock, 1);
      // The earlier answer is cleared while the question waits. From the second row on there is
      // one to clear, left by the row before.
      EXPECT_EQ(Question().answer, 0);
      EXPECT_EQ(Frame().idleCounter, 0);
      // The text displaced by the prompt is held here in the meantime.
      EXPECT_EQ(Frame().savedStatusText, QString::fromUtf8("Välj SPECIFIKATION"));
    });
    // Unanswered by the script: the default button answers.
    EXPECT_EQ(Shown().last().defaultAnswer, c.answer);
    EXPECT_EQ(Shown().last().closeShown, c.closeShown);
    EXPECT_EQ(Question().answer, c.answer);
    // Given back: main form, lock, status line in its normal colours; the form is gone.
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(Frame().focusTextLock, 0);
    EXPECT_EQ(f.Mf->text(), QString::fromUtf8("Välj SPECIFIKATION"));
    EXPECT_EQ(ForeColor(f.Mf), color::kNavy);
    EXPECT_EQ(BackColor(f.Mb), color::kLightYellow);
    EXPECT_EQ(ShownQuestionForm(), nullptr);
  }
}

TEST_F(QuestionTest, AnswerComesFromTheButtonPressed) {
  struct Case {
    const char* what;
    short layout;
    short defaultButton;
    int scripted;  // -1: none
    short answer;
  };
  const Case cases[] = {
      {"[Ja]", 0, 2, dialogs::kYes, 6},
      {"[Nej]", 0, 1, dialogs::kNo, 7},
      {"[STÄNG] shown", 1, 1, dialogs::kCancel, 2},
      {"[STÄNG] not shown: the default button", 0, 2, dialogs::kCancel, 7},
      {"no scripted answer: the default button", 0, 1, -1, 6},
  };
  Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs::Clear();
    if (c.scripted >= 0) dialogs::PushAnswer(c.scripted);
    QUESTION_Ask("Spara?", c.layout, c.defaultButton);
    EXPECT_EQ(Question().answer, c.answer);
    ASSERT_EQ(Shown().size(), 1);
    // The log records the scripted answer even when it could not be used: in the fourth row it
    // holds kCancel, while the question itself answers 7.
    EXPECT_EQ(Shown()[0].answer, c.scripted >= 0 ? c.scripted : Shown()[0].defaultAnswer);
    EXPECT_EQ(Shown()[0].text, "Spara?");
    EXPECT_EQ(Shown()[0].title, "ProgramMeddelande");
  }
}

TEST_F(QuestionTest, FirstPressHoldsAndGreysTheButtons) {
  Ready();
  // A person presses [Ja], then [Nej] before the wait has ended; a close from outside is refused.
  AskAndLook("Radera?", 1, 2, [](QTFORM& q) {
    EXPECT_FALSE(q.close());
    EXPECT_TRUE(q.isVisible());
    q.CmdJa->click();
    // click() does nothing on a disabled button, so this tells whether the first press disabled
    // [Nej].
    q.CmdNej->click();
    // The handler is called directly, past the disabled button, to show that it too leaves the
    // first answer alone.
    q.CmdExit_Click();
    EXPECT_EQ(Question().answer, 6);
    for (QPushButton* b : {q.CmdJa, q.CmdNej, q.CmdExit}) {
      EXPECT_FALSE(b->isEnabled());
      EXPECT_EQ(BackColor(b), color::kGrey);
    }
  });
  EXPECT_EQ(Question().answer, 6);

  // The next question is a fresh form with enabled, coloured buttons.
  AskAndLook("Radera?", 0, 2, [](QTFORM& q) {
    EXPECT_TRUE(q.CmdJa->isEnabled());
    EXPECT_EQ(BackColor(q.CmdJa), 0xC0FFC0u);
    q.CmdNej->click();
  });
  EXPECT_EQ(Question().answer, 7);

  // Enter presses the button that has the focus (the queued answer is not needed then).
  dialogs::PushAnswer(dialogs::kYes);
  AskAndLook("Radera?", 0, 2, [](QTFORM& q) {
    // sendEvent delivers to CmdNej whatever has the focus, so the focus has to be asserted
    // separately.
    ASSERT_EQ(QApplication::focusWidget(), q.CmdNej);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(q.CmdNej, &enter);
  });
  // The queued answer would have given 6, so 7 can only come from the key press.
  EXPECT_EQ(Question().answer, 7);
}

TEST_F(QuestionTest, FocusChangeWhileQuestionWaitsLeavesThePrompt) {
  TestForm& f = Ready();
  AskAndLook("Fråga?", 0, 1, [&](QTFORM&) {
    // A list's GotFocus handler: no prompt while the focus-text lock is raised.
    if (Frame().focusTextLock == 0) GOTFOCUS_ShowChooseHint("SPECIFIKATION");
    EXPECT_EQ(f.Mf->text(), kPrompt);
  });
  // The old text returns once the question is over, not the hint the handler held back.
  EXPECT_EQ(f.Mf->text(), QString::fromUtf8("Välj SPECIFIKATION"));
}

TEST_F(QuestionTest, CreateAndDeleteQuestions) {
  Ready();
  dialogs::PushAnswer(dialogs::kYes);
  QUESTION_AskCreate("001 S 000123", "SPECIFIKATIONS");
  // Blanks inside the key are removed as well: "001 S 000123" is shown as 001S000123.
  EXPECT_EQ(LastText(), "Skall DATA-posten '001S000123' skapas NY till SPECIFIKATIONS-registret?");
  EXPECT_EQ(Frame().lastMessageText, LastText());
  EXPECT_EQ(Shown().last().defaultAnswer, dialogs::kYes);
  EXPECT_FALSE(Shown().last().closeShown);
  EXPECT_EQ(Question().answer, 6);

  dialogs::PushAnswer(dialogs::kNo);
  QUESTION_AskDelete("  12 34  ", "KONTRAKTS");
  EXPECT_EQ(LastText(), QString::fromUtf8("Skall DATA-posten '1234' tas BORT från KONTRAKTS-registret?"));
  // Deleting has [Nej] as its default, where creating has [Ja], so an unanswered delete question
  // means no.
  EXPECT_EQ(Shown().last().defaultAnswer, dialogs::kNo);
  EXPECT_EQ(Question().answer, 7);
}

TEST_F(QuestionTest, WhatWasTakenBeforeStaysTaken) {
  TestForm& f = Ready();
  // The main form already disabled and the lock already raised by the caller: both stay so.
  f.setEnabled(false);
  Frame().focusTextLock = 1;
  QUESTION_Ask("Fråga?", 0, 1);
  EXPECT_FALSE(f.isEnabled());
  EXPECT_EQ(Frame().focusTextLock, 1);

  // Without a main form the question is asked all the same.
  Frame().master = nullptr;
  dialogs::PushAnswer(dialogs::kNo);
  QUESTION_Ask("Fråga?", 0, 1);
  EXPECT_EQ(Question().answer, 7);
  // With no main form to limit it, the short text gets the usual build's minimum width.
  EXPECT_EQ(Shown().last().widthTwips, 8400);
}

TEST_F(QuestionTest, TextsBeyondTheFormLimitsKeepTheFormOnTheScreen) {
  QStringList many;
  // At 19 or 15 px a line, 200 lines need 3800 or 3000 px, so the screen decides the height.
  for (int i = 0; i < 200; ++i) many << "rad";
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The screen's size is known only at run time, so the table writes 0 for it and the checks put
  // these values in.
  const int screenWidth = Twips(screen.width()), screenHeight = Twips(screen.height());
  struct Case {
    const char* what;
    QtformBuild build;
    bool withMainForm;
    // Joining with 297 x and a line break makes each "rad" but the last into a line of 300
    // characters.
    QString text;
    int width;  // 0: the screen's
    int height;
  };
  const Case cases[] = {
      {"usual, 300 characters, no main form", QtformBuild::Usual, false, QString(300, 'x'), 0, 2085},
      {"usual, 200 lines", QtformBuild::Usual, true, many.join("\r\n"), 8400, 0},
      {"usual, 200 lines of 300 characters", QtformBuild::Usual, false, many.join(QString(297, 'x') + "\r\n"), 0, 0},
      {"second, 300 characters: its own limit", QtformBuild::Article, true, QString(300, 'x'), 22125, 1750},
      {"second, 200 lines", QtformBuild::Article, true, many.join("\r\n"), 5100, 0},
  };
  TestForm& f = Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTFORM_SetBuild(c.build);
    Frame().master = c.withMainForm ? &f : nullptr;
    // Lowered before each question, so that 0 afterwards means the question gave the lock back.
    Frame().focusTextLock = 0;
    AskAndLook(c.text, 0, 1, [&](QTFORM& q) {
      EXPECT_EQ(q.WidthTwips(), c.width ? c.width : screenWidth);
      EXPECT_EQ(q.HeightTwips(), c.height ? c.height : screenHeight);
      if (!c.height) {
        EXPECT_EQ(q.height() + Px(kFormFrameHeightTwips), screen.height());  // the outer height
      }
      // The buttons stay on the form.
      EXPECT_LE(q.CmdJa->geometry().bottom(), q.height());
      EXPECT_GE(q.CmdJa->x(), 0);
    });
    EXPECT_EQ(Question().answer, 6);
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(Frame().focusTextLock, 0);
  }
}

}  // namespace
