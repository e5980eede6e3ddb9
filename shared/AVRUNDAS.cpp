/*
 * Works out what must be added to an amount to make it whole: the text is stripped and normalised,
 * rounded to no decimals, and the original value is subtracted from that.
 */
#include "shared/AVRUNDAS.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/SPARTBLT.h"
#include "platform/Numbers.h"

namespace vek {

void AVRUNDAS_RoundAmount(const QString& amount, QString& difference, const short& decimals, short& status) {
  QString plain;
  int length = 0;
  SPARTBLT_StripBlanks(amount, plain, length);
  if (decimals < 0 || decimals > 2) {
    const QString& br = Frame().paragraphBreak;
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen AVRUNDAS för AVRUNDNING får FELAKTIG parameter!") + br +
                             "IdString: " + plain + br + "DecTal:" + Str(decimals),
                         3);
    difference = amount;
    status = 1;
    return;
  }
  SPARTBLT_NormaliseDecimal(plain);
  const double value = Val(plain);
  if (value == 0) {
    difference.clear();
    status = 0;
    return;
  }
  QString whole;
  SPARTBLT_RoundDecimals(plain, whole, 0, status);
  if (status == 1) return;
  // 12.30 rounds to 12 and gives -0.3, 12.50 rounds to 13 and gives 0.5. The second rounding
  // removes the binary remainder that the subtraction can leave.
  SPARTBLT_RoundDecimals(NumText(Val(whole) - value), difference, decimals, status);
}

}  // namespace vek
