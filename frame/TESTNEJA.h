#pragma once
// The J/N answer check.
#include <QString>

namespace vek {

// Upper-cases the answer ("-" becomes "N", "+" becomes "J") and puts its colours into
// Frame().answerForeColor / answerBackColor: white on green for J, white on dark red for
// N. Anything else: the warning box "Felmeddelande", white on navy, status 1 (the answer
// keeps its upper-cased text). Status 0 otherwise. The status line is not touched.
void TESTNEJA_CheckYesNo(QString& answer, short& status);

}  // namespace vek
