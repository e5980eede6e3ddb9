/*
 * Handles the two abnormal ways out of a program. The question leads to the ordinary leave button,
 * while the stop closes the channels, leaves the last message on the clipboard, shells
 * PROGSTOP.EXE and then goes to the menu or ends.
 */
#include "frame/PROGSTOP.h"

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/Clipboard.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "frame/PROGLOAD.h"

namespace vek {
// No is the default button, so an unintended Enter keeps the program open.
void PROGSTOP_ConfirmClose() {
  FrameState& f = Frame();
  AUTOMORE_ShowStopText();
  const int answer = MessageBox(QString::fromUtf8("Vald STÄNGNING är EJ normal!") + f.paragraphBreak + "Skall '" +
                                    QString(f.programName).remove(' ') + QString::fromUtf8("' stängas?"),
                                "Avslutas", BoxIcon::Error, BoxButtons::YesNo, dialogs::kNo);
  f.messageAnswer = short(answer);
  AUTOMORE_RestoreStatusLine();
  MainForm* m = f.master;
  if (answer == dialogs::kYes) {
    if (m) m->setEnabled(false);
    // The abort flag is set before the click, so the leave code already sees it when it runs.
    f.abortFlag = 1;
    if (m) m->CmdExit_Click();
  } else if (m && m->CmdExit->isEnabled()) {
    f.focusTextLock = 0;
    m->CmdExit->setFocus();
  }
}

void PROGSTOP_StopProgram() {
  FrameState& f = Frame();
  MainForm* m = f.master;
  if (m && m->isEnabled()) m->setEnabled(false);
  f.focusTextLock = 1;
  f.lockOwnerMark = 0;
  // Channels are closed before anything that can fail or start another program.
  BTRWRARD_CloseAll();
  f.abortFlag = 1;
  if (!Clipboard_SetText(f.programCaption + f.paragraphBreak + f.lastMessageText)) {
    f.pendingError = {521, f.programName.trimmed(), "Can't open Clipboard"};
    AUTOMORE_ReportRuntimeError("Modulen PROGSTOP för CLIPBOARD till STOPP kan EJ utföras!");
    // The leave button's own start may fail and bring us here again: the second
    // failure of a run ends the program instead of going round once more.
    if (++f.stopClipboardFailures >= 2 || !m) {
      AUTOLOAD_EndProgram();
      return;
    }
    m->CmdExit_Click();
    return;
  }
  short status = 0;
  AUTOLOAD_ShellProgram(f.systemDrive + "\\WINNOLT\\STARTAS\\WORKS\\PROGSTOP.EXE", QString(), status);
  // PROGLOAD_ReturnToMenu sets "J" to "N" before its own start, so if that start fails and leads
  // here again, this line ends the program.
  if (f.startedProperly == "J") PROGLOAD_ReturnToMenu();
  else AUTOLOAD_EndProgram();
}

}  // namespace vek
