#pragma once
// The sort-index entry of a store's current package (the one its package module unpacked
// last): found, or made when it is missing.
#include <QString>

#include "records/WUT/PackageRecord.h"

namespace vek {

// The 33-character sort-index key of the store's package in memory: company, species,
// quality, execution, thickness and width (nominal in stores M and F, actual in H),
// moisture, package number and suffix.
QString PackageSortIndexKey(PackageStore store);

// Channel holds the store's index file (WUT-MLPS.BTR, WUT-FLPS.BTR, WUT-HLPS.BTR). The key
// is the package's product (thickness and width nominal in stores M and F, actual in H),
// package number and suffix. Status 0 the entry exists and is unpacked: found, inserted, or
// inserted meanwhile by another workstation; 1 the insert failed (the frame has said why).
void WUTSXLPS_EnsureEntryM(short channel, short& status);
void WUTSXLPS_EnsureEntryF(short channel, short& status);
void WUTSXLPS_EnsureEntryH(short channel, short& status);

}  // namespace vek
