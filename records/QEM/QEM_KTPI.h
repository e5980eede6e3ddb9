#pragma once
// The contract-position index \QEM\QEM-KTPI.BTR: one record per contract position, keyed by
// product first, so the positions of one product are found across contracts. 61
// characters, key 1:33 (company, product 20, "K", contract, position).
#include <QString>

namespace vek {

struct ContractPositionIndexRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString speciesCode;       // 4:1, key, product 4:20
  QString qualityCode;       // 5:2
  QString nominalThickness;  // 7:5
  QString nominalWidth;      // 12:5
  QString executionCode;     // 17:5
  QString moistureCode;      // 22:2
  QString recordKind;        // 24:1, "K", key
  QString contractNumber;    // 25:6, key
  QString positionNumber;    // 31:3, key
  QString executionClass;    // 34:1, the position's 446:1
  QString priceNumber;       // 35:1, the position's 493:1
  QString value36;           // 36:14, carried
  QString userSignature;     // 50:4, of the last save
  QString saveDate;          // 54:8, of the last save
};

ContractPositionIndexRecord& QemKtpi();

constexpr int kContractPositionIndexRecordLength = 61;
constexpr int kContractPositionIndexKeyLength = 33;

void QEM_KTPI_Open(short channel, short& status);
void QEM_KTPI_Unpack();
void QEM_KTPI_Pack();
void QEM_KTPI_Clear();

// Keeps the index record of the contract position in QemKtpd() in step with it: read with
// lock, updated when found, inserted when missing; class letter, price number, user
// signature and today's date filled in. Status 0 written, 1 failed (after the frame's message).
void QEM_KTPI_WriteFromPosition(short channel, short& status);

}  // namespace vek
