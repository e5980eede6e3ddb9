#pragma once
// Removing the length distribution of one specification position of a contract delivery.
namespace vek {

// Deletes the QEM-LSLF.BTR record (on the channel; a wrong channel stops the program) of the
// current position in QemLspd(): hand-over company + "S" + contract, contract position,
// call-off, call-off position, specification and delivery note. Status 0 deleted or there was
// none (nothing shown: several packages on one position share one distribution); 1 the delete
// failed (after its message).
void QEMBLSLF_DeleteSpecLengths(short channel, short& status);

}  // namespace vek
