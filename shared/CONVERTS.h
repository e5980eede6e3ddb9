#pragma once
// Scanned barcodes typed in the keyboard's shift state.
#include <QString>

namespace vek {

// Every character that a digit key gives with shift on a Swedish keyboard becomes its digit
// ("¤" and "$" 4, "=" 0, "!" 1, '"' 2, "#" 3, "%" 5, "&" 6, "/" 7, "(" 8, ")" 9); everything
// else stays as it is.
void CONVERTS_ShiftedToDigits(QString& text);

}  // namespace vek
