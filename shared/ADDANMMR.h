#pragma once
// Adding one to a number held as a fixed-width digit string (invoice and specification
// numbers, years, note numbers).
#include <QString>

namespace vek {

// numberText := its value + number, without blanks, zero-padded on the left to totalLength
// (an empty or non-numeric text counts as 0). A sum longer than totalLength becomes
// totalLength zeros without a message: 99 + 1 gives 00 (a six-digit series takes
// ADDANMMR_NextSeriesNumber instead). A text longer than totalLength, a totalLength outside
// 1 to 9 or a number other than 1 gives the level-3 parameter message and zeros.
void ADDANMMR_AddToNumberString(QString& numberText, short totalLength, short number);

// The number after counter in a six-digit series (specification and invoice numbers): counter
// + 1, zero-filled, where 999999 is followed by 000001. 000000 is what a user keys to ask for
// a new number, so a record saved under it could never be opened by its number again.
QString ADDANMMR_NextSeriesNumber(const QString& counter);

}  // namespace vek
