/*
 * Brings a freshly unpacked package into a consistent state by loading its counts into the shared
 * length slots and recomputing totals from them or from the fixed length. The public procedures
 * differ only in the store whose record and counts they hand to the common routine.
 */
#include "shared/WUTSXLPA.h"

#include "frame/AUTOMORE.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/FieldRules.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_LFID.h"
#include "shared/WUTATATM.h"

namespace vek {
namespace {

void Prepare(const PackageStoreOps& store, short& usedSlots) {
  usedSlots = 0;
  if (WutLfid().tableIdentity != QLatin1String("0")) {
    WUTLFTAB_StopWithoutLengthTable();
    return;
  }
  PackageRecord& p = store.record();
  YesNoOr("J", {&p.flag183});
  if (!OneOf(p.packageStatus, {"N", "B", "F", "P"})) p.packageStatus = "N";
  const LengthCounts& counts = store.counts();
  // Slots count from 1 and the array from 0. This stands before the recount test, so the slots
  // match the package even when its totals are kept.
  for (int k = 1; k <= kLengthSlotCount; ++k) LengthSlots().Slot(k).count = counts.count[k - 1];
  if (p.noRecount == QLatin1String("J")) return;

  if (NumericValue(p.fixedLength) != 0) {
    // 120 pieces of 4200 give 504000 before the conversion to metres. The highest-slot fields are
    // left as read.
    QString metres = NumText(NumericValue(p.pieces) * NumericValue(p.fixedLength));
    short status = 0;
    WUTATATM_MillimetresToMetres(metres, status);
    p.runningMetres = Fit(metres, 8);
  } else {
    QString pieces, metres, lastLength, lastSlot;
    // Sums the shared slots, not the record, and so depends on the loading above.
    WUTATATM_SumLengthSlots(pieces, metres, lastLength, lastSlot, usedSlots);
    p.pieces = Fit(pieces, 6);
    p.runningMetres = Fit(metres, 8);
    p.lastSlotLength = Fit(lastLength, 4);
    p.lastSlot = Fit(lastSlot, 2);
  }
  AUTOMORE_DoEvents();
}

}  // namespace

void WUTSXLPA_PrepareMlPackage(short& usedSlots) { Prepare(StoreOps(kStoreM), usedSlots); }
void WUTSXLPA_PrepareFlPackage(short& usedSlots) { Prepare(StoreOps(kStoreF), usedSlots); }
void WUTSXLPA_PrepareHlPackage(short& usedSlots) { Prepare(StoreOps(kStoreH), usedSlots); }

void PreparePackage(PackageStore store, short& usedSlots) { Prepare(StoreOps(store), usedSlots); }

}  // namespace vek
