/*
 * Feeds the XML writer from the loaded head, customer, position and package records. The header
 * call copies values into the shared QarexValues just before the block that needs them and chooses
 * its blocks by document type and harbours found; the line-item call then runs for each item. Both
 * stop at the first block with status 1. Opening and ending the file is left to the caller, and
 * the open has to come first.
 */
#include "documents/QEMQAREX.h"

#include "documents/PHXA4LFS.h"
#include "documents/QAREXFIL.h"
#include "documents/QEMLHAMN.h"
#include "documents/QEMUSFSP.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/WUT/PackageStores.h"
#include "records/YAF/YAF_KUND.h"

namespace vek {

namespace {

// The blocks accept this number but write through the line writer bound at the open, so changing
// it here redirects nothing.
constexpr int kFile = 1;

struct DriverState {
  QString storeCode = "F";
};
DriverState& Driver() { return ProgramRecord<DriverState>(); }

QString NoBlanks(const QString& text) { return QString(text).remove(' '); }

}  // namespace

void QEMQAREX_SetPackageStore(const QString& storeCode) { Driver().storeCode = storeCode; }

void QEMQAREX_WriteHeader(short harbourChannel, const QString& documentType, short& status) {
  QarexValues& v = QarexFile();
  const DeliverySpecHeadRecord& spec = QemLshd();
  const DeliveryNoteHeadRecord& note = QemFshd();
  const CustomerRecord& customer = YafKund();
  // "F" takes date, terms, identity and receiver from the delivery note head; any other type takes
  // them from the specification head. Message, order and reference numbers come from the
  // specification in both cases.
  const bool isNote = documentType == "F";
  v.contactName = SysFrtg().contactPerson;
  v.messageDate = isNote ? note.deliveryDate : spec.deliveryDate;
  v.incotermsCode = isNote ? note.incotermsTerm : spec.incotermsTerm;
  v.messageNumber = spec.specNumber;
  v.orderNumber = spec.contractNumber;
  v.referenceNumber = spec.callOffNumber;
  v.buyerVat = Fit(customer.vatPrefix, 2) + Fit(customer.orgNumber1, 6) + Fit(customer.orgNumber2, 4) +
               Fit(customer.vatSuffix, 2);
  v.partyName = customer.name;
  v.partyLines = {customer.address1, customer.address2, customer.streetAddress, customer.postalTown};
  v.partyCountryName = customer.countryName;
  QAREXFIL_WriteHeaderStart(kFile, status);
  if (status == 1) return;
  QAREXFIL_WriteSupplierParty(kFile, status);
  if (status == 1) return;

  // The first identity of the head that is filled, at its full width.
  const QStringList identities = isNote ? QStringList{Fit(note.deliveryIdentity, 25), Fit(note.reference10, 10),
                                                      Fit(note.reference12, 12)}
                                        : QStringList{Fit(spec.deliveryIdentity, 25), Fit(spec.reference10, 10),
                                                      Fit(spec.reference12, 12)};
  // The fallback stands unless the loop finds a filled identity. The order of the list is the
  // priority, and the loop stops at the first match.
  v.sellerIdentifier = "SAKNAS";
  for (const QString& identity : identities)
    if (!IsBlank(identity)) {
      v.sellerIdentifier = identity;
      break;
    }

  // Kept apart from status because the scale differs: here 0 means no harbour and 2 the discharge
  // harbour, not success or failure.
  short harbours = 0;
  QEMLHAMN_ReadHarbours(harbourChannel, harbours);
  const HeadTexts& h = Head();
  // The values outlive a document, so the harbour fields are emptied to keep the previous file's
  // ports out of this one.
  v.loadingName.clear();
  v.loadingCountryName.clear();
  v.loadingLocode.clear();
  v.dischargeName.clear();
  v.dischargeCountryName.clear();
  v.dischargeLocode.clear();
  v.incotermsLocation.clear();
  v.additionalText.clear();
  if (harbours > 0) {
    v.loadingName = h.HeadTitle;
    v.loadingCountryName = h.HeadDateLabel;
    v.loadingLocode = h.HeadLeftCaption;
    if (harbours == 2) {
      v.dischargeName = h.HeadReferenceLabel;
      v.dischargeCountryName = h.HeadCustomerCodeLabel;
      v.dischargeLocode = h.HeadRightCaption;
    }
    QAREXFIL_WritePortParties(kFile, status);
    if (status == 1) return;
    v.incotermsLocation = v.dischargeName;
  }
  // The discharge harbour supplies the delivery terms: its name becomes the location and its
  // country the additional text. Without harbours both are empty from the clearing above.
  v.additionalText = v.dischargeCountryName;

  QAREXFIL_WriteSenderParty(kFile, status);
  if (status == 1) return;
  // The party fields held the buyer until now. They may be replaced only because the header start
  // has already written him.
  if (isNote) {
    v.partyName = note.deliveryName;
    v.partyLines = {note.deliveryLine1, note.deliveryLine2, note.deliveryLine3, note.deliveryLine4};
    v.partyCountryName = note.deliveryCountry;
  } else {
    v.partyName = spec.deliveryName;
    v.partyLines = {spec.deliveryLine1, spec.deliveryLine2, spec.deliveryLine3, spec.deliveryLine4};
    v.partyCountryName = spec.deliveryCountry;
  }
  QAREXFIL_WriteReceiverParty(kFile, status);
  if (status == 1) return;
  QAREXFIL_WriteShipToTerms(kFile, status);
  if (status == 1) return;
  // Either branch closes the header, and just one may run. The schedule needs harbour codes, so it
  // is written only when a harbour was found.
  if (harbours == 0) {
    QAREXFIL_WriteHeaderEnd(kFile, status);
  } else {
    v.loadingDate = spec.loadingDate;
    v.arrivalDate = spec.arrivalDate;
    QAREXFIL_WriteDeliverySchedule(kFile, status);
  }
  if (status == 1) return;
  QAREXFIL_WriteShipmentStart(kFile, status);
  // Empties the counter so that the first line item of this document becomes number 1.
  if (status == 0) v.lineItemNumber.clear();
}

void QEMQAREX_WriteLineItem(const QString& speciesName, const QString& gradeName, const QString& moisturePercentage,
                            short& status) {
  QarexValues& v = QarexFile();
  const DeliverySpecPositionRecord& p = QemLspd();
  // The counter is kept as text; empty text converts to 0, so the numbering runs 1, 2, 3 from the
  // header on.
  v.lineItemNumber = QString::number(int(NoBlanks(v.lineItemNumber).toInt()) + 1);
  v.productIdentifier = PrintLines().headingText;
  v.productDescription = Fit(p.species, 1) + " " + Fit(p.quality, 2) + " " + Fit(p.nominalThickness, 5) + "x" +
                         Fit(p.nominalWidth, 5) + Fit(p.actualThickness, 5) + "x" + Fit(p.actualWidth, 5) + " " +
                         Fit(p.execution, 5) + " " + Fit(p.moisture, 2);
  v.speciesName = speciesName;
  v.gradeName = gradeName;
  // A one-character quality is filled out with a zero: "A " gives "A0".
  v.gradeCode = Fit(p.quality, 2).replace(' ', '0');
  // Drops a zero decimal, so "100.0" becomes "100" while "47.5" is kept. The moisture below loses
  // ".00" in the same way, "18.00" giving "18".
  v.width = Fit(p.nominalWidth, 5).remove(".0");
  v.thickness = Fit(p.nominalThickness, 5).remove(".0");
  v.moisturePercentage = QString(moisturePercentage).remove(".00");
  QAREXFIL_WriteLineItemProduct(kFile, status);
  if (status == 1) return;
  const QString& store = Driver().storeCode;
  // "M" and "H" select their own stores and any other code falls back to F. The package is not
  // read here: its record, like the length slots, must already be in memory for this position.
  const PackageRecord& package =
      StoreOps(store == "M" ? kStoreM : store == "H" ? kStoreH : kStoreF).record();
  v.packageNumber = p.packageNumber;
  v.pieceCount = NoBlanks(package.pieces);
  v.volume = NoBlanks(package.nominalVolume);
  v.actualVolume = NoBlanks(package.actualVolume);
  v.runningMetres = NoBlanks(package.runningMetres);
  QAREXFIL_WriteTransportPackage(kFile, status);
  if (status == 1) return;
  QAREXFIL_WriteLengthSpecification(kFile, status);
}

}  // namespace vek
