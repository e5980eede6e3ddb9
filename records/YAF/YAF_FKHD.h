#pragma once
// The customer ledger's invoice and credit-note heads \YAF\YAF-FKHD.BTR, read only: the
// suite checks a new invoice number against them. 999 characters, key 1:10 = company
// code + kind + number. Fields named carriedNNN belong to the ledger system and mean
// nothing here.
#include <QString>

namespace vek {

struct LedgerInvoiceHeadRecord {
  QString image;
  QString companyCode;         // 1:3, key
  QString kind;                // 4:1, "F" invoice, "K" credit note; key
  QString number;              // 5:6, key
  QString carried11;           // 11:4
  QString countryCode;         // 15:2, customer
  QString customerGroup;       // 17:3, customer
  QString customerIdentity;    // 20:15, customer
  QString carried35;           // 35:8
  QString carried43;           // 43:15
  QString carried58;           // 58:30
  QString carried88;           // 88:30
  QString carried118;          // 118:30
  QString carried148;          // 148:30
  QString carried178;          // 178:30
  QString carried208;          // 208:25
  QString carried233;          // 233:25
  QString carried258;          // 258:25
  QString carried283;          // 283:25
  QString carried308;          // 308:20
  QString carried328;          // 328:30
  QString carried358;          // 358:25
  QString carried383;          // 383:25
  QString carried408;          // 408:25
  QString carried433;          // 433:25
  QString carried458;          // 458:20
  QString carried478;          // 478:1
  QString carried479;          // 479:40
  QString carried519;          // 519:7
  QString carried526;          // 526:3
  QString carried529;          // 529:1
  QString carried530;          // 530:20
  QString carried550;          // 550:1
  QString carried551;          // 551:20
  QString carried571;          // 571:1
  QString carried572;          // 572:2
  QString carried574;          // 574:1
  QString carried575;          // 575:5
  QString carried580;          // 580:2
  QString carried582;          // 582:7
  QString carried589;          // 589:3
  QString carried592;          // 592:1
  QString carried593;          // 593:1
  QString carried594;          // 594:1
  QString carried595;          // 595:1
  QString carried596;          // 596:1
  QString carried597;          // 597:1
  QString carried598;          // 598:50
  QString carried648;          // 648:8
  QString carried656;          // 656:8
  QString carried664;          // 664:14
  QString carried678;          // 678:14
  QString carried692;          // 692:14
  QString carried706;          // 706:14
  QString carried720;          // 720:14
  QString carried734;          // 734:14
  QString carried748;          // 748:14
  QString carried762;          // 762:6
  QString carried768;          // 768:6
  QString carried774;          // 774:14
  QString carried788;          // 788:14
  QString carried802;          // 802:2
  QString carried804;          // 804:8
  QString carried812;          // 812:1
  QString carried813;          // 813:1
  QString carried814;          // 814:1
  QString carried815;          // 815:8
  QString carried823;          // 823:1
  QString carried824;          // 824:8
  QString carried832;          // 832:1
  QString carried833;          // 833:8
  QString carried841;          // 841:1
  QString carried842;          // 842:2
  QString carried844;          // 844:1
  QString carried845;          // 845:141
  QString carried986;          // 986:1
  QString carried987;          // 987:1
  QString userSignature;       // 988:4
  QString date;                // 992:8, YYYYMMDD
};

// The ledger head of this program.
LedgerInvoiceHeadRecord& YafFkhd();

constexpr int kLedgerInvoiceHeadRecordLength = 999;
constexpr int kLedgerInvoiceHeadKeyLength = 10;

// Opens <data drive>\<data folder>\YAF\YAF-FKHD.BTR on the channel: status 0 open, else 1.
void YAF_FKHD_Open(short channel, short& status);
// Keeps the key as the channel's last-read key, then cuts the record buffer into the fields.
void YAF_FKHD_Unpack();

}  // namespace vek
