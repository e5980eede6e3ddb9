#pragma once
// Adding one to a number held as a fixed-width digit string (invoice and specification
// numbers, years, note numbers).
#include <QString>

namespace vek {

// numberText := its value + number, without blanks, zero-padded on the left to totalLength
// (an empty or non-numeric text counts as 0). A sum longer than totalLength becomes
// totalLength zeros without a message: 999999 + 1 gives 000000, and the callers' own
// checks stop a number already used. A text longer than totalLength, a totalLength outside
// 1 to 9 or a number other than 1 gives the level-3 parameter message and zeros.
void ADDANMMR_AddToNumberString(QString& numberText, short totalLength, short number);

}  // namespace vek
