#pragma once
// The delivery-note head \QEM\QEM-FSHD.BTR: 506 characters, key company + "S" +
// specification number + note number (1:12); the notes of a specification follow each other
// in key order. Most fields are copies of the specification head's, made when the note is written.
#include <QString>

namespace vek {

struct DeliveryNoteHeadRecord {
  QString image;  // the 506 characters as last unpacked
  QString companyCode;               // 1:3, key
  QString recordKind;                // 4:1, key, always "S"
  QString specNumber;                // 5:6, key
  QString noteNumber;                // 11:2, key, two digits
  QString contractNumber;            // 13:6
  QString callOffNumber;             // 19:3
  QString deliveryName;              // 22:30
  QString deliveryLine1;             // 52:25
  QString deliveryLine2;             // 77:25
  QString deliveryLine3;             // 102:25
  QString deliveryLine4;             // 127:25
  QString deliveryCountry;           // 152:20, country name
  QString deliveryDate;              // 172:8
  QString deliveryWeek;              // 180:2
  QString goodsRequirementCode;      // 182:1
  QString goodsRequirementText;      // 183:41
  QString documentText1;             // 224:50
  QString documentText2;             // 274:50
  QString count;                     // 324:3, page or linking count, right-aligned; "***" when too big
  QString printed;                   // 327:1, J/N
  QString printDate;                 // 328:8
  QString deliveryIdentity;          // 336:25, marking
  QString contractDelivery;          // 361:1
  QString productionOrderDelivery;   // 362:1
  QString carried363;                // 363:6
  QString customerDelivery;          // 369:1
  QString certification;             // 370:1
  QString deliveryTermsCode;         // 371:1
  QString deliveryTermsText;         // 372:20
  QString deliveryModeCode;          // 392:1
  QString deliveryModeText;          // 393:20
  QString incotermsCode;             // 413:1
  QString incotermsTerm;             // 414:3
  QString truckLoaded;               // 417:1
  QString certificationActive;       // 418:1
  QString reference12;               // 419:12
  QString reference10;               // 431:10
  QString reference15;               // 441:15, filled from the head's at print time when blank
  QString packingExport;             // 456:1
  QString carried457;                // 457:8
  QString carried465;                // 465:8
  QString logoCode;                  // 473:1
  QString carried474;                // 474:13
  QString registrationDate;          // 487:8
  QString userSignature;             // 495:4, of the last change
  QString changeDate;                // 499:8, of the last change
};

// The DeliveryNoteHeadRecord of this program.
DeliveryNoteHeadRecord& QemFshd();

constexpr int kDeliveryNoteHeadLength = 506;
constexpr int kDeliveryNoteHeadKeyLength = 12;

// Opens <data drive>\<data folder>\QEM\QEM-FSHD.BTR on the channel: status 0 open, else 1.
void QEM_FSHD_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void QEM_FSHD_Unpack();
// The fields into the first 506 characters of the record buffer; the rest stays.
void QEM_FSHD_Pack();
// Every field blank (a new delivery-note head, before the program fills it); reads and writes nothing.
void QEM_FSHD_Clear();

}  // namespace vek
