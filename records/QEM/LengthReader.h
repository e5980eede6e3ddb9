#pragma once
// The one read step of the three length-distribution readers (QEMLKTLF, QEMLARLF, QEMLLSLF).
#include <QString>

namespace vek {

// Checks that the channel holds the file (else the program stops), reads the key with the
// read type (0 no lock, 1 lock, 2 lock with [AvBryt] while waiting) and no message; found:
// unpack, found := 2; anything else (an aborted read included): clear, found := 1. Events
// run at the end.
void ReadLengthRecord(short channel, const QString& key, short readType, const QString& fileName,
                      void (*unpack)(), void (*clear)(), short& found);

}  // namespace vek
