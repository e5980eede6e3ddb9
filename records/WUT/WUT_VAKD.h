#pragma once
// Variant codes, \WUT\WUT-VAKD.BTR: 167 characters, key 1:5 (company + variant code, digits
// with leading zeros). Company-wide names of the last two characters of an execution code
// whose variant switch (450) is J. The suite only reads them.
#include <QString>

namespace vek {

struct VariantCodeRecord {
  QString image;
  QString companyCode;    // 1:3, key
  QString variantCode;    // 4:2, key
  QString names;          // 6:120, ten names of 12, language n at 12n+1 (record 6 + 12n)
  QString carried126;     // 126:30
  QString userSignature;  // 156:4, carried
  QString changeDate;     // 160:8, carried
};

constexpr int kVariantCodeRecordLength = 167;
constexpr int kVariantCodeKeyLength = 5;

// The variant read (or cleared) last by this program.
VariantCodeRecord& WutVakd();

// Opens <data drive>\<data folder>\WUT\WUT-VAKD.BTR: status 0 open, else 1; the channel's
// last-read key is emptied either way.
void WUT_VAKD_Open(short channel, short& status);
// Keeps the key as the channel's last-read key and cuts the record buffer into the fields.
void WUT_VAKD_Unpack();
// Every field blank (the whole 167 characters); the record buffer and channels stay.
void WUT_VAKD_Clear();
// The 12-character name of the language (0-9; anything else reads language 0), trailing
// blanks kept.
QString WUT_VAKD_Name(short language);

}  // namespace vek
