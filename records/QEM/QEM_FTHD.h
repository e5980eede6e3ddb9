#pragma once
// The invoice head file \QEM\QEM-FTHD.BTR: one record of 999 characters per customer or
// contract invoice, key 1:10 = company code + "F" + invoice number. Every field is a
// blank-padded text of its width; amounts are written by the callers already formatted
// (14 characters: 10 integer digits, 2 decimals; 6 characters: 2 and 2). Fields named by
// their position only are copied by the programs and interpreted by none.
#include <QString>

namespace vek {

struct InvoiceHeadRecord {
  QString image;
  QString companyCode;         // 1:3, key
  QString recordKind;          // 4:1, "F", key
  QString invoiceNumber;       // 5:6, zero-filled, key
  QString specNumber;          // 11:6, the delivery specification invoiced
  QString orderNumber;         // 17:6, production order (customer invoice) or contract
  QString callOffNumber;       // 23:3, contract invoices only
  QString countryCode;         // 26:2, customer key
  QString customerGroup;       // 28:3, customer key
  QString customerIdentity;    // 31:15, customer key
  QString invoiceDate;         // 46:8, YYYYMMDD
  QString buyerReference;      // 54:15
  QString customerName;        // 69:30
  QString customerContact;     // 99:30
  QString sellerContactName;   // 129:30, the contact's 25 characters and 5 blanks
  QString secondContactName;   // 159:30
  QString contract189;         // 189:4, copied from the contract head
  QString contract193;         // 193:25
  QString contract218;         // 218:5
  QString contract223;         // 223:4
  QString contract227;         // 227:25
  QString contract252;         // 252:5
  QString deliveryName;        // 257:30
  QString deliveryAddress1;    // 287:25
  QString deliveryAddress2;    // 312:25
  QString deliveryGoodsAddress;  // 337:25
  QString deliveryPostTown;    // 362:25
  QString deliveryCountry;     // 387:20
  QString invoiceName;         // 407:30
  QString invoiceAddress1;     // 437:25
  QString invoiceAddress2;     // 462:25
  QString invoiceStreet;       // 487:25, street or box
  QString invoicePostTown;     // 512:25
  QString invoiceCountry;      // 537:20
  QString languageCode;        // 557:1, digit 0-9
  QString customerCode;        // 558:2
  QString associatedCustomer;  // 560:1, J/N
  QString paymentTermsCode;    // 561:2
  QString paymentTermsText;    // 563:47
  QString paymentTermsDays;    // 610:3
  QString taxCode;             // 613:1
  QString taxRate;             // 614:5, percent
  QString currencyCode;        // 619:2, against the company's own currency
  QString exchangeRate;        // 621:7, own = currency x rate
  QString currencyName;        // 628:3
  QString deductionOwn;        // 631:14
  QString deductionCurrency;   // 645:14
  QString netCurrency;         // 659:14
  QString netOwn;              // 673:14
  QString sum5Own;             // 687:14
  QString taxCurrency;         // 701:14
  QString taxOwn;              // 715:14
  QString sum8;                // 729:14
  QString sum9;                // 743:14
  QString roundingCurrency;    // 757:6
  QString roundingOwn;         // 763:6
  QString totalCurrency;       // 769:14
  QString totalOwn;            // 783:14
  QString customerFlag797;     // 797:1
  QString customerFlag798;     // 798:1
  QString remarkLine;          // 799:50
  QString sellerContactCode;   // 849:4
  QString sentFlag;            // 853:1, J/N: the e-invoice has been uploaded
  QString flag854;             // 854:1
  QString printCodeDigit;      // 855:1
  QString changedAfterPrint;   // 856:1, J/N
  QString dueDate;             // 857:8
  QString articleLineCount;    // 865:3
  QString currencyFlag;        // 868:1
  QString specSumCount;        // 869:3
  QString digit872;            // 872:1
  QString contract873;         // 873:1
  QString contract874;         // 874:6
  QString flag880;             // 880:1
  QString printedFlag;         // 881:1, J/N
  QString flag882;             // 882:1
  QString fasPerUnit;          // 883:6, per cubic metre, 3 digits and 2 decimals
  QString computedAmount;      // 889:14, invoice currency
  QString fasAmount;           // 903:14, invoice currency
  QString amount917;           // 917:14
  QString amount931;           // 931:14
  QString code945;             // 945:2
  QString flag947;             // 947:1
  QString date948;             // 948:8
  QString postedFlag;          // 956:1, J/N
  QString postingDate;         // 957:8
  QString bookedFlag;          // 965:1, J/N
  QString bookingDate;         // 966:8
  QString printDate;           // 974:8
  QString flag982;             // 982:1
  QString contractFlag;        // 983:1, J/N: invoice of a customer contract
  QString orderFlag;           // 984:1, J/N
  QString specFlag;            // 985:1, J/N
  QString certificationCode;   // 986:1, N, B, F or P
  QString certificationClaim;  // 987:1, J/N
  QString userSignature;       // 988:4, of the last save
  QString lastChangeDate;      // 992:8
};

// The invoice head of this program.
InvoiceHeadRecord& QemFthd();

constexpr int kInvoiceHeadRecordLength = 999;
constexpr int kInvoiceHeadKeyLength = 10;

// Opens <data drive>\<data folder>\QEM\QEM-FTHD.BTR on the channel: status 0 open, else 1.
void QEM_FTHD_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 96 fields. As read, a certification code other than N, B, F or P
// is "N", a claim is "N" whenever the code is "N", and changed-after-print is "N" unless "J".
void QEM_FTHD_Unpack();
// The 96 fields into the first 999 characters of the record buffer, as they stand.
void QEM_FTHD_Pack();
// Every field blank.
void QEM_FTHD_Clear();

}  // namespace vek
