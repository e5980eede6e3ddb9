/*
 * Keeps store M's counts apart from its package block; changed counts reach the package only
 * through the pack.
 */
#include "records/WUT/WUT_LAML.h"

#include "records/ProgramRecord.h"
#include "records/WUT/WUT_PSML.h"

namespace vek {

LengthCounts& WutLaml() { return ProgramRecord<LengthCounts, kStoreM>(); }

void WUT_LAML_Unpack() { UnpackLengthCounts(WutPsml().lengthCountBlock, WutLaml()); }

void WUT_LAML_Pack() { PackLengthCounts(WutLaml(), WutPsml().lengthCountBlock); }

}  // namespace vek
