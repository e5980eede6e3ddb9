#pragma once
// The length distribution of a call-off position \QEM\QEM-ARLF.BTR: the called-off
// quantity spread over 15 length classes, class i standing for length slot 3i - 2. 252
// characters, key 1:19, the key of its call-off position (company, "A", contract, position,
// call-off, call-off position). The suite only reads it (and deletes it with its position).
#include <QString>

namespace vek {

struct CallOffLengthDistributionRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString recordKind;        // 4:1, key, "A"
  QString contractNumber;    // 5:6, key
  QString positionNumber;    // 11:3, key
  QString callOffNumber;     // 14:3, key
  QString callOffPosition;   // 17:3, key
  QString speciesCode;       // 20:1, product
  QString qualityCode;       // 21:2
  QString nominalThickness;  // 23:5
  QString nominalWidth;      // 28:5
  QString executionCode;     // 33:5
  QString moistureCode;      // 38:2
  QString value40;           // 40:1, copied into a specification distribution (48)
  QString classQuantities;   // 41:135, 15 quantities of 9, class i at 9(i-1)+1
  QString value176;          // 176:4, copied into a specification distribution (454)
  QString value180;          // 180:4, copied (458)
  QString value184;          // 184:2, copied (462)
  QString carried186;        // 186:1
  QString carried187;        // 187:9
  QString carried196;        // 196:9
  QString carried205;        // 205:36
  QString carried241;        // 241:4
  QString carried245;        // 245:8
};

constexpr int kCallOffLengthRecordLength = 252;
constexpr int kCallOffLengthKeyLength = 19;

// The call-off-position distribution of this program.
CallOffLengthDistributionRecord& QemArlf();

// Opens <data drive>\<data folder>\QEM\QEM-ARLF.BTR on the channel: status 0 open, else 1.
void QEM_ARLF_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void QEM_ARLF_Unpack();
// Every field blank, the key included.
void QEM_ARLF_Clear();
// The 9-character quantity of class i (1 to 15).
QString QEM_ARLF_ClassQuantity(int i);

}  // namespace vek
