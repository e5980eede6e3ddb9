#pragma once
// The call-off-head check: normalises the call-off head in QemArhd() after it was read.
namespace vek {

// Certification code and claim and the J/N flags (anything but "J" becomes "N").
void QEMTARHD_NormaliseCallOffHead();

}  // namespace vek
