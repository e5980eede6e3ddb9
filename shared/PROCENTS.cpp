#include "shared/PROCENTS.h"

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

void PROCENTS_FinishResult(QString& result, short& status) {
  result.remove(QChar(' '));
  status = 0;
}

}  // namespace vek
