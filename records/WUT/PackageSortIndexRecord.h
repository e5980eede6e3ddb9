#pragma once
// The sort index beside each package store: one short record per package whose key puts
// the store's packages in product order. \WUT\WUT-MLPS.BTR (store M), \WUT\WUT-FLPS.BTR
// (store F) and \WUT\WUT-HLPS.BTR (store H) share this layout of 76 characters, key 1:33.
// The entry carries the package's fields as they were when it was made; it is never
// updated in place.
#include <QString>

#include "frame/RecordLayout.h"

namespace vek {

struct PackageSortIndexRecord {
  QString image;
  QString companyCode;     // 1:3, key
  QString speciesCode;     // 4:1, key
  QString qualityCode;     // 5:2, key
  QString executionCode;   // 7:5, key
  QString thickness;       // 12:5, key: nominal in stores M and F, actual in store H
  QString width;           // 17:5, key: likewise
  QString moistureCode;    // 22:2, key
  QString packageNumber;   // 24:6, key
  QString packageSuffix;   // 30:4, key
  QString package14;       // 34:8, package 14:8
  QString package22;       // 42:2, package 22:2
  QString package24;       // 44:4, package 24:4
  QString package28;       // 48:1, package 28:1
  QString package29;       // 49:6, package 29:6
  QString reserved55;      // 55:2, blank
  QString packageFlag;     // 57:1, package 188:1
  QString reserved58;      // 58:7, blank
  QString userSignature;   // 65:4, package 495:4
  QString entryDate;       // 69:8, YYYYMMDD, the day the entry was made
};

constexpr int kPackageSortIndexRecordLength = 76;
constexpr int kPackageSortIndexKeyLength = 33;

// The 19 fields of a sort-index entry.
const RecordLayout<PackageSortIndexRecord>& PackageSortIndexLayout();

}  // namespace vek
