#pragma once
// The check of a typed key (code, species, customer group or identity): digits and
// letters only, Swedish letters included.
#include <QString>

namespace vek {

// Status 0 when every character is a digit, or a letter A-Z, Å, Ä or Ö in either case (an
// empty text passes). At the first other character: the warning box "Felmeddelande"
// naming that character, status 1, and the check stops. The status line is not touched.
void TESTAANR_CheckAlphanumeric(const QString& text, short& status);

}  // namespace vek
