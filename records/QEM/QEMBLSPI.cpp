/*
 * Deletes the index record of the position in QemLspd(), reading first so that a missing record
 * counts as done.
 */
#include "records/QEM/QEMBLSPI.h"

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_LSPI.h"

namespace vek {

void QEMBLSPI_DeleteIndex(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-LSPI.BTR")) return;
  // The first three characters of the position's own key, its company, are replaced by the
  // hand-over company.
  const QString key = Fit(LinkArea().companyCode, 3) + QEM_LSPI_KeyOfPosition().mid(3);
  short result = 1;
  BTRSUBIO_Read(key, channel, 0, 0, result);
  if (result != 0) {
    status = 0;
    return;
  }
  BTRSUBIO_Delete(key, channel, 1, result);
  status = result == 0 ? 0 : 1;
}

}  // namespace vek
