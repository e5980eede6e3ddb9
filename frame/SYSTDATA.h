#pragma once
// Normalises the print-code record after a read: every setting within its allowed values.
namespace vek {

// Works on SysData() as unpacked, silently, in a fixed order (the rule of 56 reads the
// switches as the earlier rules left them).
void SYSTDATA_NormalisePrintCode();

}  // namespace vek
