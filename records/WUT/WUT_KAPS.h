#pragma once
// The contract packages \WUT\WUT-KAPS.BTR: packages recorded for a contract position (or a
// call-off position) before they are delivered, one record per package. 143 characters, key
// 1:28 = company 3, contract 6, position 3, call-off 3, call-off position 3, package 6,
// suffix 4 (no record-kind letter). A package is open while its specification number is
// blank; the contract-side linking stamps it when it delivers it. Nobody inserts or
// deletes these records in the suite.
#include <QString>

namespace vek {

struct ContractPackageRecord {
  QString image;
  QString companyCode;      // 1:3, key
  QString contractNumber;   // 4:6, key
  QString positionNumber;   // 10:3, key
  QString callOffNumber;    // 13:3, key
  QString callOffPosition;  // 16:3, key, blank without call-offs
  QString packageNumber;    // 19:6, key, digits with leading zeros
  QString packageSuffix;    // 25:4, key
  QString carried29;        // 29:8
  QString carried37;        // 37:4
  QString carried41;        // 41:1
  QString carried42;        // 42:1
  QString carried43;        // 43:1
  QString packageKind;      // 44:1, "L" is never counted as open
  QString carried45;        // 45:1, 45 to 64 shaped like a product; nobody reads it
  QString carried46;        // 46:2
  QString carried48;        // 48:5
  QString carried53;        // 53:5
  QString carried58;        // 58:5
  QString carried63;        // 63:2
  QString carried65;        // 65:4
  QString carried69;        // 69:1
  QString carried70;        // 70:9
  QString carried79;        // 79:2
  QString specNumber;       // 81:6, blank while not linked
  QString linkDate;         // 87:8, YYYYMMDD, blank while not linked
  QString noteNumber;       // 95:2, blank while not linked
  QString carried97;        // 97:4
  QString carried101;       // 101:4
  QString carried105;       // 105:6
  QString carried111;       // 111:6
  QString carried117;       // 117:6
  QString carried123;       // 123:6
  QString carried129;       // 129:2
  QString carried131;       // 131:1
  QString carried132;       // 132:4
  QString carried136;       // 136:8
};

constexpr int kContractPackageRecordLength = 143;
constexpr int kContractPackageKeyLength = 28;

// The contract package of this program.
ContractPackageRecord& WutKaps();

// Opens <data drive>\<data folder>\WUT\WUT-KAPS.BTR on the channel: status 0 open, else 1.
void WUT_KAPS_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 36 fields.
void WUT_KAPS_Unpack();
// The 36 fields into the first 143 characters of the record buffer; the rest stays.
void WUT_KAPS_Pack();

// The key of a package: hand-over company + the parts, each cut or blank-padded to its width.
QString WUT_KAPS_Key(const QString& contractNumber, const QString& positionNumber, const QString& callOffNumber,
                     const QString& callOffPosition, const QString& packageNumber, const QString& packageSuffix);

// count := the number of open packages (kind not "L", specification number blank) of a position on the
// channel (WUT-KAPS.BTR): those of the call-off position when the contract head in
// QemKthd() has its call-off switch (normalised) "J", else those of every call-off of the
// contract position.
void WUT_KAPS_CountOpenPackages(short channel, const QString& contractNumber, const QString& positionNumber,
                                const QString& callOffNumber, const QString& callOffPosition, int& count);

// Stamps the package of the key: sign "+" with the specification, today and the delivery
// note, "-" blanks the three again. A package without a record here is left alone (status
// 0). Status 1 when the update failed (after the record layer's message).
void WUT_KAPS_StampPackage(short channel, const QString& key, const QString& sign, const QString& specNumber,
                           const QString& noteNumber, short& status);

}  // namespace vek
