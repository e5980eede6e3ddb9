/*
 * Makes sure that the current package of a store has its entry in the store's sort index. One
 * routine does the work for the three stores, steered by a table of file name, record accessors
 * and pack functions. It takes the package from memory, so the package must be unpacked first, and
 * on success it leaves the entry unpacked in the store's index record.
 */
#include "records/WUT/WUTSXLPS.h"

#include <QString>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/Status.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_FLPS.h"
#include "records/WUT/WUT_HLPS.h"
#include "records/WUT/WUT_MLPS.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"

namespace vek {
namespace {

// The entry, unpack, pack and clear members must belong to the same index record, since
// EnsureEntry fills the record through entry() and writes what pack() takes from it.
struct Store {
  const char* indexFile;
  PackageRecord& (*package)();
  PackageSortIndexRecord& (*entry)();
  void (*unpack)();
  void (*pack)();
  void (*clear)();
  bool actualDimensions;
};

// Fit holds each part at its width, so the parts keep their places: 3+1+2+5+5+5+2+6+4 = 33
// characters.
QString EntryKey(const Store& s) {
  const PackageRecord& p = s.package();
  const QString& thickness = s.actualDimensions ? p.actualThickness : p.nominalThickness;
  const QString& width = s.actualDimensions ? p.actualWidth : p.nominalWidth;
  return Fit(p.companyCode, 3) + Fit(p.speciesCode, 1) + Fit(p.qualityCode, 2) + Fit(p.executionCode, 5) +
         Fit(thickness, 5) + Fit(width, 5) + Fit(p.moistureCode, 2) + Fit(p.packageNumber, 6) +
         Fit(p.packageSuffix, 4);
}

void EnsureEntry(const Store& s, short channel, short& status) {
  // Failure is the answer until an entry has been unpacked, so the early returns need not set it.
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, s.indexFile)) return;
  const QString key = EntryKey(s);
  short result = 1;
  BTRSUBIO_Read(key, channel, 0, 0, result);
  if (result == 0) {
    s.unpack();
    status = 0;
    return;
  }
  const PackageRecord& p = s.package();
  // Blanks the fields not assigned below, which would otherwise keep values of the entry handled
  // before.
  s.clear();
  PackageSortIndexRecord& e = s.entry();
  e.package14 = p.carried14;
  e.package24 = p.carried24;
  e.package22 = p.carried22;
  e.package28 = p.carried28;
  e.package29 = p.orderNumber;
  e.packageFlag = p.splitCode;
  e.userSignature = p.userSignature;
  e.entryDate = Frame().dateDigits;
  s.pack();
  // Without the frame's duplicate message: another workstation may have made the entry
  // since the read, and then it exists as asked. Every other failure is still reported.
  BTRSUBIO_Write(key, channel, 1, 0, result);
  if (result != 0 && CallBlock().operation == rm::status::kDuplicateKey) {
    // Fetches the other workstation's entry, so the unpack below yields what is stored and not
    // what was packed here.
    BTRSUBIO_Read(key, channel, 0, 0, result);
    if (result != 0) return;
  } else if (result != 0) {
    return;
  }
  s.unpack();
  status = 0;
}

const Store kStoreMIndex{"WUT-MLPS.BTR", WutPsml, WutMlps, WUT_MLPS_Unpack, WUT_MLPS_Pack, WUT_MLPS_Clear, false};
const Store kStoreFIndex{"WUT-FLPS.BTR", WutPsfl, WutFlps, WUT_FLPS_Unpack, WUT_FLPS_Pack, WUT_FLPS_Clear, false};
const Store kStoreHIndex{"WUT-HLPS.BTR", WutPshl, WutHlps, WUT_HLPS_Unpack, WUT_HLPS_Pack, WUT_HLPS_Clear, true};

}  // namespace

QString PackageSortIndexKey(PackageStore store) {
  // A value other than F and H selects store M.
  return EntryKey(store == kStoreF ? kStoreFIndex : store == kStoreH ? kStoreHIndex : kStoreMIndex);
}

void WUTSXLPS_EnsureEntryM(short channel, short& status) { EnsureEntry(kStoreMIndex, channel, status); }
void WUTSXLPS_EnsureEntryF(short channel, short& status) { EnsureEntry(kStoreFIndex, channel, status); }
void WUTSXLPS_EnsureEntryH(short channel, short& status) { EnsureEntry(kStoreHIndex, channel, status); }

}  // namespace vek
