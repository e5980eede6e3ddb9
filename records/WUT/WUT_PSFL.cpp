/*
 * Carries packages of store F between the shared record buffer and one program-wide record.
 * WUT_LAFL follows each unpack and clear, and precedes each pack, to keep the counts in step.
 */
#include "records/WUT/WUT_PSFL.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/WUT/WUT_LAFL.h"

namespace vek {

PackageRecord& WutPsfl() { return ProgramRecord<PackageRecord, kStoreF>(); }

void WUT_PSFL_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-PSFL.BTR", channel, status);
}

void WUT_PSFL_Unpack() {
  BTRWRARD_KeepLastReadKey();
  PackageLayout().Unpack(RecordBuffer(), WutPsfl());
  WUT_LAFL_Unpack();
}

void WUT_PSFL_Pack() {
  // Counts go first, as the layout packs the count block they land in.
  WUT_LAFL_Pack();
  Put(RecordBuffer(), 1, kPackageRecordLength, PackageLayout().Pack(WutPsfl()));
}

void WUT_PSFL_Clear() {
  PackageLayout().Clear(WutPsfl());
  WUT_LAFL_Unpack();
}

}  // namespace vek
