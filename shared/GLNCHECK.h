#pragma once
// The GS1 modulo-10 check digit of a 13-digit key (GTIN-13 or GLN) from its first twelve digits.
#include <QString>

namespace vek {

// Blanks are removed; an empty text leaves digit and status as they were. Not twelve
// characters: the level-2 message, status 1. A character that is not a digit counts as 0.
void GLNCHECK_CheckDigit(const QString& twelveDigits, QString& checkDigit, short& status);

}  // namespace vek
