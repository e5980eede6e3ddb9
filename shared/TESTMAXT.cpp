/*
 * Checks that the product of two numbers fits a field with the given digits. It builds the largest
 * value the field can show, normalises both numbers, rounds their product to the field's decimals
 * and compares the two. The numbers are normalised in the caller's own strings.
 */
#include "shared/TESTMAXT.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/SPARTBLT.h"
#include "platform/Numbers.h"

namespace vek {

void TESTMAXT_CheckProduct(QString& number1, QString& number2, const short& integerDigits,
                           const short& decimalDigits, short& status) {
  const QString& br = Frame().paragraphBreak;
  if (integerDigits == 0 && decimalDigits == 0) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen TESTMAXT för KONTROLL får FELAKTIG parameter!") + br +
                             "InTalet1: " + number1 + br + "InTalet2: " + number2 + br + "HelTal:" +
                             Str(integerDigits) + br + "DecTal:" + Str(decimalDigits),
                         3);
    status = 1;
    return;
  }
  // Digits 3 and 2 give "999.99"; 0 and 2 give ".99", which becomes "0.99".
  QString limit = QString(qMax<short>(0, integerDigits), QChar('9'));
  if (decimalDigits > 0) limit += "." + QString(decimalDigits, QChar('9'));
  if (integerDigits == 0) limit.prepend("0");

  status = 0;
  SPARTBLT_NormaliseDecimal(number1);
  SPARTBLT_NormaliseDecimal(number2);
  QString product;
  short rounded = 0;
  SPARTBLT_RoundDecimals(NumText(Val(number1) * Val(number2)), product, decimalDigits, rounded);
  // Here status 1 is given without a message from this function.
  if (rounded == 1) {
    status = 1;
    return;
  }
  // Without the minus only the size counts: -1200 exceeds 999.99 just as 1200 does.
  product.remove(QChar(' ')).remove(QChar('-'));
  if (Val(limit) >= Val(product)) return;

  AUTOMORE_ShowMessage("Talet " + number1 + QString::fromUtf8(" gånger ") + number2 +
                           QString::fromUtf8(" är STÖRRE än MAX tillåtet!") + br +
                           QString::fromUtf8("Beräknat TOTAL-värde: ") + product + br +
                           QString::fromUtf8("Tillåtet MAX-värde: ") + limit,
                       2);
  status = 1;
}

}  // namespace vek
