#pragma once
// Free text of an invoice \QEM\QEM-FKFT.BTR: up to five lines printed below the invoice,
// keyed like the invoice head (company, "F", invoice number). 506 characters, key 1:10.
// The suite reads and deletes these records but never writes them.
#include <QString>

namespace vek {

struct InvoiceFreeTextRecord {
  QString image;
  QString companyCode;    // 1:3, key
  QString recordKind;     // 4:1, key, "F"
  QString invoiceNumber;  // 5:6, key
  QString line1;          // 11:98, blank = an empty line
  QString line2;          // 109:98
  QString line3;          // 207:98
  QString line4;          // 305:98
  QString line5;          // 403:98
  QString carried501;     // 501:6
};

// The free-text record of this program.
InvoiceFreeTextRecord& QemFkft();

constexpr int kInvoiceFreeTextRecordLength = 506;
constexpr int kInvoiceFreeTextKeyLength = 10;

// Opens <data drive>\<data folder>\QEM\QEM-FKFT.BTR on the channel: status 0 open, else 1.
void QEM_FKFT_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the nine fields.
void QEM_FKFT_Unpack();

}  // namespace vek
