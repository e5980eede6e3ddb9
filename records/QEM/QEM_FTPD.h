#pragma once
// Invoice positions \QEM\QEM-FTPD.BTR: one record per timber package an invoice charges, the
// invoice's copy of a delivery-specification position with the prices, discount, limit and
// third prices valid when the invoice was built. 201 characters, key 1:31 = company, "F",
// invoice number, then specification, note, position, store, package and suffix as in the
// specification position's own key. Positions are only inserted (a rebuild deletes all of an
// invoice's positions first) and never updated in place.
#include <QString>

namespace vek {

struct InvoicePositionRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString recordKind;        // 4:1, key, "F"
  QString invoiceNumber;     // 5:6, key
  QString specNumber;        // 11:6, key
  QString noteNumber;        // 17:2, key
  QString positionNumber;    // 19:2, key
  QString storeCode;         // 21:1, key: "M", "F" or "H"
  QString packageNumber;     // 22:6, key
  QString packageSuffix;     // 28:4, key
  QString positionKind;      // 32:1, "K" contract, "A" call-off, "N" customer delivery
  QString contractNumber;    // 33:6
  QString contractPosition;  // 39:3
  QString calloffNumber;     // 42:3
  QString calloffPosition;   // 45:3
  QString code48;            // 48:1, the specification position's 42:1
  QString species;           // 49:1
  QString quality;           // 50:2
  QString nominalThickness;  // 52:5
  QString nominalWidth;      // 57:5
  QString execution;         // 62:5
  QString moisture;          // 67:2
  QString digit69;           // 69:1, "0" when blank
  QString unitNumber;        // 70:1, the specification position's 75:1
  QString priceUnit;         // 71:2, "ST", "LM", "M2", "M3" or "PK"
  QString limitPercent;      // 73:3, 0 to 100, of the third-price rule
  QString currencyPrice;     // 76:10, unit price in the invoice currency, nnnnnnn.nn
  QString currencyFlag;      // 86:1, J/N
  QString currencyThird;     // 87:10, third price in the invoice currency, or 0.00
  QString hasThird;          // 97:1, "J" when 120:10 is not zero
  QString currencyCode;      // 98:2
  QString exchangeRate;      // 100:7, the currency's rate at the build
  QString currencyName;      // 107:3
  QString ownPrice;          // 110:10, unit price in own currency
  QString ownThird;          // 120:10, third price in own currency, or 0.00
  QString discountPercent;   // 130:5
  QString length;            // 135:4, mm, or a length-slot number when 45 or less
  QString quantity;          // 139:9, a blank and the specification position's 89:8
  QString code148;           // 148:2, the specification position's 82:2
  QString packageCompany;    // 150:3
  QString constantN;         // 153:1, "N"
  QString constantP;         // 154:1, "P"
  QString priceKind;         // 155:1
  QString lengthSlot;        // 156:2
  QString calloffValue158;   // 158:6, the call-off position's 339:6, or blank
  QString calloffValue164;   // 164:6, the call-off position's 345:6, or blank
  QString pieces;            // 170:6
  QString runningMetres;     // 176:8
  QString volume;            // 184:6, m3 by nominal dimensions
  QString userSignature;     // 190:4
  QString changeDate;        // 194:8, YYYYMMDD
};

// The invoice position of this program.
InvoicePositionRecord& QemFtpd();

constexpr int kInvoicePositionRecordLength = 201;
constexpr int kInvoicePositionKeyLength = 31;

// Opens <data drive>\<data folder>\QEM\QEM-FTPD.BTR on the channel: status 0 open, else 1.
void QEM_FTPD_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 50 fields.
void QEM_FTPD_Unpack();
// The 50 fields, key fields included, into the first 201 characters of the record buffer,
// each as it stands; the rest of the buffer stays.
void QEM_FTPD_Pack();
// Every field blank.
void QEM_FTPD_Clear();

}  // namespace vek
