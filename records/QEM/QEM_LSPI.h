#pragma once
// The position index \QEM\QEM-LSPI.BTR: the positions of a delivery specification again,
// keyed in product order (species, thickness, width, quality, execution, moisture) and
// within a product by store, package and suffix, so that the print programs list a note
// grouped by product. 90 characters, key 1:43. One index record per position.
#include <QString>

namespace vek {

struct DeliverySpecIndexRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString recordKind;        // 4:1, key, "S"
  QString specNumber;        // 5:6, key
  QString noteNumber;        // 11:2, key
  QString species;           // 13:1, key
  QString nominalThickness;  // 14:5, key
  QString nominalWidth;      // 19:5, key
  QString quality;           // 24:2, key
  QString execution;         // 26:5, key
  QString moisture;          // 31:2, key
  QString storeCode;         // 33:1, key
  QString packageNumber;     // 34:6, key
  QString packageSuffix;     // 40:4, key
  QString positionNumber;    // 44:2
  QString actualThickness;   // 46:5
  QString actualWidth;       // 51:5
  QString packageCompany;    // 56:3
  QString sumValue108;       // 59:6, the sums record's 108:6; blank from the linking programs
  QString sumValue114;       // 65:6, the sums record's 114:6; blank from the linking programs
  QString lengthSlot;        // 71:2
  QString priceNumber;       // 73:1
  QString length;            // 74:4
  QString carried78;         // 78:1
  QString userSignature;     // 79:4
  QString changeDate;        // 83:8, YYYYMMDD
};

// The index record of this program.
DeliverySpecIndexRecord& QemLspi();

constexpr int kSpecIndexRecordLength = 90;
constexpr int kSpecIndexKeyLength = 43;

// Opens <data drive>\<data folder>\QEM\QEM-LSPI.BTR on the channel: status 0 open, else 1.
void QEM_LSPI_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 25 fields.
void QEM_LSPI_Unpack();
// The 25 fields into the first 90 characters of the record buffer; the rest stays.
void QEM_LSPI_Pack();
// Every field blank.
void QEM_LSPI_Clear();

// The index key (43 characters) of the current position (QemLspd()).
QString QEM_LSPI_KeyOfPosition();
// The index record of the current position: cleared, keyed and filled from the position,
// the two values of the position's sums record when the caller has them (else blank),
// stamped with the hand-over user signature and today's date.
void QEM_LSPI_BuildFromPosition(const QString& sumValue108, const QString& sumValue114);
// Builds it as above and writes it on the channel (QEM-LSPI.BTR): inserted, or updated
// when an index record of that key exists. Status 0 written; 1 not (the record layer has
// said why).
void QEM_LSPI_WriteFromPosition(short channel, const QString& sumValue108, const QString& sumValue114,
                                short& status);

}  // namespace vek
