#pragma once
// The J/N/B/F/P code check.
#include <QString>

namespace vek {

// Upper-cases the code and puts its colours into Frame().answerForeColor /
// answerBackColor: white on dark red (N), green (J) or purple 0x800080 (F, P); black on
// 0xEBEDCD (B). Anything else ("-" and "+" included): the warning box "Felmeddelande",
// white on navy, status 1. Status 0 otherwise. The status line is not touched.
void TESTCKOD_CheckCode(QString& code, short& status);

}  // namespace vek
