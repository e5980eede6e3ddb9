#pragma once
// The contract position file \QEM\QEM-KTPD.BTR: one position of a customer contract with
// its product, quantity, prices, amounts and running delivery state. 506 characters, key
// 1:13 (company, "K", contract, position). Fields no program interprets are carried.
#include <QString>

namespace vek {

struct ContractPositionRecord {
  QString image;
  QString companyCode;            // 1:3, key
  QString recordKind;             // 4:1, "K", key
  QString contractNumber;         // 5:6, key
  QString positionNumber;         // 11:3, key
  QString speciesCode;            // 14:1, product 14:20
  QString qualityCode;            // 15:2
  QString nominalThickness;       // 17:5
  QString nominalWidth;           // 22:5
  QString executionCode;          // 27:5
  QString moistureCode;           // 32:2
  QString dimensionThickness;     // 34:5, from the dimension record
  QString dimensionWidth;         // 39:5
  QString actualThickness;        // 44:5
  QString actualWidth;            // 49:5
  QString dimensionValue54;       // 54:5, carried
  QString dimensionValue59;       // 59:5, carried
  QString secondQualityCode;      // 64:2, from the dimension register
  QString executionName;          // 66:25
  QString text91;                 // 91:50
  QString text141;                // 141:50
  QString taxCode;                // 191:1
  QString taxRate;                // 192:5
  QString quantityUnitCode;       // 197:1, 0 ST 1 LM 2 M2 3 M3 4 PK
  QString quantityDecimals;       // 198:1
  QString contractedQuantity;     // 199:9
  QString quantityUnit;           // 208:2
  QString fixedLength;            // 210:4
  QString priceUnitCode;          // 214:1
  QString priceUnit;              // 215:2
  QString currencyUnitPrice;      // 217:10, contract currency
  QString flag227;                // 227:1
  QString currencyCode;           // 228:2
  QString exchangeRate;           // 230:7
  QString currencyLetters;        // 237:3
  QString ownUnitPrice;           // 240:10, own currency
  QString discount;               // 250:5, percent
  QString currencyNetAmount;      // 255:14
  QString ownNetAmount;           // 269:14
  QString text283;                // 283:50, carried
  QString value333;               // 333:8, carried
  QString value341;               // 341:4, carried
  QString dimensionValue345;      // 345:5, carried
  QString deliveredFlag;          // 350:1, J/N
  QString invoicedFlag;           // 351:1, J/N
  QString positionKind;           // 352:1, S H N
  QString digit353;               // 353:1
  QString bundleCount;            // 354:2
  QString value356;               // 356:3, carried
  QString flag359;                // 359:1
  QString value360;               // 360:8, carried
  QString value368;               // 368:3, carried
  QString percentage;             // 371:3
  QString packageType;            // 374:1
  QString packaging;              // 375:1
  QString bundlePackaging;        // 376:1
  QString calledOffQuantity;      // 377:9
  QString positionStatus;         // 386:1, N P K
  QString lastDeliveryDate;       // 387:8
  QString deliveredQuantity;      // 395:9
  QString remainingQuantity;      // 404:9
  QString value413;               // 413:3, carried
  QString specificationNumber;    // 416:6
  QString flag422;                // 422:1, carried
  QString flag423;                // 423:1
  QString flag424;                // 424:1
  QString flag425;                // 425:1
  QString flag426;                // 426:1
  QString flag427;                // 427:1
  QString value428;               // 428:8, carried
  QString priceEntry;             // 436:1, E U N
  QString value437;               // 437:3, carried
  QString value440;               // 440:6, carried
  QString executionClass;         // 446:1, S D N
  QString text447;                // 447:12
  QString value459;               // 459:6, carried
  QString value465;               // 465:8, carried
  QString deliveredPackageCount;  // 473:5
  QString value478;               // 478:9, carried
  QString qualityRecordCode;      // 487:2
  QString callOffPositionCount;   // 489:3
  QString flag492;                // 492:1
  QString priceNumber;            // 493:1, entry in the contract price file
  QString flag494;                // 494:1
  QString userSignature;          // 495:4
  QString changeDate;             // 499:8
};

ContractPositionRecord& QemKtpd();

constexpr int kContractPositionRecordLength = 506;
constexpr int kContractPositionKeyLength = 13;

// The 20-character product: species, quality, thickness, width, execution, moisture.
QString ProductCode(const ContractPositionRecord& r);

// Opens <data drive>\<data folder>\QEM\QEM-KTPD.BTR on the channel: status 0 open, else 1.
void QEM_KTPD_Open(short channel, short& status);
// Keeps the key as the channel's last-read key, then cuts the record buffer into the fields.
void QEM_KTPD_Unpack();
// The fields into the first 506 characters of the record buffer; the rest stays.
void QEM_KTPD_Pack();
// Every field blank.
void QEM_KTPD_Clear();

}  // namespace vek
