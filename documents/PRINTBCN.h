#pragma once
// One Code 39 bar code on the printed documents.
#include <QString>

namespace vek {

// Prints "*", the text and "*" in "FREE 3 OF 9 REGULAR", 40 points, not bold, at the
// current print position, leaves the line open and the printer in "COURIER NEW", 10
// points, bold. An empty text prints nothing (status 0). Status 1 after a message, with
// nothing printed when the font is missing.
void PRINTBCN_PrintBarcode(const QString& text, short& status);

}  // namespace vek
