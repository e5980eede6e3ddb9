#pragma once
// Index repair of a chosen contract: its entry in the contracts-by-customer index.
namespace vek {

// The index record of the contract head in QemKthd() (its customer as the head holds it
// now): status 0 when it is there or was inserted, 1 when the insert failed (after the
// frame's message); any other failed look-up is passed on as it came.
void QEMSKTKI_EnsureContractIndex(short indexChannel, short& status);

}  // namespace vek
