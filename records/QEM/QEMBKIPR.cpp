/*
 * Deletes the customer record of a store's current package, after building its key and reading it
 * with lock.
 */
#include "records/QEM/QEMBKIPR.h"

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "records/QEM/QEMSKIPR.h"

namespace vek {

void QEMBKIPR_ReleasePackage(short channel, const QString& store, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-KIPR.BTR")) return;
  QString key;
  QEMSKIPR_BuildKey(key, store, status);
  if (status != 0) return;
  short result = 1;
  // The read settles whether there is anything to delete, so a package without a record ends with
  // status 0.
  BTRSUBIO_Read(key, channel, 1, 0, result);
  if (result != 0) {
    status = 0;
    return;
  }
  BTRSUBIO_Delete(key, channel, 1, result);
  status = result == 0 ? 0 : 1;
}

}  // namespace vek
