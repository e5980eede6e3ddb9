/*
 * Reads a variant's name, but only when the execution code held in WutUfkd() uses variants, so
 * that record must be the right one before the call.
 */
#include "records/WUT/WUTLVAKD.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "platform/FixedText.h"
#include "records/FieldRules.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"

namespace vek {

void WUTLVAKD_ReadVariantName(short channel, QString& variantCode, QString& name, short& language) {
  if (!BTRWRARD_CheckChannelFile(channel, "WUT-VAKD.BTR")) return;
  QString& variantSwitch = WutUfkd().variantFlag;
  // Corrects the record itself through the reference, so the test below sees only "J" or "N".
  YesNoOr("N", {&variantSwitch});
  if (variantSwitch == QLatin1String("N")) return;

  const int length = Company().variantCodeLength;
  const QString code = UpperCase(variantCode.left(length));
  // An empty code becomes all zeros and is still looked up.
  variantCode = QString(length - code.size(), QChar('0')) + code;
  if (language < 0 || language > 9) language = 0;

  short result = 1;
  BTRSUBIO_Read(Fit(LinkArea().companyCode, 3) + variantCode, channel, 0, 0, result);
  if (result == 0) {
    WUT_VAKD_Unpack();
    name = WUT_VAKD_Name(language);
  } else {
    WUT_VAKD_Clear();
    name = "SAKNAS";
  }
  AUTOMORE_DoEvents();
}

}  // namespace vek
