/*
 * Repairs the call-off-position index by walking the position keys that share the contract's
 * 10-character prefix. Each position read is unpacked into memory, from where the index writer
 * takes it. The call-off head must be loaded first, and the position record in memory is replaced
 * by the walk.
 */
#include "records/QEM/QEMSARPI.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_ARPI.h"

namespace vek {

void QEMSARPI_EnsureCallOffPositionIndex(short callOffPositionChannel, short indexChannel, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(callOffPositionChannel, "QEM-ARPD.BTR")) return;
  if (!BTRWRARD_CheckChannelFile(indexChannel, "QEM-ARPI.BTR")) return;
  AUTOMORE_MarkCaptionBusy();
  const CallOffHeadRecord& h = QemArhd();
  const QString prefix = Fit(h.companyCode, 3) + "A" + Fit(h.contractNumber, 6);
  QString key = Fit(prefix, kCallOffPositionKeyLength);
  status = 0;
  for (;;) {
    short found = 1;
    BTRSUBIO_ReadNext(key, callOffPositionChannel, 1, found);
    if (found != 0 || !CallBlock().key.startsWith(prefix)) break;
    // The next read continues from the key just found, so the key must move on here.
    key = CallBlock().key.left(kCallOffPositionKeyLength);
    QEM_ARPD_Unpack();
    QEM_ARPI_WriteFromPosition(indexChannel, status);
    if (status != 0) {
      status = 1;
      break;
    }
  }
  AUTOMORE_RestoreCaption();
}

}  // namespace vek
