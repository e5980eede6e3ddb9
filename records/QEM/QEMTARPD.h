#pragma once
// The call-off-position check: brings the code fields of QemArpd() into a known form right
// after a call-off position was unpacked. Changes nothing else, writes nothing, cannot fail.
namespace vek {

// The class code 451 is S, D or N; the flags 423, 431, 432, 433 and 494 are J or N (anything
// else becomes N).
void QEMTARPD_NormaliseCallOffPosition();

}  // namespace vek
