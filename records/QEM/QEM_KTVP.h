#pragma once
// The contract price file \QEM\QEM-KTVP.BTR: each distinct price of a product within a
// contract gets a one-character price number, with a count of the positions using it.
// 70 characters, key 1:31 (company, "K", contract, product 20, price number).
#include <QString>

namespace vek {

struct ContractPriceRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString recordKind;        // 4:1, "K", key
  QString contractNumber;    // 5:6, key
  QString speciesCode;       // 11:1, key, product 11:20
  QString qualityCode;       // 12:2
  QString nominalThickness;  // 14:5
  QString nominalWidth;      // 19:5
  QString executionCode;     // 24:5
  QString moistureCode;      // 29:2
  QString priceNumber;       // 31:1, key; "0" unpriced, "1"-"9" priced
  QString priceUnitCode;     // 32:1
  QString priceUnit;         // 33:2
  QString ownUnitPrice;      // 35:10, as text
  QString useCount;          // 45:3, right-aligned
  QString value48;           // 48:11, carried
  QString userSignature;     // 59:4, of the creation
  QString creationDate;      // 63:8
};

ContractPriceRecord& QemKtvp();

constexpr int kContractPriceRecordLength = 70;
constexpr int kContractPriceKeyLength = 31;

void QEM_KTVP_Open(short channel, short& status);
void QEM_KTVP_Unpack();
void QEM_KTVP_Pack();
void QEM_KTVP_Clear();

}  // namespace vek
