#pragma once
// The sort index of package store F, \WUT\WUT-FLPS.BTR; its layout and fields are in
// PackageSortIndexRecord.h. Entries are made by WUTSXLPS and deleted by the package change.
#include "records/WUT/PackageSortIndexRecord.h"

namespace vek {

// The store-F sort-index entry held by this program.
PackageSortIndexRecord& WutFlps();

// Opens <data drive>\<data folder>\WUT\WUT-FLPS.BTR on the channel: status 0 open, else 1.
void WUT_FLPS_Open(short channel, short& status);
// Keeps the key as the channel's last-read key, then cuts the record buffer into the fields.
void WUT_FLPS_Unpack();
// The 19 fields into the first 76 characters of the record buffer, as they stand.
void WUT_FLPS_Pack();
// Every field blank.
void WUT_FLPS_Clear();

}  // namespace vek
