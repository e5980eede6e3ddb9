#pragma once
// The reader of the contract-position length distributions (QEM-KTLF.BTR).
#include <QString>

namespace vek {

// Reads the key on the channel (QEM-KTLF.BTR, opened by QEM_KTLF_Open; a wrong channel stops
// the program) with the read type (0 no lock, 1 lock, 2 lock with [AvBryt] while waiting),
// without a message. Found: the record unpacked, QEMLKTLF_Found() 2; otherwise every field
// blank and found 1.
void QEMLKTLF_ReadByKey(short channel, const QString& key, short readType);
// The found flag of the last read: 2 found, 1 not found (0 before any read).
short& QEMLKTLF_Found();

}  // namespace vek
