#pragma once
// The length/count block of the planing store's package (store H): the 180-character field
// 189:180 of WutPshl() cut into 45 counts of 4 characters, slot order, count k at block
// position 4(k-1)+1. A program changes the counts; the next WUT_PSHL_Pack carries them
// into the record. Code that replaces the block itself unpacks it again at once.
#include "records/WUT/PackageRecord.h"

namespace vek {

// The 45 counts of the store's package held by this program.
LengthCounts& WutLahl();

// Count k := characters 4(k-1)+1 .. 4k of the package's count block, k = 1 to 45.
void WUT_LAHL_Unpack();
// Characters 4(k-1)+1 .. 4k of the package's count block := count k.
void WUT_LAHL_Pack();

}  // namespace vek
