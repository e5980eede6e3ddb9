#pragma once
// Amounts as the invoice prints them: the integer digits grouped by three with ".", the
// caller's decimal mark, right-aligned in a field of fixed width.
#include <QString>

namespace vek {

// numberText is normalised in place (every "," a ".", blanks removed). The decimals shown
// are those of the text (counted from its first point, at most 9); the field is the
// integer width, plus one for a point, plus those decimals. A text wider than the field
// is given unpadded after the padding's overflow message (status 0). Status 1 after a
// message, result untouched: a decimal mark other than ":" or ",", or a value that cannot
// be written (the support report).
void SPARFTET_FormatAmount(QString& numberText, QString& result, const QString& decimalMark,
                           const short& integerWidth, short& status);

}  // namespace vek
