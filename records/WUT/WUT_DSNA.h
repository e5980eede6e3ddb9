#pragma once
// Timber dimensions, \WUT\WUT-DSNA.BTR: 143 characters, key 1:21 (company + species +
// quality + execution + thickness + width). The suite only reads them. Sizes are 5
// characters in mm, "nnn.n"; one whose last two characters are blank stands for "nnn.0"
// (the dimension reader completes it). Fields marked "after reading" are derived by the
// dimension reader from the execution code; Unpack copies them as stored.
#include <QString>

namespace vek {

struct DimensionRecord {
  QString image;
  QString companyCode;          // 1:3, key
  QString speciesCode;          // 4:1, key
  QString qualityCode;          // 5:2, key
  QString executionCode;        // 7:5, key
  QString thickness;            // 12:5, key: nominal thickness
  QString width;                // 17:5, key: nominal width
  QString thicknessDifference;  // 22:5, actual - nominal
  QString widthDifference;      // 27:5
  QString altThickness1;        // 32:5, first alternative actual thickness
  QString altWidth1;            // 37:5
  QString actualThickness;      // 42:5
  QString actualWidth;          // 47:5
  QString altThickness2;        // 52:5, second alternative, tried first
  QString altWidth2;            // 57:5
  QString secondQuality;        // 62:2, copied into contract positions
  QString code64;               // 64:5, copied into contract positions
  QString flag69;               // 69:1, J/N [J], carried
  QString carried70;            // 70:2
  QString carried72;            // 72:4
  QString weightPerCubicMetre;  // 76:4, kg; zero: the execution code's applies
  QString carried80;            // 80:4
  QString processed;            // 84:1, J when the execution is processed (after reading)
  QString sizeKind;             // 85:1, the execution's size kind (after reading)
  QString thicknessNegative;    // 86:1, J when the difference came out negative (after reading)
  QString widthNegative;        // 87:1, the same for the width
  QString flag88;               // 88:1, J/N [N], carried
  QString carried89;            // 89:3
  QString digit92;              // 92:1, 0-9 [0], carried
  QString carried93;            // 93:6
  QString number99;             // 99:6, up to 999.99, carried
  QString number105;            // 105:6, up to 99.999, carried
  QString carried111;           // 111:4
  QString productNumberA;       // 115:7, product number of kind A; all zeros none
  QString gtinItemReference;    // 122:5, item reference of the GTIN (kind G); zero none
  QString gtinItemSuffix;       // 127:1, belongs to the item reference
  QString productNumberV;       // 128:4, product number of kind V
  QString userSignature;        // 132:4
  QString changeDate;           // 136:8, YYYYMMDD
};

constexpr int kDimensionRecordLength = 143;
constexpr int kDimensionKeyLength = 21;

// The dimension read (or cleared) last by this program.
DimensionRecord& WutDsna();

// Opens <data drive>\<data folder>\WUT\WUT-DSNA.BTR: status 0 open, else 1; the channel's
// last-read key is emptied either way.
void WUT_DSNA_Open(short channel, short& status);
// Keeps the key as the channel's last-read key and cuts the record buffer into the 38
// fields, unchecked.
void WUT_DSNA_Unpack();
// Every field blank (the whole 143 characters); the record buffer and channels stay.
void WUT_DSNA_Clear();

}  // namespace vek
