/*
 * Holds one store-M sort-index entry and converts it to and from the record buffer that the other
 * record files use as well, so unpack before another read replaces the buffer.
 */
#include "records/WUT/WUT_MLPS.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/WUT/PackageRecord.h"

namespace vek {

PackageSortIndexRecord& WutMlps() { return ProgramRecord<PackageSortIndexRecord, kStoreM>(); }

void WUT_MLPS_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-MLPS.BTR", channel, status);
}

void WUT_MLPS_Unpack() {
  BTRWRARD_KeepLastReadKey();
  PackageSortIndexLayout().Unpack(RecordBuffer(), WutMlps());
}

void WUT_MLPS_Pack() {
  Put(RecordBuffer(), 1, kPackageSortIndexRecordLength, PackageSortIndexLayout().Pack(WutMlps()));
}

// Blanks only the held entry; the buffer changes when it is packed.
void WUT_MLPS_Clear() { PackageSortIndexLayout().Clear(WutMlps()); }

}  // namespace vek
