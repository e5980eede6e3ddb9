#pragma once
// The call-off head file \QEM\QEM-ARHD.BTR: one call-off of a contract delivered through
// call-offs, with its customer, dates, terms, currency and running state. 762 characters,
// key 1:13 (company, "A", contract, call-off). There is no clear.
#include <QString>

namespace vek {

struct CallOffHeadRecord {
  QString image;
  QString companyCode;          // 1:3, key
  QString recordKind;           // 4:1, "A", key
  QString contractNumber;       // 5:6, key
  QString callOffNumber;        // 11:3, key
  QString customerCountry;      // 14:2, customer 14:20
  QString customerGroup;        // 16:3
  QString customerIdentity;     // 19:15
  QString callOffDate;          // 34:8
  QString date42;               // 42:8, copied into new call-off positions
  QString callOffValue;         // 50:3, copied into new call-off positions
  QString value53;              // 53:30, carried
  QString value83;              // 83:30
  QString value113;             // 113:25
  QString value138;             // 138:25
  QString value163;             // 163:25
  QString value188;             // 188:25
  QString value213;             // 213:20
  QString value233;             // 233:30
  QString value263;             // 263:25
  QString value288;             // 288:25
  QString value313;             // 313:25
  QString value338;             // 338:25
  QString value363;             // 363:20
  QString value383;             // 383:1
  QString value384;             // 384:41
  QString value425;             // 425:1
  QString value426;             // 426:2
  QString paymentTermsText;     // 428:47
  QString paymentTermsDays;     // 475:3
  QString certificationCode;    // 478:1, N B F P
  QString code479;              // 479:2
  QString value481;             // 481:1
  QString value482;             // 482:5
  QString currencyCode;         // 487:2
  QString exchangeRate;         // 489:7
  QString value496;             // 496:3
  QString value499;             // 499:50
  QString value549;             // 549:50
  QString value599;             // 599:50
  QString value649;             // 649:8
  QString positionCount;        // 657:3, right-aligned
  QString value660;             // 660:1
  QString flag661;              // 661:1, J/N
  QString value662;             // 662:1
  QString flag663;              // 663:1, J/N
  QString value664;             // 664:8
  QString value672;             // 672:6
  QString flag678;              // 678:1, J/N
  QString value679;             // 679:8
  QString flag687;              // 687:1, J/N
  QString value688;             // 688:1
  QString latestInvoiceNumber;  // 689:6
  QString latestInvoiceDate;    // 695:8
  QString code703;              // 703:2
  QString value705;             // 705:12
  QString value717;             // 717:10
  QString value727;             // 727:15
  QString flag742;              // 742:1, J/N
  QString invoicingFlag;        // 743:1
  QString flag744;              // 744:1, J/N
  QString certificationClaim;   // 745:1, J/N
  QString deliveryStatus;       // 746:1, K P N
  QString value747;             // 747:1
  QString value748;             // 748:1
  QString value749;             // 749:2
  QString userSignature;        // 751:4
  QString changeDate;           // 755:8
};

CallOffHeadRecord& QemArhd();

constexpr int kCallOffHeadRecordLength = 762;
constexpr int kCallOffHeadKeyLength = 13;

// Opens <data drive>\<data folder>\QEM\QEM-ARHD.BTR on the channel: status 0 open, else 1.
void QEM_ARHD_Open(short channel, short& status);
// Keeps the key as the channel's last-read key, then cuts the record buffer into the fields.
void QEM_ARHD_Unpack();
// The fields into the first 762 characters of the record buffer, each exactly its width.
void QEM_ARHD_Pack();

}  // namespace vek
