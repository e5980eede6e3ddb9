#pragma once
// Printed texts of the documents in ten languages \MOF\MOF-TEXT.BTR: per text group and
// number one 24-character text for each language code 0 to 9. 252 characters, key 1:3.
// Not keyed by company; the suite only reads it.
#include <QString>

namespace vek {

struct MultilingualTextRecord {
  QString image;
  QString textGroup;   // 1:2, key; a group beginning with "F" belongs to MOF-T03
  QString textNumber;  // 3:1, key
  QString text0;       // 4:24, language code 0
  QString text1;       // 28:24
  QString text2;       // 52:24
  QString text3;       // 76:24
  QString text4;       // 100:24
  QString text5;       // 124:24
  QString text6;       // 148:24
  QString text7;       // 172:24
  QString text8;       // 196:24
  QString text9;       // 220:24, language code 9
  QString carried244;  // 244:1
  QString carried245;  // 245:8
};

// The text record of this program.
MultilingualTextRecord& MofText();

constexpr int kMultilingualTextRecordLength = 252;

// Opens <data drive>\<data folder>\MOF\MOF-TEXT.BTR on the channel: status 0 open, else 1.
void MOF_TEXT_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fourteen fields.
void MOF_TEXT_Unpack();

// The 24-character text of the language code (0 to 9) of the record; blank for any other code.
QString MOF_TEXT_LanguageText(const MultilingualTextRecord& record, int languageCode);

}  // namespace vek
