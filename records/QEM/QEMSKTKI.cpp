/*
 * Looks up the contract's entry in the customer index and inserts it, stamped with user and date,
 * when the look-up answers 1. The contract head must be in memory, since the key is built from its
 * customer and contract number.
 */
#include "records/QEM/QEMSKTKI.h"

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTKI.h"

namespace vek {

void QEMSKTKI_EnsureContractIndex(short indexChannel, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(indexChannel, "QEM-KTKI.BTR")) return;
  const ContractHeadRecord& h = QemKthd();
  const QString key = Fit(h.companyCode, 3) + Fit(h.customerCountry, 2) + Fit(h.customerGroup, 3) +
                      Fit(h.customerIdentity, 15) + "K" + Fit(h.contractNumber, 6);
  BTRSUBIO_Read(key, indexChannel, 0, 0, status);
  // Status 0 means the entry exists; only 1 goes on to the insert.
  if (status != 1) return;
  QEM_KTKI_Clear();
  ContractCustomerIndexRecord& r = QemKtki();
  r.userSignature = LinkArea().userSignature;
  r.creationDate = Frame().dateDigits;
  QEM_KTKI_Pack();
  BTRSUBIO_Write(key, indexChannel, 1, 1, status);
  if (status == 0) QEM_KTKI_Unpack();
}

}  // namespace vek
