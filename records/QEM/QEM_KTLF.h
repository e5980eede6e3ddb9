#pragma once
// The length distribution of a contract position \QEM\QEM-KTLF.BTR: the contracted quantity
// spread over 15 length classes, class i standing for length slot 3i - 2. 337 characters,
// key 1:13, the key of its contract position (company, "K", contract, position). The suite
// only reads it (and deletes it with its position).
#include <QString>

namespace vek {

struct ContractLengthDistributionRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString recordKind;        // 4:1, key, "K"
  QString contractNumber;    // 5:6, key
  QString positionNumber;    // 11:3, key
  QString speciesCode;       // 14:1, product as in the contract position
  QString qualityCode;       // 15:2
  QString nominalThickness;  // 17:5
  QString nominalWidth;      // 22:5
  QString executionCode;     // 27:5
  QString moistureCode;      // 32:2
  QString value34;           // 34:1, copied into a specification distribution (48)
  QString classQuantities;   // 35:135, 15 quantities of 9, class i at 9(i-1)+1
  QString classValues;       // 170:120, 15 values of 8, class i at 8(i-1)+1; not interpreted
  QString value290;          // 290:4, copied into a specification distribution (454)
  QString value294;          // 294:4, copied (458)
  QString value298;          // 298:2, copied (462)
  QString carried300;        // 300:1
  QString carried301;        // 301:9
  QString carried310;        // 310:9
  QString carried319;        // 319:7
  QString carried326;        // 326:4
  QString carried330;        // 330:8
};

constexpr int kContractLengthRecordLength = 337;
constexpr int kContractLengthKeyLength = 13;
constexpr int kLengthClassCount = 15;

// The contract-position distribution of this program.
ContractLengthDistributionRecord& QemKtlf();

// Opens <data drive>\<data folder>\QEM\QEM-KTLF.BTR on the channel: status 0 open, else 1.
void QEM_KTLF_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void QEM_KTLF_Unpack();
// Every field blank, the key included.
void QEM_KTLF_Clear();
// Class i (1 to 15): its 9-character quantity and its 8-character value.
QString QEM_KTLF_ClassQuantity(int i);
QString QEM_KTLF_ClassValue(int i);

}  // namespace vek
