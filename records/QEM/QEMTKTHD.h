#pragma once
// The contract-head check: normalises the contract head in QemKthd() after it was read.
namespace vek {

// Delivery-address flag from the delivery block, certification code and claim, contract
// type and the J/N flags (anything but "J" becomes "N").
void QEMTKTHD_NormaliseContractHead();

// The call-off switch alone: anything but "J" is "N". Every reader of a contract head
// that decides on call-offs applies it, so one run never sees two answers for one head.
void QEMTKTHD_NormaliseCallOffFlag();

}  // namespace vek
