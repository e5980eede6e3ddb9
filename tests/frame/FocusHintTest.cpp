// the focus hints of GOTFOCUS and the focus-text lock around them.
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "tests/support/FrameFixture.h"

// Failures show the texts, not their bytes.

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;

namespace {

// Calls the GOTFOCUS hints and checks that the text, the saved copy in Frame() and the colours
// change together. GotFocus() plays the part of a form's focus handler and asks for a hint only
// while Frame().focusTextLock is 0. Messages, busy functions and wait mode raise that lock, and
// the later tests move the focus during each of them to see that the text on the form stays. Tests
// begin with Ready(), which starts the form and clears the lock.
class FocusHintTest : public FrameTest {
 protected:
  // A started form with the focus-text lock clear, as between two user actions.
  TestForm& Ready() {
    TestForm& f = StartForm();
    // Cleared after the start, so that nothing the start left in the lock can keep a hint away.
    Frame().focusTextLock = 0;
    Frame().lockOwnerMark = 0;
    return f;
  }

  // A main form's GotFocus handler: nothing while the focus-text lock is raised.
  static void GotFocus() {
    // The handler has to make this check itself. A hint called directly shows even in wait mode,
    // as the wait-mode test below relies on.
    if (Frame().focusTextLock != 0) return;
    GOTFOCUS_ShowHelpHint();
  }

