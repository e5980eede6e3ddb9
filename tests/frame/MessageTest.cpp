// The message form (sizing, level colours, answers), runtime and support reports,
// date formatting, the status line, wait mode and the stop text.
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/Clipboard.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/MSFORM.h"
#include <QFontMetrics>
#include <QLabel>
#include "platform/Clock.h"
#include "tests/support/FrameFixture.h"

// Failures show texts, not bytes.

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::ShownMessageForm;
using vek::test::TestForm;

// Drives the message form and the reports, wait mode and status texts built around it, with
// results read from the shared frame state, the main form, the clipboard and the record of shown
// dialogs. A message blocks until it is closed, so what holds only while it is open is checked in
// a handler set beforehand, and what must be restored is checked after the call. Showing a
// message, entering wait mode and showing the stop text each save the status text in one and the
// same place, which is why their order matters.
const QString kPb = "\r\n\r\n";
// Used both as the text on the status line and as the saved text, when a message opened during
// wait mode has stored it.
const QString kWaitText = QString::fromUtf8("Bara VÄNTA eller TRYCK eventuell AVBRYT-knapp!");

// Adds no set-up: a main form exists only where a test calls StartForm(), and the form's build is
// the Usual one until a test sets another.
class MessageTest : public FrameTest {};

// The width is the longest measure times 150 plus 250, at least 5970 and at most the main form's
// width. 26 characters measure 27, and 27 * 150 + 250 = 4300 is raised to 5970; 40 measure 41 and
// give 6400; 100 would give 15400 and are cut to 12000.
TEST_F(MessageTest, FormIsSizedByLongestLineAndLineFeeds) {
  // The height starts at 2085 for no line feed or one; the second line feed adds 285 and gives
  // 2370. A width cut to the main form adds one line in the same way.
  struct Case {
    const char* what;
    QString text;
    int width;
    int height;
  };
  // A line takes its font's line spacing, 19 px (285 twips).
  const Case cases[] = {
      {"one line of 26: measure 27, minimum width", QString(26, 'x'), 5970, 2085},
      {"paragraph break: two LF, three lines", "A\r\n\r\nB", 5970, 2370},
      {"one line of 40: measure 41", QString(40, 'x'), 41 * 150 + 250, 2085},
      {"later line: measure is its length, the first line's is length + 1", "AB\r\n" + QString(51, 'y'),
       51 * 150 + 250, 2085},
      {"wider than the main form: its width, one more line", QString(100, 'x'), 12000, 2370},
  };
  // Needed before the first message, as the main form's width is the upper limit in the last case.
  StartForm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AUTOMORE_ShowMessage(c.text, 1);
    // The records pile up over the rounds, so the newest one is read.
    EXPECT_EQ(Shown().last().widthTwips, c.width);
    EXPECT_EQ(Shown().last().heightTwips, c.height);
  }
}

