// The linking programs' demo data: packages 010601-0001 to 010603-0001 in the intermediate,
// finished and planing store for customer 000101 with length counts, to scan onto a note of
// specification 000351, their code records and wood prices, and contract 004701's position
// 009 for the same product with its length classes and the contract-package records, and
// specification 000353 of that contract with its note 01 to scan them onto.
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTLF.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUT_KAPS.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/WUT/WUT_UFKD.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

// Builds the demo records in memory and writes them in two stages. The nine packages, three stores
// times three numbers, are packed and written one by one inside the loop; the code records,
// prices, contract data, specification and note are built after that and written by the chained
// return. Packing goes through one shared buffer, so the steps must keep their order: fill the
// fields, blank the buffer, pack, take the result. Packages, prices and contract position carry
// the same species, quality, execution and size, which is what ties the packages to position 009.
bool WriteLinkingData(QString* error) {
  const QString c = kDemoCompany;
  bool ok = true;
  for (PackageStore store : {kStoreM, kStoreF, kStoreH}) {
    for (const char* number : {"010601", "010602", "010603"}) {
      const PackageStoreOps& ops = StoreOps(store);
      ops.clear();
      PackageRecord& r = ops.record();
      r.companyCode = c;
      r.packageNumber = number;
      r.packageSuffix = "0001";
      r.speciesCode = "F";
      r.qualityCode = "02";
      r.executionCode = "00100";
      r.moistureCode = "18";
      // Both spellings fill five characters with the whole number in the first three, yet they are
      // different text. The price keys further down therefore need one size spelling for store M
      // and another for the other two.
      r.nominalThickness = store == kStoreM ? " 38  " : " 38.0";
      r.nominalWidth = store == kStoreM ? "125  " : "125.0";
      r.actualThickness = " 38.0";
      r.actualWidth = "125.0";
      r.customerCountry = "SE";
      r.customerGroup = "100";
      r.customerIdentity = "000101";
      r.bindingCode = "K";
      r.packageStatus = "N";
      r.splitCode = "N";
      r.noRecount = "N";
      r.freeCut = "N";
      r.lengthCut = "N";
      r.writeMode = "T";
      LengthCounts& counts = ops.counts();
      // The slots hold four characters, right-aligned. All are blanked first, then slots 0 and 3
      // get 20 and 30, so a package counts 50 pieces in two lengths.
      for (QString& count : counts.count) count = "    ";
      counts.count[0] = "  20";
      counts.count[3] = "  30";
      r.fixedLength = "0000";
      r.userSignature = kDemoSignature;
      r.changeDate = "20221001";
      // Blanking must come before the pack: text left by the previous record would otherwise stay
      // in positions that the pack does not write.
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      ops.pack();
      // After a failed load the loop still fills records, but the short circuit skips further
      // loads, so the error text stays that of the first failure and the return below loads
      // nothing more.
      ok = ok && LoadMissing(QString("\\WUT\\") + ops.fileName, kPackageKeyLength,
                             {Packed(kPackageRecordLength)}, error);
    }
  }
  const QList<QByteArray> qualities = {CodeRecord(kQualityCodeRecordLength, {{1, c + "02"}, {6, "KVINTA"}})};
  const QList<QByteArray> executions = {
      CodeRecord(kExecutionCodeRecordLength, {{1, c + "F00100"}, {85, U("SÅGAT")}, {450, "N"}})};
  // Wood prices of the price list of customers without their own (blank list code), per m3
  // and per running metre.
  // The intermediate store writes its sizes without decimals.
  QList<QByteArray> prices;
  // Two size spellings times two price units make four records. After the company, the key text
  // reads as two blanks, species F, list N, unit 3 or 1, execution 00100 and quality 02, followed
  // by ten characters of size.
  for (const char* size : {" 38.0125.0", " 38  125  "}) {
    prices << CodeRecord(kWoodPriceRecordLength, {{1, c + "  FN30010002" + size}, {34, " 2450.00"}});
    prices << CodeRecord(kWoodPriceRecordLength, {{1, c + "  FN10010002" + size}, {34, "   11.60"}});
  }

  QEM_KTPD_Clear();
  ContractPositionRecord& k = QemKtpd();
  k.companyCode = c;
  k.recordKind = "K";
  k.contractNumber = "004701";
  k.positionNumber = "009";
  k.speciesCode = "F";
  k.qualityCode = "02";
  k.nominalThickness = "38   ";
  k.nominalWidth = "125  ";
  k.executionCode = "00100";
  k.moistureCode = "18";
  k.actualThickness = " 38.0";
  k.actualWidth = "125.0";
  k.quantityUnitCode = "3";
  k.quantityDecimals = "3";
  // Equals the sum of the two length classes below, 30.000 + 30.000, so change them together. The
  // three decimals match quantityDecimals.
  k.contractedQuantity = "   60.000";
  k.quantityUnit = "M3";
  k.priceUnitCode = "3";
  k.priceUnit = "M3";
  k.percentage = "100";
  k.priceNumber = "1";
  k.deliveredFlag = "N";
  k.positionStatus = "N";
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  QEM_KTPD_Pack();
  const QList<QByteArray> positions{Packed(kContractPositionRecordLength)};

  // Length classes: 30 m3 of class 1 (2.7 m) and 30 m3 of class 2 (3.0 m).
  const QList<QByteArray> lengths = {CodeRecord(
      kContractLengthRecordLength,
      {{1, c + "K004701009"}, {14, "F02" "38   125  " "00100" "18"}, {34, "N"}, {35, "   30.000   30.000"}})};

  QList<QByteArray> packages;
  for (const char* number : {"010601", "010602", "010603"}) {
    QString r(kContractPackageRecordLength, QChar(' '));
    // The six blanks hold their place in the key: 3 characters of company, 9 of contract and
    // position and 6 blanks put the package number at position 19 and its suffix at 25.
    Put(r, 1, kContractPackageKeyLength, c + "004701009      " + number + "0001");
    packages << ToCp1252(r);
  }
  QEM_LSHD_Clear();
  DeliverySpecHeadRecord& h = QemLshd();
  h.companyCode = c;
  h.recordKind = "S";
  h.specNumber = "000353";
  h.contractNumber = "004701";
  h.callOffNumber = "   ";
  h.customerCountry = "SE";
  h.customerGroup = "100";
  h.customerIdentity = Fit("000101", 15);
  h.registrationDate = "20221017";
  h.deliveryDate = "20221017";
  h.truckLoaded = "J";
  // Goes with note number 01 below; an unsplit specification has N here and the single note 00, as
  // in the print selection's data.
  h.severalNotes = "J";
  h.contractDelivery = "J";
  h.customerDelivery = "N";
  h.productionOrderDelivery = "N";
  FillSpecCustomer(h);
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  QEM_LSHD_Pack();
  const QList<QByteArray> heads{Packed(kDeliverySpecHeadLength)};
  QEM_FSHD_Clear();
  DeliveryNoteHeadRecord& n = QemFshd();
  n.companyCode = c;
  n.recordKind = "S";
  n.specNumber = "000353";
  n.noteNumber = "01";
  n.contractNumber = "004701";
  n.truckLoaded = "J";
  n.printed = "N";
  n.productionOrderDelivery = "N";
  n.registrationDate = "20221017";
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  QEM_FSHD_Pack();
  const QList<QByteArray> notes{Packed(kDeliveryNoteHeadLength)};

  return ok && LoadMissing("\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadKeyLength, heads, error) &&
         LoadMissing("\\QEM\\QEM-FSHD.BTR", kDeliveryNoteHeadKeyLength, notes, error) &&
         LoadMissing("\\WUT\\WUT-KTKD.BTR", kQualityCodeKeyLength, qualities, error) &&
         LoadMissing("\\WUT\\WUT-UFKD.BTR", kExecutionCodeKeyLength, executions, error) &&
         LoadMissing("\\WUT\\WUT-PRIS.BTR", kWoodPriceKeyLength, prices, error) &&
         LoadMissing("\\QEM\\QEM-KTPD.BTR", kContractPositionKeyLength, positions, error) &&
         LoadMissing("\\QEM\\QEM-KTLF.BTR", kContractLengthKeyLength, lengths, error) &&
         Load("\\WUT\\WUT-KAPS.BTR", packages, error);
}

}  // namespace vek::demo
