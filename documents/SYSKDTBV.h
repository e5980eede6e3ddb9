#pragma once
// One line of a code and its text, as the invoice's payment terms print it.
#include <QString>

namespace vek {

// The text as it stands when it already holds the code (blanks removed) between two blanks,
// else the code, one blank and the text; trailing blanks removed either way.
void SYSKDTBV_JoinCodeAndText(const QString& code, const QString& text, QString& result);

}  // namespace vek
