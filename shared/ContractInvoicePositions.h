#pragma once
// The contract side of the invoice positions program: reading the contract (and call-off)
// position a delivered package names, writing the package's quantities and price number back
// into the delivery specification at start, marking contract and call-off positions invoiced,
// and deleting an invoice's old positions with their marks cleared.
#include <QString>
#include <functional>

namespace vek {

struct ContractInvoiceState {
  // Set by the program at start.
  QString companyCode;      // handed over at start; also stands in for a blank package company
  QString invoiceNumber;    // 6 characters
  QString specNumber;       // 6 characters
  QString contractNumber;   // invoice head 17:6
  QString callOffNumber;    // invoice head 23:3
  short contractPositionChannel = 0;
  short callOffPositionChannel = 0;
  short specPositionChannel = 0;
  short invoicePositionChannel = 0;
  short packageStoreMChannel = 0;
  short packageStoreFChannel = 0;
  short packageStoreHChannel = 0;
  short specSumChannel = 0;
  short accountChannel = 0;
  short executionCodeChannel = 0;
  short specArticleChannel = 0;
  short articleChannel = 0;
  short articleIdentityChannel = 0;
  // Puts a text into the program's named label: LblIndex, LblVolym_1, LblNetto, LblTrans,
  // LblVolym_2.
  std::function<void(const QString& control, const QString& text)> show;

  // Working values of the specification position in memory.
  double positionDiscount = 0;
  QString priceNumber;
  QString priceCurrencyCode;
  QString currencyPriceFlag;
  QString quantityUnit;
  QString priceUnit;
  QString packageCompany;

  // The package last read, and the specification's package volume.
  QString pieces;
  QString runningMetres;
  QString volume;
  double specVolume = 0;
  bool startPassComplete = false;  // the start-up pass walked every position

  // The goods value of the start-up pass and the article volume of the preview.
  QString goodsValue;
  QString fullValue;
  QString reducedValue;
  double articleVolume = 0;
};

ContractInvoiceState& ContractInvoice();

// Reads the contract position (and, for kind "A", the call-off position) of the specification
// position in memory and sets the working values. Status 1 when one is missing. A price
// currency code other than N, E, U is reported and replaced by the contract position's.
void VEK00702_ReadContractPosition(short& status);
// The package of the specification position in memory, without lock; status 1 when missing.
void VEK00702_ReadPackage(short& status);
// The start-up pass: pieces, running metres, cubic metres and price number into every
// position of the specification. Stops at the first position that fails; after a complete
// walk the goods value is worked out and, unless it failed, shown with the package volume
// and the article lines' preview.
void VEK00702_UpdateSpecPositions(int& count);
// Counts the specification's article lines into LblTrans and shows their volume in
// LblVolym_2; a missing article or identity ends the walk without the volume.
void VEK00702_PreviewArticleLines(int& count);
// Adds the volume of the article line in memory; status 1 when its article is missing.
void VEK00702_AddArticleVolume(short& status);
// "S" marks the contract position of the invoice position in memory (and its call-off
// position for kind "A") invoiced, "B" clears the mark. Status 1 when one is missing.
void VEK00702_MarkContractPositions(const QString& action, short& status);
// Deletes the invoice's positions, clearing each one's marks first. A missing contract or
// call-off position stops with status 1; that position and the rest stay.
void VEK00702_DeleteInvoicePositions(short& status);

}  // namespace vek
