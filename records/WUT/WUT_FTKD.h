#pragma once
// Moisture codes, \WUT\WUT-FTKD.BTR: 54 characters, key 1:5 (company + moisture code). The
// suite only reads them, and uses them unchecked.
#include <QString>

namespace vek {

struct MoistureCodeRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString moistureCode;      // 4:2, key
  QString lowerPercent;      // 6:5, two decimals
  QString upperPercent;      // 11:5
  QString contentPercent;    // 16:5
  QString name;              // 21:13
  QString weightDeduction;   // 34:2, percent of a package's weight
  QString showCode;          // 36:1, J: the invoice print shows the moisture code
  QString showRange;         // 37:1, J: the invoice print shows the range text
  QString carried38;         // 38:5
  QString userSignature;     // 43:4
  QString changeDate;        // 47:8, YYYYMMDD
};

constexpr int kMoistureCodeRecordLength = 54;
constexpr int kMoistureCodeKeyLength = 5;

// The moisture code read last by this program.
MoistureCodeRecord& WutFtkd();

// Opens <data drive>\<data folder>\WUT\WUT-FTKD.BTR: status 0 open, else 1; the channel's
// last-read key is emptied either way.
void WUT_FTKD_Open(short channel, short& status);
// Keeps the key as the channel's last-read key and cuts the record buffer into the fields.
void WUT_FTKD_Unpack();
// The range text of the prints: lower-upper when the two percentages differ, else lower
// alone; blanks and every ".00" removed, then "%" ("18-22%", "18%").
QString WUT_FTKD_RangeText();

}  // namespace vek
