/*
 * Works on the store-H package in memory, so that package must be unpacked before its counts are.
 */
#include "records/WUT/WUT_LAHL.h"

#include "records/ProgramRecord.h"
#include "records/WUT/WUT_PSHL.h"

namespace vek {

LengthCounts& WutLahl() { return ProgramRecord<LengthCounts, kStoreH>(); }

void WUT_LAHL_Unpack() { UnpackLengthCounts(WutPshl().lengthCountBlock, WutLahl()); }

void WUT_LAHL_Pack() { PackLengthCounts(WutLahl(), WutPshl().lengthCountBlock); }

}  // namespace vek