// A message whose words wrap onto two, three or more lines beyond those the form counts: the
// form grows until its last wrapped line stands whole inside the label, above the button band,
// in both builds of the form.
TEST_F(MessageTest, AMessageThatWrapsOntoSeveralExtraLinesShowsItsLastLineWhole) {
  StartForm();
  QStringList words;
  // There are no line feeds in the text, so the extra lines come from wrapping alone. Even 40
  // words make 229 characters with their spaces, enough to reach the widest form in both builds.
  for (int i = 0; i < 400; ++i) words << "ord" + QString::number(i);
  for (const MsformBuild build : {MsformBuild::Usual, MsformBuild::Icons}) {
    MSFORM_SetBuild(build);
    for (const int count : {40, 60, 100, 200, 400}) {
      SCOPED_TRACE(std::to_string(count) + " words" + (build == MsformBuild::Icons ? ", icons" : ""));
      const QString text = words.mid(0, count).join(' ');
      // Stays -1 if the handler finds no form, which then fails the check made from 100 words on.
      int extra = -1;
      dialogs::SetHandler([&](const ShownDialog&) {
        MSFORM* m = ShownMessageForm();
        if (!m) return -1;
        const QLabel* l = m->LblMssg;
        // Measures the text with the label's own font and width, wrapped at words. The height of 1
        // << 20 is merely ample room, so the width decides how many lines there are.
        const int needed = QFontMetrics(l->font())
                               .boundingRect(QRect(0, 0, l->width(), 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
                               .height();
        // Takes off the two lines the form counts by itself: the single line, and the one added
        // when the width is cut. A needed height of five line spacings thus gives 3.
        extra = needed / QFontMetrics(l->font()).lineSpacing() - 2;
        EXPECT_GE(l->height(), needed) << "the last line cut";
        EXPECT_LE(l->geometry().bottom(), m->LblExit->geometry().top()) << "under the button band";
        return -1;
      });
      AUTOMORE_ShowMessage(text, 1);
      if (count >= 100) EXPECT_GE(extra, 2) << "a case of two extra lines or more";
    }
  }
}

// StartForm() is left out on purpose: 100 characters give 101 * 150 + 250 = 15400 here, where a
// main form would cut them to 12000 and add a line.
TEST_F(MessageTest, FormWithoutMainFormAndOversizedMessage) {
  // No main form to be narrower than: the measure alone.
  AUTOMORE_ShowMessage(QString(100, 'x'), 1);
  EXPECT_EQ(Shown().last().widthTwips, 101 * 150 + 250);
  EXPECT_EQ(Shown().last().heightTwips, 2085);

  // More lines than a 16-bit height holds: the screen's height, no overflow.
  QStringList lines;
  // 200 lines hold 199 line feeds, the first of them free: 2085 + 198 * 285 = 58515 twips, above
  // the 32767 a signed 16-bit number holds.
  for (int i = 0; i < 200; ++i) lines << "rad";
  AUTOMORE_ShowMessage(lines.join("\r\n"), 1);
  // A height that wrapped round in 16 bits would be negative: 58515 becomes -7021.
  EXPECT_GT(Shown().last().heightTwips, 0);
  EXPECT_LE(Shown().last().heightTwips, 32767);
}

TEST_F(MessageTest, LevelsColourStatusLineAndBandAndOfferAbortAtFour) {
  struct Case {
    short level;
    quint32 statusBack;
    quint32 band;
    const char* prompt;
    quint32 promptColour;
  };
  const Case cases[] = {
      {1, 0xC0FFC0, 0x008000, "Tryck [STÄNG] efter LÄST meddelande!", color::kBlack},
      {2, 0xC0FFFF, 0x00FFFF, "Tryck [STÄNG] efter LÄST meddelande!", color::kBlack},
      {3, 0xC0C0FF, 0x0000C0, "Tryck [STÄNG] efter LÄST meddelande!", color::kBlack},
      {4, 0x0000C0, 0x800000, "Tryck [AVBRYT] eller [STÄNG] efter LÄST meddelande!", color::kWhite},
  };
  TestForm& f = StartForm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Starts from 0, so the 1 seen while the message is open is the lock it raised itself, and the
    // 0 afterwards shows its release.
    Frame().focusTextLock = 0;
    SetStatusLine("Välj", color::kNavy, color::kLightYellow);
    // Any value but 0 would do; it lets the check after closing tell a reset counter from an
    // untouched one.
    Frame().idleCounter = 99;
    bool seen = false;
    dialogs::SetHandler([&](const ShownDialog&) {
      MSFORM* m = ShownMessageForm();
      EXPECT_NE(m, nullptr);
      if (!m) return -1;
      seen = true;
      EXPECT_EQ(m->windowTitle(), " ProgramMeddelande");
      EXPECT_EQ(m->LblMssg->text(), "Text");
      EXPECT_EQ(m->LblProg->text(), "VEKTEST ");
      EXPECT_EQ(BackColor(f.Mb), c.statusBack);
      EXPECT_EQ(BackColor(m->LblExit), c.band);
      EXPECT_EQ(f.Mf->text(), QString::fromUtf8(c.prompt));
      EXPECT_EQ(ForeColor(f.Mf), c.promptColour);
      EXPECT_EQ(m->CmdBryt->isHidden(), c.level != 4);
      // The main form takes no input while the message waits for its answer.
      EXPECT_FALSE(f.isEnabled());
      EXPECT_EQ(Frame().focusTextLock, 1);
      // Buttons on the band, from the right edge.
      EXPECT_EQ(m->CmdExit->x(), Px(5970 - 2350));
      // The button's top is at 2085 - 1250 = 835 twips and the band's at 785, so it sits 50 twips
      // inside the band.
      EXPECT_EQ(m->CmdExit->y(), Px(2085 - 1250));
      EXPECT_EQ(m->CmdBryt->x(), Px(5970 - 4650));
      EXPECT_EQ(m->LblExit->y(), Px(2085 - 1300));
      return -1;
    });
    AUTOMORE_ShowMessage("Text", c.level);
    EXPECT_TRUE(seen);
    EXPECT_EQ(Shown().last().level, c.level);
    EXPECT_EQ(Shown().last().abortShown, c.level == 4);
    // Closed: the form is back, the lock it raised is down, the status line restored.
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(Frame().focusTextLock, 0);
    EXPECT_EQ(f.Mf->text(), QString::fromUtf8("Välj"));
    EXPECT_EQ(ForeColor(f.Mf), color::kNavy);
    EXPECT_EQ(BackColor(f.Mb), color::kLightYellow);
    EXPECT_EQ(Frame().idleCounter, 0);
    EXPECT_EQ(Frame().lastMessageText, "Text");
    EXPECT_EQ(ShownMessageForm(), nullptr);
  }
}

TEST_F(MessageTest, AnswerTellsWhichButtonClosedTheForm) {
  StartForm();
  // The handler presses the form's own controls.
  auto press = [](auto pick) {
    // The pick is copied into the handler, which is called after press() has returned. Returning
    // -1 gives no scripted answer, so the button pressed decides.
    dialogs::SetHandler([pick](const ShownDialog&) {
      if (MSFORM* m = ShownMessageForm()) pick(m);
      return -1;
    });
  };

  press([](MSFORM* m) { m->CmdBryt->click(); });
  AUTOMORE_ShowMessage("Avbryta?", 4);
  EXPECT_EQ(Frame().messageAnswer, 1);

  press([](MSFORM* m) { m->CmdExit->click(); });
  AUTOMORE_ShowMessage("Avbryta?", 4);
  EXPECT_EQ(Frame().messageAnswer, 0);

  // Esc is [AvBryt] where it is offered, and nothing where it is not.
  press([](MSFORM* m) {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(m, &esc);
  });
  AUTOMORE_ShowMessage("Avbryta?", 4);
  EXPECT_EQ(Frame().messageAnswer, 1);
  // The handler from the level 4 message is still set and sends Esc again. The answer goes from 1
  // to 0, so an earlier abort does not linger in messageAnswer.
  AUTOMORE_ShowMessage("Fel!", 3);
  EXPECT_EQ(Frame().messageAnswer, 0);

  // A window close from outside does not end the wait.
  press([](MSFORM* m) {
    // close() returns false when the form refuses the close event, and the form must then still be
    // on the screen.
    EXPECT_FALSE(m->close());
    EXPECT_TRUE(m->isVisible());
  });
  AUTOMORE_ShowMessage("Fel!", 3);

  // Scripted answers: [AvBryt] counts only at level 4.
  dialogs::Clear();
  // An answer is pushed for each message: the same kAbort gives 0 at level 3 and 1 at level 4.
  dialogs::PushAnswer(dialogs::kAbort);
  AUTOMORE_ShowMessage("Fel!", 3);
  EXPECT_EQ(Frame().messageAnswer, 0);
  dialogs::PushAnswer(dialogs::kAbort);
  AUTOMORE_ShowMessage("Avbryta?", 4);
  EXPECT_EQ(Frame().messageAnswer, 1);
}

// The first dashed line is as long as the text before the first paragraph break, or the whole text
// if there is none. A break at the very start does not end a paragraph: its four characters count
// along with "Text", which makes 8.
TEST_F(MessageTest, RuntimeReportUnderlinesFirstParagraphAndGoesToClipboard) {
  struct Case {
    const char* what;
    QString text;
    int dashes;
  };
  const QString forty = QString(40, 'F');
  const Case cases[] = {
      {"paragraph then module line", forty + kPb + "Modulen: QEM_LSHD", 40},
      {"no paragraph break", "Kort text", 9},
      {"begins with a paragraph break", kPb + "Text", 8},
  };
  StartForm();
  // Set once for all rounds, as a report leaves the pending error in place.
  Frame().pendingError = {5, "VEKTEST", "Invalid procedure call or argument"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AUTOMORE_ReportRuntimeError(c.text);
    // The second dashed line is fixed at 47, the length of the support line below it. The time is
    // not set here, so it relies on the clock the fixture provides.
    const QString expected = c.text + kPb + "Projekt: VEKTEST" + kPb + QString(c.dashes, '-') + kPb + "Fel:  5" +
                             kPb + "Invalid procedure call or argument" + kPb + QString(47, '-') + kPb +
                             QString::fromUtf8("Kontakta NOLT för HJÄLP enligt SUPPORT-avtalet!") + kPb +
                             QString::fromUtf8("Inträffat: 2022-10-19 · 14:05") + kPb + "Program: VEKTEST ";
    EXPECT_EQ(Shown().last().text, expected);
    EXPECT_EQ(Shown().last().level, 3);
    EXPECT_EQ(Frame().reportText, expected);
    EXPECT_EQ(Clipboard_Text(), expected);
  }
}

TEST_F(MessageTest, SupportReportStampsTheTimeAndNamesTheProgram) {
  StartForm();
  // An old text in the clipboard shows that the report replaces it.
  Clipboard_SetText("old");
  // The seconds tell the two formats apart: the report ends at the minute, 07:08, while timeText
  // holds 07:08:09.
  SetFixedNow(QDateTime(QDate(2023, 1, 2), QTime(7, 8, 9)));
  AUTOMORE_ReportError("Posten kan EJ skrivas!");
  const QString expected = "Posten kan EJ skrivas!" + kPb +
                           QString::fromUtf8("Kontakta NOLT för HJÄLP enligt SUPPORT-avtalet!") + kPb +
                           QString::fromUtf8("Inträffat: 2023-01-02 · 07:08") + kPb + "Program: VEKTEST ";
  // Stops the test here if nothing was shown, before the first record is read.
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, expected);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(Clipboard_Text(), expected);
  EXPECT_EQ(Frame().timeText, "07:08:09");

  // A calculation error is a runtime report naming the module, or the program itself.
  AUTOLOAD_SetProgramName("VEK00401");
  AUTOLOAD_InitGlobals();
  Frame().pendingError = {6, "VEK00401", "Overflow"};
  const QString calc = QString::fromUtf8("Avsedd BERÄKNING av MOMS kan EJ utföras!") + kPb;
  for (const char* module : {"QEM_LSHD", "VEK00401"}) {
    // A module with the program's own name is reported as the program, another one as a module.
    const QString who = QString(module) == "VEK00401" ? "Program: " : "Modulen: ";
    const QString head = calc + who + module + kPb + "Projekt: VEK00401" + kPb;
    AUTOMORE_ReportCalculationError("MOMS", module);
    // Only the head is compared, since the rest of a runtime report has its own test above.
    EXPECT_EQ(Shown().last().text.left(head.size()), head);
  }
}

