/*
 * Carries store-H sort-index entries between the shared record buffer and one program-held entry,
 * using the same layout functions as store M, so a layout change affects both stores.
 */
#include "records/WUT/WUT_HLPS.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/WUT/PackageRecord.h"

namespace vek {

// The store tag tells this entry from store M's, which has the same record type.
PackageSortIndexRecord& WutHlps() { return ProgramRecord<PackageSortIndexRecord, kStoreH>(); }

void WUT_HLPS_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-HLPS.BTR", channel, status);
}

void WUT_HLPS_Unpack() {
  BTRWRARD_KeepLastReadKey();
  PackageSortIndexLayout().Unpack(RecordBuffer(), WutHlps());
}

void WUT_HLPS_Pack() {
  Put(RecordBuffer(), 1, kPackageSortIndexRecordLength, PackageSortIndexLayout().Pack(WutHlps()));
}

void WUT_HLPS_Clear() { PackageSortIndexLayout().Clear(WutHlps()); }

}  // namespace vek
