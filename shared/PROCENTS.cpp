/*
 * Computes percentages on number texts: each input is copied, normalised and read with Val, and
 * the answer goes back as text through PROCENTS_FinishResult. Taking 25 percent off 200 gives 150,
 * and 30 as a part of 120 gives 25.
 */
#include "shared/PROCENTS.h"

#include <cmath>

#include "frame/AUTOMORE.h"
#include "frame/SPARTBLT.h"
#include "platform/Numbers.h"

namespace vek {

void PROCENTS_DeductPercent(QString& result, const QString& amount, const QString& percent, short& status) {
  QString a = amount;
  QString p = percent;
  SPARTBLT_NormaliseDecimal(a);
  SPARTBLT_NormaliseDecimal(p);
  result = NumText(Val(a) - Val(a) * Val(p) / 100);
  PROCENTS_FinishResult(result, status);
}

void PROCENTS_PartOfWhole(const QString& part, const QString& whole, QString& result, short& status) {
  QString p = part;
  QString w = whole;
  SPARTBLT_NormaliseDecimal(p);
  SPARTBLT_NormaliseDecimal(w);
  const double a = Val(p);
  const double b = Val(w);
  // Tested before the division; a zero part of a zero whole gives 0.
  if (b == 0) {
    // The share of nothing is capped, not an error.
    result = NumText(999.999 * (a > 0 ? 1 : a < 0 ? -1 : 0));
    PROCENTS_FinishResult(result, status);
    return;
  }
  const double share = a / b * 100;
  // Catches a quotient too large for a double; result is not yet written here.
  if (!std::isfinite(share)) {
    AUTOMORE_ReportCalculationError("DIVISION", "PROCENTS");
    status = 1;
    return;
  }
  result = NumText(share);
  PROCENTS_FinishResult(result, status);
}

void PROCENTS_FinishResult(QString& result, short& status) {
  result.remove(QChar(' '));
  status = 0;
}

}  // namespace vek
