#pragma once
// The call-off position file \QEM\QEM-ARPD.BTR: the part of one contract position that one
// call-off asks for, with its own quantity, prices, amounts and delivery state. Created as a
// copy of the contract position (20:1 to 220:1 are its 14:1 to 214:1 shifted by six). 506
// characters, key 1:19 (company, "A", contract, contract position, call-off, call-off position).
#include <QString>

namespace vek {

struct CallOffPositionRecord {
  QString image;
  QString companyCode;            // 1:3, key
  QString recordKind;             // 4:1, "A", key
  QString contractNumber;         // 5:6, key
  QString contractPosition;       // 11:3, key
  QString callOffNumber;          // 14:3, key
  QString callOffPosition;        // 17:3, key
  QString speciesCode;            // 20:1, product 20:20
  QString qualityCode;            // 21:2
  QString nominalThickness;       // 23:5
  QString nominalWidth;           // 28:5
  QString executionCode;          // 33:5
  QString moistureCode;           // 38:2
  QString dimensionThickness;     // 40:5
  QString dimensionWidth;         // 45:5
  QString actualThickness;        // 50:5
  QString actualWidth;            // 55:5
  QString dimensionValue60;       // 60:5, carried
  QString dimensionValue65;       // 65:5, carried
  QString secondQualityCode;      // 70:2, from the dimension register
  QString executionName;          // 72:25
  QString text97;                 // 97:50
  QString text147;                // 147:50
  QString taxCode;                // 197:1
  QString taxRate;                // 198:5
  QString quantityUnitCode;       // 203:1, 0 ST 1 LM 2 M2 3 M3 4 PK
  QString quantityDecimals;       // 204:1
  QString calledOffQuantity;      // 205:9
  QString quantityUnit;           // 214:2
  QString fixedLength;            // 216:4
  QString priceUnitCode;          // 220:1
  QString priceUnit;              // 221:2
  QString currencyUnitPrice;      // 223:10
  QString flag233;                // 233:1
  QString currencyCode;           // 234:2
  QString exchangeRate;           // 236:7
  QString currencyLetters;        // 243:3
  QString ownUnitPrice;           // 246:10
  QString discount;               // 256:5
  QString currencyNetAmount;      // 261:14
  QString ownNetAmount;           // 275:14
  QString value289;               // 289:50, carried
  QString reference339;           // 339:6
  QString reference345;           // 345:6
  QString value351;               // 351:8, carried
  QString digit359;               // 359:1
  QString bundleCount;            // 360:2
  QString value362;               // 362:3, carried
  QString flag365;                // 365:1
  QString date366;                // 366:8, the call-off head's 42:8
  QString callOffValue;           // 374:3, the call-off head's 50:3
  QString percentage;             // 377:3
  QString packageType;            // 380:1
  QString packaging;              // 381:1
  QString bundlePackaging;        // 382:1
  QString priceNumber;            // 383:1
  QString specificationNumber;    // 384:6
  QString deliveryNoteNumber;     // 390:2
  QString positionStatus;         // 392:1, N P K
  QString lastDeliveryDate;       // 393:8
  QString deliveredQuantity;      // 401:9
  QString remainingQuantity;      // 410:9
  QString value419;               // 419:3, carried
  QString invoicedFlag;           // 422:1
  QString flag423;                // 423:1
  QString positionKind;           // 424:1, S H N
  QString value425;               // 425:3, carried
  QString flag428;                // 428:1
  QString flag429;                // 429:1
  QString flag430;                // 430:1
  QString flag431;                // 431:1
  QString flag432;                // 432:1
  QString flag433;                // 433:1
  QString value434;               // 434:8, carried
  QString value442;               // 442:3, carried
  QString value445;               // 445:6, carried
  QString executionClass;         // 451:1, S D N
  QString text452;                // 452:12
  QString value464;               // 464:6, carried
  QString value470;               // 470:8, carried
  QString priceEntry;             // 478:1, E U N
  QString deliveredFlag;          // 479:1
  QString deliveredPackageCount;  // 480:3
  QString value483;               // 483:9, carried
  QString qualityRecordCode;      // 492:2
  QString flag494;                // 494:1
  QString userSignature;          // 495:4
  QString creationDate;           // 499:8
};

CallOffPositionRecord& QemArpd();

constexpr int kCallOffPositionRecordLength = 506;
constexpr int kCallOffPositionKeyLength = 19;

// The 20-character product: species, quality, thickness, width, execution, moisture.
QString ProductCode(const CallOffPositionRecord& r);

// Opens <data drive>\<data folder>\QEM\QEM-ARPD.BTR on the channel: status 0 open, else 1.
void QEM_ARPD_Open(short channel, short& status);
// Keeps the key as the channel's last-read key, then cuts the record buffer into the fields.
void QEM_ARPD_Unpack();
// The fields into the first 506 characters of the record buffer, each exactly its width.
void QEM_ARPD_Pack();
// Every field blank.
void QEM_ARPD_Clear();

}  // namespace vek
