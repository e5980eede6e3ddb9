#pragma once
// A percentage taken off an amount.
#include <QString>

namespace vek {

// result := amount - amount x percent / 100 as a number text without blanks; both arguments
// may have a decimal comma and blanks. Status 0.
void PROCENTS_DeductPercent(QString& result, const QString& amount, const QString& percent, short& status);
// Every blank removed from the result; status 0. Every computation here ends with it.
void PROCENTS_FinishResult(QString& result, short& status);

}  // namespace vek
