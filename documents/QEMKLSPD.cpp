/*
 * Walks the positions of one specification in key order and brings the index record of each up to
 * date. For every position it builds a sort key, reads the matching sum record, and then either
 * creates the index record or rewrites the one found. The records are shared in memory, so each
 * read must be unpacked before the next step uses its fields. The specification head has to be
 * loaded beforehand.
 */
#include "documents/QEMKLSPD.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "shared/HeldRecord.h"

namespace vek {

namespace {

// The index fields from the position and its sum record; 78:1 stays as the record had it.
void FillIndex(const QString& carried78) {
  const DeliverySpecSumRecord& sum = QemLssp();
  QEM_LSPI_BuildFromPosition(sum.calloffValue108, sum.calloffValue114);
  DeliverySpecIndexRecord& r = QemLspi();
  r.carried78 = carried78;
  r.changeDate = Frame().dateDigits;
}

}  // namespace

void QEMKLSPD_EnsureSortRecords(short positionChannel, short sumChannel, short indexChannel, short& status) {
  // Stays 1 if a channel check fails; it is set to 0 only after all three have passed.
  status = 1;
  if (!BTRWRARD_CheckChannelFile(positionChannel, "QEM-LSPD.BTR")) return;
  if (!BTRWRARD_CheckChannelFile(sumChannel, "QEM-LSSP.BTR")) return;
  if (!BTRWRARD_CheckChannelFile(indexChannel, "QEM-LSPI.BTR")) return;
  status = 0;
  const DeliverySpecHeadRecord& head = QemLshd();
  const QString company = Fit(LinkArea().companyCode, 3);
  // Ten characters: company code (3), "S" and specification number (6). The walk ends at the first
  // key that does not begin with them.
  const QString prefix = company + "S" + Fit(head.specNumber, 6);
  // Only the sums of the kind the print run reads can be found.
  const QString kind = head.productionOrderDelivery == "J" ? "S" : "N";
  const FrameState& f = Frame();
  AUTOMORE_MarkCaptionBusy();

  // An index record that holds its fields already is not written again.
  HeldRecord index;
  QString key = prefix + "   ";
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, positionChannel, 1, result);
    if (result > 0 || !CallBlock().key.startsWith(prefix)) break;
    // Moved on before any lookup, so that each continue below goes to the next position instead of
    // reading this one again.
    key = CallBlock().key;
    QEM_LSPD_Unpack();
    QString sortPart;
    QEMNLSSP_BuildSortKey(sortPart);
    const DeliverySpecPositionRecord& p = QemLspd();
    BTRSUBIO_Read(prefix + kind + Fit(sortPart, 26) + Fit(p.priceNumber, 1), sumChannel, 0, 1, result);
    if (result != 0) continue;
    QEM_LSSP_Unpack();
    // The sum read moved the record buffer: the position's fields are still in memory.
    const QString indexKey = QEM_LSPI_KeyOfPosition();
    BTRSUBIO_Read(indexKey, indexChannel, 1, 0, result);
    // A result of 2 ends the walk with status 1 and nothing written for this position; other
    // nonzero results are treated as a missing record.
    if (result == 2) {
      status = 1;
      break;
    }
    if (result != 0) {
      AUTOMORE_ShowMessage("Läst PAKET-nummer '" + p.packageNumber + "' har EJ gällande SORTERINGS-post!" +
                               f.paragraphBreak + "Denna SORTERINGS-post KOMMER att SKAPAS för VIRKES-uppgiften!",
                           2);
      // A new record has no earlier 78:1 to keep, so it gets a blank.
      FillIndex(" ");
      QEM_LSPI_Pack();
      BTRSUBIO_Write(indexKey, indexChannel, 1, 1, result);
      if (result != 0) {
        status = 1;
        break;
      }
      AUTOMORE_ShowMessage(QString::fromUtf8("Gällande SORTERINGS-post SKAPAD för VIRKES-uppgiften!") +
                               f.paragraphBreak + "PAKET-nummer: " + p.packageNumber,
                           1);
      QEM_LSPI_Unpack();
      continue;
    }
    index.Take(indexChannel);
    QEM_LSPI_Unpack();
    FillIndex(QemLspi().carried78);
    QEM_LSPI_Pack();
    index.Update(indexKey, indexChannel, 1, result);
    if (result != 0) {
      status = 1;
      break;
    }
  }
  // Reached from every break as well, so a record still held after a failed update is released and
  // the caption and wait mode are restored.
  index.Release();
  AUTOMORE_RestoreCaption();
  AUTOMORE_EndWaitMode();
}

}  // namespace vek
