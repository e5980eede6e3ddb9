#pragma once
// The digits-only check.
#include <QString>

namespace vek {

// Status 0 when every character lies between "0" and "9" by character code (an empty
// text passes). At the first other character: the warning box "Felmeddelande" naming
// that character, status 1, and the check stops. The status line is not touched.
void TESTNMMR_CheckDigits(const QString& text, short& status);

}  // namespace vek
