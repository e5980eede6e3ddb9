#pragma once
// The print memo of a print program: the orientation of its last specification print, kept
// per program and workstation in C:\WINNOLT\SYSTEM\PRINTER\<program>.DAT as one line
// "S:YYYYMMDD-HHMM" (portrait) or "L:..." (landscape), so that the next specification print
// starts with the same orientation and printer. The main form names its option marks
// OptionS and OptionL and the labels LblValet, LblDatum and LblTiden.
#include <QString>

namespace vek {

// Marks OptionS or OptionL from the memo and shows its letter, date and time; no memo marks
// portrait. Then printer slot 1 (portrait) or 3 (landscape) is selected. Status 0 done or
// no memo; 1 the memo could not be read (nothing marked, no slot chosen).
void BLANKETT_ReadPrintMemo(short& status);
// Writes the memo from the marked option and the frame's date-time stamp. Status of the
// write (the frame has reported a failure).
void BLANKETT_WritePrintMemo(short& status);

}  // namespace vek
