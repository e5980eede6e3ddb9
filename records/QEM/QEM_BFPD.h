#pragma once
// Goods-value accounts of customer contracts \QEM\QEM-BFPD.BTR: one or more per contract and
// product, each with a reference price and a goods value per unit. 111 characters, key 1:37
// = company, "K", contract, the product (species, quality, thickness, width, execution,
// moisture, price unit, length; dimensions or length blank in accounts that hold for all)
// and a last character that tells several accounts of one product apart. The suite only
// reads the file.
#include <QString>

namespace vek {

struct ContractBookingRecord {
  QString image;
  QString companyCode;     // 1:3, key
  QString contractKind;    // 4:1, key, "K"
  QString contractNumber;  // 5:6, key
  QString species;         // 11:1, key
  QString quality;         // 12:2, key
  QString thickness;       // 14:5, key, blank = all dimensions
  QString width;           // 19:5, key, blank = all dimensions
  QString execution;       // 24:5, key
  QString moisture;        // 29:2, key, blank = all dimensions
  QString priceUnit;       // 31:2, key
  QString length;          // 33:4, key, blank = all lengths
  QString accountNumber;   // 37:1, key
  QString carried38;       // 38:5
  QString carried43;       // 43:5
  QString carried48;       // 48:5
  QString referencePrice;  // 53:10, own currency
  QString carried63;       // 63:8
  QString valuePerUnit;    // 71:10, goods value per unit
  QString carried81;       // 81:6
  QString counted;         // 87:1, "J": the account counts for the two further sums
  QString carried88;       // 88:1
  QString carried89;       // 89:5
  QString carried94;       // 94:5
  QString carried99;       // 99:1
  QString userSignature;   // 100:4
  QString changeDate;      // 104:8, YYYYMMDD
};

// The booking account of this program.
ContractBookingRecord& QemBfpd();

constexpr int kContractBookingRecordLength = 111;
constexpr int kContractBookingKeyLength = 37;

// Opens <data drive>\<data folder>\QEM\QEM-BFPD.BTR on the channel: status 0 open, else 1.
void QEM_BFPD_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 26 fields.
void QEM_BFPD_Unpack();

}  // namespace vek
