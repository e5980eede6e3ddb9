#pragma once
// The contract head file \QEM\QEM-KTHD.BTR: one customer contract of a company with its
// customer, addresses, terms, currency and running state. 999 characters, key 1:10
// (company, "K", contract). There is no clear: a read that finds nothing leaves the fields.
#include <QString>

namespace vek {

struct ContractHeadRecord {
  QString image;
  QString companyCode;            // 1:3, key
  QString recordKind;             // 4:1, "K", key
  QString contractNumber;         // 5:6, key
  QString sellerContactCode;      // 11:4
  QString customerCountry;        // 15:2, customer 15:20
  QString customerGroup;          // 17:3
  QString customerIdentity;       // 20:15
  QString contractDate;           // 35:8
  QString buyerReference;         // 43:15
  QString customerName;           // 58:30
  QString customerContact;        // 88:30
  QString sellerContact;          // 118:30
  QString secondContact;          // 148:30
  QString contractField178;       // 178:4
  QString contractField182;       // 182:25
  QString contractField207;       // 207:5
  QString contractField212;       // 212:4
  QString contractField216;       // 216:25
  QString contractField241;       // 241:5
  QString deliveryName;           // 246:30, delivery address block 246:146
  QString deliveryLine1;          // 276:25
  QString deliveryLine2;          // 301:25
  QString deliveryGoodsAddress;   // 326:25
  QString deliveryPostTown;       // 351:25
  QString deliveryCountry;        // 376:20
  QString secondName;             // 396:30, second address block, carried
  QString secondLine1;            // 426:25
  QString secondLine2;            // 451:25
  QString secondStreet;           // 476:25
  QString secondPostTown;         // 501:25
  QString secondCountry;          // 526:20
  QString value546;               // 546:1, carried
  QString value547;               // 547:41
  QString value588;               // 588:1
  QString value589;               // 589:8
  QString value597;               // 597:3
  QString endDate;                // 600:8
  QString value608;               // 608:3
  QString flag611;                // 611:1
  QString deliveryCompletes;      // 612:1, J/N; "N": any delivery completes a position
  QString value613;               // 613:1
  QString value614;               // 614:20
  QString value634;               // 634:1
  QString value635;               // 635:20
  QString certificationCode;      // 655:1, N B F P
  QString customerCode;           // 656:2
  QString associatedCustomer;     // 658:1
  QString paymentTermsCode;       // 659:2
  QString paymentTermsText;       // 661:47
  QString paymentTermsDays;       // 708:3
  QString taxCode;                // 711:1
  QString taxRate;                // 712:5
  QString currencyCode;           // 717:2
  QString exchangeRate;           // 719:7
  QString currencyLetters;        // 726:3
  QString customerFlag729;        // 729:1
  QString customerFlag730;        // 730:1
  QString value731;               // 731:50
  QString value781;               // 781:8
  QString value789;               // 789:6
  QString flag795;                // 795:1, J/N
  QString value796;               // 796:50
  QString value846;               // 846:8
  QString text854;                // 854:25
  QString invoicingFlag;          // 879:1
  QString flag880;                // 880:1, J/N
  QString certificationClaim;     // 881:1, J/N
  QString value882;               // 882:1
  QString value883;               // 883:1
  QString value884;               // 884:3
  QString value887;               // 887:3
  QString positionCount;          // 890:3, right-aligned
  QString value893;               // 893:5
  QString deliveredQuantity;      // 898:5
  QString deliveredPackageCount;  // 903:4
  QString deliveryAddressFlag;    // 907:1, J: the delivery block is blank
  QString value908;               // 908:1
  QString value909;               // 909:1
  QString contractType;           // 910:1, L U H O P N
  QString contractValue;          // 911:6
  QString value917;               // 917:8
  QString flag925;                // 925:1, J/N
  QString value926;               // 926:1
  QString flag927;                // 927:1, J/N
  QString callOffFlag;            // 928:1, J: delivered through call-offs
  QString value929;               // 929:8
  QString value937;               // 937:8
  QString latestInvoiceDate;      // 945:8
  QString deliveryStatus;         // 953:1, K P N
  QString value954;               // 954:8
  QString value962;               // 962:3
  QString value965;               // 965:6
  QString latestInvoiceNumber;    // 971:6
  QString value977;               // 977:6
  QString value983;               // 983:3
  QString code986;                // 986:2
  QString userSignature;          // 988:4
  QString changeDate;             // 992:8
};

ContractHeadRecord& QemKthd();

constexpr int kContractHeadRecordLength = 999;
constexpr int kContractHeadKeyLength = 10;

// Opens <data drive>\<data folder>\QEM\QEM-KTHD.BTR on the channel: status 0 open, else 1.
void QEM_KTHD_Open(short channel, short& status);
// Keeps the key as the channel's last-read key, then cuts the record buffer into the fields.
void QEM_KTHD_Unpack();
// The fields into the first 999 characters of the record buffer, each exactly its width.
void QEM_KTHD_Pack();

}  // namespace vek
