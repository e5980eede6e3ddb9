#pragma once
// Removing the position-index record of a specification position.
namespace vek {

// Deletes the index record (QEM-LSPI.BTR on the channel; a wrong channel stops the program)
// of the current position in QemLspd(), keyed with the hand-over company. Status 0 deleted
// or there was none (nothing shown); 1 the delete failed (after its message).
void QEMBLSPI_DeleteIndex(short channel, short& status);

}  // namespace vek
