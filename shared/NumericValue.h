#pragma once
// The numeric value of a field as the package calculations read it: blanks, tabs and line
// feeds anywhere in the text are ignored, "." is the decimal point, reading stops at the
// first character that cannot continue the number, and a text without a number is 0.
#include <QString>

namespace vek {

double NumericValue(const QString& text);

}  // namespace vek