  void ExpectHint(const QString& text) {
    EXPECT_EQ(form->Mf->text(), text);
    // The saved copy must follow the shown text, because it is what ApplyHint puts back on the
    // form.
    EXPECT_EQ(Frame().savedStatusText, text);
    EXPECT_EQ(ForeColor(form->Mf), color::kNavy);
    EXPECT_EQ(BackColor(form->Mb), color::kLightYellow);
  }
};

TEST_F(FocusHintTest, EachHintFillsSavedStatusTextAndShowsIt) {
  Ready();
  GOTFOCUS_ShowToHint("DATUM");
  ExpectHint(QString::fromUtf8("Ange DATUM som TILL och MED för INTER-vallet!"));

  GOTFOCUS_ShowStartPrintHint("SKRIV");
  ExpectHint(QString::fromUtf8("Tryck [SKRIV] för START av INITIERAD utskrift!"));

  GOTFOCUS_ShowAbortHint("UTSKRIFT");
  ExpectHint(QString::fromUtf8("Tryck [AVBRYT] för AVSLUTA pågående UTSKRIFT-funktion!"));

  GOTFOCUS_ShowAbortHint("INITIERING");
  ExpectHint(QString::fromUtf8("Tryck [AVBRYT] för AVSLUTA pågående INITIERING-funktion!"));

  GOTFOCUS_ShowHelpHint();
  ExpectHint(QString::fromUtf8("Tryck [ ! ] för VISA avsedda HJÄLP-text!"));

  GOTFOCUS_ShowReturnHint("SELEKTERING");
  ExpectHint(QString::fromUtf8("Tryck [ÅTER] för ANROP av SELEKTERING-programmet!"));

  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(FocusHintTest, ChooseAndDeleteHintsPlaceTheWordExactly) {
  struct Case {
    const char* word;
    const char* choose;
    const char* remove;
  };
  // The empty word shows that the text around it is fixed: both blanks stay in "Välj  med", and
  // the hyphen stays in "-post".
  const Case cases[] = {
      {"SPECIFIKATION", "Välj SPECIFIKATION med [UPP]/[NER] och [ENTER] accepterar!",
       "Tryck [TABORT] för BORTTAG aktuell SPECIFIKATION-post!"},
      {"", "Välj  med [UPP]/[NER] och [ENTER] accepterar!", "Tryck [TABORT] för BORTTAG aktuell -post!"},
  };
  Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    GOTFOCUS_ShowChooseHint(QString::fromUtf8(c.word));
    ExpectHint(QString::fromUtf8(c.choose));
    GOTFOCUS_ShowDeleteHint(QString::fromUtf8(c.word));
    ExpectHint(QString::fromUtf8(c.remove));
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(FocusHintTest, HintPutsIdleCounterToZero) {
  Ready();
  // Any number but 0 would do; it only has to differ from the result.
  Frame().idleCounter = 57;
  GOTFOCUS_ShowHelpHint();
  EXPECT_EQ(Frame().idleCounter, 0);
}

TEST_F(FocusHintTest, ApplyHintShowsTheSavedStatusText) {
  Ready();
  // Set by hand, so the text can only have come from the saved copy and not from one of the
  // ready-made hints.
  Frame().savedStatusText = "Egen text";
  GOTFOCUS_ApplyHint();
  ExpectHint("Egen text");
  EXPECT_EQ(Frame().waitMode, 0);
}

TEST_F(FocusHintTest, HintDuringWaitModeReplacesWaitTextButKeepsButtonAndCaption) {
  TestForm& f = Ready();
  GOTFOCUS_ShowHelpHint();
  AUTOMORE_BeginWaitMode();
  ASSERT_EQ(Frame().waitMode, 1);
  ASSERT_EQ(f.Mf->text(), QString::fromUtf8("Bara VÄNTA eller TRYCK eventuell AVBRYT-knapp!"));

  // Called directly, past the lock check in GotFocus(), which would have stopped it here.
  GOTFOCUS_ShowReturnHint("SELEKTERING");

  ExpectHint(QString::fromUtf8("Tryck [ÅTER] för ANROP av SELEKTERING-programmet!"));
  // The hint ends wait mode only as far as the flag, the text and the colours go. The exit button
  // stays disabled and grey, and the caption keeps its "!".
  EXPECT_EQ(Frame().waitMode, 0);
  EXPECT_FALSE(f.CmdExit->isEnabled());
  EXPECT_EQ(BackColor(f.CmdExit), color::kGrey);
  EXPECT_EQ(f.windowTitle(), Frame().programCaption + Frame().separator + "!");
}

TEST_F(FocusHintTest, FocusChangeWithLockClearShowsTheHint) {
  Ready();
  GotFocus();
  ExpectHint(QString::fromUtf8("Tryck [ ! ] för VISA avsedda HJÄLP-text!"));
}

TEST_F(FocusHintTest, FocusChangeWhileMessageIsShownLeavesStatusLineAlone) {
  TestForm& f = Ready();
  GOTFOCUS_ShowToHint("DATUM");
  const QString hint = f.Mf->text();

  QString statusDuringMessage;
  // Starts at -1, so a handler that never ran cannot look like a lock of 0 or 1.
  short lockDuringMessage = -1;
  // Runs inside AUTOMORE_ShowMessage while the message is open, so what it notes is the state in
  // the middle of that call. The locals it captures by reference outlive the call.
  dialogs::SetHandler([&](const ShownDialog&) {
    lockDuringMessage = Frame().focusTextLock;
    GotFocus();  // the user moves the focus while the message waits
    statusDuringMessage = f.Mf->text();
    return -1;
  });
  AUTOMORE_ShowMessage("Meddelande", 1);

  EXPECT_EQ(lockDuringMessage, 1);
  // This is the message's own status text. Without the lock, the focus change would have replaced
  // it with the help hint.
  EXPECT_EQ(statusDuringMessage, QString::fromUtf8("Tryck [STÄNG] efter LÄST meddelande!"));
  // Closed: the hint that was there comes back, and the lock is clear again.
  EXPECT_EQ(f.Mf->text(), hint);
  EXPECT_EQ(Frame().focusTextLock, 0);
}

TEST_F(FocusHintTest, FocusChangeWhileFunctionRunsLeavesStatusLineAlone) {
  TestForm& f = Ready();
  GOTFOCUS_ShowToHint("DATUM");
  AUTOLOAD_BeginBusy();
  // Changes the shown text but not the saved copy, which is why the DATUM hint is still expected
  // there below.
  SetStatusLine("Arbetar...", color::kBlack, color::kYellow);

  GotFocus();
  EXPECT_EQ(f.Mf->text(), "Arbetar...");
  EXPECT_EQ(Frame().savedStatusText, QString::fromUtf8("Ange DATUM som TILL och MED för INTER-vallet!"));

  AUTOLOAD_EndBusy();
  // The same call as before, but with the lock released it now shows the hint.
  GotFocus();
  ExpectHint(QString::fromUtf8("Tryck [ ! ] för VISA avsedda HJÄLP-text!"));
}

TEST_F(FocusHintTest, FocusChangeDuringWaitModeLeavesWaitTextAlone) {
  TestForm& f = Ready();
  AUTOMORE_BeginWaitMode();  // raises the lock through the busy caption
  GotFocus();
  EXPECT_EQ(f.Mf->text(), QString::fromUtf8("Bara VÄNTA eller TRYCK eventuell AVBRYT-knapp!"));
  // A hint would have set this to 0, so the 1 confirms that none got through.
  EXPECT_EQ(Frame().waitMode, 1);
}

}  // namespace
