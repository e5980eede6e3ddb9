#pragma once
// The check of an amount box's text while the user types it.
#include <QString>

namespace vek {

// Checks the text (a decimal comma becomes a point in it) as a number with at most the
// integer digits (a "+" counts as one, a "-" too unless a sign is allowed) and decimals.
// Sign codes: 0 no sign, 1 plus only, 2 minus required, 3 either, 4 by the text (a negative
// text or one that begins with a minus: code 2 and one digit fewer, else 0; both arguments
// come back changed). Blanks
// before and after the number are allowed and not counted; inside it only digits, one
// point and a sign as its first character. A lone "+" or "-" passes (still typing), an
// empty text too. The first rule broken shows its box "Felmeddelande" and gives status 1;
// a bad parameter gives the level-3 parameter message and status 1.
void TESTHTDM_CheckNumberText(QString& text, short& integerDigits, const short& decimals, short& signCode,
                              short& status);

// A keyed number taken into its field: checked as above (a minus allowed where the field keeps
// a place for it, SPARHTDM_FormatNumber's sign codes 2 and 3; otherwise as sign code 4, a minus
// giving up one integer digit as the formatting does), then formatted to the field's width
// (SPARHTDM_FormatNumber). A number the field cannot hold is refused with the check's box, never
// with the formatting's parameter message. False when refused: the text is then as keyed.
bool TESTHTDM_TakeKeyedNumber(QString& text, short integerDigits, int decimals, short signCode);

}  // namespace vek
