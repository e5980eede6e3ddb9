#pragma once
// The contract-position check: brings the code fields of QemKtpd() into a known form right
// after a contract position was unpacked. Changes nothing else, writes nothing, cannot fail.
namespace vek {

// The class code 446 is S, D or N; the flags 425, 426, 427, 492 and 494 are J or N (anything
// else becomes N).
void QEMTKTPD_NormaliseContractPosition();

}  // namespace vek
