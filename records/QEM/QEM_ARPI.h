#pragma once
// The call-off-position index \QEM\QEM-ARPI.BTR: one record per call-off position, keyed by
// product first. 54 characters, key 1:39 (company, product 20, "A", contract, contract
// position, call-off, call-off position).
#include <QString>

namespace vek {

struct CallOffPositionIndexRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString speciesCode;       // 4:1, key, product 4:20
  QString qualityCode;       // 5:2
  QString nominalThickness;  // 7:5
  QString nominalWidth;      // 12:5
  QString executionCode;     // 17:5
  QString moistureCode;      // 22:2
  QString recordKind;        // 24:1, "A", key
  QString contractNumber;    // 25:6, key
  QString contractPosition;  // 31:3, key
  QString callOffNumber;     // 34:3, key
  QString callOffPosition;   // 37:3, key
  QString executionClass;    // 40:1, the call-off position's 451:1
  QString value41;           // 41:2, carried
  QString userSignature;     // 43:4, of the creation
  QString creationDate;      // 47:8
};

CallOffPositionIndexRecord& QemArpi();

constexpr int kCallOffPositionIndexRecordLength = 54;
constexpr int kCallOffPositionIndexKeyLength = 39;

void QEM_ARPI_Open(short channel, short& status);
void QEM_ARPI_Unpack();
void QEM_ARPI_Pack();
void QEM_ARPI_Clear();

// Inserts the index record of the call-off position in QemArpd() when it is missing; an
// existing one is left as it is. Status 0 present or written, 1 failed.
void QEM_ARPI_WriteFromPosition(short channel, short& status);

}  // namespace vek
