#pragma once
// The 45 slots of the specification distribution in QemLslf() as working tables, their sum,
// and the posting of one package to a specification's distribution.
#include <QString>
#include <array>

#include "records/WUT/PackageRecord.h"

namespace vek {

struct SpecSlotTables {
  std::array<QString, kLengthSlotCount> entries;  // slot j in entries[j - 1], 9 characters
  std::array<QString, kLengthSlotCount> sums;   // built by QEMSLSLA_SumSlots
  QString total;                                // a number as text, empty after a clear
  short count = 0;                              // slots added
};

// The tables of this program; they keep what was loaded last.
SpecSlotTables& QemsLsla();

// Slot table j := slot quantity j of QemLslf().
void QEMSLSLA_LoadSlots();
// Total empty, every slot and sum entry 9 blanks, count 0.
void QEMSLSLA_ClearSlots();
// For each slot above 0 (zero, blank and negative entries are skipped): its sum entry += the
// value (right-aligned in 9), total += the value, count + 1. Called again without a clear it
// adds again.
void QEMSLSLA_SumSlots();

// Posts a package to the specification distribution with the key (27 characters) on the
// channel (QEM-LSLF.BTR): sign "+" links (nothing happens for a package without a slot),
// "-" removes. The distribution is read with lock (cleared when missing); the package's
// slot (119:2) gets sign x quantity added (a negative entry counts as blank first), written
// with the decimals of the contract position in QemKtpd() (198:1) in 9 characters; the
// product comes from the package, the values at 48, 454, 458 and 462 from the call-off
// distribution (QemArlf()) when the contract head's call-off switch (normalised) is "J", else
// from the contract distribution (QemKtlf()); the execution class from the execution code in
// WutUfkd(); the hand-over user and today. The total is summed again; the record is inserted
// or updated with messages and unpacked again. Status 0 done (or nothing to do), 1 the write
// failed.
void QEMSLSLA_PostPackage(short channel, const QString& key, const QString& sign, const PackageRecord& package,
                          const QString& quantity, short& status);

}  // namespace vek
