#pragma once
// Index repair of a chosen contract: the contract-position index of each of its positions.
namespace vek {

// Walks the positions of the contract in QemKthd() and inserts each missing index record,
// keyed by the position's product as stored (the nominal sizes). Existing records stay as
// they are. Status 0 the walk finished, 1 an insert failed (the walk stops there).
void QEMSKTPI_EnsurePositionIndex(short positionChannel, short indexChannel, short& status);

}  // namespace vek
