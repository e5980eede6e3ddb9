#pragma once
// The article-identity register \DUQ\DUQ-AVID.BTR: 337 characters, key company + article
// group + article code + identity (1:33).
#include <QString>

namespace vek {

struct ArticleIdentityRecord {
  QString image;  // the 337 characters as last unpacked
  QString companyCode;     // 1:3, key
  QString articleGroup;    // 4:5, key
  QString articleCode;     // 9:20, key
  QString identity;        // 29:5, key, upper case, blank-filled
  QString name;            // 34:30
  QString text2;           // 64:30
  QString carried094;      // 94:7
  QString carried101;      // 101:3
  QString carried104;      // 104:1
  QString carried105;      // 105:8
  QString value183;        // 113:5, the identity's value for the article's value183
  QString value188;        // 118:5
  QString value193;        // 123:3
  QString weightKg;        // 126:5, weight per unit, whole kilograms (replaces the article's)
  QString weightGrams;     // 131:3
  QString volumeFactor1;   // 134:4, replaces the article's
  QString volumeFactor2;   // 138:4
  QString carried142;      // 142:5
  QString carried147;      // 147:6
  QString carried153;      // 153:10
  QString carried163;      // 163:8
  QString carried171;      // 171:10
  QString stockQuantity;   // 181:10, kind 1, with the article's decimals
  QString carried191;      // 191:2
  QString quantity2;       // 193:10
  QString quantity3;       // 203:10
  QString quantity4;       // 213:10
  QString quantity5;       // 223:10
  QString carried233;      // 233:1
  QString carried234;      // 234:15
  QString carried249;      // 249:5
  QString carried254;      // 254:8
  QString carried262;      // 262:6
  QString carried268;      // 268:6
  QString carried274;      // 274:16
  QString counter2;        // 290:4
  QString counter3;        // 294:4
  QString counter4;        // 298:4
  QString counter5;        // 302:4
  QString counter0;        // 306:4
  QString carried310;      // 310:7
  QString carried317;      // 317:5
  QString carried322;      // 322:1
  QString carried323;      // 323:3
  QString userSignature;   // 326:4, of the last change
  QString changeDate;      // 330:8, of the last change
};

// The ArticleIdentityRecord of this program.
ArticleIdentityRecord& DuqAvid();

constexpr int kArticleIdentityRecordLength = 337;
constexpr int kArticleIdentityRecordKeyLength = 33;

// Opens <data drive>\<data folder>\DUQ\DUQ-AVID.BTR on the channel: status 0 open, else 1.
void DUQ_AVID_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void DUQ_AVID_Unpack();
// The fields into the first 337 characters of the record buffer; the rest stays. Only the
// stock update writes these records.
void DUQ_AVID_Pack();
// Every field blank, the key included.
void DUQ_AVID_Clear();

}  // namespace vek
