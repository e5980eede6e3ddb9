/*
 * Finds two records around a delivery specification: the sum record that the current position
 * counts into, read by its full key, and the position that holds a given package, found by walking
 * the specification's positions.
 */
#include "records/QEM/QEMCLSXP.h"

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSSP.h"

namespace vek {

void QEMCLSXP_ReadSpecSum(short channel, const QString& keyPart, short& result) {
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-LSSP.BTR")) return;
  QString sortPart;
  // The sort part, like the specification and price number below, is that of the current position,
  // so QemLspd() must be filled before the call.
  QEMNLSSP_BuildSortKey(sortPart);
  const DeliverySpecPositionRecord& p = QemLspd();
  const QString key = Fit(LinkArea().companyCode, 3) + "S" + Fit(p.specNumber, 6) + Fit(keyPart, 1) + sortPart +
                      Fit(p.priceNumber, 1);
  short read = 1;
  BTRSUBIO_Read(key, channel, 1, 0, read);
  if (read == 0) {
    QEM_LSSP_Unpack();
    result = 2;
  } else {
    QEM_LSSP_Clear();
    result = 1;
  }
}

void QEMCLSXP_FindPackagePosition(short channel, const QString& packageNumber, const QString& packageSuffix,
                                  short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-LSPD.BTR")) return;
  const QString prefix = Fit(LinkArea().companyCode, 3) + "S" + Fit(QemLshd().specNumber, 6);
  const QString number = Fit(packageNumber, 6);
  const QString suffix = Fit(packageSuffix, 4);
  // Filled up with blanks to the full key length, the prefix sorts ahead of the specification's
  // positions, so the first read-next lands on the first of them.
  QString key = Fit(prefix, kSpecPositionKeyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, channel, 1, result);
    if (result != 0) return;
    // The key found becomes the start of the next step; without this the walk would not move on.
    key = CallBlock().key;
    if (key.left(prefix.size()) != prefix) return;
    QEM_LSPD_Unpack();
    // Both sides have the field widths, 6 and 4, so a short number from the caller still matches.
    if (QemLspd().packageNumber == number && QemLspd().packageSuffix == suffix) {
      status = 0;
      return;
    }
  }
}

}  // namespace vek
