// Program start, busy state, abort, the focus-text lock, the idle timer, waiting, the
// end of the program and the main form's unload and resize handlers.
#include <QTimer>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/Clipboard.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/OPENFILE.h"
#include "tests/support/FrameFixture.h"

// Failures show texts, not bytes.

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;

class StartTest : public FrameTest {};

TEST_F(StartTest, StartRoutineShowsTheFormWithCaptionStatusAndColours) {
  Frame().lockOwnerMark = 1;  // left over: the start must clear it
  TestForm& f = StartForm("2022-10-19");
  const FrameState& s = Frame();

  EXPECT_EQ(f.windowTitle(), QString::fromUtf8("VEKTEST · NOLT · 2022-10-19"));
  EXPECT_EQ(s.programCaption, f.windowTitle());
  EXPECT_EQ(f.Mf->text(), "Startar VEKTEST -programmet!");
  EXPECT_EQ(BackColor(&f), color::kSilver);
  EXPECT_TRUE(f.CmdExit->isEnabled());
  EXPECT_EQ(BackColor(f.CmdExit), color::kLightYellow);
  EXPECT_TRUE(f.isEnabled());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(s.focusTextLock, 1);
  EXPECT_EQ(s.lockOwnerMark, 0);
  EXPECT_EQ(s.rememberedHeight, 9000);
  EXPECT_EQ(s.rememberedWidth, 12000);
  EXPECT_TRUE(Shown().isEmpty());

  // Stamps from the clock.
  EXPECT_EQ(s.dateText, "2022-10-19");
  EXPECT_EQ(s.timeText, "14:05:30");
  EXPECT_EQ(s.dateDigits, "20221019");
  EXPECT_EQ(s.timeDigits, "140530");
  EXPECT_EQ(QStringList({s.year, s.month, s.day, s.hour, s.minute}),
            QStringList({"2022", "10", "19", "14", "05"}));

  // Start values.
  EXPECT_EQ(s.separator, QString::fromUtf8(" · "));
  EXPECT_EQ(s.paragraphBreak, "\r\n\r\n");
  EXPECT_EQ(s.longDash, QString(QChar(0x2014)));  // code 151 of the code page
  EXPECT_EQ(s.systemDrive, "C:");
  EXPECT_EQ(s.driveLetter, "C");
  EXPECT_EQ(s.idleLimit, 240);
  EXPECT_EQ(s.maxValue, 32765);
  EXPECT_EQ(s.abortFlag, 0);
  EXPECT_EQ(s.normalEndFlag, 0);
}

TEST_F(StartTest, DesignCaptionAndProgramNameGoIntoCaptionAndStatus) {
  struct Case {
    const char* executable;
    const char* programName;
    const char* status;
  };
  const Case cases[] = {
      {"vek00401", "VEK00401", "Startar VEK00401-programmet!"},
      {"VEK004019", "VEK00401", "Startar VEK00401-programmet!"},  // cut to 8
      {"vek1", "VEK1    ", "Startar VEK1    -programmet!"},     // padded to 8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.executable);
    AUTOLOAD_SetProgramName(c.executable);
    form = std::make_unique<TestForm>();
    form->setWindowTitle("VEK00401");
    Frame().master = form.get();
    BTRWRARD_InitProgram("2022-10-19");
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("VEK00401 · NOLT · 2022-10-19"));
    EXPECT_EQ(Frame().programName, c.programName);
    EXPECT_EQ(form->Mf->text(), c.status);
  }
}

TEST_F(StartTest, FileSystemFailureIsReportedAndTheStartGoesOn) {
  AUTOLOAD_SetFileSystemFailing(true);
  TestForm& f = StartForm();

  ASSERT_EQ(Shown().size(), 1);
  const QString head = QString::fromUtf8("Ladda FILE-SYSTEM-OBJECT kan EJ utföras!");
  const QString expected = head + "\r\n\r\nModulen: AUTOLOAD\r\n\r\nProjekt: VEKTEST\r\n\r\n" +
                           QString(head.size(), '-') + "\r\n\r\nFel:  429\r\n\r\n";
  EXPECT_EQ(Shown()[0].text.left(expected.size()), expected);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(Clipboard_Text(), Shown()[0].text);
  EXPECT_TRUE(f.isEnabled());
  EXPECT_EQ(f.windowTitle(), QString::fromUtf8("VEKTEST · NOLT · 2022-10-19"));
  EXPECT_FALSE(Frame().fileSystemCreated);
}

