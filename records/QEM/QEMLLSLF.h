#pragma once
// The reader of the specification length distributions (QEM-LSLF.BTR).
#include <QString>

namespace vek {

// Reads the key on the channel (QEM-LSLF.BTR, opened by QEM_LSLF_Open; a wrong channel stops
// the program) with the read type (0 no lock, 1 lock, 2 lock with [AvBryt] while waiting),
// without a message. Found: the record unpacked, QEMLLSLF_Found() 2; otherwise every field
// blank and found 1.
void QEMLLSLF_ReadByKey(short channel, const QString& key, short readType);
// The found flag of the last read: 2 found, 1 not found (0 before any read).
short& QEMLLSLF_Found();

}  // namespace vek
