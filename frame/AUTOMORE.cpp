#include "frame/AUTOMORE.h"

#include <QThread>
#include <exception>
#include <memory>

#include "frame/AUTOLOAD.h"
#include "frame/Clipboard.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/MSFORM.h"
#include "frame/MainForm.h"
#include "frame/WaitService.h"
#include "platform/Numbers.h"

namespace vek {

void SetStatusLine(const QString& text, quint32 foreColor, quint32 backColor) {
  MainForm* m = Frame().master;
  if (!m) return;
  m->Mf->setText(text);
  SetForeColor(m->Mf, foreColor);
  SetBackColor(m->Mb, backColor);
}

QString StatusText() {
  MainForm* m = Frame().master;
  return m ? m->Mf->text() : QString();
}

void AUTOMORE_ShowMessage(const QString& text, short level) {
  FrameState& f = Frame();
  f.savedStatusText = StatusText();
  f.lastMessageText = text;
  f.messageLevel = level;
  f.idleCounter = 0;
  {
    auto form = std::make_unique<MSFORM>();
    form->Form_Load();
    AUTOMORE_RestoreStatusLine();
  }
  if (f.waitMode == 1) {
    f.waitMode = 0;
    AUTOMORE_BeginWaitMode();
  }
}

void AUTOMORE_ReportRuntimeError(const QString& text) {
  FrameState& f = Frame();
  const PendingError& e = f.pendingError;
  qsizetype n = text.indexOf(f.paragraphBreak);
  if (n <= 0) n = text.size();
  const QString& pb = f.paragraphBreak;
  const QString report = text + pb + "Projekt: " + e.source + pb + QString(n, QChar('-')) + pb + "Fel: " +
                         Str(e.number) + pb + e.description + pb + QString(47, QChar('-'));
  AUTOMORE_ReportError(report);
}

void AUTOMORE_ReportError(const QString& text) {
  AUTOLOAD_StampDateTime();
  FrameState& f = Frame();
  const QString& pb = f.paragraphBreak;
  f.reportText = text + pb + QString::fromUtf8("Kontakta NOLT för HJÄLP enligt SUPPORT-avtalet!") + pb +
                 QString::fromUtf8("Inträffat: ") + f.dateText + f.separator + f.hour + ":" + f.minute + pb +
                 "Program: " + f.programName;
  Clipboard_SetText(f.reportText);
  AUTOMORE_ShowMessage(f.reportText, 3);
}

void AUTOMORE_ReportCalculationError(const QString& what, const QString& moduleName) {
  const FrameState& f = Frame();
  const QString who = (moduleName == f.programName) ? "Program" : "Modulen";
  AUTOMORE_ReportRuntimeError(QString::fromUtf8("Avsedd BERÄKNING av ") + what + " kan EJ utföras!" +
                              f.paragraphBreak + who + ": " + moduleName);
}

void AUTOMORE_FormatDate(const QString& dateText, QString& result) {
  QString clean = dateText;
  clean.remove('-');
  clean.remove(' ');
  if (clean.isEmpty()) {
    result = QString(10, QChar(' '));
  } else if (clean.size() == 8) {
    result = clean.left(4) + "-" + clean.mid(4, 2) + "-" + clean.mid(6, 2);
  } else {
    AUTOMORE_ReportDateError(dateText);
    result = QString(10, QChar(' '));
  }
}

void AUTOMORE_ReportDateError(const QString& text) {
  AUTOMORE_ShowMessage(QString::fromUtf8("Modulen AUTOLOAD för DATUM och TID får FELAKTIG parameter!") +
                           Frame().paragraphBreak + "IdString: " + text,
                       3);
}

void AUTOMORE_LongestMessageLine(int& width) {
  const QString& text = Frame().lastMessageText;
  QString work = text + "\r";
  int n = 0;
  for (;;) {
    const int p = int(work.indexOf('\r')) + 1;
    if (p == 0) break;
    if (p > n) n = p;
    const int rest = int(work.size()) - p - 2;
    if (rest < 0) break;
    work = work.right(rest);
  }
  if (n == 0) n = int(text.size());
  width = n;
}

void AUTOMORE_ShowStopText() {
  FrameState& f = Frame();
  f.savedStatusText = StatusText();
  SetStatusLine("Program " + QString(f.programName).remove(' ') +
                    QString::fromUtf8(" utför STOPP för FORTSATT bearbetning!"),
                color::kDarkRed, color::kWhite);
  AUTOMORE_DoEvents();
}

void AUTOMORE_BeginWaitMode() {
  FrameState& f = Frame();
  if (MainForm* m = f.master) {
    m->CmdExit->setEnabled(false);
    SetBackColor(m->CmdExit, color::kGrey);
  }
  if (f.waitMode == 0) {
    f.waitMode = 1;
    f.savedStatusText = StatusText();
    SetStatusLine(QString::fromUtf8("Bara VÄNTA eller TRYCK eventuell AVBRYT-knapp!"), color::kBlack,
                  color::kYellow);
  }
  AUTOMORE_MarkCaptionBusy();
}

void AUTOMORE_EndWaitMode() {
  FrameState& f = Frame();
  if (MainForm* m = f.master) {
    m->CmdExit->setEnabled(true);
    SetBackColor(m->CmdExit, color::kLightYellow);
  }
  AUTOMORE_RestoreCaption();
  f.waitMode = 0;
  AUTOMORE_RestoreStatusLine();
}

void AUTOMORE_RestoreStatusLine() {
  FrameState& f = Frame();
  if (f.waitMode == 1) {
    // Still waiting: the wait text comes back instead of the saved text.
    f.waitMode = 0;
    AUTOMORE_BeginWaitMode();
    return;
  }
  SetStatusLine(f.savedStatusText, color::kNavy, color::kLightYellow);
  f.idleCounter = 0;
  AUTOMORE_DoEvents();
}

void AUTOMORE_MarkCaptionBusy() {
  FrameState& f = Frame();
  if (f.master) f.master->setWindowTitle(f.programCaption + f.separator + "!");
  AUTOMORE_SuspendFocusTexts();
}

void AUTOMORE_RestoreCaption() {
  FrameState& f = Frame();
  if (f.master) f.master->setWindowTitle(f.programCaption);
  AUTOMORE_ResumeFocusTexts();
}

void AUTOMORE_AbortFunction() {
  FrameState& f = Frame();
  if (MainForm* m = f.master) {
    m->CmdExit->setEnabled(true);
    SetBackColor(m->CmdExit, color::kLightYellow);
  }
  f.abortFlag = 1;
  f.focusTextLock = 0;
  f.idleCounter = 0;
  f.gridCleared = 0;
  AUTOMORE_EndWaitMode();
}

void AUTOMORE_StopAtRowLimit() {
  if (Frame().abortFlag == 0)
    AUTOMORE_ShowMessage(QString::fromUtf8("Utförd INDEXERING ger MAX och BEARBETNING avbryts!"), 3);
  AUTOMORE_AbortFunction();
}

void AUTOMORE_SuspendFocusTexts() {
  FrameState& f = Frame();
  if (f.focusTextLock == 0) {
    f.focusTextLock = 1;
    f.lockOwnerMark = 1;
  }
  AUTOMORE_ClearAbort();
}

void AUTOMORE_ResumeFocusTexts() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1 && f.lockOwnerMark == 1) {
    f.focusTextLock = 0;
    f.lockOwnerMark = 0;
  }
  AUTOMORE_DoEvents();
}

