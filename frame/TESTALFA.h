#pragma once
// The letters-only check of typed codes (a country code).
#include <QString>

namespace vek {

// Status 0 when every character, upper-cased, is "A" to "Z" or "Å", "Ä", "Ö" (an empty text
// passes); other accented letters, digits and blanks are refused. At the first refused
// character: the warning box "Felmeddelande" naming it, status 1. The text is not changed.
void TESTALFA_CheckAlpha(const QString& text, short& status);

}  // namespace vek
