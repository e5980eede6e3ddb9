#pragma once
// Summed invoice lines \QEM\QEM-FTSP.BTR: one line per product and price number of an
// invoice, into which the invoicing programs add every invoice position they write, so that
// the invoice prints and totals one line per product. 252 characters, key 1:38 = company,
// "F", invoice number, line kind, the 26-character product part (QEMNFTSP) and the price
// number. The amounts are recomputed by QEMKFBPB after every addition.
#include <QString>

namespace vek {

struct InvoiceSpecSumRecord {
  QString image;
  QString companyCode;         // 1:3, key
  QString recordKind;          // 4:1, key, "F"
  QString invoiceNumber;       // 5:6, key
  QString lineKind;            // 11:1, key
  QString species;             // 12:1, key, product part
  QString nominalThickness;    // 13:5, key, product part
  QString nominalWidth;        // 18:5, key, product part
  QString quality;             // 23:2, key, product part
  QString execution;           // 25:5, key, product part
  QString moisture;            // 30:2, key, product part
  QString priceUnit;           // 32:2, key, product part
  QString lengthPart;          // 34:4, key, product part
  QString priceNumber;         // 38:1, key
  QString storeCode;           // 39:1, of the last position added
  QString positionCount;       // 40:3, right-aligned
  QString limitPercent;        // 43:3, of the third-price rule
  QString unitNumber;          // 46:1
  QString currencyPrice;       // 47:10, unit price in the invoice currency, nnnnnnn.nn
  QString currencyFlag;        // 57:1, J/N of the position
  QString currencyCode;        // 58:2
  QString exchangeRate;        // 60:7, the currency's rate at the build
  QString currencyName;        // 67:3
  QString ownPrice;            // 70:10, unit price in own currency
  QString discountPercent;     // 80:5
  QString ownDeduction;        // 85:14, third-price deduction in own currency
  QString currencyDeduction;   // 99:14, third-price deduction in the invoice currency
  QString currencyNet;         // 113:14
  QString ownNet;              // 127:14
  QString rateDifference;      // 141:14, own currency, may be negative
  QString currencyVat;         // 155:14
  QString ownVat;              // 169:14
  QString currencyDiscount;    // 183:14, read by the head totals; no writer fills it
  QString ownDiscount;         // 197:14, likewise
  QString digit211;            // 211:1, "0" when blank
  QString carried212;          // 212:1
  QString quantity;            // 213:8, summed, with the price unit's decimals
  QString carried221;          // 221:1
  QString secondQuantity;      // 222:8, summed by actual dimensions, formatted likewise
  QString unitCode;            // 230:2
  QString flag232;             // 232:1, "N"
  QString flag233;             // 233:1, "N"
  QString flag234;             // 234:1, "N"
  QString flag235;             // 235:1, "N"
  QString flag236;             // 236:1, "N"
  QString priceEntryCode;      // 237:1, "E" own currency, "U" invoice currency, "N" none
  QString flag238;             // 238:1
  QString lengthSlot;          // 239:2
  QString userSignature;       // 241:4
  QString changeDate;          // 245:8, YYYYMMDD
};

// The invoice line of this program.
InvoiceSpecSumRecord& QemFtsp();

constexpr int kInvoiceSpecSumRecordLength = 252;
constexpr int kInvoiceSpecSumKeyLength = 38;

// Opens <data drive>\<data folder>\QEM\QEM-FTSP.BTR on the channel: status 0 open, else 1.
void QEM_FTSP_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 49 fields.
void QEM_FTSP_Unpack();
// The 49 fields into the first 252 characters of the record buffer, each as it stands; the
// rest of the buffer stays.
void QEM_FTSP_Pack();
// Every field blank (a line not yet in the file starts from here).
void QEM_FTSP_Clear();

}  // namespace vek
