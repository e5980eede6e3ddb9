#pragma once
// Preparation of a package just read and unpacked, one procedure per store: the length
// table must be loaded, two codes go into their sets, the package's 45 counts go into the
// length slots and, unless the package is marked not to be recounted, its running metres
// (and without a fixed length its pieces and highest slot) are recomputed. Works on the
// store's record in memory; the caller packs and writes it if the results are to be kept.
#include "records/WUT/PackageRecord.h"

namespace vek {

// Without a loaded length table the program stops (WUTLFTAB_StopWithoutLengthTable) and
// the package is left as it is. Otherwise: 183 "J" unless J/N; 118 "N" unless N/B/F/P; the
// slot counts := the package's counts. 464 "J": nothing more, used slots 0. A fixed length
// (421 not 0): metres := pieces x fixed length, used slots 0. Else pieces, metres, highest
// slot (119) and its length (127) from the slots, used slots := how many hold pieces.
void WUTSXLPA_PrepareMlPackage(short& usedSlots);
void WUTSXLPA_PrepareFlPackage(short& usedSlots);
void WUTSXLPA_PrepareHlPackage(short& usedSlots);
// The one of the three for the store.
void PreparePackage(PackageStore store, short& usedSlots);

}  // namespace vek
