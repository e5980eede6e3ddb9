#pragma once
// Deleting the sort-index entry of a store's current package: the counterpart of WUTSXLPS,
// run before a changed package is written, so that the entry can be made again under the
// package's new product.
namespace vek {

// Channel holds the store's index file (WUT-MLPS.BTR, WUT-FLPS.BTR, WUT-HLPS.BTR; a wrong
// channel stops the program). The key is built from the store's package as it stands in
// memory (PackageSortIndexKey). No entry under it: status 0, nothing done. Found: deleted with
// the frame's messages; status 0 deleted, 1 the delete (or a read other than not found) failed.
void WUTBXLPS_DeleteEntryM(short channel, short& status);
void WUTBXLPS_DeleteEntryF(short channel, short& status);
void WUTBXLPS_DeleteEntryH(short channel, short& status);

}  // namespace vek
