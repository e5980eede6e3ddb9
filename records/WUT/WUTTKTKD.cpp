/*
 * Corrects the quality code in memory field by field; the code itself is only read.
 */
#include "records/WUT/WUTTKTKD.h"

#include "frame/SYS_FRTG.h"
#include "platform/Numbers.h"
#include "records/FieldRules.h"
#include "records/WUT/WUT_KTKD.h"

namespace vek {

void WUTTKTKD_CheckRecord() {
  QualityCodeRecord& r = WutKtkd();
  YesNoOr("J", {&r.showOnInvoice});
  YesNoOr("N", {&r.machineGraded, &r.flag134});
  // The fallback is the code's own text: "-5" with quality code "07" becomes "07".
  for (QString* f : {&r.digits129, &r.contractCode})
    if (Val(*f) < 0 || Val(*f) > 99) *f = r.qualityCode;
  const QString& highest = SysFrtg().logoCode;
  if (r.digit127 > highest || r.digit127 < QLatin1String("0")) r.digit127 = highest;
  if (!Between(r.digit126, "0", "9")) r.digit126 = "0";
}

}  // namespace vek
