/*
 * Compares copies stripped of blanks, so "12 3" equals "123" and the arguments stay untouched.
 */
#include "shared/TESTLIKA.h"

namespace vek {

void TESTLIKA_CompareWithoutBlanks(const QString& text1, const QString& text2, short& result) {
  QString a = text1;
  QString b = text2;
  a.remove(QChar(' '));
  b.remove(QChar(' '));
  result = a == b ? 0 : 1;
}

}  // namespace vek
