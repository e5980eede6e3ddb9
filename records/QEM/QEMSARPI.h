#pragma once
// Index repair of a chosen call-off: the call-off-position index of every call-off of its contract.
namespace vek {

// Walks the call-off positions of every call-off of the contract of the call-off head in
// QemArhd() and inserts each missing index record (keyed by the position's product as
// stored). Existing records stay as they are. Status 0 the walk finished, 1 an insert failed.
void QEMSARPI_EnsureCallOffPositionIndex(short callOffPositionChannel, short indexChannel, short& status);

}  // namespace vek
