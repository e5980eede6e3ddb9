#pragma once
// The packing-specification file for the trading platform: one XML file per printed
// specification or delivery note, in the folder SPECAR of the data folder, written block by
// block in document order through one line writer (documents/XmlLines.h). The driver
// (QEMQAREX) fills the values below before each block; the writer reads the company record,
// the length slots and the current package's counts itself.
#include <QString>
#include <array>

#include "documents/XmlLines.h"

namespace vek {

// What the driver supplies and the writer keeps for one file.
struct QarexValues {
  QString path;  // suite path of the file, kept from the open
  QString messageNumber, orderNumber, referenceNumber, buyerVat;
  QString partyName;
  std::array<QString, 4> partyLines;
  QString partyCountryName;
  QString messageDate, contactName, sellerIdentifier;
  QString loadingName, loadingCountryName, loadingLocode;
  QString dischargeName, dischargeCountryName, dischargeLocode;
  QString incotermsCode, incotermsLocation, additionalText;
  QString loadingDate, arrivalDate;
  QString lineItemNumber, productIdentifier, productDescription, speciesName, gradeName, gradeCode, width,
      thickness, moisturePercentage;
  QString packageNumber, pieceCount, volume, actualVolume, runningMetres;
  // The party being prepared: name, street line, postal-code-and-town line, country name.
  QString workName, workStreet, workPostalTown, workCountryName;
  XmlLines lines;
};

QarexValues& QarexFile();

// The maker's web address in the file's comment line.
inline constexpr const char* kQarexMakerWeb = "www.nolt.example";

// Path := data drive + data folder + "\SPECAR\" + name + ".XML", kept; the file is created on
// the file number (an existing one replaced). Status 0 created; 1 not (the frame has shown
// "Filen '<path>' kan EJ skapas!"). The name comes from the caller's checked numbers only.
void QAREXFIL_OpenFile(int fileNumber, const QString& fileName, short& status);
// The blocks, each status 0 written or 1 a write failed (reported, the rest of the block left).
void QAREXFIL_WriteHeaderStart(int fileNumber, short& status);
void QAREXFIL_WriteSupplierParty(int fileNumber, short& status);
void QAREXFIL_WritePortParties(int fileNumber, short& status);
void QAREXFIL_WriteSenderParty(int fileNumber, short& status);
void QAREXFIL_WriteReceiverParty(int fileNumber, short& status);
void QAREXFIL_WriteShipToTerms(int fileNumber, short& status);
void QAREXFIL_WriteHeaderEnd(int fileNumber, short& status);
void QAREXFIL_WriteDeliverySchedule(int fileNumber, short& status);
void QAREXFIL_WriteShipmentStart(int fileNumber, short& status);
void QAREXFIL_WriteLineItemProduct(int fileNumber, short& status);
void QAREXFIL_WriteTransportPackage(int fileNumber, short& status);
void QAREXFIL_WriteLengthSpecification(int fileNumber, short& status);
// The shipment and the root ended; status 1 also when an element is still open.
void QAREXFIL_WriteEnd(int fileNumber, short& status);
// The party preparation on the work fields: "SAKNAS" for an empty name or street line, the
// postal code (the digits among the first nine characters) and the town, and the country name
// ("SVERIGE" for "SE", "SAKNAS" when blank) with only its first letter in upper case.
void QAREXFIL_FillMissingValues(QString& postalCode, QString& town, const QString& isoCountry);
// Closes the file number and deletes the file: a file that is not complete is not left behind.
void QAREXFIL_Discard(int fileNumber);

}  // namespace vek
