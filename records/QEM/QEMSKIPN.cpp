/*
 * Creates or updates the customer package record for a package held in memory by one of three
 * stores. The key is built from that package, an existing record is unpacked or a cleared one
 * prepared, and the package's fields are copied over it. Flags and dates are settled after the
 * copying, because they are derived from the copied fields, and the record is written under the
 * same key. The store's package must be loaded beforehand.
 */
#include "records/QEM/QEMSKIPN.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/WUT/PackageStores.h"

namespace vek {
namespace {

// Fields not assigned here, such as printed, kind99 and firstNoteDate, keep the values of an
// existing record.
void TakeFields(const PackageRecord& p) {
  CustomerPackageNumberRecord& r = QemKipn();
  r.printedIdentity = p.printedPackageId;
  r.volumeCode = p.splitCode;
  r.package28 = p.carried28;
  r.orderNumber = p.orderNumber;
  r.package489 = p.number489;
  r.package67 = p.carried67;
  r.flag492 = p.flag492;
  r.specNumber = p.specificationNumber;
  r.linkDate = p.linkDate;
  r.noteNumber = p.deliveryNoteNumber;
  r.packageKind = p.packageKind;
  r.flag488 = p.flag488;
  r.flag494 = p.flag494;
  // Once seen, the package's mark stays even when the package loses it.
  if (p.flag494 == "J") r.seen494 = "J";
  r.bindingCode = p.bindingCode;
}

bool IsJN(const QString& flag) { return flag == "J" || flag == "N"; }

}  // namespace

// Gives 34 characters: 3 company, 2 country, 3 group, 15 identity, 1 store, 4 suffix and 6 number.
// The Cut calls for a new record rely on this layout.
void QEMSKIPN_BuildKey(QString& key, const QString& store, short& status) {
  const PackageStoreOps* ops = StoreOpsOf(store);
  if (ops == nullptr) {
    AUTOMORE_ReportRuntimeError(QString::fromUtf8("Tilldelad LAGER-kod '") + store +
                                QString::fromUtf8("' för NYCKELN är EJ tillåten!") + Frame().paragraphBreak +
                                "Modulen: QEMSKIPN");
    status = 1;
    return;
  }
  const PackageRecord& p = ops->record();
  key = Fit(LinkArea().companyCode, 3) + Fit(p.customerCountry, 2) + Fit(p.customerGroup, 3) +
        Fit(p.customerIdentity, 15) + store + Fit(p.packageSuffix, 4) + Fit(p.packageNumber, 6);
  status = 0;
}

void QEMSKIPN_TakeMlFields() { TakeFields(StoreOps(kStoreM).record()); }
void QEMSKIPN_TakeFlFields() { TakeFields(StoreOps(kStoreF).record()); }
void QEMSKIPN_TakeHlFields() { TakeFields(StoreOps(kStoreH).record()); }

void QEMSKIPN_RegisterPackage(short channel, const QString& store, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-KIPN.BTR")) return;
  QString key;
  QEMSKIPN_BuildKey(key, store, status);
  if (status != 0) return;
  short result = 1;
  BTRSUBIO_Read(key, channel, 1, 0, result);
  // Mode 2 updates the record that was read, mode 1 inserts a new one.
  const short mode = result == 0 ? 2 : 1;
  if (mode == 2)
    QEM_KIPN_Unpack();
  else
    QEM_KIPN_Clear();
  if (store == "M") QEMSKIPN_TakeMlFields();
  if (store == "F") QEMSKIPN_TakeFlFields();
  if (store == "H") QEMSKIPN_TakeHlFields();

  CustomerPackageNumberRecord& r = QemKipn();
  if (Val(r.specNumber) != 0) {
    if (r.seen494 == "J") r.printed = "J";
  } else {
    // Blanking the note number here makes the next check take its else branch, which also clears
    // the first note date. The mark that TakeFields may just have set in seen494 is dropped too.
    r.specNumber = QString(6, QChar(' '));
    r.linkDate = QString(8, QChar(' '));
    r.noteNumber = QString(2, QChar(' '));
    r.hasNote = "N";
    r.seen494 = "N";
    r.printed = "N";
  }
  if (Val(r.noteNumber) > 0) {
    // A date already set stays, so a later note with another link date leaves it alone.
    if (r.firstNoteDate.trimmed().isEmpty()) r.firstNoteDate = r.linkDate;
    r.hasNote = "J";
  } else {
    r.firstNoteDate = QString(8, QChar(' '));
    r.hasNote = "N";
  }
  if (!IsJN(r.printed)) r.printed = "N";
  if (!IsJN(r.seen494)) r.seen494 = "N";
  if (r.kind99 != "L" && r.kind99 != "P") r.kind99 = "N";
  // For a code other than K or P, order number 120 with package489 at 3 gives "P"; with either of
  // them at 0 the result is "K".
  if (r.bindingCode != "K" && r.bindingCode != "P")
    r.bindingCode = Val(r.orderNumber) > 0 && Val(r.package489) > 0 ? "P" : "K";

  // These fields repeat the key or record the creation, so an update leaves them alone.
  if (mode == 1) {
    r.packageCompany = Cut(key, 1, 3);
    r.customerCountry = Cut(key, 4, 2);
    r.customerGroup = Cut(key, 6, 3);
    r.customerIdentity = Cut(key, 9, 15);
    r.storeCode = Cut(key, 24, 1);
    r.packageSuffix = Cut(key, 25, 4);
    r.packageNumber = Cut(key, 29, 6);
    r.userSignature = LinkArea().userSignature;
    r.createdDate = Frame().dateDigits;
  }
  QEM_KIPN_Pack();
  BTRSUBIO_Write(key, channel, mode, 1, result);
  if (result != 0) return;
  QEM_KIPN_Unpack();
  status = 0;
}

}  // namespace vek
