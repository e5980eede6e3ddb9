/*
 * Holds the package of store M for the program and converts it from and to the record buffer, with
 * WUT_LAML working on the counts.
 */
#include "records/WUT/WUT_PSML.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/WUT/WUT_LAML.h"

namespace vek {

PackageRecord& WutPsml() { return ProgramRecord<PackageRecord, kStoreM>(); }

void WUT_PSML_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-PSML.BTR", channel, status);
}

void WUT_PSML_Unpack() {
  BTRWRARD_KeepLastReadKey();
  PackageLayout().Unpack(RecordBuffer(), WutPsml());
  WUT_LAML_Unpack();
}

void WUT_PSML_Pack() {
  // Changed counts reach the buffer only through the count block, so this has to run before the
  // layout packs it.
  WUT_LAML_Pack();
  Put(RecordBuffer(), 1, kPackageRecordLength, PackageLayout().Pack(WutPsml()));
}

void WUT_PSML_Clear() {
  PackageLayout().Clear(WutPsml());
  WUT_LAML_Unpack();
}

}  // namespace vek
