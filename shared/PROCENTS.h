#pragma once
// Percentages: one taken off an amount, a part's share of a whole.
#include <QString>

namespace vek {

// result := amount - amount x percent / 100 as a number text without blanks; both arguments
// may have a decimal comma and blanks. Status 0.
void PROCENTS_DeductPercent(QString& result, const QString& amount, const QString& percent, short& status);
// result := part / whole x 100 as a number text without blanks (both may have a decimal
// comma and blanks); a zero whole gives 999.999 with the part's sign. Status 0, or 1 after
// the calculation report when the division gives no number (the result then stays).
void PROCENTS_PartOfWhole(const QString& part, const QString& whole, QString& result, short& status);
// Every blank removed from the result; status 0. Every computation here ends with it.
void PROCENTS_FinishResult(QString& result, short& status);

}  // namespace vek
