#pragma once
// The number series \YAF\YAF-NMMR.BTR: the invoice, credit-note and interest-invoice
// numbers used by every system that shares the company's series. 44 characters, key 1:10.
#include <QString>

namespace vek {

struct NumberSeriesRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString kind;              // 4:1, "F" invoice, "K" credit note, "R" interest invoice; key
  QString number;            // 5:6, key
  QString countryCode;       // 11:2, customer of the number
  QString customerGroup;     // 13:3
  QString customerIdentity;  // 16:15
  QString systemCode;        // 31:1, "0", "1" YAF, "2" VUB, "3" ZAT, "4" QEM
  QString flag;              // 32:1, J/N
  QString userSignature;     // 33:4
  QString date;              // 37:8, YYYYMMDD
};

// The series entry of this program.
NumberSeriesRecord& YafNmmr();

constexpr int kNumberSeriesRecordLength = 44;
constexpr int kNumberSeriesKeyLength = 10;

// Opens <data drive>\<data folder>\YAF\YAF-NMMR.BTR on the channel: status 0 open, else 1.
void YAF_NMMR_Open(short channel, short& status);
// Keeps the key as the channel's last-read key, then cuts the record buffer into the fields.
void YAF_NMMR_Unpack();
// The 10 fields into the first 44 characters of the record buffer, as they stand.
void YAF_NMMR_Pack();
// Every field blank.
void YAF_NMMR_Clear();

}  // namespace vek
