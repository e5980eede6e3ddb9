#pragma once
// The article lines of delivery notes \QEM\QEM-LSAP.BTR: 506 characters, key company + "S" +
// specification + note + two line numbers (1:18). The lines of a note are read by stepping on
// from its 12-character prefix followed by six blanks.
#include <QString>

namespace vek {

struct DeliverySpecArticleRecord {
  QString image;  // the 506 characters as last unpacked
  QString companyCode;       // 1:3, key
  QString recordKind;        // 4:1, key, always "S"
  QString specNumber;        // 5:6, key
  QString noteNumber;        // 11:2, key
  QString lineNumber1;       // 13:3, key, orders the lines of the note
  QString lineNumber2;       // 16:3, key
  QString articleGroup;      // 19:5
  QString articleCode;       // 24:20
  QString articleIdentity;   // 44:5
  QString articleName;       // 49:30
  QString text1;             // 79:50
  QString text2;             // 129:50
  QString carried179;        // 179:1
  QString carried180;        // 180:1
  QString carried181;        // 181:1
  QString percentage;        // 182:5, applied by the invoicing programs to the net amounts
  QString carried187;        // 187:1
  QString quantity;          // 188:9
  QString quantityUnit;      // 197:2
  QString priceQuantity;     // 199:6, prices are per this many units when above 1
  QString unitPrice;         // 205:14, in the invoice currency
  QString carried219;        // 219:2
  QString carried221;        // 221:7
  QString carried228;        // 228:3
  QString unitPriceOwn;      // 231:14, in the company's own currency
  QString discount;          // 245:5, percent
  QString netAmount;         // 250:14, in the invoice currency
  QString netAmountOwn;      // 264:14, in own currency
  QString amount278;         // 278:14, computed by the invoicing programs
  QString amount292;         // 292:14
  QString amount306;         // 306:14
  QString amount320;         // 320:14
  QString amount334;         // 334:14
  QString carried348;        // 348:1
  QString carried349;        // 349:1
  QString carried350;        // 350:1
  QString carried351;        // 351:1
  QString carried352;        // 352:1
  QString carried353;        // 353:1
  QString articleCode354;    // 354:1, copied from the article register by customer invoicing
  QString articleCode355;    // 355:1, copied from the article register by customer invoicing
  QString carried356;        // 356:8
  QString carried364;        // 364:1
  QString carried365;        // 365:2
  QString carried367;        // 367:1
  QString carried368;        // 368:8
  QString carried376;        // 376:9
  QString carried385;        // 385:1
  QString carried386;        // 386:1
  QString carried387;        // 387:1
  QString carried388;        // 388:1
  QString carried389;        // 389:1
  QString carried390;        // 390:4
  QString carried394;        // 394:5
  QString carried399;        // 399:1
  QString carried400;        // 400:3
  QString carried403;        // 403:1
  QString carried404;        // 404:8
  QString carried412;        // 412:3
  QString carried415;        // 415:9
  QString carried424;        // 424:1
  QString carried425;        // 425:8
  QString carried433;        // 433:1
  QString carried434;        // 434:8
  QString carried442;        // 442:9
  QString carried451;        // 451:4
  QString carried455;        // 455:14
  QString carried469;        // 469:1
  QString carried470;        // 470:1
  QString carried471;        // 471:5
  QString carried476;        // 476:1
  QString carried477;        // 477:1
  QString priceEntryCode;    // 478:1, "E" own price entered, "U" currency price entered, "N" no price
  QString carried479;        // 479:5
  QString carried484;        // 484:5
  QString carried489;        // 489:3
  QString carried492;        // 492:1
  QString priceCode;         // 493:1, "F", "E" or "A"; anything else counts as "N"
  QString carried494;        // 494:1
  QString carried495;        // 495:4
  QString carried499;        // 499:8
};

// The DeliverySpecArticleRecord of this program.
DeliverySpecArticleRecord& QemLsap();

constexpr int kDeliverySpecArticleLength = 506;
constexpr int kDeliverySpecArticleKeyLength = 18;

// Opens <data drive>\<data folder>\QEM\QEM-LSAP.BTR on the channel: status 0 open, else 1.
void QEM_LSAP_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void QEM_LSAP_Unpack();
// The fields into the first 506 characters of the record buffer; the rest stays.
void QEM_LSAP_Pack();

// The price entry code a delivery note's printing rewrites into each of its lines: with a
// unit price in either currency "E" or "U" stays and anything else becomes "E"; with both
// prices zero it becomes "N". Works on QemLsap().
void QEM_LSAP_SetPriceEntryCode();

}  // namespace vek
