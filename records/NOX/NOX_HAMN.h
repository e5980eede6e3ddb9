#pragma once
// The harbour register \NOX\NOX-HAMN.BTR: per company one record of 506 characters for each
// harbour of loading or discharge, key company + UN/LOCODE (country 2 + place 3, 1:8). The
// suite only reads it; the register is kept by another system.
#include <QString>

namespace vek {

struct HarbourRecord {
  QString image;  // the 506 characters as last unpacked
  QString companyCode;    // 1:3, key
  QString countryCode;    // 4:2, key: country of the UN/LOCODE
  QString placeCode;      // 6:3, key: place of the UN/LOCODE
  QString name;           // 9:30
  QString address1;       // 39:25
  QString address2;       // 64:25
  QString address3;       // 89:25
  QString countryName;    // 114:20
  QString telephone;      // 134:20
  QString text154;        // 154:20
  QString text174;        // 174:44
  QString code218;        // 218:2
  QString date220;        // 220:8
  QString flag228;        // 228:1
  QString freeText;       // 229:250
  QString text479;        // 479:16
  QString userSignature;  // 495:4, of the last change
  QString changeDate;     // 499:8, of the last change, YYYYMMDD
};

// The HarbourRecord of this program.
HarbourRecord& NoxHamn();

constexpr int kHarbourRecordLength = 506;
constexpr int kHarbourRecordKeyLength = 8;

// Opens <data drive>\<data folder>\NOX\NOX-HAMN.BTR on the channel: status 0 open, else 1
// after the open's message; the channel's last-read key is emptied.
void NOX_HAMN_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void NOX_HAMN_Unpack();

}  // namespace vek
