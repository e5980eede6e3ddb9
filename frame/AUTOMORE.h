#pragma once
// Messages, reports, the status line, wait mode, the focus-text lock and the abort flag.
#include <QString>
#include <functional>

namespace vek {

// Shows the text in the message form at level 1-4 and returns when the user closed it;
// the frame's message answer tells which button ([STÄNG] 0, [AvBryt] 1).
void AUTOMORE_ShowMessage(const QString& text, short level);
void AUTOMORE_ReportRuntimeError(const QString& text);
void AUTOMORE_ReportError(const QString& text);
void AUTOMORE_ReportCalculationError(const QString& what, const QString& moduleName);
void AUTOMORE_FormatDate(const QString& dateText, QString& result);
void AUTOMORE_ReportDateError(const QString& text);
void AUTOMORE_LongestMessageLine(int& width);
void AUTOMORE_ShowStopText();
void AUTOMORE_BeginWaitMode();
void AUTOMORE_EndWaitMode();
void AUTOMORE_RestoreStatusLine();
void AUTOMORE_MarkCaptionBusy();
void AUTOMORE_RestoreCaption();

void AUTOMORE_AbortFunction();
// A grid listing reached its row limit: the level-3 message (unless the abort flag is on
// already), then the abort, so that the listing's next read finds nothing.
void AUTOMORE_StopAtRowLimit();
void AUTOMORE_SuspendFocusTexts();
void AUTOMORE_ResumeFocusTexts();
void AUTOMORE_LockFocusTexts();
void AUTOMORE_ClearAbort();
// An entry field takes the focus while no function runs and the focus texts are free: the user
// begins an entry anew, and an abort of what came before it no longer holds, so the entry's
// reads take place. The forms' focus routing calls it for every entry field.
void AUTOMORE_BeginEntry();
// Sleeps n seconds when n < 10, else n milliseconds, with events handled around it.
void AUTOMORE_Wait(int n);
// Handles the events waiting through the frame's one wait (WaitService.h): during a step the
// user's taps and keys stay queued until it is done.
void AUTOMORE_DoEvents();

// The sleep AUTOMORE_Wait chooses, in milliseconds (what a test checks, not the clock).
int AUTOMORE_WaitMilliseconds(int n);

// Runs a step that may fail unexpectedly (a throw of any kind); on such a failure the
// pending error names it (error number, the program as project, the failure's text) for the
// runtime report that follows, and the result is false.
bool AUTOMORE_RunTrapped(const std::function<void()>& step, int errorNumber);

// The status line of the main form (Mf text and colours); no-ops without a main form.
void SetStatusLine(const QString& text, quint32 foreColor, quint32 backColor);
QString StatusText();

}  // namespace vek
