/*
 * Moves packages of store H between the record buffer and the program's one record of that store.
 * The layout handles the fields, and WUT_LAHL the counts held inside the count block.
 */
#include "records/WUT/WUT_PSHL.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/WUT/WUT_LAHL.h"

namespace vek {

PackageRecord& WutPshl() { return ProgramRecord<PackageRecord, kStoreH>(); }

void WUT_PSHL_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-PSHL.BTR", channel, status);
}

void WUT_PSHL_Unpack() {
  BTRWRARD_KeepLastReadKey();
  PackageLayout().Unpack(RecordBuffer(), WutPshl());
  WUT_LAHL_Unpack();
}

void WUT_PSHL_Pack() {
  WUT_LAHL_Pack();
  Put(RecordBuffer(), 1, kPackageRecordLength, PackageLayout().Pack(WutPshl()));
}

void WUT_PSHL_Clear() {
  PackageLayout().Clear(WutPshl());
  // Without this the counts of the previous package would outlive the cleared record.
  WUT_LAHL_Unpack();
}

}  // namespace vek