TEST_F(StartTest, BusyStateLocksFocusTextsAndDisablesLeaveButton) {
  TestForm& f = StartForm();
  FrameState& s = Frame();
  s.focusTextLock = 0;  // the program showed its first function
  s.abortFlag = 1;
  s.idleCounter = 17;

  AUTOLOAD_BeginBusy();
  EXPECT_FALSE(f.CmdExit->isEnabled());
  EXPECT_EQ(BackColor(f.CmdExit), color::kGrey);
  EXPECT_EQ(s.focusTextLock, 1);
  EXPECT_EQ(s.lockOwnerMark, 1);
  EXPECT_EQ(s.functionRunning, 1);
  EXPECT_EQ(s.abortFlag, 0);
  EXPECT_EQ(s.idleCounter, 0);
  EXPECT_EQ(s.waitMode, 0);

  s.idleCounter = 9;
  AUTOLOAD_EndBusy();
  EXPECT_TRUE(f.CmdExit->isEnabled());
  EXPECT_EQ(BackColor(f.CmdExit), color::kLightYellow);
  EXPECT_EQ(f.focusWidget(), f.CmdExit);
  EXPECT_EQ(s.focusTextLock, 0);
  EXPECT_EQ(s.lockOwnerMark, 1);  // only ResumeFocusTexts clears the mark
  EXPECT_EQ(s.functionRunning, 0);
  EXPECT_EQ(s.idleCounter, 0);
}

TEST_F(StartTest, AbortEndsWaitModeAndHoldsUntilTheNextStart) {
  TestForm& f = StartForm();
  FrameState& s = Frame();
  s.focusTextLock = 0;
  AUTOLOAD_BeginBusy();
  SetStatusLine("Skriver ut", color::kNavy, color::kLightYellow);
  AUTOMORE_BeginWaitMode();
  s.idleCounter = 30;

  AUTOMORE_AbortFunction();
  EXPECT_EQ(s.abortFlag, 1);
  EXPECT_EQ(s.focusTextLock, 0);
  EXPECT_EQ(s.idleCounter, 0);
  EXPECT_EQ(s.waitMode, 0);
  EXPECT_TRUE(f.CmdExit->isEnabled());
  EXPECT_EQ(BackColor(f.CmdExit), color::kLightYellow);
  EXPECT_EQ(f.windowTitle(), s.programCaption);
  EXPECT_EQ(f.Mf->text(), "Skriver ut");

  // Ending the busy state and closing a message leave the abort flag up ...
  AUTOLOAD_EndBusy();
  AUTOMORE_ShowMessage("Avbrutet!", 1);
  EXPECT_EQ(s.abortFlag, 1);
  // ... the next wait mode or busy start clears it.
  AUTOMORE_BeginWaitMode();
  EXPECT_EQ(s.abortFlag, 0);
  AUTOMORE_AbortFunction();
  AUTOLOAD_BeginBusy();
  EXPECT_EQ(s.abortFlag, 0);
}

TEST_F(StartTest, FocusTextLockIsClearedOnlyByItsOwner) {
  TestForm& f = StartForm();
  FrameState& s = Frame();
  const QString busyCaption = s.programCaption + QString::fromUtf8(" · !");

  // Lock clear: the busy caption raises it and takes ownership, the restore clears it.
  s.focusTextLock = 0;
  AUTOMORE_MarkCaptionBusy();
  EXPECT_EQ(f.windowTitle(), busyCaption);
  EXPECT_EQ(s.focusTextLock, 1);
  EXPECT_EQ(s.lockOwnerMark, 1);
  AUTOMORE_RestoreCaption();
  EXPECT_EQ(f.windowTitle(), s.programCaption);
  EXPECT_EQ(s.focusTextLock, 0);
  EXPECT_EQ(s.lockOwnerMark, 0);

  // Lock already raised by someone else: it stays raised.
  AUTOMORE_LockFocusTexts();
  AUTOMORE_SuspendFocusTexts();
  EXPECT_EQ(s.lockOwnerMark, 0);
  AUTOMORE_ResumeFocusTexts();
  EXPECT_EQ(s.focusTextLock, 1);
}

