#pragma once
// The customer invoice index \QEM\QEM-FTKI.BTR: one entry per invoice of a customer,
// so that a customer's invoices are found in key order. 42 characters, key 1:30.
#include <QString>

namespace vek {

struct CustomerInvoiceIndexRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString countryCode;       // 4:2, key
  QString customerGroup;     // 6:3, key
  QString customerIdentity;  // 9:15, key
  QString kind;              // 24:1, "F"; key
  QString invoiceNumber;     // 25:6, key
  QString userSignature;     // 31:4
  QString date;              // 35:8, YYYYMMDD
};

// The index entry of this program.
CustomerInvoiceIndexRecord& QemFtki();

constexpr int kCustomerInvoiceIndexRecordLength = 42;
constexpr int kCustomerInvoiceIndexKeyLength = 30;

// Opens <data drive>\<data folder>\QEM\QEM-FTKI.BTR on the channel: status 0 open, else 1.
void QEM_FTKI_Open(short channel, short& status);
// Keeps the key as the channel's last-read key, then cuts the record buffer into the fields.
void QEM_FTKI_Unpack();
// The 8 fields into the first 42 characters of the record buffer, as they stand.
void QEM_FTKI_Pack();
// Every field blank.
void QEM_FTKI_Clear();

}  // namespace vek
