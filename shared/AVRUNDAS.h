#pragma once
// The rounding difference that brings an amount to whole units.
#include <QString>

namespace vek {

// difference := (the amount rounded to whole units, halves towards plus infinity) - amount,
// rounded to the decimals, as a short number text; the empty text for a zero amount. The
// caller adds it. Decimals outside 0 to 2: the level-3 parameter message, the difference
// the amount unchanged, status 1. Status 1 also when a rounding fails (after its message).
void AVRUNDAS_RoundAmount(const QString& amount, QString& difference, const short& decimals, short& status);

}  // namespace vek
