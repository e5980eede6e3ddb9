/*
 * Removes the sort-index entry of a store's package: one shared routine checks the channel, reads
 * the entry and deletes it only when found, and the three entry points just supply store and index
 * file.
 */
#include "records/WUT/WUTBXLPS.h"

#include <QString>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "platform/recordmanager/Status.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUTSXLPS.h"

namespace vek {
namespace {

void DeleteEntry(PackageStore store, const char* indexFile, short channel, short& status) {
  // Failure is assumed up front, so an early return reports 1 unless a step has set something
  // else.
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, indexFile)) return;
  // The package must still hold its old product fields here; with new ones the key misses, status
  // is 0 and the old entry stays behind.
  const QString key = PackageSortIndexKey(store);
  short result = 1;
  BTRSUBIO_Read(key, channel, 0, 0, result);
  if (result != 0) {
    // Never made, or deleted meanwhile: nothing to do. Any other failure is not a deletion.
    if (CallBlock().operation == rm::status::kKeyNotFound) status = 0;
    return;
  }
  BTRSUBIO_Delete(key, channel, 1, status);
}

}  // namespace

void WUTBXLPS_DeleteEntryM(short channel, short& status) { DeleteEntry(kStoreM, "WUT-MLPS.BTR", channel, status); }
void WUTBXLPS_DeleteEntryF(short channel, short& status) { DeleteEntry(kStoreF, "WUT-FLPS.BTR", channel, status); }
void WUTBXLPS_DeleteEntryH(short channel, short& status) { DeleteEntry(kStoreH, "WUT-HLPS.BTR", channel, status); }

}  // namespace vek
