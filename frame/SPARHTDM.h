#pragma once
// Number formatting into fixed-width fields. All arguments by reference;
// integer digits and sign code may come back changed for a negative value.
#include <QString>

namespace vek {

// Sign codes: 0 no minus position (a negative value gives up one integer digit),
// 1 no minus position (a negative value widens the field by one), 2 and 3 a minus
// position is part of the width, 4 decide by the value (>= 0 as 0, < 0 as 2 with one
// integer digit fewer).
//
// Rounds the number text to the decimals (SPARTBLT_RoundDecimals) and writes it right-
// aligned with blanks in integer digits + (1 + decimals when decimals > 0) + (1 for sign
// code 2 or 3) characters; with decimals > 0 at least one integer digit and exactly the
// decimals, with 0 decimals a zero value gives no digits at all. A bad parameter (sign
// code outside 0-4, integer digits below 1) or a result wider than the field gives the
// level-3 parameter message and leaves the text as it came; so does a failed rounding
// (after its own message).
void SPARHTDM_FormatNumber(QString& numberText, short& integerDigits, const int& decimals, short& signCode);

// The level-2 negative-value message for sign code 0 or 1, then integer digits - 1 when
// the sign code was 0, and sign code := 2.
void SPARHTDM_ReportNegativeSign(const QString& valueText, short& integerDigits, short& signCode);

}  // namespace vek
