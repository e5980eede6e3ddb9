// The completion program's demo data: two truck-loaded specifications ready to complete or
// delete, customer specification 000551 (note 00) and contract specification 000552 (contract
// 004500, call-off 001, note 01), each with one package in each of the stores M, F and H linked
// to it, their positions and position-index records.
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/WUT/PackageStores.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

namespace {

// Turns the two rows of kSpecs into packed records and loads them into the package and
// specification files. WriteCompletion walks the rows; Head and Note make one record per row, and
// an inner loop makes a package, a position and an index record for each of the three stores. The
// record structures and RecordBuffer are shared, so every record is cleared, filled, packed into a
// blanked buffer and copied out with Packed before the next of its kind is started. The loads come
// last, packages before specification files, and the first one to fail ends the run.
struct CompletionSpec {
  const char* number;
  // An empty contract marks a customer specification; the code tests this field and not callOff.
  const char* contract;
  const char* callOff;
  const char* note;
  const char* packageTail;  // package numbers 1<tail>, 2<tail>, 3<tail> in stores M, F, H
};

// The store gives the first digit of a package number, so tail 55101 becomes 155101 in M, 255101
// in F and 355101 in H. The tails must differ between rows, or two specifications would claim the
// same packages.
const CompletionSpec kSpecs[] = {{"000551", "", "", "00", "55101"}, {"000552", "004500", "001", "01", "55201"}};

// The contract number decides three flags: with one, severalNotes and contractDelivery are J and
// customerDelivery is N; without one, the reverse.
QByteArray Head(const CompletionSpec& s) {
  const bool contract = QString(s.contract).size() > 0;
  QEM_LSHD_Clear();
  DeliverySpecHeadRecord& h = QemLshd();
  h.companyCode = kDemoCompany;
  h.recordKind = "S";
  h.specNumber = s.number;
  h.contractNumber = Fit(s.contract, 6);
  h.callOffNumber = Fit(s.callOff, 3);
  h.customerCountry = "SE";
  h.customerGroup = "100";
  h.customerIdentity = Fit("000101", 15);
  h.registrationDate = "20221018";
  h.deliveryDate = "20221018";
  h.deliveryWeek = "42";
  h.customerName = Fit(U("Bygg & Trä i Umeå AB"), 30);
  h.deliveryName = h.customerName;
  h.deliveryLine3 = Fit("Hamngatan 4", 25);
  h.deliveryLine4 = Fit(U("903 21 UMEÅ"), 25);
  h.deliveryCountry = Fit("SVERIGE", 20);
  h.deliveryTermsCode = "1";
  h.deliveryModeCode = "1";
  h.incotermsCode = "1";
  h.goodsRequirementCode = "N";
  // Not yet printed, invoiced or posted, which leaves the specification open for completion, while
  // truckLoaded below is already J.
  for (QString* flag : {&h.printed, &h.invoiced, &h.productionOrderDelivery, &h.posted, &h.invoiceState2})
    *flag = "N";
  h.truckLoaded = "J";
  h.severalNotes = contract ? "J" : "N";
  h.contractDelivery = contract ? "J" : "N";
  h.customerDelivery = contract ? "N" : "J";
  h.certification = "N";
  h.certificationActive = "N";
  h.logoCode = "0";
  h.userSignature = kDemoSignature;
  h.changeDate = "20221018";
  // Blanks first, so that columns the pack leaves alone hold spaces and not the rest of an earlier
  // record. Packed is given just a length, so it must follow the pack before the buffer is used
  // again.
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  QEM_LSHD_Pack();
  return Packed(kDeliverySpecHeadLength);
}

QByteArray Note(const CompletionSpec& s) {
  const bool contract = QString(s.contract).size() > 0;
  QEM_FSHD_Clear();
  DeliveryNoteHeadRecord& d = QemFshd();
  d.companyCode = kDemoCompany;
  d.recordKind = "S";
  d.specNumber = s.number;
  // Note 00 goes with severalNotes N in the head, and note 01 with J.
  d.noteNumber = s.note;
  d.contractNumber = Fit(s.contract, 6);
  d.callOffNumber = Fit(s.callOff, 3);
  d.deliveryName = Fit(U("Bygg & Trä i Umeå AB"), 30);
  d.deliveryTermsCode = "1";
  d.deliveryTermsText = Fit("Fritt levererat", 20);
  d.deliveryModeCode = "1";
  d.deliveryModeText = Fit("Bil", 20);
  d.incotermsCode = "1";
  d.incotermsTerm = "EXW";
  d.goodsRequirementCode = "N";
  d.printed = "N";
  d.truckLoaded = "J";
  d.productionOrderDelivery = "N";
  d.contractDelivery = contract ? "J" : "N";
  d.customerDelivery = contract ? "N" : "J";
  // Must match the three packages that WriteCompletion puts on the note; change it together with
  // the k loop.
  d.count = "  3";
  d.registrationDate = "20221018";
  d.userSignature = kDemoSignature;
  d.changeDate = "20221018";
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  QEM_FSHD_Pack();
  return Packed(kDeliveryNoteHeadLength);
}

}  // namespace

