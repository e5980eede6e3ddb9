#pragma once
// The call-off recomputation: brings one call-off up to date from its positions (codes,
// remaining quantities, delivery status of every position and of the head). Prices,
// amounts and currency are the contract recomputation's.
namespace vek {

// The caller has read and unpacked the call-off head (QemArhd()) and has call-off heads and
// call-off positions open on the two channels. Status 0 done; 1 failed (after the message
// of the failed step): positions already written stay written, the head is not written and
// the pass's locks are released. The frame's wait mode is on while it runs.
void QEMKARPD_UpdateCallOff(short headChannel, short positionChannel, short& status);

// Delivery status of the call-off position in QemArpd(); one is added to exactly one of
// the counters (complete for "K").
void QEMKARPD_SetPositionStatus(short& completeCount, short& otherCount);

}  // namespace vek
