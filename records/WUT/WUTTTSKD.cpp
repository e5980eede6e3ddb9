/*
 * Corrects the species in memory, switches first because a later field depends on one.
 */
#include "records/WUT/WUTTTSKD.h"

#include "records/FieldRules.h"
#include "records/WUT/WUT_TSKD.h"
#include "platform/Numbers.h"

namespace vek {

void WUTTTSKD_NormaliseSpeciesCode() {
  SpeciesCodeRecord& r = WutTskd();
  YesNoOr("J", {&r.nameSwitch});
  YesNoOr("N", {&r.variantSwitch, &r.flag126, &r.stuageSwitch, &r.modeSwitch});
  // The switch is already "J" or "N" here, so a blank one has become "N" and forces "E".
  if (r.modeSwitch == QLatin1String("N") || !OneOf(r.modeLetter, {"T", "F"})) r.modeLetter = "E";
  for (QString* n : {&r.number131, &r.number136, &r.number141, &r.number146, &r.number151})
    if (!(NumericValue(*n) > 0)) *n = " 0.00";
}

}  // namespace vek
