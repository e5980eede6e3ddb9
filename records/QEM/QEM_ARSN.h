#pragma once
// The call-off order index \QEM\QEM-ARSN.BTR: one record per call-off position, keyed by
// contract and call-off before the contract position, so the positions of one call-off
// follow each other. 33 characters, key 1:19 (company, "A", contract, call-off, contract
// position, call-off position).
#include <QString>

namespace vek {

struct CallOffOrderIndexRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString recordKind;        // 4:1, "A", key
  QString contractNumber;    // 5:6, key
  QString callOffNumber;     // 11:3, key
  QString contractPosition;  // 14:3, key
  QString callOffPosition;   // 17:3, key
  QString value20;           // 20:2, carried
  QString userSignature;     // 22:4, of the creation
  QString creationDate;      // 26:8
};

CallOffOrderIndexRecord& QemArsn();

constexpr int kCallOffOrderIndexRecordLength = 33;
constexpr int kCallOffOrderIndexKeyLength = 19;

void QEM_ARSN_Open(short channel, short& status);
void QEM_ARSN_Unpack();
void QEM_ARSN_Pack();
void QEM_ARSN_Clear();

// Inserts the order index record of the call-off position in QemArpd() when it is missing
// (messageFlag for the insert); an existing one is left as it is. Status 0 present or
// written, 1 failed.
void QEM_ARSN_WriteFromPosition(short channel, short messageFlag, short& status);

}  // namespace vek
