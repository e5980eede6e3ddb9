#pragma once
// The wood price list \WUT\WUT-PRIS.BTR: per product, price unit and dimension a base price
// and the prices of price classes 1 to 5. 143 characters, key 1:25. Only read by the suite.
#include <QString>

namespace vek {

struct WoodPriceRecord {
  QString image;
  QString companyCode;  // 1:3, key
  QString code4;        // 4:2, key, product and price-unit codes as the callers build them
  QString code6;        // 6:1, key
  QString code7;        // 7:1, key
  QString code8;        // 8:1, key
  QString code9;        // 9:5, key
  QString code14;       // 14:2, key
  QString thickness;    // 16:5, key
  QString width;        // 21:5, key
  QString carried26;    // 26:8, a price nobody reads
  QString basePrice;    // 34:8, price class 0
  QString classPrice1;  // 42:8
  QString classPrice2;  // 50:8
  QString classPrice3;  // 58:8
  QString classPrice4;  // 66:8
  QString classPrice5;  // 74:8
  QString carried82;    // 82:5
  QString carried87;    // 87:5
  QString carried92;    // 92:5
  QString carried97;    // 97:5
  QString carried102;   // 102:5
  QString carried107;   // 107:5
  QString carried112;   // 112:5
  QString carried117;   // 117:8
  QString carried125;   // 125:7
  QString userSignature;  // 132:4
  QString changeDate;     // 136:8
};

constexpr int kWoodPriceRecordLength = 143;
constexpr int kWoodPriceKeyLength = 25;

// The wood price record of this program.
WoodPriceRecord& WutPris();

// Opens <data drive>\<data folder>\WUT\WUT-PRIS.BTR on the channel: status 0 open, else 1.
void WUT_PRIS_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 27 fields.
void WUT_PRIS_Unpack();
// Every field blank (a price that is missing).
void WUT_PRIS_Clear();

}  // namespace vek