// Gives false as soon as a load fails; loads made before that are not taken back here.
bool WriteCompletion(QString* error) {
  QList<QByteArray> heads, notes, positions, index;
  QList<QByteArray> packages[3];
  const PackageStore stores[] = {kStoreM, kStoreF, kStoreH};
  for (const CompletionSpec& s : kSpecs) {
    const bool contract = QString(s.contract).size() > 0;
    heads << Head(s);
    notes << Note(s);
    for (int k = 0; k < 3; ++k) {
      const PackageStoreOps& ops = StoreOps(stores[k]);
      const QString number = QString::number(k + 1) + s.packageTail;
      // Store M gets its nominal dimensions without decimals, F and H with one: "025  " against
      // "025.0", five characters either way.
      const QString tail = k == 0 ? "  " : ".0";
      ops.clear();
      PackageRecord& p = ops.record();
      p.companyCode = kDemoCompany;
      p.packageNumber = number;
      p.packageSuffix = "    ";
      p.speciesCode = "F";
      p.qualityCode = "02";
      p.nominalThickness = "025" + tail;
      p.nominalWidth = "100" + tail;
      p.actualThickness = "022.0";
      p.actualWidth = "095.0";
      p.executionCode = "00100";
      p.moistureCode = "18";
      p.freeCut = "N";
      p.lengthCut = "N";
      p.flag466 = "N";
      p.noRecount = "N";
      p.fixedLength = "4500";
      // Pieces, volume and area grow together: 60 pieces x 4.5 m x 0.025 m x 0.100 m = 0.675 m3,
      // and 60 x 4.5 x 0.100 = 27.00 m2. Ten more pieces add 0.1125 m3 and 4.5 m2, so a change to
      // one figure means changing all three.
      p.pieces = QString("%1").arg(60 + 10 * k, 6);
      p.nominalVolume = QString::number(0.675 + 0.1125 * k, 'f', 3).rightJustified(6);
      p.nominalArea = QString::number(27.0 + 4.5 * k, 'f', 2).rightJustified(6);
      if (contract) {
        p.contractNumber = s.contract;
        p.callOffNumber = s.callOff;
      }
      p.specificationNumber = s.number;
      p.linkDate = "20221018";
      p.userSignature = kDemoSignature;
      p.changeDate = "20221018";
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      ops.pack();
      packages[k] << Packed(kPackageRecordLength);

      QEM_LSPD_Clear();
      DeliverySpecPositionRecord& r = QemLspd();
      r.companyCode = kDemoCompany;
      r.recordKind = "S";
      r.specNumber = s.number;
      r.noteNumber = s.note;
      r.positionNumber = QString("%1").arg(k + 1, 2, 10, QChar('0'));
      r.storeCode = ops.code;
      r.packageNumber = number;
      r.packageSuffix = "    ";
      r.contractKind = contract ? "A" : "N";
      if (contract) {
        r.contractNumber = s.contract;
        r.contractPosition = "001";
        r.calloffNumber = s.callOff;
        r.calloffPosition = "001";
      }
      r.species = "F";
      r.quality = "02";
      // p still holds the package just packed, so the position repeats its dimensions in the
      // store's own notation.
      r.nominalThickness = p.nominalThickness;
      r.nominalWidth = p.nominalWidth;
      r.actualThickness = p.actualThickness;
      r.actualWidth = p.actualWidth;
      r.execution = "00100";
      r.moisture = "18";
      r.unitNumber = "3";
      r.unit = "M3";
      r.code82 = "M3";
      r.packageCompany = kDemoCompany;
      // The package's volume again, in eight columns here against six in the package.
      r.quantity = Fit(QString::number(0.675 + 0.1125 * k, 'f', 3).rightJustified(8), 8);
      r.priceNumber = contract ? "1" : "0";
      r.userSignature = kDemoSignature;
      r.changeDate = "20221018";
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      QEM_LSPD_Pack();
      positions << Packed(kSpecPositionRecordLength);

      QEM_LSPI_Clear();
      // Filled from r, so this must stay after the position is filled and before the next
      // QEM_LSPD_Clear.
      DeliverySpecIndexRecord& i = QemLspi();
      i.companyCode = kDemoCompany;
      i.recordKind = "S";
      i.specNumber = s.number;
      i.noteNumber = s.note;
      i.species = r.species;
      i.nominalThickness = r.nominalThickness;
      i.nominalWidth = r.nominalWidth;
      i.quality = r.quality;
      i.execution = r.execution;
      i.moisture = r.moisture;
      i.storeCode = r.storeCode;
      i.packageNumber = r.packageNumber;
      i.packageSuffix = r.packageSuffix;
      i.positionNumber = r.positionNumber;
      i.actualThickness = r.actualThickness;
      i.actualWidth = r.actualWidth;
      i.packageCompany = kDemoCompany;
      i.priceNumber = r.priceNumber;
      i.userSignature = kDemoSignature;
      i.changeDate = "20221018";
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      QEM_LSPI_Pack();
      index << Packed(kSpecIndexRecordLength);
    }
  }
  // stores[k] and packages[k] share their index, which is how each list reaches the file of its
  // own store.
  for (int k = 0; k < 3; ++k)
    if (!LoadMissing(QString("\\WUT\\") + StoreOps(stores[k]).fileName, kPackageKeyLength, packages[k], error))
      return false;
  return LoadMissing("\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadKeyLength, heads, error) &&
         LoadMissing("\\QEM\\QEM-FSHD.BTR", kDeliveryNoteHeadKeyLength, notes, error) &&
         LoadMissing("\\QEM\\QEM-LSPD.BTR", kSpecPositionKeyLength, positions, error) &&
         LoadMissing("\\QEM\\QEM-LSPI.BTR", kSpecIndexKeyLength, index, error);
}

}  // namespace vek::demo
