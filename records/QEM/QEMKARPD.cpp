/*
 * Recomputes one call-off from its positions. The head is read again with lock, the contract's
 * positions are walked, and those of this call-off are locked, recalculated and written back one
 * by one. The head comes last because its status and position count follow from what the walk
 * counted.
 */
#include "records/QEM/QEMKARPD.h"

#include <QString>

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/SPARTBLT.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEMKKTPD.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"

namespace vek {
namespace {

// Gives up the locks on both channels when a step fails; status then keeps the 1 set by
// QEMKARPD_UpdateCallOff.
void Release(short headChannel, short positionChannel) {
  short result = 0;
  BTRSUBIO_Unlock(QString(), headChannel, result);
  BTRSUBIO_Unlock(QString(), positionChannel, result);
}

// The pass itself; the caller keeps the wait mode around it.
void Update(short headChannel, short positionChannel, short& status) {
  CallOffHeadRecord& h = QemArhd();
  const QString headKey =
      Fit(h.companyCode, 3) + "A" + Fit(h.contractNumber, 6) + Fit(h.callOffNumber, 3);
  short result = 1;
  BTRSUBIO_Read(headKey, headChannel, 1, 1, result);
  if (result != 0) return;
  // h refers to the program's head record, so this also refreshes the values that h shows below.
  QEM_ARHD_Unpack();

  short processed = 0, complete = 0, other = 0;
  // The 10 characters are company, "A" and contract number (3 + 1 + 6). The call-off is left out,
  // so the walk meets the positions of all the contract's call-offs and passes over the others.
  const QString prefix = headKey.left(10);
  QString key = prefix + QString(9, QChar(' '));
  for (;;) {
    BTRSUBIO_ReadNext(key, positionChannel, 1, result);
    if (result != 0) break;
    key = CallBlock().key;
    if (key.left(10) != prefix) break;
    QEM_ARPD_Unpack();
    if (QemArpd().callOffNumber != h.callOffNumber) continue;  // a position of another call-off

    // The position is read again by its exact key, with lock, and unpacked again, so that the
    // changes are made to the locked contents.
    BTRSUBIO_Read(key, positionChannel, 1, 1, result);
    if (result != 0) return Release(headChannel, positionChannel);
    QEM_ARPD_Unpack();
    CallOffPositionRecord& a = QemArpd();
    QEMKKTPD_CleanCode(a.qualityCode);
    QEMKKTPD_CleanCode(a.moistureCode);
    ++processed;
    // Must be set before the status, which is judged from it: 100 called off and 40 delivered
    // leave 60.
    a.remainingQuantity =
        QEMKKTPD_QuantityText(Val(a.calledOffQuantity) - Val(a.deliveredQuantity), a.quantityDecimals);
    // A head already at "K" passes that status on to its positions, and the counters are not used.
    if (h.deliveryStatus != "K") QEMKARPD_SetPositionStatus(complete, other);
    else a.positionStatus = "K";
    QEM_ARPD_Pack();
    BTRSUBIO_Write(key, positionChannel, 2, 1, result);
    if (result != 0) return Release(headChannel, positionChannel);
  }

  // With three positions, none of them counted as other gives "K" and one or more gives "P"; a
  // call-off without positions gets "N". A head at "K" stays so.
  if (h.deliveryStatus != "K") h.deliveryStatus = processed > 0 && other == 0 ? "K" : processed > 0 ? "P" : "N";
  QString count = QString::number(processed);
  SPARTBLT_PadLeftBlanks(count, 3);
  h.positionCount = count;
  QEM_ARHD_Pack();
  BTRSUBIO_Write(headKey, headChannel, 2, 1, result);
  if (result != 0) return Release(headChannel, positionChannel);
  QEM_ARHD_Unpack();
  status = 0;
}

}  // namespace

// Reads the remaining quantity from the record, so the caller must have recalculated it first.
void QEMKARPD_SetPositionStatus(short& completeCount, short& otherCount) {
  CallOffPositionRecord& a = QemArpd();
  a.positionStatus = QEMKKTPD_StatusFor(Val(a.deliveredQuantity), Val(a.calledOffQuantity),
                                        Val(a.remainingQuantity), a.quantityUnitCode, false, a.positionStatus);
  if (a.positionStatus == "K") ++completeCount;
  else ++otherCount;
}

void QEMKARPD_UpdateCallOff(short headChannel, short positionChannel, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(headChannel, "QEM-ARHD.BTR") ||
      !BTRWRARD_CheckChannelFile(positionChannel, "QEM-ARPD.BTR"))
    return;
  AUTOMORE_BeginWaitMode();
  // Each way out of the pass returns here, so the wait mode is ended after a failure too.
  Update(headChannel, positionChannel, status);
  AUTOMORE_EndWaitMode();
}

}  // namespace vek
