#pragma once
// The record operations of each package store side by side, so that code doing the same
// steps in the three stores (preparation, normalisation, lookup, the package number check)
// is written once and picks its store's record, counts and file here.
#include <QString>

#include "records/WUT/PackageRecord.h"

namespace vek {

struct PackageStoreOps {
  PackageStore store;
  const char* code;       // "M", "F", "H"
  const char* fileName;   // "WUT-PSML.BTR", ... as the channel check names it
  const char* word;       // "MELLAN", "FÄRDIG", "HYVEL" (UTF-8)
  PackageRecord& (*record)();
  LengthCounts& (*counts)();
  void (*unpack)();
  void (*pack)();
  void (*clear)();
  void (*unpackCounts)();  // the counts cut again from the record's count block
};

const PackageStoreOps& StoreOps(PackageStore store);
// The store of a letter "M", "F" or "H"; nullptr for any other text.
const PackageStoreOps* StoreOpsOf(const QString& code);

}  // namespace vek
