/*
 * Holds store F's sort-index entry and moves it to and from the record buffer; WUTSXLPS.cpp calls
 * it through its store table.
 */
#include "records/WUT/WUT_FLPS.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/WUT/PackageRecord.h"

namespace vek {

// kStoreF gives this store a record of its own, as the record type is shared with stores M and H.
PackageSortIndexRecord& WutFlps() { return ProgramRecord<PackageSortIndexRecord, kStoreF>(); }

void WUT_FLPS_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-FLPS.BTR", channel, status);
}

void WUT_FLPS_Unpack() {
  BTRWRARD_KeepLastReadKey();
  PackageSortIndexLayout().Unpack(RecordBuffer(), WutFlps());
}

void WUT_FLPS_Pack() {
  Put(RecordBuffer(), 1, kPackageSortIndexRecordLength, PackageSortIndexLayout().Pack(WutFlps()));
}

void WUT_FLPS_Clear() { PackageSortIndexLayout().Clear(WutFlps()); }

}  // namespace vek
