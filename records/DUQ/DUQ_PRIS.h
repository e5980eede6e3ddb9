#pragma once
// The article prices \DUQ\DUQ-PRIS.BTR: at most one record of 506 characters per article,
// key the article's key, company + article group + article code (1:28). The suite only
// reads it, for the price-per quantities and the calculated-amount switch.
#include <QString>

namespace vek {

struct ArticlePriceRecord {
  QString image;  // the 506 characters as last unpacked
  QString companyCode;       // 1:3, key
  QString articleGroup;      // 4:5, key
  QString articleCode;       // 9:20, key
  QString carried029;        // 29:8
  QString carried037;        // 37:10
  QString carried047;        // 47:14
  QString carried061;        // 61:7
  QString carried068;        // 68:8
  QString carried076;        // 76:10
  QString carried086;        // 86:14
  QString carried100;        // 100:7
  QString carried107;        // 107:8
  QString carried115;        // 115:10
  QString carried125;        // 125:14
  QString carried139;        // 139:7
  QString carried146;        // 146:8
  QString carried154;        // 154:10
  QString carried164;        // 164:14
  QString carried178;        // 178:7
  QString carried185;        // 185:8
  QString carried193;        // 193:10
  QString carried203;        // 203:14
  QString carried217;        // 217:7
  QString carried224;        // 224:13
  QString carried237;        // 237:14
  QString carried251;        // 251:7
  QString carried258;        // 258:14
  QString carried272;        // 272:6
  QString carried278;        // 278:14
  QString carried292;        // 292:16
  QString carried308;        // 308:6
  QString carried314;        // 314:13
  QString carried327;        // 327:1
  QString perQuantityF;      // 328:6, the "F" price-per quantity
  QString carried334;        // 334:13
  QString carried347;        // 347:13
  QString carried360;        // 360:13
  QString carried373;        // 373:13
  QString carried386;        // 386:13
  QString carried399;        // 399:13
  QString carried412;        // 412:13
  QString carried425;        // 425:8
  QString carried433;        // 433:8
  QString carried441;        // 441:8
  QString carried449;        // 449:8
  QString carried457;        // 457:8
  QString carried465;        // 465:5
  QString carried470;        // 470:1
  QString carried471;        // 471:1
  QString carried472;        // 472:5
  QString calculatedAmount;  // 477:1, J = the line amount is worked out from quantity and price
  QString perQuantityI;      // 478:6, the "I" price-per quantity
  QString carried484;        // 484:11
  QString userSignature;     // 495:4, of the last change
  QString changeDate;        // 499:8, of the last change
};

// The ArticlePriceRecord of this program.
ArticlePriceRecord& DuqPris();

constexpr int kArticlePriceRecordLength = 506;
constexpr int kArticlePriceKeyLength = 28;

// Opens <data drive>\<data folder>\DUQ\DUQ-PRIS.BTR on the channel: status 0 open, else 1.
void DUQ_PRIS_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void DUQ_PRIS_Unpack();
// Every field blank (an article without a price record).
void DUQ_PRIS_Clear();

}  // namespace vek