TEST_F(StartTest, IdleTimerCountsDownAndPressesLeaveOnThe242ndTick) {
  TestForm& f = StartForm();
  f.CreateIdleTimer(0, 0);
  ASSERT_NE(f.LblWaits, nullptr);
  EXPECT_EQ(f.TidVisa->interval(), 1000);

  AUTOMORE_ClearAbort();
  f.TidVisa_Timer();
  EXPECT_EQ(f.LblWaits->text(), "240");
  for (int tick = 2; tick <= 241; ++tick) f.TidVisa_Timer();
  EXPECT_EQ(f.LblWaits->text(), "0");
  EXPECT_EQ(f.exitClicks, 0);
  f.TidVisa_Timer();
  EXPECT_EQ(f.exitClicks, 1);

  // Any reset starts the count again: a status-line restore (every focus hint) ...
  AUTOMORE_RestoreStatusLine();
  f.TidVisa_Timer();
  EXPECT_EQ(f.LblWaits->text(), "240");
  // ... and every message.
  for (int tick = 0; tick < 200; ++tick) f.TidVisa_Timer();
  EXPECT_EQ(f.LblWaits->text(), "40");
  AUTOMORE_ShowMessage("Hej", 1);
  for (int tick = 0; tick < 241; ++tick) f.TidVisa_Timer();
  EXPECT_EQ(f.exitClicks, 1);
  f.TidVisa_Timer();
  EXPECT_EQ(f.exitClicks, 2);
}

TEST_F(StartTest, WaitSleepsSecondsBelowTenElseMilliseconds) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1000}, {9, 9000}, {10, 10}, {75, 75}, {1000, 1000}};
  for (auto [n, ms] : cases) EXPECT_EQ(AUTOMORE_WaitMilliseconds(n), ms) << n;

  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  AUTOMORE_Wait(10);
  EXPECT_TRUE(ran);
}

TEST_F(StartTest, CloseBoxAsksAndKeepsTheWindowUntilANormalEnd) {
  TestForm& f = StartForm();
  dialogs::PushAnswer(dialogs::kNo);
  EXPECT_FALSE(f.close());
  EXPECT_TRUE(f.isVisible());
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].kind, DialogKind::Box);
  EXPECT_EQ(ended, 0);

  Frame().normalEndFlag = 1;
  EXPECT_TRUE(f.close());
  EXPECT_EQ(Shown().size(), 1);
}

TEST_F(StartTest, ResizePutsTheRememberedSizeBack) {
  TestForm& f = StartForm();
  f.SetSizeTwips(4500, 6000);
  AUTOMORE_DoEvents();
  EXPECT_EQ(f.HeightTwips(), 9000);
  EXPECT_EQ(f.WidthTwips(), 12000);
}

TEST_F(StartTest, EndProgramClosesFilesAndLetsTheWindowClose) {
  TestForm& f = StartForm();
  short status = 0;
  OPENFILE_Open(1, "A", "C:\\WINNOLT\\SYSTEM\\END.TXT", status);
  ASSERT_EQ(status, 0);
  Frame().focusTextLock = 0;

  AUTOLOAD_EndProgram();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(f.isEnabled());
  EXPECT_EQ(Frame().normalEndFlag, 1);
  EXPECT_EQ(Frame().focusTextLock, 1);
  EXPECT_EQ(Frame().abortFlag, 1);
  EXPECT_FALSE(OPENFILE_IsOpen(1));
  EXPECT_TRUE(f.close());
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(StartTest, ShellProgramReportsMissingAndUnstartableExecutables) {
  TestForm& f = StartForm();
  short status = 0;
  Frame().idleCounter = 50;
  AUTOLOAD_ShellProgram("  C:\\VEKPROG\\VEK\\NOPE.EXE  ", "X", status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Program 'C:\\VEKPROG\\VEK\\NOPE.EXE' finns EJ på DISK-enheten!"));
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_TRUE(f.isEnabled());
  EXPECT_EQ(Frame().idleCounter, 0);

  // Present but not executable: the start itself fails, as a runtime report.
  ws->WriteBytes("C:\\VEKPROG\\VEK\\BROKEN.EXE", "no program");
  AUTOLOAD_ShellProgram("C:\\VEKPROG\\VEK\\BROKEN.EXE", "VEK00401 1", status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 2);
  const QString cannotStart = "Program 'C:\\VEKPROG\\VEK\\BROKEN.EXE VEK00401 1' kan EJ anropas!\r\n\r\nProjekt: ";
  EXPECT_EQ(Shown()[1].text.left(cannotStart.size()), cannotStart);
  EXPECT_EQ(Clipboard_Text(), Shown()[1].text);
  EXPECT_TRUE(f.isEnabled());
}

}  // namespace
