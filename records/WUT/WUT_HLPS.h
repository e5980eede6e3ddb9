#pragma once
// The sort index of package store H, \WUT\WUT-HLPS.BTR; its layout and fields are in
// PackageSortIndexRecord.h. Entries are made by WUTSXLPS and deleted by the package change.
#include "records/WUT/PackageSortIndexRecord.h"

namespace vek {

// The store-H sort-index entry held by this program.
PackageSortIndexRecord& WutHlps();

// Opens <data drive>\<data folder>\WUT\WUT-HLPS.BTR on the channel: status 0 open, else 1.
void WUT_HLPS_Open(short channel, short& status);
// Keeps the key as the channel's last-read key, then cuts the record buffer into the fields.
void WUT_HLPS_Unpack();
// The 19 fields into the first 76 characters of the record buffer, as they stand.
void WUT_HLPS_Pack();
// Every field blank.
void WUT_HLPS_Clear();

}  // namespace vek
