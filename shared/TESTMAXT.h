#pragma once
// Whether the product of two numbers fits a fixed-width amount field before it is stored.
#include <QString>

namespace vek {

// Status 0 when |number1 x number2|, rounded to the decimal digits, is at most the largest
// number of that many integer and decimal digits (10 and 2: 9999999999.99); otherwise the
// level-2 message with both numbers, the product and the limit, and status 1. Both number
// texts come back normalised (decimal comma to point, blanks removed). Integer and decimal
// digits both 0 are refused with the level-3 parameter message, the numbers untouched.
void TESTMAXT_CheckProduct(QString& number1, QString& number2, const short& integerDigits,
                           const short& decimalDigits, short& status);

}  // namespace vek
