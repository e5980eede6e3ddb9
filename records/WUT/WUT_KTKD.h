#pragma once
// Quality codes, \WUT\WUT-KTKD.BTR: 167 characters, key 1:5 (company + quality code). The
// suite only reads them. Unpack stores the fields exactly as read; the quality check of
// the programs that use them enforces the values.
#include <QString>

namespace vek {

struct QualityCodeRecord {
  QString image;
  QString companyCode;      // 1:3, key
  QString qualityCode;      // 4:2, key
  QString names;            // 6:120, ten names of 12, language n at 12n+1 (record 6 + 12n)
  QString digit126;         // 126:1, 0-9, carried
  QString digit127;         // 127:1, 0 up to the company's maximum, carried
  QString machineGraded;    // 128:1, J: the delivery prints add the grading text
  QString digits129;        // 129:2, carried
  QString contractCode;     // 131:2, copied into a contract position
  QString showOnInvoice;    // 133:1, J: the invoice print shows the quality code
  QString flag134;          // 134:1, carried
  QString carried135;       // 135:21
  QString userSignature;    // 156:4
  QString changeDate;       // 160:8, YYYYMMDD
};

constexpr int kQualityCodeRecordLength = 167;
constexpr int kQualityCodeKeyLength = 5;

// The quality code read last by this program.
QualityCodeRecord& WutKtkd();

// Opens <data drive>\<data folder>\WUT\WUT-KTKD.BTR: status 0 open, else 1; the channel's
// last-read key is emptied either way.
void WUT_KTKD_Open(short channel, short& status);
// Keeps the key as the channel's last-read key and cuts the record buffer into the fields.
void WUT_KTKD_Unpack();
// The 12-character name of the language (0-9; anything else reads language 0), trailing
// blanks kept: a caller trims it for showing. A blank name is blank: no fallback.
QString WUT_KTKD_Name(short language);

}  // namespace vek
