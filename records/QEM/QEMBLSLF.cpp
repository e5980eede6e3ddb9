/*
 * Deletes the length distribution that belongs to the position in QemLspd(), so that position must
 * still be the current one when this runs.
 */
#include "records/QEM/QEMBLSLF.h"

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_LSPD.h"

namespace vek {

void QEMBLSLF_DeleteSpecLengths(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-LSLF.BTR")) return;
  const DeliverySpecPositionRecord& p = QemLspd();
  // Each part has a fixed width, 27 characters in all (3 + 1 + 6 + 3 + 3 + 3 + 6 + 2), which keeps
  // the later parts in place when one is short.
  const QString key = Fit(LinkArea().companyCode, 3) + "S" + Fit(p.contractNumber, 6) + Fit(p.contractPosition, 3) +
                      Fit(p.calloffNumber, 3) + Fit(p.calloffPosition, 3) + Fit(p.specNumber, 6) +
                      Fit(p.noteNumber, 2);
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
