#pragma once
// The length slot of a length in the company's length table.
#include <QString>

namespace vek {

// slot := the number of the first of the program's 45 length slots (WUTLFTAB) whose
// 4-character length equals the length as passed, as two digits ("07"); "00" when none. The
// comparison is of text: "600" does not find "0600".
void YAFSPLKP_FindLengthSlot(const QString& length, QString& slot);

}  // namespace vek
