#pragma once
// Customer products \QEM\QEM-KIVR.BTR: 143 characters, key 1:25 = company, customer
// (country, group, identity) and a two-character product number. The linking programs only
// open it.
#include <QString>

namespace vek {

struct CustomerProductRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString customerCountry;   // 4:2, key
  QString customerGroup;     // 6:3, key
  QString customerIdentity;  // 9:15, key
  QString productNumber;     // 24:2, key
  QString field26;           // 26:1
  QString field27;           // 27:1
  QString text28;            // 28:50
  QString field78;           // 78:1
  QString field79;           // 79:2
  QString field81;           // 81:5
  QString field86;           // 86:5
  QString field91;           // 91:5
  QString field96;           // 96:2
  QString field98;           // 98:3
  QString field101;          // 101:4
  QString field105;          // 105:8
  QString field113;          // 113:3
  QString field116;          // 116:16
  QString userSignature;     // 132:4
  QString changeDate;        // 136:8, YYYYMMDD
};

CustomerProductRecord& QemKivr();

constexpr int kCustomerProductRecordLength = 143;
constexpr int kCustomerProductKeyLength = 25;

// Opens <data drive>\<data folder>\QEM\QEM-KIVR.BTR on the channel: status 0 open, else 1.
void QEM_KIVR_Open(short channel, short& status);
// Keeps the record's key as the last-read key, then cuts the record buffer into the 21 fields.
void QEM_KIVR_Unpack();

}  // namespace vek
