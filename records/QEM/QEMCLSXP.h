#pragma once
// The specification sum a position counts into, and the position that holds a package.
#include <QString>

namespace vek {

// Reads, with lock, the sum record (QEM-LSSP.BTR on the channel; a wrong channel stops the
// program) of the current position in QemLspd(): hand-over company + "S" + the position's
// specification + the key part ("N") + its product sort part (QEMNLSSP) + its price number.
// result 2: found, unpacked into QemLssp() and locked; 1: new, every sum field blank (the
// key too: the caller's insert puts it in). The caller writes with result as write type.
void QEMCLSXP_ReadSpecSum(short channel, const QString& keyPart, short& result);

// Walks the positions (QEM-LSPD.BTR on the channel) of the current specification in
// QemLshd() in key order (delivery note, position, store) for the first one with the
// package number and suffix. Status 0 with it unpacked into QemLspd(); 1 none.
void QEMCLSXP_FindPackagePosition(short channel, const QString& packageNumber, const QString& packageSuffix,
                                  short& status);

}  // namespace vek
