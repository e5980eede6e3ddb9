#pragma once
// The payment terms \YAF\YAF-BTVK.BTR: credit days and terms text per company, language
// and payment-terms code, copied into an invoice head. 76 characters, key 1:6.
#include <QString>

namespace vek {

struct PaymentTermsRecord {
  QString image;
  QString companyCode;    // 1:3, key
  QString languageCode;   // 4:1, digit 0-9; key
  QString termsCode;      // 5:2, key
  QString creditDays;     // 7:3
  QString termsText;      // 10:47
  QString carried57;      // 57:8
  QString userSignature;  // 65:4
  QString date;           // 69:8
};

// The payment terms of this program.
PaymentTermsRecord& YafBtvk();

constexpr int kPaymentTermsRecordLength = 76;
constexpr int kPaymentTermsKeyLength = 6;

// Opens <data drive>\<data folder>\YAF\YAF-BTVK.BTR on the channel: status 0 open, else 1.
void YAF_BTVK_Open(short channel, short& status);
// Keeps the key as the channel's last-read key, then cuts the record buffer into the fields.
void YAF_BTVK_Unpack();

}  // namespace vek
