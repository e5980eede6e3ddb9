#pragma once
// Number <-> text conversions as the suite's old runtime did them. Every module uses
// these; nobody parses or prints numbers on its own.
#include <QString>

namespace vek {

// Value read from the start of the text (leading blanks skipped): optional sign, digits,
// "." and decimals, optional exponent. Stops at the first other character; 0 when none.
double Val(const QString& text);

// The numeric value of a field: blanks, tabs and line feeds anywhere in the text are
// ignored, then read as Val reads ("1 234.5" is 1234.5, a text without a number is 0).
double NumericValue(const QString& text);

// True when the whole text (blanks around allowed) is one number as Val reads it.
bool IsNumber(const QString& text);

// Short number text: up to 15 significant digits, "." as point, no trailing zeros, no
// "0" before the point ([.5], [-.25]), exponent form where 15 digits do not suffice.
QString NumText(double value, int digits = 15);
// Single precision values carry 7 significant digits.
QString SingleText(float value);

// The same with a sign position: a blank before zero or a positive value ([ 7], [-1]).
QString Str(double value);

}  // namespace vek
