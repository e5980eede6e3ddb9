/*
 * Rebuilds the 38-character key of a delivery sum from the invoice line, the head's specification
 * number and the company, then reads it without a lock.
 */
#include "records/QEM/QEMLLSSP.h"

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSSP.h"

namespace vek {

void QEMLLSSP_ReadSpecSum(short channel, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-LSSP.BTR")) return;
  InvoiceSpecSumRecord& s = QemFtsp();
  // May fill the line's slot in memory: length "0032" without a slot sets slot "32" and gives
  // "0032".
  const QString lengthPart = SpecSumLengthPart(s.lengthPart, s.lengthSlot);
  // The delivery sums keep quality before thickness and width.
  const QString key = Fit(LinkArea().companyCode, 3) + "S" + Fit(QemFthd().specNumber, 6) + Fit(s.lineKind, 1) +
                      Fit(s.species, 1) + Fit(s.quality, 2) + Fit(s.nominalThickness, 5) +
                      Fit(s.nominalWidth, 5) + Fit(s.execution, 5) + Fit(s.moisture, 2) + Fit(s.priceUnit, 2) +
                      lengthPart + Fit(s.priceNumber, 1);
  BTRSUBIO_Read(key, channel, 0, 1, status);
  // On a miss QemLssp() is not unpacked, so check the status before using it.
  if (status == 0) QEM_LSSP_Unpack();
}

}  // namespace vek
