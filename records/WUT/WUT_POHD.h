#pragma once
// Production-order heads, \WUT\WUT-POHD.BTR: 506 characters, key 1:10 (company + "P" + order
// number). A delivery specification made for an order carries the order number; the suite
// reads the head for its dates and, when a customer invoice is saved from the order, writes
// the invoice number and date into it (read with a lock, pack, update). No program of the
// suite creates or deletes a head. Fields marked carried mean nothing to the suite.
#include <QString>

namespace vek {

struct ProductionOrderHeadRecord {
  QString image;
  QString companyCode;        // 1:3, key
  QString recordKind;         // 4:1, key, always "P"
  QString orderNumber;        // 5:6, key
  QString carried11;          // 11:8
  QString carried19;          // 19:6
  QString carried25;          // 25:1
  QString carried26;          // 26:15
  QString carried41;          // 41:1
  QString carried42;          // 42:8
  QString carried50;          // 50:3
  QString carried53;          // 53:2
  QString carried55;          // 55:2
  QString date57;          // 57:8, YYYYMMDD, the order date when 87 is blank
  QString carried65;          // 65:3
  QString carried68;          // 68:2
  QString carried70;          // 70:2
  QString carried72;          // 72:8
  QString carried80;          // 80:3
  QString carried83;          // 83:2
  QString carried85;          // 85:2
  QString orderDate;          // 87:8, YYYYMMDD, the order date
  QString carried95;          // 95:3
  QString carried98;          // 98:2
  QString carried100;         // 100:2
  QString carried102;         // 102:1
  QString carried103;         // 103:1
  QString carried104;         // 104:65
  QString carried169;         // 169:65
  QString carried234;         // 234:65
  QString carried299;         // 299:8
  QString carried307;         // 307:4
  QString carried311;         // 311:1
  QString carried312;         // 312:1
  QString carried313;         // 313:1
  QString carried314;         // 314:1
  QString carried315;         // 315:1
  QString carried316;         // 316:3
  QString carried319;         // 319:8
  QString carried327;         // 327:1
  QString carried328;         // 328:1
  QString carried329;         // 329:1
  QString carried330;         // 330:8
  QString carried338;         // 338:1
  QString carried339;         // 339:2
  QString carried341;         // 341:5
  QString carried346;         // 346:5
  QString carried351;         // 351:5
  QString carried356;         // 356:5
  QString carried361;         // 361:5
  QString carried366;         // 366:2
  QString carried368;         // 368:3
  QString carried371;         // 371:9
  QString carried380;         // 380:8
  QString carried388;         // 388:3
  QString carried391;         // 391:9
  QString carried400;         // 400:8
  QString carried408;         // 408:1
  QString carried409;         // 409:1
  QString carried410;         // 410:1
  QString carried411;         // 411:1
  QString carried412;         // 412:1
  QString carried413;         // 413:12
  QString carried425;         // 425:1
  QString carried426;         // 426:3
  QString carried429;         // 429:1
  QString carried430;         // 430:2
  QString carried432;         // 432:1
  QString carried433;         // 433:8
  QString carried441;         // 441:4
  QString invoiceNumber;      // 445:6, number of the customer invoice made from the order
  QString invoiceDate;        // 451:8, YYYYMMDD, the day that invoice was saved
  QString carried459;         // 459:1
  QString carried460;         // 460:2
  QString carried462;         // 462:3
  QString carried465;         // 465:15
  QString carried480;         // 480:4
  QString carried484;         // 484:1
  QString carried485;         // 485:1
  QString carried486;         // 486:1
  QString carried487;         // 487:8
  QString carried495;         // 495:4
  QString carried499;         // 499:8
};

constexpr int kProductionOrderHeadRecordLength = 506;
constexpr int kProductionOrderHeadKeyLength = 10;

// The order head read (or cleared) last by this program.
ProductionOrderHeadRecord& WutPohd();

// Opens <data drive>\<data folder>\WUT\WUT-POHD.BTR: status 0 open, else 1; the channel's
// last-read key is emptied either way.
void WUT_POHD_Open(short channel, short& status);
// Keeps the key as the channel's last-read key and cuts the record buffer into the 82 fields.
void WUT_POHD_Unpack();
// The 82 fields into the first 506 characters of the record buffer; the rest stays.
void WUT_POHD_Pack();
// Every field blank (the whole 506 characters); the record buffer and channels stay.
void WUT_POHD_Clear();

}  // namespace vek
