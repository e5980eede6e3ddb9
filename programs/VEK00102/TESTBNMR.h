#pragma once
// The check of a typed work name: blanks and the digits "0" to "9" only.
#include <QString>

namespace vek {

// Status 0 when every character is a blank or a digit (an empty text passes). At the first
// other character: the warning box "Felmeddelande" naming it, status 1. The text is not changed.
void TESTBNMR_CheckBlankOrNumeric(const QString& text, short& status);

}  // namespace vek
