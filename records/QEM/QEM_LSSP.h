#pragma once
// The sums of a delivery specification \QEM\QEM-LSSP.BTR: one record per product group and
// price number, with the number of linked packages, their summed quantities and the unit
// price the invoicing programs charge. 143 characters, key 1:38 = company, "S",
// specification, record kind "N", the 26-character product sort part (QEMNLSSP) and the
// price number. The linking programs add a package to its group when they link it and take
// it off when they unlink it.
#include <QString>

namespace vek {

struct DeliverySpecSumRecord {
  QString image;
  QString companyCode;         // 1:3, key
  QString recordKind;          // 4:1, key, "S"
  QString specNumber;          // 5:6, key
  QString sumKind;             // 11:1, key, "N"
  QString species;             // 12:1, key, sort part
  QString quality;             // 13:2, key, sort part
  QString nominalThickness;    // 15:5, key, sort part
  QString nominalWidth;        // 20:5, key, sort part
  QString execution;           // 25:5, key, sort part
  QString moisture;            // 30:2, key, sort part
  QString sortUnit;            // 32:2, key, sort part: "ST", "LM", "M2", "M3" or "PK"
  QString lengthPart;          // 34:4, key, sort part
  QString priceNumber;         // 38:1, key
  QString actualThickness;     // 39:5, of the package last linked or unlinked
  QString actualWidth;         // 44:5
  QString unitNumber;          // 49:1, "0" ST ... "4" PK
  QString storeCode;           // 50:1
  QString packageCount;        // 51:3, right-aligned, 0 to 999
  QString unit;                // 54:2
  QString sharePercent;        // 56:3, "100" = 100 %
  QString flag59;              // 59:1
  QString quantity;            // 60:8, summed, with the unit's decimals
  QString carried68;           // 68:1
  QString secondQuantity;      // 69:8, summed, with the unit's decimals
  QString code77;              // 77:2, the positions' 82:2
  QString unitPrice;           // 79:10
  QString contractNumber;      // 89:6
  QString contractPosition;    // 95:3
  QString calloffNumber;       // 98:3
  QString calloffPosition;     // 101:3
  QString secondPackageCount;  // 104:3, right-aligned, 0 to 999
  QString contractMark;        // 107:1
  QString calloffValue108;     // 108:6, copied into the position index
  QString calloffValue114;     // 114:6, copied into the position index
  QString value120;            // 120:5, read by the customer invoicing; nobody writes it
  QString length;              // 125:4, of the package last linked or unlinked
  QString lengthSlot;          // 129:2
  QString carried131;          // 131:1
  QString userSignature;       // 132:4
  QString changeDate;          // 136:8, YYYYMMDD
};

// The sums record of this program.
DeliverySpecSumRecord& QemLssp();

constexpr int kSpecSumRecordLength = 143;
constexpr int kSpecSumKeyLength = 38;

// Opens <data drive>\<data folder>\QEM\QEM-LSSP.BTR on the channel: status 0 open, else 1.
void QEM_LSSP_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 40 fields.
void QEM_LSSP_Unpack();
// The 40 fields into the first 143 characters of the record buffer, each as it stands (the
// callers have formatted quantities and counters); the rest of the buffer stays.
void QEM_LSSP_Pack();
// Every field blank (a group not yet in the file starts from here).
void QEM_LSSP_Clear();

// One package counter (51:3 or 104:3) moved by sign (+1 link, -1 unlink): the new value
// right-aligned in three characters, never below 0 and never above 999.
void QEM_LSSP_StepCounter(QString& counter, short sign);

}  // namespace vek
