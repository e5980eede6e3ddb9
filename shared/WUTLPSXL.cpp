/*
 * Serves three package stores with one look-up, choosing the record, texts and unpacker through
 * the store's operations table. A package found is unpacked, prepared and normalised before the
 * description, percent and quantities are taken from it, so these show the recomputed values. The
 * results go partly to the arguments and partly to one state shared by the stores.
 */
#include "shared/WUTLPSXL.h"

#include <cmath>

#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/SPARTBLT.h"
#include "platform/Numbers.h"
#include "records/ProgramRecord.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "shared/WUTSXLPA.h"
#include "shared/WUTTPSXL.h"

namespace vek {
namespace {

void Lookup(PackageStore storeCode, short channel, QString& key, QString& description, short readType,
            short& status) {
  const PackageStoreOps& store = StoreOps(storeCode);
  // Preset because a refused channel returns before the read can set a status.
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, store.fileName)) return;
  BTRSUBIO_Read(key, channel, readType, 0, status);
  if (status == 2) {
    // The lock wait was broken off: the record buffer holds no package of this key.
    description.clear();
    return;
  }
  if (status != 0) {
    AUTOMORE_ShowMessage("Angiven PAKET-nyckel '" + key + "' saknas!" + Frame().paragraphBreak +
                             "Avser " + QString::fromUtf8(store.word) + "-lagret!",
                         2);
    store.clear();
    description.clear();
    status = 1;
    return;
  }

  store.unpack();
  short usedSlots = 0;
  PreparePackage(storeCode, usedSlots);
  PackageRecord& p = store.record();
  // The mode passes through a local copy and is stored again, so the record ends up with what the
  // normalising left in it.
  QString mode = p.writeMode;
  NormalisePackage(storeCode, mode);
  p.writeMode = mode;

  PackageLookupState& state = WUTLPSXL_State();
  // Reset first, so the slot of an earlier package does not survive. The loop has no break, which
  // makes the highest matching slot win.
  state.fixedLengthSlot = 0;
  if (NumericValue(p.fixedLength) > 0)
    for (int k = 1; k <= kLengthSlotCount; ++k)
      if (LengthSlots().Slot(k).length == p.fixedLength) state.fixedLengthSlot = short(k);

  description = p.code184 + " " + p.code185 + p.code186 + " " + p.flag183 + " " + p.pieces + " " + p.runningMetres +
                " " + p.nominalVolume + " " + p.nominalArea + " " + p.shortPieces + " " + p.freeCut + " " +
                p.lengthCut + " " + p.carried465;

  const double nominal = NumericValue(p.nominalVolume);
  if (nominal > 0) {
    // The key serves as work text from here on. An actual volume of 4.5 against a nominal 5.0
    // gives 90.
    key = Str(NumericValue(p.actualVolume) * 100 / nominal);
    SPARTBLT_RoundDecimals(key, state.percentText, 2, status);
    // Leaving here skips the quantities and the fixed length in the description, and the state
    // keeps the earlier package's quantities.
    if (status == 1) return;
    // 86.5 becomes 86 and 87.5 becomes 88 in the default rounding mode.
    state.percent = int(std::nearbyint(NumericValue(state.percentText)));  // a half to the even neighbour
  } else {
    state.percent = 0;
  }
  // The order must follow the PackageQuantity enum, which indexes this array.
  state.quantities = {p.runningMetres, p.nominalArea, p.nominalVolume, p.pieces,
                      p.shortMetres,   p.actualArea,  p.actualVolume,  p.shortPieces};
  // replace() changes its string in place, so it works on a copy and the record keeps its blanks.
  description += " " + QString(p.fixedLength).replace(QChar(' '), Frame().middleDot);
  status = 0;
}

}  // namespace

PackageLookupState& WUTLPSXL_State() { return ProgramRecord<PackageLookupState>(); }

void WUTLPSXL_ReadIntermediatePackage(short channel, QString& key, QString& description, short readType,
                                      short& status) {
  Lookup(kStoreM, channel, key, description, readType, status);
}

void WUTLPSXL_ReadFinishedPackage(short channel, QString& key, QString& description, short readType,
                                  short& status) {
  Lookup(kStoreF, channel, key, description, readType, status);
}

void WUTLPSXL_ReadPlaningPackage(short channel, QString& key, QString& description, short readType, short& status) {
  Lookup(kStoreH, channel, key, description, readType, status);
}

}  // namespace vek
