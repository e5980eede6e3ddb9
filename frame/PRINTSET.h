#pragma once
// The printer table SKRIVARE.DAT, the printer choice in the main form's CboPrnt, and the
// page and line counting of a running print. The main form names its controls CboPrnt,
// LblPage, LblLine, CmdKlar and CmdBryt; the module finds them by name on the frame's
// main form and leaves out what a form lacks.
#include <QString>
#include <array>

namespace vek {

// Slots 1 to 15 of SKRIVARE.DAT, each an installed printer's name (empty: none).
struct PrinterTable {
  std::array<QString, 15> names;
  QString& Slot(int slot) { return names[slot - 1]; }
  const QString& Slot(int slot) const { return names[slot - 1]; }
};

struct PrintState {
  short chosenSlot = 0;
  short printerCount = 0;
  QString chosenPrinterKey;  // CboPrnt text at the last assignment, no blanks, upper case
  short usableHeight = 0;    // twips
  short orientation = 0;     // 1 portrait, 2 landscape
  short bottomMargin = 0;    // twips
  short position = 0;        // printer's vertical position as last read, twips
  short documentStarted = 0;
  short pageCounter = 0;
  // Page number within the current document, which the page head prints; the print run
  // puts it back to 0 for every copy.
  short documentPage = 0;
  short pageLineCounter = 0;
  // Twips kept free above the bottom margin by the invoice page (its print code's setting).
  short bottomReserve = 0;
  // One-shot: no gap line before the next labelled line of a page head, so that two gaps
  // never follow each other. Set by a printed gap line, cleared by a new page.
  short noGapFlag = 0;
  // The running document was stopped (abort, a limit, a refused step, a printer error):
  // its end is then reported as stopped, not as done.
  short stopped = 0;
  // [AvBryt] answered yes for the running print. The frame's abort flag does not last: the
  // channel checks of the readers, wait mode and the begin of the document clear it. This
  // stands until the document has ended (or a printer is assigned for the next print), so a
  // print aborted while it is still loading never begins its document.
  short aborted = 0;
  // The running document's hand-over to the printer: 0 not yet, 1 accepted, 2 refused or
  // failed (the printer's error waits for the end's report).
  short submitted = 0;
};

PrinterTable& PrinterSlots();
PrintState& Printing();
// Fresh table and print state, and the printer object back to its start.
void ResetPrinting();

void PRINTSET_ReadPrinterTable(short& status);
void PRINTSET_ListPrinters(short& status);
void PRINTSET_SelectSlot(short slot);
void PRINTSET_PromptPrinterChoice(const QString& word);
void PRINTSET_RejectTypedPrinter();
void PRINTSET_AssignPrinter(short& status);
void PRINTSET_BeginDocument(const QString& orientation, short& status);
void PRINTSET_NewPage(short& status);
void PRINTSET_CountPage(short& status);
void PRINTSET_CountLines(short lines, short& status);
void PRINTSET_PrintGapLine(const QString& boldCode, short& status);
void PRINTSET_SetPosition(short y, short& status);
void PRINTSET_ReadPosition(short& status);
// Hands the running document to the printer ahead of PRINTSET_EndDocument, so that a run
// writes what marks its document printed only once the printer has accepted it: status 0
// accepted (or nothing to hand over), 1 refused or failed. The form paints and takes
// [AvBryt] while the print service is waited for. PRINTSET_EndDocument reports the outcome;
// without this call it hands the document over itself.
void PRINTSET_SubmitDocument(short& status);
void PRINTSET_EndDocument(const QString& printName, short& status);
void PRINTSET_ReportPrintError(const QString& stepName, short& status);
void PRINTSET_ConfirmAbort(short& answer);
// Whether [AvBryt] was answered yes for the running print.
bool PRINTSET_Aborted();
// After a print run: when it was aborted but stopped before the end of its document (while
// still loading), that end now, reported as stopped like an abort on the pages.
void PRINTSET_EndAbortedPrint(const QString& printName);
void PRINTSET_ResetCounters();
void PRINTSET_LockControls();
void PRINTSET_UnlockControls();
void PRINTSET_ShowNothingToPrint();

}  // namespace vek
