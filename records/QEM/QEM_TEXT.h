#pragma once
// Form texts of the delivery specification \QEM\QEM-TEXT.BTR: per company, language and
// text type five lines printed on the specification (type "S"). 337 characters, key 1:5.
// The suite only reads it; a missing record prints as five blank lines.
#include <QString>

namespace vek {

struct FormTextRecord {
  QString image;
  QString companyCode;   // 1:3, key
  QString languageCode;  // 4:1, key
  QString textType;      // 5:1, key
  QString line1;         // 6:66
  QString line2;         // 72:66
  QString line3;         // 138:66
  QString line4;         // 204:66
  QString line5;         // 270:66
  QString carried336;    // 336:2
};

// The form text record of this program.
FormTextRecord& QemText();

constexpr int kFormTextRecordLength = 337;

// Opens <data drive>\<data folder>\QEM\QEM-TEXT.BTR on the channel: status 0 open, else 1.
void QEM_TEXT_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the nine fields.
void QEM_TEXT_Unpack();
// Every field blank.
void QEM_TEXT_Clear();

}  // namespace vek
