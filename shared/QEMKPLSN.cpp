/*
 * Checks a package during a delivery print, gives it the specification's number where needed, and
 * words the messages about packages. StoreOf turns the store code into a table of operations,
 * through which QEMKPLSN_CheckPackage reads, unpacks, changes, packs and writes in the same way
 * for each store. The specification head and position are taken from the shared records QemLshd()
 * and QemLspd(). The two messages about a specification number do not stop the check, which goes
 * on to the write.
 */
#include "shared/QEMKPLSN.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "records/FieldRules.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/WUT/PackageStores.h"
#include "shared/WUTSXLPA.h"
#include "shared/WUTTPSXL.h"

namespace vek {
namespace {

// Null stands for an unknown code, lower-case letters included; a caller must test for it before
// using the table.
const PackageStoreOps* StoreOf(const QString& code) {
  if (code == QLatin1String("M")) return &StoreOps(kStoreM);
  if (code == QLatin1String("F")) return &StoreOps(kStoreF);
  if (code == QLatin1String("H")) return &StoreOps(kStoreH);
  return nullptr;
}

void ReportWrongType(const QString& packageType) {
  AUTOMORE_ReportError("Tilldelad PAKET-typ '" + packageType + QString::fromUtf8("' är EJ accepterad!"));
}

void ReportWrongStore(const QString& storeCode) {
  AUTOMORE_ReportError("Tilldelad LAGER-kod '" + storeCode + QString::fromUtf8("' är EJ accepterad!"));
}

// "Läst PAKET-nummer '<package>'-'<suffix>'" of the current position.
QString PackageOfPosition(const QString& lead) {
  return lead + " PAKET-nummer '" + QemLspd().packageNumber + "'-'" + QemLspd().packageSuffix + "'";
}

// Works on a copy, so the dots appear in the message and never reach the record.
QString Shown(const QString& number) { return QString(number).replace(QChar(' '), Frame().middleDot); }

QString StoreAndType(const QString& packageType, const QString& storeCode) {
  return Frame().paragraphBreak + "LAGER-kod: " + storeCode + Frame().separator + "PAKET-typ: " + packageType;
}

}  // namespace

void QEMKPLSN_CheckPackage(short channel, const QString& packageType, const QString& storeCode, short& status) {
  if (OneOf(packageType, {"N", "H"})) {
    status = 0;
    return;
  }
  // Stays 1 until the write sets it, so each return in between counts as a failure.
  status = 1;
  if (packageType != QLatin1String("P")) return ReportWrongType(packageType);

  // From here on each way out must restore the caption, or it would go on showing busy.
  AUTOMORE_MarkCaptionBusy();
  const PackageStoreOps* store = StoreOf(storeCode);
  if (store == nullptr) {
    ReportWrongStore(storeCode);
    return AUTOMORE_RestoreCaption();
  }
  // Makes sure the channel holds this store's file before its record is unpacked with this store's
  // layout.
  if (!BTRWRARD_CheckChannelFile(channel, store->fileName)) return AUTOMORE_RestoreCaption();
  // The key comes from the channel itself, so the package must be the last record the caller used
  // there.
  const QString key = Channels()[channel].lastUsedKey;
  short result = 1;
  BTRSUBIO_Read(key, channel, 1, 1, result);
  if (result != 0) return AUTOMORE_RestoreCaption();

  store->unpack();
  short usedSlots = 0;
  PreparePackage(store->store, usedSlots);
  PackageRecord& p = store->record();
  // The mode is handed over as a copy and stored back afterwards, so that what NormalisePackage
  // leaves in it is packed with the record.
  QString mode = p.writeMode;
  NormalisePackage(store->store, mode);
  p.writeMode = mode;

  const DeliverySpecHeadRecord& head = QemLshd();
  // The two tests exclude each other by package kind. For kind "L" the number is only reported and
  // stays in the record.
  if (p.packageKind == QLatin1String("L") && p.flag492 == QLatin1String("J") && !IsBlank(p.specificationNumber))
    QEMKPLSN_ReportSpecNotBlank(Shown(p.specificationNumber), packageType, storeCode);
  if (p.specificationNumber != head.specNumber && p.packageKind != QLatin1String("L") &&
      p.flag492 == QLatin1String("N")) {
    // The message must come before the assignment, which overwrites the old number. A package with
    // 004711 on specification 004712 is reported with 004711, then takes 004712 and the head's
    // delivery date.
    QEMKPLSN_ReportWrongSpec(Shown(p.specificationNumber), packageType, storeCode);
    p.specificationNumber = Fit(head.specNumber, 6);
    p.linkDate = Fit(head.deliveryDate, 8);
  }
  // Packing must follow the last field change, since the write sends the packed form.
  store->pack();
  // For type "P" this is the one place where status can become 0.
  BTRSUBIO_Write(Channels()[channel].lastUsedKey, channel, 2, 1, status);
  AUTOMORE_RestoreCaption();
}

void QEMKPLSN_ReportMissingPackage(const QString& company, const QString& packageType, const QString& storeCode) {
  // The store code is tested before the type, so an unknown code gives the store report even for
  // type "H", whose message does not name the store.
  const PackageStoreOps* store = StoreOf(storeCode);
  if (store == nullptr) return ReportWrongStore(storeCode);
  const QString pb = Frame().paragraphBreak;
  // The number comes from the position, as there is no package record to take it from.
  const QString missing = "Saknat PAKET-nummer '" + QemLspd().packageNumber + "'-'" + QemLspd().packageSuffix + "'";
  if (OneOf(packageType, {"P", "N"})) {
    AUTOMORE_ShowMessage(missing + QString::fromUtf8(" måste ÅTERSKAPAS via JEP-R01 programmet!") + pb +
                             QString::fromUtf8("Använd PAKETETS gällande SPECIFIKATION från ") +
                             QString::fromUtf8(store->word) + "-lagret!" + pb + "Notera SUFFIX-numret '" +
                             QemLspd().packageSuffix + QString::fromUtf8("' för RÄTT datum!") + pb +
                             QString::fromUtf8("FÖRETAGS-identitet: ") + company,
                         2);
  } else if (packageType == QLatin1String("H")) {
    AUTOMORE_ShowMessage(missing + " kan EJ åter SKAPAS igen!" + pb +
                             QString::fromUtf8("Detta PAKET var SPARAT som HISTORISKT från UT-leveranser!") + pb +
                             QString::fromUtf8("FÖRETAGS-identitet: ") + company,
                         2);
  } else {
    ReportWrongType(packageType);
  }
}

// Shows the old number from the argument beside the new one from QemLshd(), and changes neither.
void QEMKPLSN_ReportWrongSpec(const QString& oldNumber, const QString& packageType, const QString& storeCode) {
  const QString pb = Frame().paragraphBreak;
  AUTOMORE_ShowMessage(PackageOfPosition(QString::fromUtf8("Läst")) + QString::fromUtf8(" har EJ rätt SPECIFIKATIONS-nummer!") +
                           pb + "SPECFIKATIONS-nummer '" + oldNumber + "' som TIDIGARE tilldelats!" + pb +
                           "SPECFIKATIONS-nummer '" + QemLshd().specNumber + "' tilldelas!" +
                           StoreAndType(packageType, storeCode),
                       2);
}

// Expects number ready for display, with its blanks already replaced, as Shown gives it.
void QEMKPLSN_ReportSpecNotBlank(const QString& number, const QString& packageType, const QString& storeCode) {
  const QString pb = Frame().paragraphBreak;
  AUTOMORE_ShowMessage(PackageOfPosition(QString::fromUtf8("Läst")) + " har EJ blankt SPECIFIKATIONS-nummer!" + pb +
                           "SPECFIKATIONS-nummer '" + number + QString::fromUtf8("' bör KONTROLLERAS snarast!") +
                           StoreAndType(packageType, storeCode),
                       2);
}

}  // namespace vek
