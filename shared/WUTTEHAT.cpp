#include "shared/WUTTEHAT.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/SPARHTDM.h"

namespace vek {

void WUTTEHAT_UnitDecimals(const QString& unit, short& decimals, short& status) {
  status = 0;
  if (unit == QLatin1String("ST") || unit == QLatin1String("PK")) {
    decimals = 0;
  } else if (unit == QLatin1String("LM") || unit == QLatin1String("M2")) {
    decimals = 2;
  } else if (unit == QLatin1String("M3")) {
    decimals = 3;
  } else {
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen WUTTEHAT för ENHETEN får FELAKTIG parameter!") +
                             Frame().paragraphBreak + "Enhet: " + unit,
                         3);
    status = 1;
  }
}

void WUTTEHAT_FormatQuantity9(const QString& unit, QString& quantity) {
  short decimals = 0;
  short status = 0;
  WUTTEHAT_UnitDecimals(unit, decimals, status);
  if (status != 0) return;
  short integerDigits = short(9 - decimals - (decimals > 0 ? 1 : 0));
  short signCode = 0;
  SPARHTDM_FormatNumber(quantity, integerDigits, decimals, signCode);
  AUTOMORE_DoEvents();
}

}  // namespace vek