// Hyphens and spaces do not count as digits. Six or nine digits are reported, and a blank input
// gives a blank date of ten spaces without a message.
TEST_F(MessageTest, FormatDateAcceptsEightDigitsAndReportsTheRest) {
  struct Case {
    const char* input;
    const char* result;
    bool reported;
  };
  const Case cases[] = {
      {"2022-10-19", "2022-10-19", false}, {"20221019", "2022-10-19", false}, {"2022 10 19", "2022-10-19", false},
      {"", "          ", false},           {"   ", "          ", false},      {"22-10-19", "          ", true},
      {"2022-10-199", "          ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    dialogs::Clear();
    // A start value that no case expects, so a result left unwritten would fail.
    QString result = "x";
    AUTOMORE_FormatDate(c.input, result);
    EXPECT_EQ(result, c.result);
    if (c.reported) {
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen AUTOLOAD för DATUM och TID får FELAKTIG parameter!") +
                                     kPb + "IdString: " + c.input);
      EXPECT_EQ(Shown()[0].level, 3);
    } else {
      EXPECT_TRUE(Shown().isEmpty());
    }
  }
}

TEST_F(MessageTest, WaitModeShowsWaitTextAndKeepsTheFirstSavedText) {
  TestForm& f = StartForm();
  // A reference to the live state, so the checks below see what each call has changed.
  FrameState& s = Frame();
  s.focusTextLock = 0;
  SetStatusLine(QString::fromUtf8("Välj funktion!"), color::kNavy, color::kLightYellow);
  // The abort flag and the idle counter start off non-zero to show that entering wait mode clears
  // both.
  s.abortFlag = 1;
  s.idleCounter = 12;

  AUTOMORE_BeginWaitMode();
  EXPECT_EQ(f.Mf->text(), kWaitText);
  EXPECT_EQ(ForeColor(f.Mf), color::kBlack);
  EXPECT_EQ(BackColor(f.Mb), color::kYellow);
  EXPECT_FALSE(f.CmdExit->isEnabled());
  EXPECT_EQ(BackColor(f.CmdExit), color::kGrey);
  EXPECT_EQ(f.windowTitle(), QString::fromUtf8("VEKTEST · NOLT · 2022-10-19 · !"));
  EXPECT_EQ(s.waitMode, 1);
  EXPECT_EQ(s.savedStatusText, QString::fromUtf8("Välj funktion!"));
  EXPECT_EQ(s.abortFlag, 0);
  EXPECT_EQ(s.idleCounter, 0);
  EXPECT_EQ(s.focusTextLock, 1);

  // If the second call saved again, the wait text would replace the user's text and ending wait
  // mode could not bring it back. The mark in the title is not added twice either.
  AUTOMORE_BeginWaitMode();  // twice: the first saved text stays
  EXPECT_EQ(s.savedStatusText, QString::fromUtf8("Välj funktion!"));
  EXPECT_EQ(f.windowTitle(), QString::fromUtf8("VEKTEST · NOLT · 2022-10-19 · !"));

  // One call ends the mode although it was begun twice: the calls are not counted.
  AUTOMORE_EndWaitMode();
  EXPECT_EQ(f.Mf->text(), QString::fromUtf8("Välj funktion!"));
  EXPECT_EQ(ForeColor(f.Mf), color::kNavy);
  EXPECT_EQ(BackColor(f.Mb), color::kLightYellow);
  EXPECT_TRUE(f.CmdExit->isEnabled());
  EXPECT_EQ(BackColor(f.CmdExit), color::kLightYellow);
  EXPECT_EQ(f.windowTitle(), QString::fromUtf8("VEKTEST · NOLT · 2022-10-19"));
  EXPECT_EQ(s.waitMode, 0);
  EXPECT_EQ(s.focusTextLock, 0);
}

