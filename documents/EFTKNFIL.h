#pragma once
// The e-invoice file for the receiver's platform: one XML file per printed customer invoice,
// "<company>-<invoice>.XML" in the folder FAKTUROR of the data folder (KREDITAR for kind "K"),
// UTF-8 without byte-order mark, lines ended by CR LF, written through the line writer
// (documents/XmlLines.h) in the receiver's style: "&" as "o", "<" and ">" as entities. The
// fillers of the print program put the values below before each head and row.
#include <QString>

#include "documents/XmlLines.h"

namespace vek {

// Elements 3 to 40 of the head, in file order; the writer adds the fallbacks.
struct EInvoiceHeadValues {
  QString sellerVat, sellerContact, bankgiro, postgiro, sellerPhone, buyerPhone;
  QString invoiceNumber, invoiceDate, deliveryDate, buyerIdentity, buyerVat, buyerContact;
  QString invoiceName, invoiceStreet, invoicePostalCode, invoiceTown, invoiceCountry;
  QString deliveryName, goodsAddress, deliveryPostalCode, deliveryTown, deliveryCountry;
  QString termsCode, termsText, dueDate, deliveryAdvice, sellerOrderNumber, buyerReference, remark1, remark2;
  QString currency, netAmount, taxRate, taxAmount, rounding, amountToPay;
  QString specNumber;   // in place of an empty delivery advice
  QString customerKey;  // in place of an empty buyer's reference, and in the identification message
  QString identityKind; // "G" GLN (13 characters), else organisation number (10)
};

struct EInvoiceRowValues {
  QString rowNumber, articleNumber, description1, description2, description3;
  QString quantity, unit, price, amount, pefcCode, fscCode;
};

struct EInvoiceValues {
  QString path;  // suite path of the file, kept from the open
  EInvoiceHeadValues head;
  EInvoiceRowValues row;
  int rowNumber = 0;  // the last row's number; the head empties it
  XmlLines lines;
};

EInvoiceValues& EInvoiceFile();

// A stem the file may take: company code of letters and digits, "-", six digits.
bool EFTKNFIL_IsFileStem(const QString& stem);
// The folder of a kind: "\FAKTUROR\" for "F", "\KREDITAR\" for "K", under the data folder.
QString EFTKNFIL_Folder(const QString& kind);

// Creates the file (an existing one replaced) on the file number and keeps its path; status 0
// created, 1 not (reported). A stem of another form than EFTKNFIL_IsFileStem is refused.
void EFTKNFIL_OpenFile(int fileNumber, const QString& kind, const QString& fileStem, short& status);
// Checks the buyer identification's length, then writes the declaration, the outer start tags
// and the head. Status 0 written; 1 refused or a write failed (reported).
void EFTKNFIL_WriteHead(int fileNumber, const QString& kind, short& status);
// One FAKTURARAD of the row values.
void EFTKNFIL_WriteRow(int fileNumber, const QString& kind, short& status);
// The end tags of FAKTURA and GOMWEB; status 1 also when an element is still open.
void EFTKNFIL_WriteEnd(int fileNumber, const QString& kind, short& status);
// Closes the file number and deletes the file: an unfinished file is not left for sending.
void EFTKNFIL_Discard(int fileNumber);

// An amount as the file writes it: blanks removed, a leading minus, a decimal point and two
// decimals, no grouping; an empty field "0.00".
QString EFTKNFIL_Amount(const QString& field);

}  // namespace vek
