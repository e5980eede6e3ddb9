#pragma once
// The lower limit of a keyed value.
#include <QString>

namespace vek {

// Type "A": compared as texts; "N": blanks removed, compared as numbers (the minimum itself
// passes). Below it: the warning box "Felmeddelande" naming value and minimum, status 1.
// Another type: the level-3 parameter message, status 1.
void TESTMINV_CheckMinimum(const QString& value, const QString& minimum, const QString& type, short& status);

}  // namespace vek