void AUTOMORE_LockFocusTexts() {
  Frame().focusTextLock = 1;
  AUTOMORE_ClearAbort();
}

void AUTOMORE_ClearAbort() {
  FrameState& f = Frame();
  f.abortFlag = 0;
  f.idleCounter = 0;
  f.gridCleared = 0;
  AUTOMORE_DoEvents();
}

void AUTOMORE_BeginEntry() {
  FrameState& f = Frame();
  if (f.focusTextLock == 0 && f.functionRunning == 0) f.abortFlag = 0;
}

bool AUTOMORE_RunTrapped(const std::function<void()>& step, int errorNumber) {
  QString failure;
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    failure = QString::fromLocal8Bit(e.what());
  } catch (...) {
    failure = "Unexpected failure";
  }
  Frame().pendingError = {errorNumber, Frame().programName.trimmed(), failure};
  return false;
}

int AUTOMORE_WaitMilliseconds(int n) { return n < 10 ? n * 1000 : n; }

void AUTOMORE_Wait(int n) {
  AUTOMORE_DoEvents();
  const int ms = AUTOMORE_WaitMilliseconds(n);
  if (ms > 0) QThread::msleep(ms);
  AUTOMORE_DoEvents();
}

void AUTOMORE_DoEvents() { WaitService_Turn(); }

}  // namespace vek
