#pragma once
// Customer-bound packages \QEM\QEM-KIPR.BTR: one record per package bound to a customer
// (package kind "K" or "R") while it is linked to a customer delivery. 111 characters, key
// 1:37 = company, customer (country, group, identity), package company, store, package
// number and suffix.
#include <QString>

namespace vek {

struct CustomerPackageRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString customerCountry;   // 4:2, key
  QString customerGroup;     // 6:3, key
  QString customerIdentity;  // 9:15, key
  QString packageCompany;    // 24:3, key
  QString storeCode;         // 27:1, key: "M", "F" or "H"
  QString packageNumber;     // 28:6, key
  QString packageSuffix;     // 34:4, key
  QString species;           // 38:1
  QString quality;           // 39:2
  QString nominalThickness;  // 41:5
  QString nominalWidth;      // 46:5
  QString actualThickness;   // 51:5
  QString actualWidth;       // 56:5
  QString execution;         // 61:5
  QString moisture;          // 66:2
  QString specNumber;        // 68:6, blank without a specification
  QString linkDate;          // 74:8, YYYYMMDD, blank without a specification
  QString carried82;         // 82:18
  QString userSignature;     // 100:4, of the run that created the record
  QString createdDate;       // 104:8, YYYYMMDD
};

CustomerPackageRecord& QemKipr();

constexpr int kCustomerBoundRecordLength = 111;
constexpr int kCustomerBoundKeyLength = 37;

// Opens <data drive>\<data folder>\QEM\QEM-KIPR.BTR on the channel: status 0 open, else 1.
void QEM_KIPR_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 21 fields.
void QEM_KIPR_Unpack();
// The 21 fields into the first 111 characters of the record buffer; the rest stays.
void QEM_KIPR_Pack();
// Every field blank.
void QEM_KIPR_Clear();

}  // namespace vek
