/*
 * Brings the order index of a contract into line with its call-off positions in two passes. The
 * first walks the order index and deletes entries without a position; the second walks the
 * positions and has the index writer add what is absent. Both use the 10-character contract prefix
 * from the call-off head in memory, and a failed first pass keeps the second from starting.
 */
#include "records/QEM/QEMSARSN.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_ARSN.h"

namespace vek {
namespace {

// Order records whose call-off position no longer exists.
void PurgeOrphans(const QString& prefix, short callOffPositionChannel, short orderChannel, short& status) {
  QString key = Fit(prefix, kCallOffOrderIndexKeyLength);
  status = 0;
  for (;;) {
    short found = 1;
    BTRSUBIO_ReadNext(key, orderChannel, 1, found);
    if (found != 0 || !CallBlock().key.startsWith(prefix)) return;
    // The key keeps its value after the delete below, so the next read can continue from a record
    // that is already gone.
    key = CallBlock().key.left(kCallOffOrderIndexKeyLength);
    QEM_ARSN_Unpack();
    const CallOffOrderIndexRecord& r = QemArsn();
    // Rebuilds the 19-character position key, 3 + 1 + 6 + 3 + 3 + 3, from the order record's
    // fields.
    const QString positionKey = Fit(r.companyCode, 3) + "A" + Fit(r.contractNumber, 6) + Fit(r.contractPosition, 3) +
                                Fit(r.callOffNumber, 3) + Fit(r.callOffPosition, 3);
    short present = 1;
    BTRSUBIO_Read(positionKey, callOffPositionChannel, 0, 0, present);
    if (present == 0) continue;
    BTRSUBIO_Delete(key, orderChannel, 1, status);
    if (status != 0) {
      status = 1;
      return;
    }
  }
}

}  // namespace

void QEMSARSN_EnsureCallOffSerialIndex(short callOffPositionChannel, short orderChannel, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(callOffPositionChannel, "QEM-ARPD.BTR")) return;
  if (!BTRWRARD_CheckChannelFile(orderChannel, "QEM-ARSN.BTR")) return;
  AUTOMORE_MarkCaptionBusy();
  const CallOffHeadRecord& h = QemArhd();
  const QString prefix = Fit(h.companyCode, 3) + "A" + Fit(h.contractNumber, 6);
  PurgeOrphans(prefix, callOffPositionChannel, orderChannel, status);
  QString key = Fit(prefix, kCallOffPositionKeyLength);
  while (status == 0) {
    short found = 1;
    BTRSUBIO_ReadNext(key, callOffPositionChannel, 1, found);
    if (found != 0 || !CallBlock().key.startsWith(prefix)) break;
    key = CallBlock().key.left(kCallOffPositionKeyLength);
    QEM_ARPD_Unpack();
    QEM_ARSN_WriteFromPosition(orderChannel, 1, status);
    // A failure of the writer becomes 1, which also ends the loop through its condition.
    if (status != 0) status = 1;
  }
  AUTOMORE_RestoreCaption();
}

}  // namespace vek
