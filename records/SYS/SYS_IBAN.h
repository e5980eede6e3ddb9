#pragma once
// The company's IBAN per currency country \SYS\SYS-IBAN.BTR. 76 characters, key 1:5
// (company + currency country code). The suite only reads it.
#include <QString>

namespace vek {

struct IbanRecord {
  QString image;
  QString companyCode;      // 1:3, key
  QString currencyCountry;  // 4:2, key: a country whose VK shipping code gives a currency
  QString ibanCountry;      // 6:2
  QString checkDigits;      // 8:2
  QString ibanRest;         // 10:29, in its printed form with the grouping blanks
  QString carried39;        // 39:26
  QString carried65;        // 65:4
  QString carried69;        // 69:8
};

// The IBAN record of this program.
IbanRecord& SysIban();

constexpr int kIbanRecordLength = 76;

// Opens <data drive>\<data folder>\SYS\SYS-IBAN.BTR on the channel: status 0 open, else 1.
void SYS_IBAN_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 8 fields.
void SYS_IBAN_Unpack();
// Every field blank.
void SYS_IBAN_Clear();

}  // namespace vek
