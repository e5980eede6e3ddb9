#pragma once
// One package of sawn timber as the three package stores hold it: \WUT\WUT-PSML.BTR
// (intermediate store M), \WUT\WUT-PSFL.BTR (finished store F) and \WUT\WUT-PSHL.BTR
// (planing store H) share this layout of 506 characters, key 1:13. Each store's module
// keeps its own record and its own 45 counts, so a program can hold one package of each
// store at the same time. Fields marked carried have no meaning in the suite and are moved
// unchanged.
#include <QString>
#include <array>

#include "frame/RecordLayout.h"

namespace vek {

// The store of a package; also the tag of each store's program-wide record.
enum PackageStore { kStoreM = 1, kStoreF = 2, kStoreH = 3 };

struct PackageRecord {
  QString image;
  QString companyCode;           // 1:3, key
  QString packageNumber;         // 4:6, key
  QString packageSuffix;         // 10:4, key
  QString carried14;             // 14:8, copied into the package sort index
  QString carried22;             // 22:2, sort index; store list column "Va"
  QString carried24;             // 24:4, sort index
  QString carried28;             // 28:1, customer package number record
  QString orderNumber;           // 29:6, six digits with leading zeros, or blanks
  QString speciesCode;           // 35:1
  QString qualityCode;           // 36:2
  QString nominalThickness;      // 38:5, store M "nnn  ", stores F and H "nnn.n"
  QString nominalWidth;          // 43:5
  QString actualThickness;       // 48:5
  QString actualWidth;           // 53:5
  QString executionCode;         // 58:5
  QString moistureCode;          // 63:2
  QString carried65;             // 65:1
  QString carried66;             // 66:1
  QString carried67;             // 67:1
  QString carried68;             // 68:5, store list column "Lager"
  QString flag73;                // 73:1, J/N
  QString code74;                // 74:5, blank while 73 is N
  QString flag79;                // 79:1, J/N
  QString digit80;               // 80:1, N or 0-9
  QString carried81;             // 81:30
  QString carried111;            // 111:7
  QString packageStatus;         // 118:1, N B F P
  QString lastSlot;              // 119:2, highest length slot holding pieces
  QString number121;             // 121:6, six digits with leading zeros, or blanks
  QString lastSlotLength;        // 127:4, length in mm of that slot
  QString carried131;            // 131:12
  QString carried143;            // 143:8
  QString customerCountry;       // 151:2
  QString customerGroup;         // 153:3
  QString customerIdentity;      // 156:15
  QString printedPackageId;      // 171:9
  QString customerBinding;       // 180:1, N = no customer
  QString carried181;            // 181:2
  QString flag183;               // 183:1, J/N
  QString code184;               // 184:1, carried, shown in the package description
  QString code185;               // 185:1, carried, shown in the package description
  QString code186;               // 186:1, carried, shown in the package description
  QString freeCut;               // 187:1, J when the second or third column holds pieces
  QString splitCode;             // 188:1, volume code D S J N
  QString lengthCountBlock;      // 189:180, 45 counts of 4 characters in slot order
  QString pieces;                // 369:6
  QString runningMetres;         // 375:8, nnnnn.nn
  QString nominalVolume;         // 383:6, m3 nn.nnn
  QString nominalArea;           // 389:6, m2 nnn.nn
  QString shortPieces;           // 395:6
  QString shortMetres;           // 401:8
  QString actualVolume;          // 409:6
  QString actualArea;            // 415:6
  QString fixedLength;           // 421:4, mm, blank or 0 = none
  QString specificationNumber;   // 425:6, delivery specification linked to
  QString linkDate;              // 431:8, YYYYMMDD
  QString contractFlag;          // 439:1, J/N
  QString contractNumber;        // 440:6
  QString callOffNumber;         // 446:3
  QString contractCode;          // 449:4
  QString contractCarried;       // 453:8
  QString deliveryNoteNumber;    // 461:2
  QString bindingCode;           // 463:1, R K P L N
  QString noRecount;             // 464:1, J = quantities never recomputed
  QString carried465;            // 465:1, shown in the package description
  QString flag466;               // 466:1, J/N, store list column "F"
  QString lengthCut;             // 467:1, J when at most one slot holds pieces
  QString flag468;               // 468:1, J/N
  QString field469;              // 469:6, blank while 468 is N
  QString field475;              // 475:4, blank while 468 is N
  QString field479;              // 479:8, blank while 468 is N
  QString writeMode;             // 487:1, E T F
  QString flag488;               // 488:1, J/N
  QString number489;             // 489:2, two digits with a leading zero, or blanks
  QString packageKind;           // 491:1, L S P
  QString flag492;               // 492:1, J/N
  QString flag493;               // 493:1, J/N
  QString flag494;               // 494:1, J/N
  QString userSignature;         // 495:4
  QString changeDate;            // 499:8, YYYYMMDD
};

constexpr int kPackageRecordLength = 506;
constexpr int kPackageKeyLength = 13;
constexpr int kLengthSlotCount = 45;

// The 80 fields of a package record.
const RecordLayout<PackageRecord>& PackageLayout();

// A store's 45 piece counts, count k (1-based) in count[k - 1], 4 characters each.
struct LengthCounts {
  std::array<QString, kLengthSlotCount> count;
};

// Count k := block characters 4(k-1)+1 .. 4k.
void UnpackLengthCounts(const QString& block, LengthCounts& counts);
// Block characters 4(k-1)+1 .. 4k := count k, cut or blank-padded to 4.
void PackLengthCounts(const LengthCounts& counts, QString& block);

}  // namespace vek
