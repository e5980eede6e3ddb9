#pragma once
// The specification-by-customer index \QEM\QEM-LSKI.BTR: one entry for every delivery
// specification of a customer, keyed company + customer (country, group, identity) + "S" +
// specification number (1:30), so that a customer's specifications lie together. 42
// characters; QEMXLSKI keeps it in step with the specification heads.
#include <QString>

namespace vek {

struct SpecCustomerIndexRecord {
  QString image;  // the 42 characters as last unpacked
  QString companyCode;       // 1:3, key
  QString customerCountry;   // 4:2, key
  QString customerGroup;     // 6:3, key
  QString customerIdentity;  // 9:15, key
  QString recordKind;        // 24:1, key, "S"
  QString specNumber;        // 25:6, key
  QString userSignature;     // 31:4, of the writer
  QString writeDate;         // 35:8, YYYYMMDD
};

// The SpecCustomerIndexRecord of this program.
SpecCustomerIndexRecord& QemLski();

constexpr int kSpecCustomerIndexLength = 42;
constexpr int kSpecCustomerIndexKeyLength = 30;

// Opens <data drive>\<data folder>\QEM\QEM-LSKI.BTR on the channel: status 0 open, else 1.
void QEM_LSKI_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void QEM_LSKI_Unpack();
// The fields into the first 42 characters of the record buffer; the rest stays.
void QEM_LSKI_Pack();
// Every field blank.
void QEM_LSKI_Clear();

}  // namespace vek
