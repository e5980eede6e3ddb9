#pragma once
// The length distribution of a specification position \QEM\QEM-LSLF.BTR: what one delivery
// note of a specification has delivered against one contract position (or call-off
// position), per slot of the company's 45 length slots, numbered like a package's counts.
// 506 characters, key 1:27 (company, "S", contract, position, call-off, call-off position,
// specification, delivery note); the call-off position is blank for a contract without
// call-offs. Written by the contract-side linking, one package at a time.
#include <QString>

namespace vek {

struct SpecLengthDistributionRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString recordKind;        // 4:1, key, "S"
  QString contractNumber;    // 5:6, key
  QString positionNumber;    // 11:3, key
  QString callOffNumber;     // 14:3, key
  QString callOffPosition;   // 17:3, key, blank without call-offs
  QString specNumber;        // 20:6, key
  QString noteNumber;        // 26:2, key
  QString speciesCode;       // 28:1, product of the package posted last
  QString qualityCode;       // 29:2
  QString nominalThickness;  // 31:5
  QString nominalWidth;      // 36:5
  QString executionCode;     // 41:5
  QString moistureCode;      // 46:2
  QString value48;           // 48:1, from the call-off or contract distribution (40 or 34)
  QString slotQuantities;    // 49:405, 45 quantities of 9, slot j at 9(j-1)+1; blank never posted
  QString value454;          // 454:4, from the distribution's 176 or 290
  QString value458;          // 458:4, from 180 or 294
  QString value462;          // 462:2, from 184 or 298
  QString executionClass;    // 464:1, the package's execution record at 341
  QString total;             // 465:9, sum of the positive slot quantities
  QString carried474;        // 474:9
  QString carried483;        // 483:12
  QString userSignature;     // 495:4, of the last posting
  QString changeDate;        // 499:8, YYYYMMDD of the last posting
};

constexpr int kSpecLengthRecordLength = 506;
constexpr int kSpecLengthKeyLength = 27;

// The specification distribution of this program.
SpecLengthDistributionRecord& QemLslf();

// Opens <data drive>\<data folder>\QEM\QEM-LSLF.BTR on the channel: status 0 open, else 1.
void QEM_LSLF_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void QEM_LSLF_Unpack();
// The fields into the first 506 characters of the record buffer; the rest stays.
void QEM_LSLF_Pack();
// Every field blank, the key included.
void QEM_LSLF_Clear();
// The 9-character quantity of slot j (1 to 45), and its replacement (cut or blank-padded).
QString QEM_LSLF_SlotQuantity(int j);
void QEM_LSLF_SetSlotQuantity(int j, const QString& quantity);

}  // namespace vek
