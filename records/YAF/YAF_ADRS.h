#pragma once
// The customers' registered delivery addresses \YAF\YAF-ADRS.BTR: 252 characters, key 1:32 (the
// customer's 23-character key and a 9-character address number). Kept by a registration
// program outside the suite; the suite only reads it.
#include <QString>

namespace vek {

struct DeliveryAddressRecord {
  QString image;            // the 252 characters as last unpacked
  QString companyCode;      // 1:3, key
  QString countryCode;      // 4:2, key
  QString customerGroup;    // 6:3, key
  QString customerIdentity; // 9:15, key
  QString addressNumber;    // 24:9, key; the item of the address list
  QString name;             // 33:30
  QString extraLine1;       // 63:25
  QString extraLine2;       // 88:25
  QString street;           // 113:25, street or box
  QString postalTown;       // 138:25
  QString country;          // 163:20
  QString carried183;       // 183:20
  QString carried203;       // 203:20
  QString carried223;       // 223:18
  QString userSignature;    // 241:4
  QString changeDate;       // 245:8
};

DeliveryAddressRecord& YafAdrs();

constexpr int kDeliveryAddressRecordLength = 252;
constexpr int kDeliveryAddressKeyLength = 32;

// Opens <data drive>\<data folder>\YAF\YAF-ADRS.BTR on the channel: status 0 open, else 1.
void YAF_ADRS_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void YAF_ADRS_Unpack();
// For fixtures and the demo: the fields into the record buffer (the suite never writes it).
void YAF_ADRS_Pack();
void YAF_ADRS_Clear();

}  // namespace vek
