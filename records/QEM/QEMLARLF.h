#pragma once
// The reader of the call-off-position length distributions (QEM-ARLF.BTR).
#include <QString>

namespace vek {

// Reads the key on the channel (QEM-ARLF.BTR, opened by QEM_ARLF_Open; a wrong channel stops
// the program) with the read type (0 no lock, 1 lock, 2 lock with [AvBryt] while waiting),
// without a message. Found: the record unpacked, QEMLARLF_Found() 2; otherwise every field
// blank and found 1.
void QEMLARLF_ReadByKey(short channel, const QString& key, short readType);
// The found flag of the last read: 2 found, 1 not found (0 before any read).
short& QEMLARLF_Found();

}  // namespace vek
