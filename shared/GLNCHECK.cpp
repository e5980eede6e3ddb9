/*
 * Weights the twelve digits 1 and 3 in turn and returns what lifts the sum to a multiple of ten.
 */
#include "shared/GLNCHECK.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"

namespace vek {

void GLNCHECK_CheckDigit(const QString& twelveDigits, QString& checkDigit, short& status) {
  QString text = twelveDigits;
  text.remove(' ');
  if (text.isEmpty()) return;
  if (text.size() != 12) {
    AUTOMORE_ShowMessage("För BERÄKNING av GLN till CHECK-summa SAKNAS dess 12 siffror!" + Frame().paragraphBreak +
                             "GLN-kod: " + text,
                         2);
    status = 1;
    return;
  }
  int sum = 0;
  for (int i = 0; i < 12; ++i) {
    const QChar c = text[i];
    const int digit = (c >= '0' && c <= '9') ? c.unicode() - '0' : 0;
    sum += (i % 2 == 0) ? digit : 3 * digit;
  }
  // For 123456789012 the sum is 26 + 3 * 22 = 92, so the digit is 8. The outer modulo turns 10
  // into 0 when the sum already ends in 0.
  const int check = (10 - sum % 10) % 10;
  checkDigit = QString::number(check);
  status = 0;
}

}  // namespace vek
