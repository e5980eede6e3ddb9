#pragma once
// The contracts by customer \QEM\QEM-KTKI.BTR: one record per contract of a customer, so a
// customer's contracts are found without walking every contract head. 42 characters, key
// 1:30 (company, customer country, group, identity, "K", contract).
#include <QString>

namespace vek {

struct ContractCustomerIndexRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString customerCountry;   // 4:2, key, the contract head's 15:2
  QString customerGroup;     // 6:3, key, 17:3
  QString customerIdentity;  // 9:15, key, 20:15
  QString recordKind;        // 24:1, "K", key
  QString contractNumber;    // 25:6, key
  QString userSignature;     // 31:4, of the creation
  QString creationDate;      // 35:8
};

ContractCustomerIndexRecord& QemKtki();

constexpr int kContractCustomerIndexRecordLength = 42;
constexpr int kContractCustomerIndexKeyLength = 30;

// Opens <data drive>\<data folder>\QEM\QEM-KTKI.BTR on the channel: status 0 open, else 1.
void QEM_KTKI_Open(short channel, short& status);
void QEM_KTKI_Unpack();
void QEM_KTKI_Pack();
void QEM_KTKI_Clear();

}  // namespace vek
