#pragma once
// The invoice article lines \QEM\QEM-FTAP.BTR: fees, extras, freight and other articles of
// an invoice, up to 999 per invoice. 506 characters, key 1:18 = company + "F" + invoice
// number + delivery note + line number + sub-line. Amounts are 14 characters, 10 integer
// digits and 2 decimals with a place for a minus, read by their numeric value.
#include <QString>

namespace vek {

struct InvoiceArticleLineRecord {
  QString image;  // the 506 characters as last unpacked
  QString companyCode;           // 1:3, key
  QString recordKind;            // 4:1, key, always "F"
  QString invoiceNumber;         // 5:6, key
  QString noteNumber;            // 11:2, key, delivery note; blank on lines of the invoice article program
  QString lineNumber;            // 13:3, key, "001" to "999"
  QString subLineNumber;         // 16:3, key, blank on lines of the invoice article program
  QString articleGroup;          // 19:5
  QString articleCode;           // 24:20
  QString articleIdentity;       // 44:5, blank for an article without identities
  QString articleName;           // 49:30
  QString textLine1;             // 79:50, printed under the line
  QString textLine2;             // 129:50
  QString articleType;           // 179:1, article 177:1
  QString storeCode;             // 180:1, M, F or H of the timber positions, N none
  QString vatCode;               // 181:1, article 221:1
  QString vatPercent;            // 182:5
  QString decimalCode;           // 187:1, quantity decimals, article 202:1
  QString quantity;              // 188:9
  QString unitCode;              // 197:2, article 181:2
  QString perQuantity;           // 199:6, the unit prices are for this many units
  QString currencyPrice;         // 205:14, unit price, invoice currency
  QString currencyCode;          // 219:2, invoice head 619:2
  QString exchangeRate;          // 221:7, own currency for one unit of the invoice currency
  QString currencyName;          // 228:3, invoice head 628:3
  QString ownPrice;              // 231:14, unit price, own currency
  QString discountPercent;       // 245:5
  QString netCurrency;           // 250:14
  QString netOwn;                // 264:14
  QString rateDifference;        // 278:14, own currency
  QString vatCurrency;           // 292:14
  QString vatOwn;                // 306:14
  QString discountCurrency;      // 320:14
  QString discountOwn;           // 334:14
  QString digit348;              // 348:1, a blank is written as "0"
  QString flag349;               // 349:1, J/N
  QString flag350;               // 350:1, J/N
  QString flag351;               // 351:1, J/N
  QString carried352;            // 352:1
  QString carried353;            // 353:1
  QString carried354;            // 354:2
  QString specField356;          // 356:8, from the specification's article line
  QString flag364;               // 364:1, J/N
  QString value281;              // 365:2, article 281:2
  QString kindMark;              // 367:1, "N" for article kinds U and F, else "*"
  QString specField368;          // 368:8
  QString specField376;          // 376:9
  QString value439;              // 385:1, article 439:1
  QString value440;              // 386:1, article 440:1
  QString flag387;               // 387:1, J/N
  QString flag388;               // 388:1, J/N
  QString flag389;               // 389:1, J/N
  QString productNumberV;        // 390:4, article 70:4
  QString itemReference;         // 394:5, article 74:5
  QString itemReferenceExtra;    // 399:1, article 79:1
  QString carried400;            // 400:3
  QString specField403;          // 403:1
  QString specField404;          // 404:8, printed with the line
  QString specField412;          // 412:3
  QString specField415;          // 415:9
  QString flag424;               // 424:1, J/N
  QString specField425;          // 425:8
  QString fromSpecification;     // 433:1, J = built from the specification, with the date in 434:8
  QString fromSpecificationDate; // 434:8
  QString specQuantity;          // 442:9, as in the specification's article line
  QString field451;              // 451:4, blanked on every save of the invoice article program
  QString carried455;            // 455:14
  QString flag469;               // 469:1, J/N
  QString flag470;               // 470:1, J/N
  QString specField471;          // 471:5
  QString value395;              // 476:1, article 395:1
  QString calculatedAmount;      // 477:1, J = amount from quantity and price on the form
  QString priceSource;           // 478:1, E own price given, U invoice-currency price, N none
  QString booking1;              // 479:5, identity 113:5, else article 183:5
  QString booking2;              // 484:5, identity 118:5, else article 188:5
  QString booking3;              // 489:3, identity 123:3, else article 193:3
  QString goodsFlag;             // 492:1, J = the own net counts in the head's goods value
  QString lineKind;              // 493:1, A fee, E extra, F freight
  QString carried494;            // 494:1
  QString userSignature;         // 495:4, of the last write
  QString changeDate;            // 499:8, of the last write
};

// The current article line of this program.
InvoiceArticleLineRecord& QemFtap();

constexpr int kInvoiceArticleLineLength = 506;
constexpr int kInvoiceArticleLineKeyLength = 18;

// Opens <data drive>\<data folder>\QEM\QEM-FTAP.BTR on the channel: status 0 open, else 1.
void QEM_FTAP_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void QEM_FTAP_Unpack();
// The fields into the first 506 characters of the record buffer; the rest stays.
void QEM_FTAP_Pack();
// Every field blank.
void QEM_FTAP_Clear();

}  // namespace vek
