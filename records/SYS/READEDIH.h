#pragma once
// The company's e-invoice settings, read once per use.
namespace vek {

// Reads the company record's (SysFrtg()) settings on the channel (SYS-EDIH.BTR) into
// SysEdih(): status 0 found; 1 missing (cleared, message shown). Either way 158:1 is J or N
// and EdiArticleLengthWidth() follows it.
void READEDIH_ReadEdiSettings(short channel, short& status);

}  // namespace vek
