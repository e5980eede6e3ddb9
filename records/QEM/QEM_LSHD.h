#pragma once
// The delivery-specification head \QEM\QEM-LSHD.BTR: 762 characters, key company + "S" +
// specification number (1:10). Programs hold one current head; QEMTLSHD normalises it after a read.
#include <QString>

namespace vek {

struct DeliverySpecHeadRecord {
  QString image;  // the 762 characters as last unpacked
  QString companyCode;               // 1:3, key
  QString recordKind;                // 4:1, key, always "S"
  QString specNumber;                // 5:6, key, six digits with leading zeros
  QString contractNumber;            // 11:6, blank on customer deliveries
  QString callOffNumber;             // 17:3, blank on customer deliveries
  QString customerCountry;           // 20:2
  QString customerGroup;             // 22:3
  QString customerIdentity;          // 25:15
  QString registrationDate;          // 40:8
  QString deliveryDate;              // 48:8
  QString deliveryWeek;              // 56:2
  QString certificationActive;       // 58:1, J/N, J only with certification "B", "F" or "P"
  QString customerName;              // 59:30
  QString deliveryName;              // 89:30
  QString deliveryLine1;             // 119:25
  QString deliveryLine2;             // 144:25
  QString deliveryLine3;             // 169:25
  QString deliveryLine4;             // 194:25
  QString deliveryCountry;           // 219:20, country name
  QString goodsRequirementCode;      // 239:1, "1"-"9", or "N"
  QString goodsRequirementText;      // 240:41
  QString deliveryTermsCode;         // 281:1, "LV" shipping code
  QString deliveryTermsText;         // 282:20
  QString deliveryModeCode;          // 302:1, "LS" shipping code
  QString deliveryModeText;          // 303:20
  QString documentText1;             // 323:50
  QString documentText2;             // 373:50
  QString pageCount;                 // 423:3, of the last print, right-aligned; "***" from 1000
  QString carried426;                // 426:1
  QString printed;                   // 427:1, J/N
  QString printDate;                 // 428:8
  QString severalNotes;              // 436:1, J = divided over several delivery notes
  QString carried437;                // 437:8
  QString invoiced;                  // 445:1, J/N
  QString truckLoaded;               // 446:1, J/N
  QString invoiceNumber;             // 447:6, blank while none
  QString invoiceDate;               // 453:8
  QString deliveryCountryCode;       // 461:2, the customer's country code for specifications
  QString reference12;               // 463:12
  QString reference10;               // 475:10
  QString reference15;               // 485:15
  QString deliveryIdentity;          // 500:25, marking
  QString carried525;                // 525:2
  QString taxCode;                   // 527:1
  QString taxRate;                   // 528:5
  QString currencyCountry;           // 533:2
  QString exchangeRate;              // 535:7
  QString currencyCode;              // 542:3
  QString carried545;                // 545:14
  QString carried559;                // 559:14
  QString carried573;                // 573:14
  QString carried587;                // 587:14
  QString carried601;                // 601:14
  QString carried615;                // 615:14
  QString carried629;                // 629:14
  QString carried643;                // 643:6
  QString carried649;                // 649:6
  QString carried655;                // 655:14
  QString carried669;                // 669:14
  QString carried683;                // 683:3
  QString carried686;                // 686:1
  QString posted;                    // 687:1, J/N
  QString postingDate;               // 688:8, blank while not posted
  QString invoiceState2;             // 696:1, J/N, J keeps it out of the customer invoicing list
  QString invoiceState2Date;         // 697:8
  QString flag705;                   // 705:1
  QString packingExport;             // 706:1, J/N
  QString incotermsCode;             // 707:1, "ICT" shipping code
  QString incotermsTerm;             // 708:3
  QString loadingPortCountry;        // 711:2
  QString loadingPortLocation;       // 713:3
  QString destinationPortCountry;    // 716:2
  QString destinationPortLocation;   // 718:3
  QString loadingDate;               // 721:8
  QString arrivalDate;               // 729:8
  QString contractDelivery;          // 737:1, J/N
  QString productionOrderDelivery;   // 738:1, J/N
  QString productionOrderNumber;     // 739:6
  QString flag745;                   // 745:1
  QString value746;                  // 746:2, shown by the customer invoicing list, blanks as "0"
  QString logoCode;                  // 748:1, "0"-"3", never above the company's highest
  QString customerDelivery;          // 749:1, J/N
  QString certification;             // 750:1, "N" none, "P" PEFC, "F" FSC, "B" both
  QString userSignature;             // 751:4, of the last change
  QString changeDate;                // 755:8, of the last change
};

// The DeliverySpecHeadRecord of this program.
DeliverySpecHeadRecord& QemLshd();

constexpr int kDeliverySpecHeadLength = 762;
constexpr int kDeliverySpecHeadKeyLength = 10;

// Opens <data drive>\<data folder>\QEM\QEM-LSHD.BTR on the channel: status 0 open, else 1.
void QEM_LSHD_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void QEM_LSHD_Unpack();
// The fields into the first 762 characters of the record buffer; the rest stays.
void QEM_LSHD_Pack();
// Every field blank (a new specification head, before the program fills it); reads and writes nothing.
void QEM_LSHD_Clear();

}  // namespace vek
