/*
 * Splits the count block of the held store-F package into counts and joins them back, without
 * touching the record buffer.
 */
#include "records/WUT/WUT_LAFL.h"

#include "records/ProgramRecord.h"
#include "records/WUT/WUT_PSFL.h"

namespace vek {

LengthCounts& WutLafl() { return ProgramRecord<LengthCounts, kStoreF>(); }

void WUT_LAFL_Unpack() { UnpackLengthCounts(WutPsfl().lengthCountBlock, WutLafl()); }

void WUT_LAFL_Pack() { PackLengthCounts(WutLafl(), WutPsfl().lengthCountBlock); }

}  // namespace vek
