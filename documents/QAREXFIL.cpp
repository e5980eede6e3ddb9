/*
 * Builds the packing-specification XML block by block, each writer adding a run of elements
 * through the line writer held in the shared QarexValues. The open binds that line writer and the
 * path, so it comes first; the blocks then read whatever was last stored in the same values.
 * Several blocks leave elements open for a later one to close, which makes the call order part of
 * the format: header, line items, end. A common wrapper turns a failed line into a status, and
 * Discard removes a file that is given up.
 */
#include "documents/QAREXFIL.h"

#include "frame/AUTOMORE.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/KONVERTA.h"
#include "frame/MainForm.h"
#include "frame/OPENFILE.h"
#include "frame/SYS_FRTG.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/ProgramRecord.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/PackageRecord.h"

namespace vek {

namespace {

using A = XmlAttributes;

QString Right(const QString& text) { return TrimRightBlanks(text); }
QString NoBlanks(const QString& text) { return QString(text).remove(' '); }
// Every blank becomes a zero, not just the leading ones: "  12 " gives "00120".
QString Zeros(const QString& text) { return QString(text).replace(' ', '0'); }
// Takes the text by value because the conversion works in place; the stored value it came from
// stays as it was.
QString Letters(QString text) {
  KONVERTA_ToAnsiLetters(text);
  return text;
}

// Joins the four parts at widths 2, 6, 4 and 2 and then drops the blanks: "SE", "123456", "7890"
// and "01" give "SE123456789001", and a blank part just leaves the number shorter.
QString CompanyVat() {
  const CompanyRecord& c = SysFrtg();
  return NoBlanks(Fit(c.isoCountry, 2) + Fit(c.orgNumber1, 6) + Fit(c.orgNumber2, 4) + Fit(c.vatSuffix, 2));
}

// Runs one block: the main form takes no input while it writes; a failed line is reported
// once and ends the block.
template <class Lines>
void Block(short& status, Lines&& lines) {
  // Cleared first, because only the failure path below touches it; a block whose lines all succeed
  // returns 0.
  status = 0;
  MainForm* m = Frame().master;
  if (m) m->setEnabled(false);
  // The lambdas stop at their first failing line and return false, so nothing after it is
  // attempted. The form is enabled again on both outcomes.
  if (!lines(QarexFile().lines)) OPENFILE_ReportWriteError(QarexFile().path, "QAREXFIL", status);
  if (m) m->setEnabled(true);
  AUTOMORE_DoEvents();
}

// Splits a date of eight digits by 1-based positions: "20240315" gives Year 2024, Month 03 and Day
// 15.
bool Date(XmlLines& x, int indent, const QString& date) {
  return x.Start(indent, "Date") && x.Element(indent + 2, "Year", Cut(date, 1, 4)) &&
         x.Element(indent + 2, "Month", Cut(date, 5, 2)) && x.Element(indent + 2, "Day", Cut(date, 7, 2)) &&
         x.End(indent, "Date");
}

// Buyer and receiver: the party values prepared with the ISO code of the buyer's VAT number.
bool LongNameAddress(XmlLines& x) {
  QarexValues& v = QarexFile();
  // Taken from buyerVat for the receiver too, so buyerVat must stay filled until the receiver
  // block has been written.
  const QString iso = Cut(v.buyerVat, 1, 2);
  // The work fields are copies that QAREXFIL_FillMissingValues may overwrite. partyLines[2] is the
  // street and partyLines[3] the line with postal code and town; the first two lines are optional
  // and go straight to the output.
  v.workName = v.partyName;
  v.workStreet = v.partyLines[2];
  v.workPostalTown = v.partyLines[3];
  v.workCountryName = v.partyCountryName;
  QString postal, town;
  QAREXFIL_FillMissingValues(postal, town, iso);
  if (!x.Start(6, "NameAddress") || !x.Element(8, "Name1", Letters(Right(v.workName)))) return false;
  // Name2 and Address1 are left out when blank, while Address2 is written every time, since an
  // empty street has become "SAKNAS" by now.
  if (!IsBlank(v.partyLines[0]) && !x.Element(8, "Name2", Letters(Right(v.partyLines[0])))) return false;
  if (!IsBlank(v.partyLines[1]) && !x.Element(8, "Address1", Letters(Right(v.partyLines[1])))) return false;
  if (!x.Element(8, "Address2", Letters(Right(v.workStreet)))) return false;
  if (!town.isEmpty() && !x.Element(8, "City", Letters(town))) return false;
  if (!postal.isEmpty() && !x.Element(8, "PostalCode", postal)) return false;
  return x.Element(8, "Country", Letters(Right(v.workCountryName)), A{{"ISOCountryCode", iso}}) &&
         x.End(6, "NameAddress");
}

// Supplier, seller and sender: the company's values.
bool ShortNameAddress(XmlLines& x) {
  QarexValues& v = QarexFile();
  const CompanyRecord& c = SysFrtg();
  // These are the same work fields that LongNameAddress uses, so nothing prepared for one party
  // survives the next; all four have to be set before the call below.
  v.workName = c.companyName;
  v.workStreet = c.address1;
  v.workPostalTown = c.postalTown;
  v.workCountryName = c.countryName;
  QString postal, town;
  QAREXFIL_FillMissingValues(postal, town, c.isoCountry);
  // The company's street goes into Address1, whereas LongNameAddress puts its street into
  // Address2.
  if (!x.Start(6, "NameAddress") || !x.Element(8, "Name1", Letters(Right(v.workName))) ||
      !x.Element(8, "Address1", Letters(Right(v.workStreet))))
    return false;
  if (!town.isEmpty() && !x.Element(8, "City", Letters(town))) return false;
  if (!postal.isEmpty() && !x.Element(8, "PostalCode", postal)) return false;
  return x.Element(8, "Country", Letters(Right(v.workCountryName)), A{{"ISOCountryCode", c.isoCountry}}) &&
         x.End(6, "NameAddress");
}

bool ContactLines(XmlLines& x) {
  const QarexValues& v = QarexFile();
  const CompanyRecord& c = SysFrtg();
  if (!IsBlank(c.webAddress) && !x.Element(6, "URL", "www." + Right(c.webAddress))) return false;
  QString contact = v.contactName;
  // ContactName is written even when no contact is known, while telephone, e-mail and mobile are
  // dropped when blank.
  if (IsBlank(contact)) contact = "SAKNAS";
  if (!x.Start(6, "CommonContact", A{{"ContactType", "CustomerService"}}) ||
      !x.Element(8, "ContactName", Letters(Right(contact))))
    return false;
  // Hyphens become blanks in both telephone and mobile numbers: "012-345" is written as "012 345".
  if (!IsBlank(c.telephone) && !x.Element(8, "Telephone", Right(QString(c.telephone).replace('-', ' ')))) return false;
  if (!IsBlank(c.email) && !x.Element(8, "Email", Right(c.email))) return false;
  if (!IsBlank(c.mobile) && !x.Element(8, "Mbl", Right(QString(c.mobile).replace('-', ' ')))) return false;
  return x.End(6, "CommonContact");
}

bool Identifier(XmlLines& x, int indent, const QString& type, const QString& value) {
  return x.Element(indent, "PartyIdentifier", value, A{{"PartyIdentifierType", type}});
}

}  // namespace

// Driver and writer both go through this record, so a value set before one block is still there
// for the next until it is overwritten or cleared.
QarexValues& QarexFile() { return ProgramRecord<QarexValues>(); }

void QAREXFIL_OpenFile(int fileNumber, const QString& fileName, short& status) {
  const DiskUnitSettings& d = DiskUnit();
  QarexValues& v = QarexFile();
  // The folder is trimmed after being fitted to 7 characters, so that no blanks stand before
  // "\SPECAR": "D:", "DATA" and "123456" give "D:\DATA\SPECAR\123456.XML". The path is stored
  // before the open because error reports and QAREXFIL_Discard use it.
  v.path = Fit(d.dataDrive, 2) + "\\" + TrimRightBlanks(Fit(d.dataFolder, 7)) + "\\SPECAR\\" + fileName + ".XML";
  // A new line writer replaces the previous file's, so elements left open in an abandoned document
  // do not carry over.
  v.lines = XmlLines(fileNumber);
  OPENFILE_OpenWrite(fileNumber, v.path, status);
}

// The file number is unused here and in the other blocks, whose lines go to the writer bound at
// the open. This block leaves the root and DeliveryMessageWoodHeader open for later blocks.
void QAREXFIL_WriteHeaderStart(int, short& status) {
  Block(status, [](XmlLines& x) {
    const QarexValues& v = QarexFile();
    // Nine characters, the order number before the reference number: "123456" and " 12" give
    // "123456012". The two parts also go out separately below as DeliveryMessageReference
    // elements.
    const QString references = Zeros(Fit(v.orderNumber, 6) + Fit(v.referenceNumber, 3));
    return x.Raw("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") &&
           x.Raw("<?xml-stylesheet type=\"Text/xsl\" href=\"QareXPackingSpecification.xsl\"?>") &&
           x.Raw(QString("<!-- Edit with NOLT application (") + kQarexMakerWeb + ") Build " + Frame().dateText + "-->") &&
           x.Start(0, "DeliveryMessageWood",
                   A{{"DeliveryMessageType", "PackingSpecification"},
                     {"DeliveryMessageStatusType", "Original"},
                     {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                     {"xsi:noNamespaceSchemaLocation", "DeliveryMessageWoodV2R31.xsd"}}) &&
           x.Start(2, "DeliveryMessageWoodHeader") && x.Element(4, "DeliveryMessageNumber", v.messageNumber) &&
           x.Start(4, "DeliveryMessageDate") && Date(x, 6, v.messageDate) && x.End(4, "DeliveryMessageDate") &&
           x.Element(4, "DeliveryMessageReference", Zeros(Fit(v.orderNumber, 6)),
                     A{{"DeliveryMessageReferenceType", "OrderNumber"}, {"AssignedBy", "Supplier"}}) &&
           x.Element(4, "DeliveryMessageReference", Zeros(Fit(v.referenceNumber, 3)),
                     A{{"DeliveryMessageReferenceType", "ReferenceNumber"}, {"AssignedBy", "Supplier"}}) &&
           x.Start(4, "BuyerParty") && Identifier(x, 6, "AssignedBySeller", references) &&
           Identifier(x, 6, "VATIdentificationNumber", NoBlanks(v.buyerVat)) && LongNameAddress(x) &&
           x.End(4, "BuyerParty");
  });
}

// Writes the company twice: as SupplierParty with its contact lines, then as an OtherParty of type
// Seller without them.
void QAREXFIL_WriteSupplierParty(int, short& status) {
  Block(status, [](XmlLines& x) {
    const QarexValues& v = QarexFile();
    const QString references = Zeros(Fit(v.orderNumber, 6) + Fit(v.referenceNumber, 3));
    return x.Start(4, "SupplierParty") && Identifier(x, 6, "AssignedBySeller", references) &&
           Identifier(x, 6, "VATIdentificationNumber", CompanyVat()) && ShortNameAddress(x) && ContactLines(x) &&
           x.End(4, "SupplierParty") && x.Start(4, "OtherParty", A{{"PartyType", "Seller"}}) &&
           Identifier(x, 6, "VATIdentificationNumber", CompanyVat()) && ShortNameAddress(x) &&
           x.End(4, "OtherParty");
  });
}

void QAREXFIL_WritePortParties(int, short& status) {
  Block(status, [](XmlLines& x) {
    const QarexValues& v = QarexFile();
    auto harbour = [&](const char* type, const QString& name, const QString& country, const QString& locode) {
      // The code holds two characters for the country and three for the place: "SEGOT" gives
      // "LOCODE SE GOT" and the country code "SE".
      const QString code = Letters(locode);
      return x.Start(4, "OtherParty", A{{"PartyType", type}}) &&
             Identifier(x, 6, "UN/ECE", "LOCODE " + code.left(2) + " " + code.mid(2, 3)) &&
             x.Start(6, "NameAddress") && x.Element(8, "Name1", Letters(Right(name))) &&
             x.Element(8, "Country", Letters(Right(country)), A{{"ISOCountryCode", code.left(2)}}) &&
             x.End(6, "NameAddress") && x.End(4, "OtherParty");
    };
    return harbour("PlaceOfLoading", v.loadingName, v.loadingCountryName, v.loadingLocode) &&
           harbour("PlaceOfDischarge", v.dischargeName, v.dischargeCountryName, v.dischargeLocode);
  });
}

void QAREXFIL_WriteSenderParty(int, short& status) {
  Block(status, [](XmlLines& x) {
    // sellerIdentifier is passed on untrimmed, at the width the driver gave it.
    return x.Start(4, "SenderParty", A{{"PartyType", "Seller"}}) &&
           Identifier(x, 6, "AssignedSeller", QarexFile().sellerIdentifier) &&
           Identifier(x, 6, "VATIdentificationNumber", CompanyVat()) && ShortNameAddress(x) && ContactLines(x) &&
           x.End(4, "SenderParty");
  });
}

void QAREXFIL_WriteReceiverParty(int, short& status) {
  Block(status, [](XmlLines& x) {
    // The party values must be the receiver's by now, as LongNameAddress reads the same fields
    // that the header start used for the buyer.
    const QarexValues& v = QarexFile();
    return x.Start(4, "ReceiverParty", A{{"PartyType", "ShipTo"}}) &&
           Identifier(x, 6, "AssignedBySeller", Fit(v.orderNumber, 6) + Fit(v.referenceNumber, 3)) &&
           LongNameAddress(x) && x.End(4, "ReceiverParty");
  });
}

// Leaves ShipToInformation open. Exactly one of QAREXFIL_WriteHeaderEnd and
// QAREXFIL_WriteDeliverySchedule has to follow, since each of them closes it together with the
// header.
void QAREXFIL_WriteShipToTerms(int, short& status) {
  Block(status, [](XmlLines& x) {
    const QarexValues& v = QarexFile();
    return x.Start(4, "ShipToInformation") && x.Start(6, "ShipToCharacteristics") &&
           x.Pair(8, "ShipToParty", A{{"PartyType", "Consignee"}}) && x.Start(8, "TermsOfDelivery") &&
           x.Element(10, "IncotermsLocation", Letters(Right(v.incotermsLocation)),
                     A{{"Incoterms", Fit(v.incotermsCode, 3)}, {"IncotermsVersion", "2000", true}}) &&
           x.Element(10, "AdditionalText", Right(v.additionalText)) && x.End(8, "TermsOfDelivery") &&
           x.End(6, "ShipToCharacteristics");
  });
}

// The ending for a document without a delivery schedule; after QAREXFIL_WriteDeliverySchedule both
// elements are closed already.
void QAREXFIL_WriteHeaderEnd(int, short& status) {
  Block(status, [](XmlLines& x) { return x.End(4, "ShipToInformation") && x.End(2, "DeliveryMessageWoodHeader"); });
}

void QAREXFIL_WriteDeliverySchedule(int, short& status) {
  Block(status, [](XmlLines& x) {
    const QarexValues& v = QarexFile();
    auto window = [&](const char* type, const QString& date) {
      return x.Start(8, "DeliveryDateWindow", A{{"DeliveryDateType", type}}) && Date(x, 10, date) &&
             x.End(8, "DeliveryDateWindow");
    };
    // Unlike in the port parties, the code goes out here without a blank between country and
    // place: "LOCODE SEGOT".
    auto location = [&](const char* type, const QString& locode) {
      return x.Start(10, "LocationParty", A{{"PartyType", type}}) &&
             Identifier(x, 12, "UN/ECE", "LOCODE " + Letters(locode)) && x.End(10, "LocationParty");
    };
    // There is one delivery line with one leg, both numbered 1. DeliveryDestination is nested
    // inside TransportModeCharacteristics while DeliveryOrigin stands before it, so the End calls
    // must keep this order. The last two take the place of QAREXFIL_WriteHeaderEnd.
    return x.Start(6, "DeliverySchedule") && x.Element(8, "DeliveryLineNumber", "1") &&
           window("LoadingDate", v.loadingDate) && window("EstimatedTimeOffArrival", v.arrivalDate) &&
           x.Start(8, "DeliveryLeg") && x.Element(10, "DeliveryLegSequenceNumber", "1") &&
           x.Start(10, "DeliveryOrigin") && location("PlaceOfLoading", v.loadingLocode) &&
           x.End(10, "DeliveryOrigin") &&
           x.Start(10, "TransportModeCharacteristics", A{{"TransportModeType", "Sea"}}) &&
           x.Start(10, "DeliveryDestination") && location("PlaceOfDischarge", v.dischargeLocode) &&
           x.End(10, "DeliveryDestination") && x.End(10, "TransportModeCharacteristics") &&
           x.End(8, "DeliveryLeg") && x.End(6, "DeliverySchedule") && x.End(4, "ShipToInformation") &&
           x.End(2, "DeliveryMessageWoodHeader");
  });
}

// Opens the shipment that holds the line items; it stays open until QAREXFIL_WriteEnd. The
// shipment carries the same number as the message.
void QAREXFIL_WriteShipmentStart(int, short& status) {
  Block(status, [](XmlLines& x) {
    return x.Start(2, "DeliveryMessageShipment") &&
           x.Element(4, "ShipmentID", QarexFile().messageNumber, A{{"ShipmentIDType", "BillOfLadingMark"}});
  });
}

// First of the three blocks that make up a line item. DeliveryMessageProductGroup and
// DeliveryShipmentLineItem stay open for the package data, and QAREXFIL_WriteLengthSpecification
// closes them.
void QAREXFIL_WriteLineItemProduct(int, short& status) {
  Block(status, [](XmlLines& x) {
    const QarexValues& v = QarexFile();
    // Grade, width, thickness and moisture are written as they come, so the driver has to have
    // shaped them already. Seasoning, heat treatment and grade agency are fixed texts, the same
    // for every product.
    return x.Start(4, "DeliveryMessageProductGroup") && x.Start(6, "DeliveryShipmentLineItem") &&
           x.Element(8, "DeliveryShipmentLineItemNumber", NoBlanks(v.lineItemNumber)) && x.Start(8, "Product") &&
           x.Element(10, "ProductIdentifier", Letters(Right(v.productIdentifier)),
                     A{{"Agency", "Supplier"}, {"ProductIdentifierType", "PartNumber"}}) &&
           x.Element(10, "ProductDescription", Letters(v.productDescription)) && x.Start(10, "WoodProducts") &&
           x.Start(12, "WoodTimbersDimensionalLumberBoards") && x.Start(14, "SoftwoodLumber") &&
           x.Start(16, "SoftwoodLumberCharacteristics") &&
           x.Empty(18, "LumberSpecies", A{{"SpeciesType", v.speciesName}}) &&
           x.Start(18, "LumberGrade", A{{"GradeAgency", "SS-EN-1611-1"}}) &&
           x.Element(20, "GradeName", v.gradeName) && x.Element(20, "GradeCode", v.gradeCode) &&
           x.End(18, "LumberGrade") && x.Start(18, "Width", A{{"ActualNominal", "Nominal"}}) &&
           x.Element(20, "Value", v.width, A{{"UOM", "Millimeter"}}) && x.End(18, "Width") &&
           x.Start(18, "Thickness", A{{"ActualNominal", "Nominal"}}) &&
           x.Element(20, "Value", v.thickness, A{{"UOM", "Millimeter"}}) && x.End(18, "Thickness") &&
           x.Empty(18, "Seasoning", A{{"SeasoningType", "KD"}}) &&
           x.Empty(18, "MoistureContent", A{{"MoistureContentPercentage", v.moisturePercentage}}) &&
           x.Empty(18, "HeatTreatment", A{{"HeatTreatmentType", "KD56/30"}}) &&
           x.End(16, "SoftwoodLumberCharacteristics") && x.End(14, "SoftwoodLumber") &&
           x.End(12, "WoodTimbersDimensionalLumberBoards") && x.End(10, "WoodProducts") && x.End(8, "Product");
  });
}

// Leaves TransportPackageInformation open, because the length specification belongs inside it.
void QAREXFIL_WriteTransportPackage(int, short& status) {
  Block(status, [](XmlLines& x) {
    const QarexValues& v = QarexFile();
    auto quantity = [&](const char* type, const char* unit, const QString& value) {
      return x.Start(10, "InformationalQuantity", A{{"QuantityType", type}, {"QuantityTypeContext", "Delivered"}}) &&
             x.Element(12, "Value", value, A{{"UOM", unit}}) && x.End(10, "InformationalQuantity");
    };
    // pieceCount goes out twice, as the ItemCount and again as the quantity of type Count.
    return x.Start(8, "TransportPackageInformation", A{{"PackageType", "TruckPackage"}}) &&
           x.Element(10, "Identifier", v.packageNumber, A{{"IdentifierCodeType", "Supplier"}, {"IdentifierType", "Primary"}}) &&
           x.Start(10, "ItemCount") && x.Element(12, "Value", v.pieceCount, A{{"UOM", "Piece"}}) &&
           x.End(10, "ItemCount") && quantity("Volume", "CubicMeter", v.volume) &&
           quantity("ActualVolume", "CubicMeter", v.actualVolume) &&
           quantity("RunningLength", "Meter", v.runningMetres) && quantity("Count", "Piece", v.pieceCount);
  });
}

void QAREXFIL_WriteLengthSpecification(int, short& status) {
  Block(status, [](XmlLines& x) {
    if (!x.Start(10, "WoodItem") || !x.Start(12, "LengthSpecification")) return false;
    const LengthSlotTable& table = LengthSlots();
    // Slots are numbered from 1. A slot with a count of zero or less is skipped, so pieces in two
    // lengths give two LengthCategory entries, and a table without pieces gives a
    // LengthSpecification with no entries.
    for (int k = 1; k <= kLengthSlotCount; ++k) {
      const LengthSlot& s = table.Slot(k);
      if (Val(s.count) <= 0) continue;
      if (!x.Element(12, "LengthCategory", NoBlanks(s.length), A{{"UOM", "Millimeter"}}) ||
          !x.Start(12, "TotalNumberOfUnits") || !x.Element(14, "Value", NoBlanks(s.count), A{{"UOM", "Piece"}}) ||
          !x.End(12, "TotalNumberOfUnits"))
        return false;
    }
    // Closes from the inside out what this block and the two before it opened. Only the shipment
    // and the root remain open, ready for another line item or for QAREXFIL_WriteEnd.
    return x.End(12, "LengthSpecification") && x.End(10, "WoodItem") && x.End(8, "TransportPackageInformation") &&
           x.End(6, "DeliveryShipmentLineItem") && x.End(4, "DeliveryMessageProductGroup");
  });
}

void QAREXFIL_WriteEnd(int, short& status) {
  Block(status, [](XmlLines& x) {
    // Complete is asked last, once the root is closed; a false from it takes the same path as a
    // failed write.
    return x.End(2, "DeliveryMessageShipment") && x.End(0, "DeliveryMessageWood") && x.Complete();
  });
}

// Works on the shared work fields, which the caller fills first, and hands postal code and town
// back separately. Those two get no substitute: an empty one stays empty and the callers leave its
// element out.
void QAREXFIL_FillMissingValues(QString& postalCode, QString& town, const QString& isoCountry) {
  QarexValues& v = QarexFile();
  if (IsBlank(v.workName)) v.workName = "SAKNAS";
  if (IsBlank(v.workStreet)) v.workStreet = "SAKNAS";
  postalCode.clear();
  int last = -1;
  const QString& line = v.workPostalTown;
  // Digits are gathered across blanks and letters: "S-123 45 TOWN" gives "12345", with the last
  // digit at index 7. Digits beyond the ninth character stay in the town.
  for (int i = 0; i < qMin(9, int(line.size())); ++i)
    if (line[i] >= '0' && line[i] <= '9') {
      postalCode += line[i];
      last = i;
    }
  // The town is what follows the last digit found, "TOWN" in that example; without a digit the
  // whole line is the town.
  town = TrimBlanks(last < 0 ? line : line.mid(last + 1));
  // The code SE, in upper or lower case, overrides whatever country name was given; other codes
  // only affect a blank name.
  if (UpperCase(isoCountry) == "SE")
    v.workCountryName = "SVERIGE";
  else if (IsBlank(v.workCountryName))
    v.workCountryName = "SAKNAS";
  // The substitutes pass through here as well and come out as "Saknas" and "Sverige". Only the
  // very first letter is raised, so "UNITED KINGDOM" becomes "United kingdom".
  const QString name = TrimRightBlanks(v.workCountryName);
  v.workCountryName = UpperCase(name.left(1)) + name.mid(1).toLower();
}

void QAREXFIL_Discard(int fileNumber) {
  // The close comes before the delete, which uses the path kept at the open. The status of the
  // delete stays local and does not reach the caller.
  OPENFILE_Discard(fileNumber);
  short status = 0;
  OPENFILE_Delete(0, QarexFile().path, status);
}

}  // namespace vek
