/*
 * Reads the order head under its lock, changes two fields and writes it back under the same key.
 */
#include "records/WUT/WUTXPOHD.h"

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/WUT/WUT_POHD.h"

namespace vek {

void WUTXPOHD_NoteInvoice(short channel, const QString& orderNumber, const QString& invoiceNumber, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "WUT-POHD.BTR")) return;
  // The order number goes into the key as passed, while the company code is fitted to 3
  // characters.
  const QString key = Fit(LinkArea().companyCode, 3) + "P" + orderNumber;
  short result = 1;
  BTRSUBIO_Read(key, channel, 1, 1, result);
  if (result != 0) return;
  // The whole head is unpacked first, since the pack below writes its fields back, not just the
  // two changed.
  WUT_POHD_Unpack();
  WutPohd().invoiceNumber = invoiceNumber;
  WutPohd().invoiceDate = Frame().dateDigits;
  WUT_POHD_Pack();
  BTRSUBIO_Write(key, channel, 2, 1, status);
  if (status == 0) WUT_POHD_Unpack();
}

}  // namespace vek
