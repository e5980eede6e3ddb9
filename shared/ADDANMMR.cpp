/*
 * Counts fixed-width digit strings up by one. The general routine lets a full series roll over to
 * zeros, and the series routine builds on that result to skip the number zero.
 */
#include "shared/ADDANMMR.h"

#include <algorithm>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/SPARTBLT.h"
#include "platform/Numbers.h"

namespace vek {

void ADDANMMR_AddToNumberString(QString& numberText, short totalLength, short number) {
  // Built before the parameters are checked, hence the floor of 0 for a negative length.
  const QString zeros(std::max<int>(totalLength, 0), QChar('0'));
  if (numberText.size() > totalLength || totalLength < 1 || totalLength > 9 || number != 1) {
    const QString& pb = Frame().paragraphBreak;
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen ADDANMMR för ADDERA får FELAKTIG parameter!") + pb +
                             "AnString: " + numberText + pb + "TotLen: " + Str(totalLength) + pb + "Talet:" +
                             Str(number),
                         3);
    numberText = zeros;
    return;
  }
  // Blanks must go before the size test, which counts digits: "000041" gives "42" and is padded to
  // "000042", while "999999" gives seven digits and becomes zeros.
  QString sum = NumText(Val(numberText) + number);
  sum.remove(QChar(' '));
  if (sum.size() > totalLength) {
    numberText = zeros;
    return;
  }
  SPARTBLT_PadLeftZeros(sum, totalLength);
  numberText = sum;
}

QString ADDANMMR_NextSeriesNumber(const QString& counter) {
  QString next = counter;
  ADDANMMR_AddToNumberString(next, 6, 1);
  // Zeros here mean the series has run over, so it starts again at 1.
  if (Val(next) == 0) next = "000001";
  return next;
}

}  // namespace vek
