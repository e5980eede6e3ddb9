#pragma once
// Equality of two texts regardless of blanks.
#include <QString>

namespace vek {

// result 0 when the texts are equal once every blank is removed from both (case counts),
// else 1.
void TESTLIKA_CompareWithoutBlanks(const QString& text1, const QString& text2, short& result);

}  // namespace vek
