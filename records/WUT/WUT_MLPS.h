#pragma once
// The sort index of package store M, \WUT\WUT-MLPS.BTR; its layout and fields are in
// PackageSortIndexRecord.h. Entries are made by WUTSXLPS and deleted by the package change.
#include "records/WUT/PackageSortIndexRecord.h"

namespace vek {

// The store-M sort-index entry held by this program.
PackageSortIndexRecord& WutMlps();

// Opens <data drive>\<data folder>\WUT\WUT-MLPS.BTR on the channel: status 0 open, else 1.
void WUT_MLPS_Open(short channel, short& status);
// Keeps the key as the channel's last-read key, then cuts the record buffer into the fields.
void WUT_MLPS_Unpack();
// The 19 fields into the first 76 characters of the record buffer, as they stand.
void WUT_MLPS_Pack();
// Every field blank.
void WUT_MLPS_Clear();

}  // namespace vek
