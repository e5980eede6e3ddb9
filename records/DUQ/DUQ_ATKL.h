#pragma once
// The article register \DUQ\DUQ-ATKL.BTR: 506 characters, key company + article group +
// article code (1:28). An article with an identity length above 0 is stocked per identity in
// \DUQ\DUQ-AVID.BTR, whose weight and volume factors then stand for the article's.
#include <QString>

namespace vek {

struct ArticleRecord {
  QString image;  // the 506 characters as last unpacked
  QString companyCode;          // 1:3, key
  QString articleGroup;         // 4:5, key
  QString articleCode;          // 9:20, key
  QString name;                 // 29:30
  QString identityLength;       // 59:1, digit; "0" or blank = no identities
  QString carried060;           // 60:4
  QString carried064;           // 64:3
  QString carried067;           // 67:3
  QString productNumberV;       // 70:4, product number of kind V
  QString itemReference;        // 74:5, GTIN item reference (kind G)
  QString itemReferenceExtra;   // 79:1, copied with the item reference
  QString carried080;           // 80:5
  QString productNumberA;       // 85:7, product number of kind A
  QString yesNo092;             // 92:1, copied into invoice article lines
  QString carried093;           // 93:1
  QString carried094;           // 94:8
  QString carried102;           // 102:5
  QString carried107;           // 107:5
  QString carried112;           // 112:5
  QString carried117;           // 117:5
  QString carried122;           // 122:5
  QString carried127;           // 127:5
  QString carried132;           // 132:5
  QString carried137;           // 137:5
  QString carried142;           // 142:5
  QString carried147;           // 147:5
  QString carried152;           // 152:5
  QString carried157;           // 157:5
  QString carried162;           // 162:5
  QString carried167;           // 167:5
  QString carried172;           // 172:5
  QString articleType;          // 177:1, "U" and "F" are marked apart
  QString carried178;           // 178:3
  QString unitCode;             // 181:2, "ST" = pieces
  QString value183;             // 183:5, copied into invoice article lines
  QString value188;             // 188:5, as value183
  QString value193;             // 193:3, as value183
  QString perQuantity;          // 196:6, price per this many units; blank or zero = 1
  QString decimalCode;          // 202:1, decimals of the quantities, "0"-"9"
  QString weightKg;             // 203:5, weight per unit, whole kilograms
  QString weightGrams;          // 208:3, weight per unit, grams
  QString volumeFactor1;        // 211:4
  QString volumeFactor2;        // 215:4
  QString carried219;           // 219:2
  QString vatCode;              // 221:1, "MVS" code
  QString carried222;           // 222:1
  QString text;                 // 223:30
  QString carried253;           // 253:2
  QString carried255;           // 255:3
  QString carried258;           // 258:15
  QString carried273;           // 273:3
  QString carried276;           // 276:5
  QString value281;             // 281:2, copied into invoice article lines
  QString carried283;           // 283:6
  QString carried289;           // 289:10
  QString carried299;           // 299:8
  QString carried307;           // 307:10
  QString stockQuantity;        // 317:10, kind 1
  QString carried327;           // 327:2
  QString carried329;           // 329:10
  QString quantity2;            // 339:10
  QString quantity3;            // 349:10
  QString quantity4;            // 359:10
  QString quantity5;            // 369:10
  QString counter2;             // 379:4, movement counters of kinds 2 to 5
  QString counter3;             // 383:4
  QString counter4;             // 387:4
  QString counter5;             // 391:4
  QString value395;             // 395:1, copied into invoice article lines
  QString carried396;           // 396:1
  QString carried397;           // 397:15
  QString carried412;           // 412:5
  QString carried417;           // 417:8
  QString carried425;           // 425:6
  QString carried431;           // 431:6
  QString carried437;           // 437:1
  QString quantityFlag;         // 438:1, "N" = no quantity asked
  QString value439;             // 439:1, copied into invoice article lines
  QString value440;             // 440:1, copied into invoice article lines
  QString counter0;             // 441:4, movement counter of kind 0
  QString carried445;           // 445:1
  QString carried446;           // 446:1
  QString carried447;           // 447:1
  QString carried448;           // 448:24
  QString runningMetreFlag;     // 472:1, J = pieces priced on quantity x length / 1000
  QString carried473;           // 473:1
  QString carried474;           // 474:1
  QString carried475;           // 475:1
  QString carried476;           // 476:5
  QString carried481;           // 481:5
  QString carried486;           // 486:5
  QString carried491;           // 491:1
  QString carried492;           // 492:3
  QString userSignature;        // 495:4, of the last change
  QString changeDate;           // 499:8, of the last change
};

// The ArticleRecord of this program.
ArticleRecord& DuqAtkl();

constexpr int kArticleRecordLength = 506;
constexpr int kArticleRecordKeyLength = 28;

// Opens <data drive>\<data folder>\DUQ\DUQ-ATKL.BTR on the channel: status 0 open, else 1.
void DUQ_ATKL_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void DUQ_ATKL_Unpack();
// The fields into the first 506 characters of the record buffer; the rest stays. Only the
// stock update writes these records.
void DUQ_ATKL_Pack();
// Every field blank, the key included.
void DUQ_ATKL_Clear();

// Weight per unit in grams from the whole kilograms and grams of an article or identity
// record: 1000 x kilograms + grams.
double DUQ_ATKL_UnitWeightGrams(const QString& kilograms, const QString& grams);
// A delivery line's weight in kilograms: quantity x weight per unit in grams / 1000.
double DUQ_ATKL_LineWeightKg(const QString& kilograms, const QString& grams, double quantity);
// A delivery line's volume for the freight total: factor 1 x factor 2 x quantity / 1 000 000.
double DUQ_ATKL_LineVolume(const QString& factor1, const QString& factor2, double quantity);

}  // namespace vek
