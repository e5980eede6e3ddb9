/*
 * Keeps one record per customer and package, holding the package's product data, specification
 * number and link date. Registering builds the key from the store's package in memory, reads the
 * record to choose between update and insert, copies the package fields and writes the result. The
 * package must be loaded in its store first, and since its customer is part of the key, a changed
 * customer leads to another record.
 */
#include "records/QEM/QEMSKIPR.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_KIPR.h"
#include "records/WUT/PackageStores.h"

namespace vek {
namespace {

// Runs for updates as well, so an existing record takes over the package's present product data.
void TakeFields(const PackageRecord& p) {
  CustomerPackageRecord& r = QemKipr();
  r.species = p.speciesCode;
  r.quality = p.qualityCode;
  r.nominalThickness = p.nominalThickness;
  r.nominalWidth = p.nominalWidth;
  r.actualThickness = p.actualThickness;
  r.actualWidth = p.actualWidth;
  r.execution = p.executionCode;
  r.moisture = p.moistureCode;
  r.specNumber = p.specificationNumber;
  r.linkDate = p.linkDate;
}

}  // namespace

// Gives 37 characters. Unlike QEMSKIPN_BuildKey, it includes the package's own company and puts
// the number before the suffix.
void QEMSKIPR_BuildKey(QString& key, const QString& store, short& status) {
  const PackageStoreOps* ops = StoreOpsOf(store);
  if (ops == nullptr) {
    AUTOMORE_ReportRuntimeError(QString::fromUtf8("Tilldelad LAGER-kod '") + store +
                                QString::fromUtf8("' för NYCKELN är EJ tillåten!") + Frame().paragraphBreak +
                                "Modulen: QEMSKIPR");
    status = 1;
    return;
  }
  const PackageRecord& p = ops->record();
  key = Fit(LinkArea().companyCode, 3) + Fit(p.customerCountry, 2) + Fit(p.customerGroup, 3) +
        Fit(p.customerIdentity, 15) + Fit(p.companyCode, 3) + store + Fit(p.packageNumber, 6) +
        Fit(p.packageSuffix, 4);
  status = 0;
}

void QEMSKIPR_TakeMlFields() { TakeFields(StoreOps(kStoreM).record()); }
void QEMSKIPR_TakeFlFields() { TakeFields(StoreOps(kStoreF).record()); }
void QEMSKIPR_TakeHlFields() { TakeFields(StoreOps(kStoreH).record()); }

void QEMSKIPR_RegisterPackage(short channel, const QString& store, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-KIPR.BTR")) return;
  QString key;
  QEMSKIPR_BuildKey(key, store, status);
  if (status != 0) return;
  short result = 1;
  BTRSUBIO_Read(key, channel, 1, 0, result);
  const short mode = result == 0 ? 2 : 1;
  if (mode == 2)
    QEM_KIPR_Unpack();
  else
    QEM_KIPR_Clear();
  // QEMSKIPR_BuildKey has already refused other letters, so one of the three copies runs.
  if (store == "M") QEMSKIPR_TakeMlFields();
  if (store == "F") QEMSKIPR_TakeFlFields();
  if (store == "H") QEMSKIPR_TakeHlFields();
  CustomerPackageRecord& r = QemKipr();
  // A blank or zero number counts as no specification, and the link date just copied from the
  // package is blanked with it.
  if (Val(r.specNumber) == 0) {
    r.specNumber = QString(6, QChar(' '));
    r.linkDate = QString(8, QChar(' '));
  }
  // The positions follow the key: the package company starts at 1 + 3 + 2 + 3 + 15 = 24 and the
  // store letter at 27. A change of the key's layout must be made here too.
  if (mode == 1) {
    r.companyCode = Cut(key, 1, 3);
    r.customerCountry = Cut(key, 4, 2);
    r.customerGroup = Cut(key, 6, 3);
    r.customerIdentity = Cut(key, 9, 15);
    r.packageCompany = Cut(key, 24, 3);
    r.storeCode = Cut(key, 27, 1);
    r.packageNumber = Cut(key, 28, 6);
    r.packageSuffix = Cut(key, 34, 4);
    r.userSignature = LinkArea().userSignature;
    r.createdDate = Frame().dateDigits;
  }
  QEM_KIPR_Pack();
  BTRSUBIO_Write(key, channel, mode, 1, result);
  if (result != 0) return;
  QEM_KIPR_Unpack();
  status = 0;
}

}  // namespace vek
