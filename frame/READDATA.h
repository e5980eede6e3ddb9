#pragma once
// The print-code reader of the print programs.
#include <QString>

namespace vek {

// Reads the print code of the hand-over company on the channel (SYS-DATA.BTR, opened by
// SYS_DATA_Open), normalises it and shows it on the main form: LblData0 the code,
// LblData4/5/6 the digits 61, 63, 62, and the J/N switches in LblData1 (57), LblCode1 (54),
// LblCode2 and LblCode3 (55), LblData2 (59) and LblData3 (60) in their J/N colours.
// Status 0 read (also when a switch is shown as faulty); 1 not registered, with the
// not-registered message and the previous code's fields and labels left as they were.
void READDATA_ReadPrintCode(const QString& printCode, short channel, short& status);

}  // namespace vek
