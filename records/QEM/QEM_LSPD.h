#pragma once
// The positions of a delivery specification \QEM\QEM-LSPD.BTR: one record per linked
// package, in the order of delivery note and position number. 143 characters, key 1:25
// (company, "S", specification, note, position, store, package, suffix). The positions of
// a specification are read by stepping from company + "S" + specification + blanks while
// the key begins with those ten characters.
#include <QString>

namespace vek {

struct DeliverySpecPositionRecord {
  QString image;
  QString companyCode;          // 1:3, key
  QString recordKind;           // 4:1, key, always "S"
  QString specNumber;           // 5:6, key
  QString noteNumber;           // 11:2, key
  QString positionNumber;       // 13:2, key, two digits
  QString storeCode;            // 15:1, key: "M", "F" or "H"
  QString packageNumber;        // 16:6, key
  QString packageSuffix;        // 22:4, key
  QString contractKind;         // 26:1, "A" through call-offs, "K" contract, "N" customer side
  QString contractNumber;       // 27:6
  QString contractPosition;     // 33:3
  QString calloffNumber;        // 36:3
  QString calloffPosition;      // 39:3
  QString sizeKind;             // 42:1, "D", "S" or "N" of the execution code
  QString species;              // 43:1
  QString quality;              // 44:2
  QString nominalThickness;     // 46:5
  QString nominalWidth;         // 51:5
  QString actualThickness;      // 56:5
  QString actualWidth;          // 61:5
  QString execution;            // 66:5
  QString moisture;             // 71:2
  QString digit73;              // 73:1, never below "0" as the linking programs write it
  QString flag74;               // 74:1, "N" as the linking programs write it
  QString unitNumber;           // 75:1, "0" ST, "1" LM, "2" M2, "3" M3, "4" PK
  QString unit;                 // 76:2, sales and price unit of the quantity
  QString length;               // 78:4, fixed length in mm; 1 to 45 is a length-slot number
  QString code82;               // 82:2, copied into the sums and the invoice positions
  QString flag84;               // 84:1, "P" as the linking programs write it
  QString productionOrderMark;  // 85:1
  QString packageCompany;       // 86:3
  QString quantity;             // 89:8, in the unit of 76 with that unit's decimals
  QString lengthSlot;           // 97:2, last length slot that holds pieces
  QString priceNumber;          // 99:1, "0" customer side, "1" to "9" contract side
  QString calloffValue100;      // 100:6, from the call-off position's field at 339
  QString calloffValue106;      // 106:6, from the call-off position's field at 345
  QString pieces;               // 112:6
  QString runningMetres;        // 118:8
  QString volume;               // 126:6, cubic metres
  QString userSignature;        // 132:4
  QString changeDate;           // 136:8, YYYYMMDD
};

// The position record of this program.
DeliverySpecPositionRecord& QemLspd();

constexpr int kSpecPositionRecordLength = 143;
constexpr int kSpecPositionKeyLength = 25;

// Opens <data drive>\<data folder>\QEM\QEM-LSPD.BTR on the channel: status 0 open, else 1.
void QEM_LSPD_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 41 fields.
void QEM_LSPD_Unpack();
// The 41 fields into the first 143 characters of the record buffer; the rest stays.
void QEM_LSPD_Pack();
// Every field blank (a new position is filled from nothing).
void QEM_LSPD_Clear();

}  // namespace vek
