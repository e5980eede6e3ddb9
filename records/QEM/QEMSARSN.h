#pragma once
// Index repair of a chosen call-off: the call-off order index of every call-off of its contract.
namespace vek {

// For the contract of the call-off head in QemArhd(): first deletes every order-index record
// whose call-off position is gone, then inserts the missing ones of every call-off position.
// Existing records stay as they are. Status 0 both passes finished, 1 a delete or an insert
// failed (the operation stops there).
void QEMSARSN_EnsureCallOffSerialIndex(short callOffPositionChannel, short orderChannel, short& status);

}  // namespace vek
