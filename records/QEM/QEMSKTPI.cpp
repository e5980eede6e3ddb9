/*
 * Walks a contract's positions in key order and adds the index records that are not there yet.
 * Each position is unpacked into memory, its index key is formed, and a look-up decides whether to
 * insert. The contract head supplies the 10-character prefix that starts and bounds the walk; the
 * position and index records in memory can be overwritten on the way.
 */
#include "records/QEM/QEMSKTPI.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_KTPI.h"

namespace vek {

void QEMSKTPI_EnsurePositionIndex(short positionChannel, short indexChannel, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(positionChannel, "QEM-KTPD.BTR")) return;
  if (!BTRWRARD_CheckChannelFile(indexChannel, "QEM-KTPI.BTR")) return;
  AUTOMORE_MarkCaptionBusy();
  const ContractHeadRecord& h = QemKthd();
  const QString prefix = Fit(h.companyCode, 3) + "K" + Fit(h.contractNumber, 6);
  QString key = Fit(prefix, kContractPositionKeyLength);
  status = 0;
  for (;;) {
    short found = 1;
    BTRSUBIO_ReadNext(key, positionChannel, 1, found);
    if (found != 0 || !CallBlock().key.startsWith(prefix)) break;
    key = CallBlock().key.left(kContractPositionKeyLength);
    QEM_KTPD_Unpack();
    const ContractPositionRecord& p = QemKtpd();
    // Company and product lead the key, so entries for one product stand together across
    // contracts.
    const QString indexKey = Fit(p.companyCode, 3) + ProductCode(p) + "K" + Fit(p.contractNumber, 6) +
                             Fit(p.positionNumber, 3);
    // The look-up has its own result, so an absent entry does not become the caller's status.
    short present = 1;
    BTRSUBIO_Read(indexKey, indexChannel, 0, 0, present);
    if (present == 0) continue;
    QEM_KTPI_Clear();
    ContractPositionIndexRecord& r = QemKtpi();
    r.executionClass = p.executionClass;
    r.priceNumber = p.priceNumber;
    r.userSignature = LinkArea().userSignature;
    r.saveDate = Frame().dateDigits;
    QEM_KTPI_Pack();
    BTRSUBIO_Write(indexKey, indexChannel, 1, 1, status);
    // Leaving by break rather than return still restores the caption below.
    if (status != 0) {
      status = 1;
      break;
    }
    QEM_KTPI_Unpack();
  }
  AUTOMORE_RestoreCaption();
}

}  // namespace vek