TEST_F(MessageTest, MessageDuringWaitModeReturnsToWaitMode) {
  TestForm& f = StartForm();
  FrameState& s = Frame();
  s.focusTextLock = 0;
  SetStatusLine(QString::fromUtf8("Välj funktion!"), color::kNavy, color::kLightYellow);
  AUTOMORE_BeginWaitMode();

  AUTOMORE_ShowMessage("Posten är låst!", 2);
  // Closing the message brings back the wait state, not the normal one: the main form is enabled
  // again, but its leave button stays off.
  EXPECT_EQ(s.waitMode, 1);
  EXPECT_EQ(f.Mf->text(), kWaitText);
  EXPECT_EQ(ForeColor(f.Mf), color::kBlack);
  EXPECT_EQ(BackColor(f.Mb), color::kYellow);
  EXPECT_FALSE(f.CmdExit->isEnabled());
  EXPECT_TRUE(f.isEnabled());
  EXPECT_EQ(f.windowTitle(), QString::fromUtf8("VEKTEST · NOLT · 2022-10-19 · !"));
  // The saved text is now the wait text itself ...
  EXPECT_EQ(s.savedStatusText, kWaitText);

  // ... so leaving wait mode shows it in the restore colours.
  AUTOMORE_EndWaitMode();
  EXPECT_EQ(f.Mf->text(), kWaitText);
  EXPECT_EQ(ForeColor(f.Mf), color::kNavy);
  EXPECT_EQ(BackColor(f.Mb), color::kLightYellow);
  EXPECT_TRUE(f.CmdExit->isEnabled());
}

TEST_F(MessageTest, StopTextSavesTheStatusAndRestoreBringsItBack) {
  // Set before the form starts; the stop text below must carry this name.
  AUTOLOAD_SetProgramName("VEK1");
  TestForm& f = StartForm();
  SetStatusLine("Ange datum!", color::kNavy, color::kLightYellow);
  AUTOMORE_ShowStopText();
  EXPECT_EQ(f.Mf->text(), QString::fromUtf8("Program VEK1 utför STOPP för FORTSATT bearbetning!"));
  EXPECT_EQ(ForeColor(f.Mf), color::kDarkRed);
  EXPECT_EQ(BackColor(f.Mb), color::kWhite);
  EXPECT_EQ(Frame().savedStatusText, "Ange datum!");

  // Shows that restoring the status line also resets the idle counter, as closing a message does.
  Frame().idleCounter = 5;
  AUTOMORE_RestoreStatusLine();
  EXPECT_EQ(f.Mf->text(), "Ange datum!");
  EXPECT_EQ(ForeColor(f.Mf), color::kNavy);
  EXPECT_EQ(BackColor(f.Mb), color::kLightYellow);
  EXPECT_EQ(Frame().idleCounter, 0);
}

}  // namespace
