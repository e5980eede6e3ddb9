#pragma once
// The reader of the current user's signature record.
namespace vek {

// Reads the record of the hand-over record's user signature on the channel (SYS-SIGN.BTR,
// opened by SYS_SIGN_Open), without lock; a missing signature shows the key-missing message.
// Status 0 found (record unpacked), 1 not found or not readable (record cleared); the record
// is normalised either way. A channel holding another file stops the program.
void READSIGN_ReadSignature(short channel, short& status);

}  // namespace vek
