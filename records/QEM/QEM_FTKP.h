#pragma once
// The invoice link file \QEM\QEM-FTKP.BTR: links a production order ("P") or a contract
// ("K") to each of its invoices. 33 characters, key 1:16.
#include <QString>

namespace vek {

struct InvoiceLinkRecord {
  QString image;
  QString companyCode;    // 1:3, key
  QString kind;           // 4:1, "P" production order, "K" contract; key
  QString orderNumber;    // 5:6, order or contract number; key
  QString invoiceNumber;  // 11:6, key
  QString callOffNumber;  // 17:3, contract invoices; blank for orders
  QString spare20;        // 20:2, always blank
  QString userSignature;  // 22:4
  QString dateWritten;    // 26:8, YYYYMMDD
};

// The invoice link of this program.
InvoiceLinkRecord& QemFtkp();

constexpr int kInvoiceLinkRecordLength = 33;
constexpr int kInvoiceLinkKeyLength = 16;

// Opens <data drive>\<data folder>\QEM\QEM-FTKP.BTR on the channel: status 0 open, else 1.
void QEM_FTKP_Open(short channel, short& status);
// Keeps the key as the channel's last-read key, then cuts the record buffer into the fields.
void QEM_FTKP_Unpack();
// The 8 fields into the first 33 characters of the record buffer, as they stand.
void QEM_FTKP_Pack();
// Every field blank.
void QEM_FTKP_Clear();

}  // namespace vek
